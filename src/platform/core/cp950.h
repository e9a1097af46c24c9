#pragma once
// Code page 950 (Big5 with the Microsoft extensions), the encoding of every
// data file, as the shop's earlier platform maps it: the tables are built
// once from glibc iconv "CP950", with the user-defined areas (the byte pairs
// shops use for rare characters in names) on the private-use characters
// U+E000 to U+F848 so that they survive every read and rewrite, and with
// that platform's choice of pair where two pairs read as one character.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace platform::cp950 {

// Bytes to text. A pair of bytes reads as one character. A byte that reads
// as no character (a lead byte alone or before a byte it makes no assigned
// pair with, 0xFF) reads as a kept byte: a private-use character of its own
// (see keptByte) that is written back as that byte, so that a rewrite of
// a file keeps every byte it holds.
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }
// The same into `out`, reusing its buffer when it is not shared and large
// enough (readers that load the same tables again allocate nothing).
void decodeInto(QString& out, const char* data, qsizetype size);
// The same into `out`, which has room for `size` characters (never more are
// needed); returns how many were written.
qsizetype decodeTo(char16_t* out, const char* data, qsizetype size);
// Decodes up to the first byte below 0x40 whose bit is set in `stops` (such
// a byte is never the second byte of a pair), or to `size`: the scan for a
// field's end and its decoding in one pass. Returns the characters written
// to `out` (room for `size`); `*used` is set to the bytes read.
qsizetype decodeUntil(char16_t* out, const char* data, qsizetype size, uint64_t stops,
                      qsizetype* used);
constexpr uint64_t stopAt(char c) { return uint64_t{1} << static_cast<unsigned char>(c); }

// The kept bytes 0x81 to 0xFF read as U+F881 to U+F8FF, beyond the
// user-defined areas.
constexpr char16_t keptByteBase = 0xF800;
constexpr bool isKeptByte(char16_t c) { return c > keptByteBase + 0x80 && c <= keptByteBase + 0xFF; }

// Text to bytes. A character the code page cannot hold becomes "?";
// `ok`, when given, is set to false when that happened. A kept byte is
// written as that byte; where it is a lead byte and the text goes on with a
// byte that would make a character with it, a space is written between the
// two (so a quote dropped beside it never joins it to the next character).
QByteArray encode(const QString& text, bool* ok = nullptr);
// The same appended to `out`, straight into its buffer (no temporary per
// call): record writers put every field of a file through one buffer.
void appendEncoded(QByteArray& out, QStringView text, bool* ok = nullptr);
// The same leaving out every double quote (a quoted field cannot hold one).
void appendEncodedWithoutQuotes(QByteArray& out, QStringView text, bool* ok = nullptr);
// A quoted field of a record: `lead` (a comma, or 0 for none), '"', the
// text encoded without its double quotes, '"'; in one step.
void appendQuotedField(QByteArray& out, char lead, QStringView text, bool* ok = nullptr);

// Whether the bytes, read as text and written again, are the same bytes
// (no pair that reads as a character the code page writes with another
// pair; a kept byte is written back as itself). Control characters below 0x20
// answer false, so a caller may splice what passes into a record file.
bool roundTrips(const char* data, qsizetype size);

// Whether the bytes read as code page 950 text with nothing lost: every
// byte part of a character (no kept byte) and the text written again the
// same bytes. Control characters are part of such a text.
bool decodesWhole(const char* data, qsizetype size);
inline bool decodesWhole(QByteArrayView bytes) { return decodesWhole(bytes.data(), bytes.size()); }

// Bytes read as UTF-8 and as code page 950 side by side, in one pass that
// stops at the first byte that is no part of a UTF-8 character: whether
// they are UTF-8 throughout, and for each reading up to there (up to the
// character cut off, for CutAtEnd) how many of Big5's frequent characters
// (those of the codes A440 to C67E) it holds and whether something in it
// does not decode.
struct Utf8Reading {
  enum class State { Whole, CutAtEnd, Not } state = State::Whole;
  qsizetype utf8Frequent = 0;   // UTF-8 characters that are frequent ones
  qsizetype cp950Frequent = 0;  // the same bytes' pairs that are (kept bytes are not)
  // A UTF-8 character that code page 950 has no code for, or one of the
  // private-use characters (the user-defined areas' and the kept bytes').
  bool utf8Lost = false;
  // A byte or pair that reads as no character in code page 950 (a kept
  // byte), or a pair of the user-defined areas.
  bool cp950Lost = false;
  // Which reading the bytes read up to there say: a reading in which
  // something does not decode loses to one in which all does; otherwise
  // the one holding more of the frequent characters, a tie going to code
  // page 950 (a short file of the program's own is far more common than a
  // short UTF-8 save).
  bool saysUtf8() const { return utf8Lost != cp950Lost ? cp950Lost : utf8Frequent > cp950Frequent; }
};
Utf8Reading readUtf8(const char* data, qsizetype size);

// Whether every character of the text can be stored: a kept byte cannot be
// (it stands for a byte of a file, never for a character typed).
bool canEncode(const QString& text);
bool canEncode(QChar c);

// Bytes the text takes in code page 950: 1 for ASCII, 2 for Chinese
// (a character that cannot be stored counts 1, as its "?").
int byteLength(QStringView text);
inline int byteLength(const QString& text) { return byteLength(QStringView(text)); }

// A column's widest byte length `width` widened to `text`'s. A character
// takes one or two bytes: a text that cannot be wider than the column so
// far is not measured.
inline void widenTo(int& width, QStringView text) {
  if (2 * text.size() > width) width = std::max(width, byteLength(text));
}

}  // namespace platform::cp950

#pragma once
// Code page 950 (Big5 with the Microsoft extensions), the encoding of every
// data file. Tables are built once from glibc iconv "CP950".
#include <QByteArray>
#include <QString>

namespace platform::cp950 {

// Bytes to text. A byte sequence that does not decode reads as "?"
// (a lead byte with its trail byte counts as one character).
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }
// The same into `out`, reusing its buffer when it is not shared and large
// enough (readers that load the same tables again allocate nothing).
void decodeInto(QString& out, const char* data, qsizetype size);

// Text to bytes. A character the code page cannot hold becomes "?";
// `ok`, when given, is set to false when that happened.
QByteArray encode(const QString& text, bool* ok = nullptr);
// The same appended to `out`, straight into its buffer (no temporary per
// call): record writers put every field of a file through one buffer.
void appendEncoded(QByteArray& out, QStringView text, bool* ok = nullptr);
// The same leaving out every double quote (a quoted field cannot hold one).
void appendEncodedWithoutQuotes(QByteArray& out, QStringView text, bool* ok = nullptr);

// Whether every character of the text can be stored.
bool canEncode(const QString& text);
bool canEncode(QChar c);

// Bytes the text takes in code page 950: 1 for ASCII, 2 for Chinese
// (a character that cannot be stored counts 1, as its "?").
int byteLength(const QString& text);

}  // namespace platform::cp950

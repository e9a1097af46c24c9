#pragma once
// The text of a data file. Every data file is code page 950 text; a file a
// spreadsheet saved back as UTF-8 (its CSV save in the wrong character set,
// with or without the mark EF BB BF in front) is read as the text it holds
// all the same, handed to its reader as the code page 950 bytes of that
// text: the reader reads it as any other file, and its next write (a whole
// new content, or records added to it) stores code page 950.
#include <QString>
#include <QStringList>

#include "platform/core/files.h"

namespace platform {

// readFile, the bytes as code page 950 text. What the bytes are is decided
// once, in the pass that hands them out, and remembered with the file's
// stamp (see charsetAt):
//  - bytes that begin with FF FE or FE FF, or that hold NUL bytes beside
//    plain characters two bytes apart (a spreadsheet's "Unicode" save,
//    UTF-16 with or without its mark) cannot be read: told as such, so
//    that nothing writes, repairs or appends to them;
//  - bytes that begin with the mark EF BB BF and are UTF-8 after it, and
//    other bytes that are UTF-8 throughout and say UTF-8 by the rule of
//    cp950::Utf8Reading (a spreadsheet's CSV save in the wrong character
//    set: a reading in which something does not decode loses to one in
//    which all does, else the one holding more of Big5's frequent
//    characters, a tie going to code page 950: a short Big5 name can be
//    valid UTF-8 too, and a short UTF-8 save of Big5's less frequent
//    characters, 鑫 or 碁, reads as code page 950 pairs of the user-defined
//    areas or pairs that read as nothing), are the code page 950 bytes of
//    that text, without the mark; the stamp is the file's as read. Such a
//    read is put on the list of files to tell the user of
//    (takeUtf8Notices), each state of a file once. A text with a character
//    that code page 950 cannot hold is a file that cannot be read: the
//    reason names the character and its line;
//  - UTF-8 text whose last character is cut off (a save or copy that did
//    not end), where its text up to there says UTF-8 by the same rule,
//    cannot be read either; where it says code page 950, the bytes are a
//    code page 950 file cut inside its last character (damage, read as it
//    is);
//  - any other bytes are given as they are: a byte that does not decode is
//    kept byte for byte (see cp950::decode).
FileRead readText(const QString& programPath, qsizetype (*room)(qsizetype size) = nullptr);

// What a file's bytes are, as decided by its read.
enum class Charset { Unknown, Cp950, Utf8, Utf16 };

// What a whole file's bytes are, as readText decides it: Utf16 (cannot be
// read), Utf8 (read as its text) or Cp950; `cut`, when given, is set where
// they are UTF-8 cut off inside the last character (cannot be read).
Charset charsetOf(QByteArrayView bytes, bool* cut = nullptr);

// The decision for the file as it was at `stamp`, when a read of it or the
// program's own write of it found it so; Unknown otherwise (never read, or
// changed since by another program).
Charset charsetAt(const QString& programPath, const FileStamp& stamp);
// The stamp at which the program last found the file to be `charset` (its
// own read or write), while no other decision came after; not known
// (FileStamp{}) otherwise. An append for the file as it was then needs no
// look at it first: the append refuses a file at any other stamp.
FileStamp stampDecidedAs(const QString& programPath, Charset charset);
// The program wrote the file (records added, or a whole new content) and
// found it so afterwards: it is what `bytes` (the whole content, or the
// records added) say, where the file was code page 950 before (`before`,
// FileStamp::absent() for a new file).
void noteWritten(const QString& programPath, const FileStamp& before, const FileStamp& after,
                 QByteArrayView bytes, bool whole);

// What the file is now, read no further than needed: the remembered
// decision when the file is still at its stamp, else its first bytes, and
// the whole file (readText) only where they do not decide. `read` is its
// status (Absent, a file that cannot be read with the reason, a file of
// UTF-16 told as such) with its stamp; `bytes` the whole read's, when one
// was made.
struct CharsetLook {
  FileRead read;
  Charset charset = Charset::Unknown;
};
CharsetLook lookAtCharset(const QString& programPath);

// Whether the read of the file that found it as `stamp` was of UTF-8 text
// (then its bytes as read are not the file's: records are added to it by a
// rewrite of the whole, never after its UTF-8 bytes).
inline bool readAsUtf8(const QString& programPath, const FileStamp& stamp) {
  return charsetAt(programPath, stamp) == Charset::Utf8;
}

// The files (program paths) read as UTF-8 text and not handed out here
// yet: each file once for every state (stamp) in which it was read so.
QStringList takeUtf8Notices();

// Tests between cases: forgets every decision and what was told.
void forgetUtf8Reads();

}  // namespace platform

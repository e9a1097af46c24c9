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

// readFile, the bytes as code page 950 text:
//  - bytes that read as code page 950 with nothing lost (cp950::decodesWhole)
//    are that, though they may be valid UTF-8 too (a short name can be),
//    unless they begin with the mark EF BB BF;
//  - else bytes that are UTF-8 throughout, after the mark where it is there,
//    are the code page 950 bytes of that text, without the mark; the stamp
//    is the file's as read. Such a read is remembered (readAsUtf8) and put
//    on the list of files to tell the user of (takeUtf8Notices), each state
//    of a file once. A text with a character that code page 950 cannot hold
//    is a file that cannot be read (Unreadable, remembered as such): the
//    reason names the character and its line, and nothing writes the file
//    until it reads;
//  - UTF-8 text whose last character is cut off (a save or copy that did
//    not end) and a UTF-16 file (a spreadsheet's "Unicode" save, FF FE or
//    FE FF in front) cannot be read: told as such, nothing writes them;
//  - any other bytes are given as they are: a byte that does not decode is
//    kept byte for byte (see cp950::decode).
FileRead readText(const QString& programPath, qsizetype (*room)(qsizetype size) = nullptr);

// Whether the read of the file that found it as `stamp` was of UTF-8 text
// (then its bytes as read are not the file's: records are added to it by a
// rewrite of the whole, never after its UTF-8 bytes).
bool readAsUtf8(const QString& programPath, const FileStamp& stamp);

// The files (program paths) read as UTF-8 text and not handed out here
// yet: each file once for every state (stamp) in which it was read so.
QStringList takeUtf8Notices();

// Tests between cases: forgets what was read as UTF-8 and told.
void forgetUtf8Reads();

}  // namespace platform

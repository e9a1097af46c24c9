#pragma once
// The program folder and file operations. Paths in the program are written
// as the original wrote them, relative to the program folder with back
// slashes ("\出售資料\出售設定.bat"); `path` maps them onto the real folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Outcome of an operation that can fail; `error` says why in plain words.
struct Result {
  bool ok = true;
  QString error;
  explicit operator bool() const { return ok; }
  static Result failure(const QString& why) { return Result{false, why}; }
};

// The folder the data sub-folders live in: the executable's folder unless
// set (tests point it at a temporary folder).
QString programFolder();
void setProgramFolder(const QString& folder);

// "\出售資料\x.bat" or "出售資料\x.bat" -> "<program folder>/出售資料/x.bat".
// An absolute POSIX path is returned unchanged.
QString path(const QString& programPath);

bool fileExists(const QString& programPath);    // a file (not a folder)
bool folderExists(const QString& programPath);
Result makeFolder(const QString& programPath);  // also creates parents; ok if present
Result deleteFile(const QString& programPath);  // ok when it is not there
Result renameFile(const QString& from, const QString& to);  // replaces `to`
Result copyFile(const QString& from, const QString& to);    // replaces `to`
// Names (not paths) of the files in a folder, sorted by name. A pattern
// with * and ? filters them ("*.bat").
QStringList listFolder(const QString& programPath, const QString& pattern = QString());
qint64 fileSize(const QString& programPath);  // -1 when missing

// Whole-file read; `ok` false when the file cannot be opened.
QByteArray readAll(const QString& programPath, bool* ok = nullptr);

// Atomic whole-file replace: the bytes go to a temporary file in the same
// folder, are flushed, renamed over the file, and the folder is synced.
// On failure the old file is untouched. `tempName`, when given, is the
// name of the temporary file to use (in the same folder).
Result replaceFile(const QString& programPath, const QByteArray& bytes,
                   const QString& tempName = QString());

// Appends all bytes or, on failure, nothing (the file is cut back).
Result appendFile(const QString& programPath, const QByteArray& bytes);
// Appends whole records (CR LF ended) the same way; a file whose last line
// lacks its line end gets one first, so the new records never run into it.
Result appendRecords(const QString& programPath, const QByteArray& records);

// fsync timing may be switched off for benchmarks.
void setSyncEnabled(bool on);

}  // namespace platform

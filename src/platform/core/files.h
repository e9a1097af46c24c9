#pragma once
// The program folder and file operations. Paths in the program are written
// as the original wrote them, relative to the program folder with back
// slashes ("\出售資料\出售設定.bat"); `path` maps them onto the real folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Outcome of an operation that can fail; `error` says why in plain words.
// A write refused before anything was written, because of what the last
// read of a file found, says so in `refusal`, with the file (program path)
// and the reason: Unreadable, the file is there but cannot be read (read
// again just now); Changed, the file is no longer the one the new content
// was made from (another program wrote it, or its rights changed), so the
// content must be made again from a fresh read.
struct Result {
  enum class Refusal { None, Unreadable, Changed };
  bool ok = true;
  QString error;
  Refusal refusal = Refusal::None;
  QString file;
  QString reason;
  int readError = 0;  // when refused as Unreadable: the read's error number, when known
  explicit operator bool() const { return ok; }
  static Result failure(const QString& why) {
    Result r;
    r.ok = false;
    r.error = why;
    return r;
  }
};

// The folder the data sub-folders live in: the executable's folder unless
// set (tests point it at a temporary folder). A relative folder is taken
// from the working folder when it is set; an empty one is unset.
QString programFolder();
void setProgramFolder(const QString& folder);

// "\出售資料\x.bat" or "出售資料\x.bat" -> "<program folder>/出售資料/x.bat".
// An absolute POSIX path is returned unchanged.
QString path(const QString& programPath);

// Whether something is at a file's name. Only the system's "no such file or
// folder" is absent (a name missing from the list of a folder that can be
// listed but not entered is so too): a file that cannot even be looked at
// (a folder on the way that cannot be entered, an I/O error) is there, and
// so is anything at the name that is not a regular file (a folder, a pipe,
// a device); its read then says why it cannot be read.
bool fileExists(const QString& programPath);
// Whether a folder is there (or something at its name that cannot be
// looked at: see fileExists).
bool folderExists(const QString& programPath);
Result makeFolder(const QString& programPath);  // also creates parents; ok if present
Result deleteFile(const QString& programPath);  // ok when it is not there
Result renameFile(const QString& from, const QString& to);  // replaces `to`
Result copyFile(const QString& from, const QString& to);    // replaces `to`
// Names (not paths) of the files in a folder, sorted by name. A pattern
// with * and ? filters them ("*.bat").
QStringList listFolder(const QString& programPath, const QString& pattern = QString());
qint64 fileSize(const QString& programPath);  // -1 when missing
// What tells one state of a file from another without reading it: its
// device and file number (a replace through a temporary name makes a new
// file), size (an append), modification time (any other write) and change
// time. The modification time alone misses a rewrite in place of the same
// size whose time was put back (a restore, a copy that keeps times) or that
// fell in the same tick of a coarse clock; the change time is set by every
// write and no program can set it back.
//
// A stamp is known only as a look that succeeded found the file: a whole
// read of it, a look at it (after the program's own write), or the system
// saying it is not there (size -1). A read that failed has no stamp: its
// stamp is the default one, `known` false, which is no file's, and a write
// handed it as the read its content was made from is refused.
struct FileStamp {
  quint64 device = 0, number = 0;
  qint64 size = -1, seconds = 0, nanoseconds = 0;
  qint64 changeSeconds = 0, changeNanoseconds = 0;
  bool known = false;
  bool operator==(const FileStamp&) const = default;
  // The stamp of a file that is not there.
  static FileStamp absent() {
    FileStamp s;
    s.known = true;
    return s;
  }
};
// The file's stamp; false when it is missing or not a regular file. The
// stamp is then FileStamp::absent() when the system says it is not there,
// else none (not known).
bool fileStamp(const QString& programPath, FileStamp* stamp);

// What a read of a file came to: the one outcome every reader of a data
// file carries in its result, up to the writer of that file. A file that is
// there but could not be opened or read to its end (no permission, an I/O
// error, a read that ended before the file's size, no memory for it, an
// error thrown while reading, a folder on the way that cannot be entered)
// is neither missing nor empty: it is Unreadable. Only a file the system
// says is not there is Absent; anything at its name that is not a regular
// file (a folder, a pipe, a device) is Unreadable. `stamp` is the file as
// it was read (see FileStamp; FileStamp::absent() when Absent, none when
// Unreadable): a writer hands it back with the content it made from the
// read, and the write is refused as Changed when the file is no longer that
// one, as Unreadable when it is none and the file still cannot be read.
enum class ReadOutcome { Read, Absent, Unreadable };
struct ReadStatus {
  ReadOutcome outcome = ReadOutcome::Absent;
  QString file;      // the program path read
  int error = 0;     // the system's error number, when Unreadable
  QString reason;    // why it could not be read, in words a user can act on
  FileStamp stamp;   // the file as read, when Read or Absent; none otherwise
  // When Unreadable because a folder on the way cannot be entered: that
  // folder (program path). `fileKnown` tells whether the file is known to
  // be there all the same (its folder could be listed); where it is not,
  // a message names the folder, never a file that may not be there.
  QString folder;
  bool fileKnown = true;
  bool read() const { return outcome == ReadOutcome::Read; }
  bool absent() const { return outcome == ReadOutcome::Absent; }
  bool unreadable() const { return outcome == ReadOutcome::Unreadable; }
};
struct FileRead : ReadStatus {
  QByteArray bytes;  // the whole file, when Read
};
// Reads the whole file: what it holds at its open and what is appended
// while it is read, up to the size it has when its first end is reached (a
// file that keeps growing is never chased). The buffer is the file's size,
// and, with `room`, room(size) bytes more (a read kept for the next save,
// which grows there, is allocated once). Something at the name that is not a
// regular file is never opened in a way that waits (a pipe without a writer)
// nor read without end (one whose writer never stops): it is Unreadable.
//
// The layer remembers every file whose last read was Unreadable, and what
// writes it then:
//  - an append (appendFile, appendRecords, FileTransaction::appendRecords),
//    deleteFile, renameFile, copyFile to it and keepCopy from it need no
//    content of the file: they read it again first, and go on when it now
//    reads (or is gone), else are refused as Unreadable with the fresh
//    reason. So an action that appends works again as soon as the disk or
//    the rights are mended.
//  - a replace that names the read its content was made from (`readAs`)
//    reads it again when remembered, and is refused as Unreadable when it
//    still cannot be read, as Changed when it reads but is another file.
//  - a replace that names the stamp of a read that failed (none): the file
//    is read again when remembered, and the replace refused as Unreadable
//    while it still cannot be read, else as Changed (the content was not
//    made from the file); over a file that is not there it goes on.
//  - a replace that names no read (tests, tools, and the program's own
//    restore of a content it kept) relies on the memory alone: its content
//    may come from a table the failed read left as it was, so it is refused
//    until the writer's own read of the file succeeds.
FileRead readFile(const QString& programPath, qsizetype (*room)(qsizetype size) = nullptr);
// The file's first `bytes` bytes (all of it when it is shorter), read and
// failing as readFile does; the stamp is the whole file's.
FileRead readStart(const QString& programPath, qsizetype bytes);
// The reason a read failed, from the system's error number ("沒有讀取這個
// 檔案的權限", "磁碟讀寫錯誤" ...).
QString readFailureReason(int errorNumber);
// Tests, benches and tools only: the file's bytes, `ok` true when Read. The
// program's own readers use readFile, whose outcome they cannot mistake (a
// test of the build refuses a call of readAll in the program's sources).
QByteArray readAll(const QString& programPath, bool* ok = nullptr);
// Whether the last read of the file found it there but could not read it,
// and why: the files a replace without `readAs` may not touch now.
bool readFailed(const QString& programPath, QString* reason = nullptr);
// A read that came whole but whose content could not be taken (its parse
// ran out of memory): remembered as a failed read with this reason.
void rememberUnreadable(const QString& programPath, const QString& reason);
// The refusal every write of such a file gets (names the file and reason).
Result refusedUnreadable(const QString& programPath);
Result refusedUnreadable(const ReadStatus& read);
// Whether the file holds exactly `bytes`, read a block at a time: a file
// known in memory is checked without a second copy of it. False when it
// cannot be read; true is a read of the whole file (see readFile), and
// `stamp`, when given, is then the file as read.
bool fileHolds(const QString& programPath, const QByteArray& bytes, FileStamp* stamp = nullptr);

// Atomic whole-file replace: the bytes go to a temporary file in the same
// folder, are flushed, renamed over the file, and the folder is synced.
// On failure the old file is untouched. `tempName`, when given, is the
// name of the temporary file to use (in the same folder).
// `readAs`, when given, is the file as read when the content was made from
// it (FileStamp::absent(): it was not there): when it is no longer that
// file nothing is written and the result is refused as Changed; a stamp
// that is none (a read that failed) is refused (see readFile). Just before
// the rename the file is looked at once more, so that a change made while
// the new content was written is not replaced either. Something at the
// name that is not a regular file is never replaced (refused as
// Unreadable).
Result replaceFile(const QString& programPath, const QByteArray& bytes,
                   const QString& tempName = QString(), const FileStamp* readAs = nullptr);

// Appends all bytes or, on failure, nothing (the file is cut back).
Result appendFile(const QString& programPath, const QByteArray& bytes);
// Appends whole records (CR LF ended) the same way; a file whose last line
// lacks its line end gets one first, so the new records never run into it.
Result appendRecords(const QString& programPath, const QByteArray& records);
// The same only while the file is still the one `readAs` names (its stamp;
// FileStamp::absent(): none there, or an empty one): the look and the
// append are one step, so bytes another program appended since the file
// was read are never cut or written into. Else refused as Changed.
//
// Every append of records (these, and a FileTransaction's) answers for its
// own bytes only. The bytes before its place (read to find that place) are
// compared before the write and after it; the look after it finds the
// records where they went, in the file that still has the name. Where the
// file was replaced, cut or written over in place meanwhile, what was
// written is taken out of it (another program's bytes before and after
// them stay) and the file at the name holds the records only where it holds
// more records that say the same (quotes and character set aside: a
// spreadsheet's save of them) than it held before: never because of an
// earlier record of the same content. A write that fails leaves none of its
// bytes in the file. A file that ends in an end-of-file mark (0x1A) takes
// the records as a UTF-8 file does, by a rewrite of the whole (see
// appendByRewrite): the mark is never cut from under bytes another program
// appends at that moment.
Result appendRecords(const QString& programPath, const QByteArray& records, const FileStamp& readAs);
// A text that records are to follow: its end-of-file marks (0x1A) dropped
// and its last line ended.
QByteArray textBeforeRecords(QByteArray text);
// Records added by a rewrite of the whole file: its text (see readText; a
// UTF-8 file's, whose next write is code page 950) with the records after
// it, only while it is still the file `readAs` names (else refused as
// Changed).
Result appendByRewrite(const QString& programPath, const QByteArray& records, const FileStamp& readAs);

// fsync timing may be switched off for benchmarks.
void setSyncEnabled(bool on);

// The reason a write failed, in words a user can act on ("磁碟空間不足",
// read-only, too large ...), from the system's error number.
QString writeFailureReason(int errorNumber);

// Several file changes that belong together (one action of the user),
// stored whole or not at all, also when the process is killed or the
// machine stops at any moment:
//   1. every new content is written to a temporary file beside its file
//      ("<name>.<mark>.tmp~", with a mark of the action's own) and synced;
//      an append's records are checked to fit;
//   2. the commit record, naming every file with its temporary file and, for
//      an append, where its records go and the records themselves, is
//      written, synced and renamed into place: the commit point;
//   3. the temporary files are renamed over their files, the records are
//      appended, the folders are synced;
//   4. the commit record is removed.
// recoverFileTransaction() completes, at the next start, an action whose
// commit record is there, and removes the temporary files of one whose
// record is not: no file is ever part old, part new.
class FileTransaction {
 public:
  // `recordPath`: the program path of the commit record.
  explicit FileTransaction(QString recordPath);
  // The file gets this whole content. With `readAs`, only while it is still
  // the file as read then (see replaceFile, checked again just before the
  // commit point): else the commit is refused as Changed (or, for a stamp
  // that is none, as replaceFile says), nothing stored.
  void replace(const QString& programPath, QByteArray bytes, std::optional<FileStamp> readAs = std::nullopt);
  // Whole records (CR LF ended) added at the end of the file, made when
  // missing, as appendRecords adds them. A last line without its line end
  // gets one first; a file that ends in an end-of-file mark (0x1A), or is
  // UTF-8 text, is written anew with the records after its text, so that a
  // reader finds them.
  // With `decidedAs`, the file as it was when the records were made for it
  // (its character set decided then): they go only into that file, checked
  // at the commit point (else refused as Changed); a file another program
  // writes after it is looked at again before the records go in (see
  // commit).
  void appendRecords(const QString& programPath, QByteArray records,
                     std::optional<FileStamp> decidedAs = std::nullopt);
  // The file `programPath` gets the content `fromProgramPath` holds before
  // this action: a backup taken with the action. Nothing changes for it
  // when `fromProgramPath` is missing; when it is there but cannot be read
  // the action stores nothing (a change whose backup is lost is no change). When the action
  // also replaces `fromProgramPath`, the old content is not copied: the
  // temporary file is a second name of the old file (where the file system
  // allows it), which the replace then leaves to the backup alone.
  void keepCopy(const QString& programPath, const QString& fromProgramPath);
  bool isEmpty() const { return entries_.empty(); }

  // Stores the changes. On a failure before the commit point no file has
  // changed, no temporary file is left and the error names the file and
  // the reason. `committed`, when given, tells whether the commit point
  // was passed: after it a failure (a rename or an append refused) leaves
  // the commit record, and the next start (or the next commit) completes
  // the action; the result then carries the error but the action stands.
  // A commit record left so is completed first, before this action's files
  // are checked: a file it put in place is no longer the one a content
  // named as read was made from, and that content is refused as Changed.
  Result commit(bool* committed = nullptr);

  struct Entry {
    QString file;       // program path
    QByteArray bytes;   // new content, or the records to append
    bool append = false;
    QString copyOf;     // keepCopy: the file whose content it gets
    std::optional<FileStamp> readAs;  // replace: the file as its content's read found it
    Result refused;     // why the action cannot be stored (a copy not read)
    std::optional<FileStamp> decidedAs;  // append: the file its records were made for
  };

 private:
  QString record_;
  std::vector<Entry> entries_;
};

// What recoverFileTransaction found.
enum class Recovery {
  Nothing,    // no commit record and no temporary file
  Completed,  // an action with its commit record was completed
  Discarded,  // temporary files of an uncommitted action were removed
};
struct RecoveryResult {
  Recovery what = Recovery::Nothing;
  Result result;  // a failure leaves the commit record for the next try
  ReadStatus record;  // the record's read, when it could not be read
};
// Run at start-up before any data file is read. `temporaries` are the
// folders (program paths) to clear of temporary files and, for each, the
// file patterns (with * and ?) that are temporary files there; "*.tmp~" is
// always one of them.
RecoveryResult recoverFileTransaction(const QString& recordPath,
                                      const std::vector<std::pair<QString, QStringList>>& temporaries);

// For tests: called after every step of a commit or a recovery that changed
// something on the disk (a temporary file written, the record in place, a
// rename, an append ...), with a short name of the step, and after the write
// and sync of any append, before the look at where its bytes went
// ("appended"). A test can kill the process at any step this way, or act
// as another program at that moment.
void setStepHook(std::function<void(const char* step)> hook);
// For tests: a simulated failing disk. Called before every write of data
// with the file's full path; a non-zero result is taken as the error number
// of a failed write (ENOSPC, EROFS ...).
void setWriteFaultHook(std::function<int(const QString& fullPath)> hook);
// For tests: called before every whole-file read (readFile, fileHolds) with
// the file's full path. It may throw, as a read that finds no memory for the file
// does (std::bad_alloc): the read is then Unreadable.
void setReadHook(std::function<void(const QString& fullPath)> hook);
// For tests: a simulated failing disk for reads, asked at every read of a
// file that is there (readFile, fileHolds) with its full path.
struct ReadFault {
  int openError = 0;       // the open fails with this error number (EACCES, EIO)
  qint64 errorAfter = -1;  // the read fails with EIO after this many bytes
  qint64 endAfter = -1;    // the read ends after this many bytes, short of the size
  bool noMemory = false;   // no memory for the file's buffer (std::bad_alloc)
};
void setReadFaultHook(std::function<ReadFault(const QString& fullPath)> hook);
// Forgets every failed read (tests between cases).
void forgetFailedReads();

}  // namespace platform

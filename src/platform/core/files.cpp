#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/text_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <set>

namespace platform {
namespace {

QString g_folder;
bool g_sync = true;
std::function<void(const char*)> g_stepHook;
std::function<int(const QString&)> g_faultHook;
// A test's hook that reads call. Reads run on more than one thread (the goods
// and stock files are read ahead), so the hook is taken under a lock and
// called on a copy that a change of the hook meanwhile leaves alive.
template <class F>
class ReadHook {
 public:
  void set(std::function<F> f) {
    auto held = f ? std::make_shared<const std::function<F>>(std::move(f)) : nullptr;
    std::lock_guard lock(mutex_);
    hook_ = std::move(held);
  }
  std::shared_ptr<const std::function<F>> get() const {
    std::lock_guard lock(mutex_);
    return hook_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const std::function<F>> hook_;
};
ReadHook<void(const QString&)> g_readHook;
ReadHook<ReadFault(const QString&)> g_readFaultHook;

// The fault a test gives the read of a file (full path); nullopt when no
// hook is set.
std::optional<ReadFault> readFaultFor(const QString& full) {
  const auto hook = g_readFaultHook.get();
  if (!hook) return std::nullopt;
  return (*hook)(full);
}

// The files whose last read found them there but could not read them, by
// full path, with the reason. Reads run on more than one thread (the goods
// and stock files are read ahead).
std::mutex g_failedMutex;
std::map<QString, QString> g_failedReads;

void noteRead(const QString& full, const FileRead& r) {
  std::lock_guard lock(g_failedMutex);
  if (r.unreadable())
    g_failedReads[full] = r.reason;
  else
    g_failedReads.erase(full);
}

bool failedRead(const QString& full, QString* reason) {
  std::lock_guard lock(g_failedMutex);
  auto it = g_failedReads.find(full);
  if (it == g_failedReads.end()) return false;
  if (reason) *reason = it->second;
  return true;
}

// A write that needs nothing of the file's content, of a file whose last
// read failed: the file is read again, and the write goes on when it now
// reads (or is gone); else it is refused with the fresh reason.
Result readAgainIfFailed(const QString& p) {
  if (!failedRead(path(p), nullptr)) return {};
  // Read as text: a file whose bytes are no text the program reads (UTF-16)
  // stays one that cannot be read.
  const FileRead r = readText(p);
  if (r.unreadable()) return refusedUnreadable(r);
  return {};
}

void step(const char* name) {
  if (g_stepHook) g_stepHook(name);
}

// A file-size limit must make a write fail with its reason, not end the
// program with a signal.
// (Set before every write: a system call, and nothing else may have put
// the default back meanwhile.)
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QByteArray nativeName(const QString& full) { return QFile::encodeName(full); }

// 0 or the error number.
int syncFd(int fd) {
  if (!g_sync) return 0;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int syncFolderOf(const QString& folder) {
  if (g_faultHook)
    if (const int err = g_faultHook(folder)) return err;
  if (!g_sync) return 0;
  const int fd = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err;
}

void syncFolder(const QString& folder) { syncFolderOf(folder); }

// Writes every byte at the file's position, or from offset `at` when that
// is given; 0 or the error number. A write the disk takes only in part ends
// with the error of the next one. (The test's fault hook is asked before
// each write the system is given.)
int writeAll(int fd, const char* data, qsizetype size, const QString& full, qint64 at = -1,
             qsizetype* written = nullptr) {
  qsizetype done = 0;
  if (written) *written = 0;
  while (done < size || (done == 0 && g_faultHook)) {
    if (g_faultHook) {
      const int err = g_faultHook(full);
      if (err) return err;
      if (done == size) break;
    }
    const ssize_t w = at < 0 ? ::write(fd, data + done, size_t(size - done))
                             : ::pwrite(fd, data + done, size_t(size - done), off_t(at + done));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    if (w == 0) return ENOSPC;
    done += w;
    if (written) *written = done;
  }
  return 0;
}

// A new file with exactly these bytes, synced; 0 or the error number (and
// then no file is left).
int writeNewFile(const QString& full, const QByteArray& bytes) {
  ignoreFileSizeSignal();
  const QByteArray name = nativeName(full);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int err = writeAll(fd, bytes.constData(), bytes.size(), full);
  if (!err) err = syncFd(fd);
  if (::close(fd) != 0 && !err) err = errno;
  if (err) ::unlink(name.constData());
  return err;
}

// A file marked read-only stays as it is, also for a user who could
// override the mark (the rename-over replace would not notice it).
bool isReadOnly(const QString& full) {
  QFileInfo fi(full);
  return fi.exists() && !(QFile::permissions(full) & QFileDevice::WriteOwner);
}

// A file or folder as the user knows it: in the program's own form
// (\出售資料\出售設定.bat) when it lies in the program folder, and never a
// temporary file's name: a temporary stands for the file it becomes.
QString shownPath(const QString& full) {
  QString p = full;
  if (p.endsWith(QLatin1String(".tmp~"))) {
    p.chop(5);
    // An action's temporary: <name>.<mark>.tmp~, the mark without dots.
    const qsizetype dot = p.lastIndexOf(u'.');
    const qsizetype slash = p.lastIndexOf(u'/');
    if (dot > slash && p.mid(dot + 1).contains(u'-')) p.truncate(dot);
  }
  QString root = programFolder();
  while (root.endsWith(u'/') && root.size() > 1) root.chop(1);
  if (p == root) return QStringLiteral("\\");
  if (!p.startsWith(root + u'/')) return p;
  p = p.mid(root.size());
  p.replace(u'/', u'\\');
  return p;
}

// A content holding a field written with "?" for a character code page
// 950 cannot hold is never written (see takeUnstorableIn): refused, the
// character named.
Result refusedUnstorable(const QString& full, QByteArrayView bytes) {
  const QString c = takeUnstorableIn(bytes);
  if (c.isEmpty()) return {};
  return Result::failure(QStringLiteral("「%1」是 Big5 編碼無法存放的字元，沒有寫入 ").arg(c) + shownPath(full) +
                         QStringLiteral("；請改用其他文字"));
}

Result failure(const QString& what, const QString& full, int err) {
  return Result::failure(what + shownPath(full) + QStringLiteral("\r\n") + writeFailureReason(err));
}

}  // namespace

QString writeFailureReason(int err) {
  switch (err) {
    case ENOSPC: return QStringLiteral("磁碟空間不足");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("超過磁碟使用配額，空間不足");
#endif
    case EFBIG: return QStringLiteral("檔案太大，超過系統允許的檔案大小");
    case EROFS: return QStringLiteral("磁碟是唯讀的，無法寫入");
    case EACCES:
    case EPERM: return QStringLiteral("檔案或資料夾是唯讀的，沒有寫入的權限");
    case EIO: return QStringLiteral("磁碟讀寫錯誤");
    case ENOENT: return QStringLiteral("找不到檔案或資料夾");
    case ENOTDIR: return QStringLiteral("找不到資料夾");
    case EMFILE:
    case ENFILE: return QStringLiteral("同時開啟的檔案太多");
    case ENAMETOOLONG: return QStringLiteral("檔案名稱太長");
    case EILSEQ: return QStringLiteral("檔案的內容不是本程式能讀取的文字（可能以 Unicode 等其他編碼存檔），請把檔案另存為 Big5 編碼");
    default: break;
  }
  return QStringLiteral("系統錯誤代碼 %1：%2").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
}

QString programFolder() {
  if (g_folder.isEmpty()) {
    if (QCoreApplication::instance())
      g_folder = QCoreApplication::applicationDirPath();
    else
      g_folder = QDir::currentPath();
  }
  return g_folder;
}

// Made absolute here, once: a path that `path` gives must name the same file
// when it is given again (it is returned unchanged only when it starts at
// the root), and a later change of the working folder must not move the
// program's files.
void setProgramFolder(const QString& folder) {
  g_folder = folder.isEmpty() || folder.startsWith(u'/') ? folder : QDir::currentPath() + u'/' + folder;
}

QString path(const QString& programPath) {
  if (programPath.startsWith(u'/')) return programPath;
  QString rel = programPath;
  rel.replace(u'\\', u'/');
  while (rel.startsWith(u'/')) rel.remove(0, 1);
  QString root = programFolder();
  if (rel.isEmpty()) return root;
  return root.endsWith(u'/') ? root + rel : root + u'/' + rel;
}

namespace {

// Whether the system says there is nothing at `full` (no such file, or a
// folder on the way that is not there or not a folder).
bool notThere(int err) { return err == ENOENT || err == ENOTDIR; }

QString withoutTrailingSlash(QString full) {
  while (full.size() > 1 && full.endsWith(u'/')) full.chop(1);
  return full;
}

// What the lists of the folders above `full` say of it, when it cannot be
// looked at itself (a folder on the way that cannot be entered): there,
// not there (a folder that can be listed does not list it, or a folder
// above is not there), or unknown (no folder on the way can be listed).
enum class Listed { There, Absent, Unknown };
Listed listedAt(const QString& fullIn) {
  const QString full = withoutTrailingSlash(fullIn);
  const qsizetype slash = full.lastIndexOf(u'/');
  if (slash < 0 || slash == full.size() - 1) return Listed::Unknown;
  const QString folder = slash == 0 ? QStringLiteral("/") : full.left(slash);
  const QByteArray name = QFile::encodeName(full.mid(slash + 1));
  DIR* d = ::opendir(QFile::encodeName(folder).constData());
  if (!d) {
    const int err = errno;
    if (notThere(err)) return Listed::Absent;
    if (err == EACCES && folder != full) return listedAt(folder) == Listed::Absent ? Listed::Absent : Listed::Unknown;
    return Listed::Unknown;
  }
  bool found = false;
  while (const dirent* e = ::readdir(d))
    if (name == e->d_name) {
      found = true;
      break;
    }
  ::closedir(d);
  return found ? Listed::There : Listed::Absent;
}

// One look (stat): 0, or the error number. A look refused because a folder
// on the way cannot be entered asks the lists of the folders above: a name
// they say is not there is ENOENT, as the system says so through them.
int lookAt(const QString& full, struct stat* st) {
  if (::stat(nativeName(full).constData(), st) == 0) return 0;
  const int err = errno;
  if (err == EACCES && listedAt(full) == Listed::Absent) return ENOENT;
  return err;
}

// Something is there, or cannot be looked at (then it may well be there).
bool thereOrUnknown(const QString& full) {
  struct stat st {};
  const int err = lookAt(full, &st);
  return err == 0 || !notThere(err);
}

// The first folder on the way to `full` that cannot be entered, as the
// user knows it; empty when every one can be.
QString blockedFolder(const QString& fullIn) {
  const QString full = withoutTrailingSlash(fullIn);
  for (qsizetype at = full.indexOf(u'/', 1); at > 0; at = full.indexOf(u'/', at + 1)) {
    const QString folder = full.left(at);
    if (::faccessat(AT_FDCWD, nativeName(folder).constData(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
      return folder;
  }
  const qsizetype slash = full.lastIndexOf(u'/');
  if (slash == 0 && ::faccessat(AT_FDCWD, "/", X_OK, AT_EACCESS) != 0 && errno == EACCES)
    return QStringLiteral("/");
  return QString();
}

// A folder as a message names it: in the program's own form, the program
// folder itself by its full path.
QString shownFolder(const QString& full) {
  const QString shown = shownPath(withoutTrailingSlash(full));
  return shown == QStringLiteral("\\") ? withoutTrailingSlash(full) : shown;
}

// Anything that is not a regular file (a folder, a pipe, a device) cannot
// be read as a data file: the reason, and an error number for it.
QString notRegularReason(mode_t mode) {
  return S_ISDIR(mode) ? QStringLiteral("這是資料夾，不是一般檔案")
                       : QStringLiteral("這不是一般檔案（是管道、裝置或其他特殊檔案）");
}
int notRegularError(mode_t mode) { return S_ISDIR(mode) ? EISDIR : EINVAL; }

// A look at or an open of `full` failed with `err` (not "not there"): the
// read's outcome, with the folder that cannot be entered when that is why.
void describeUnreadable(ReadStatus& r, const QString& full, int err) {
  r.outcome = ReadOutcome::Unreadable;
  r.error = err;
  r.stamp = FileStamp{};
  r.reason = readFailureReason(err);
  if (err != EACCES) return;
  const QString folder = blockedFolder(full);
  if (folder.isEmpty()) return;
  r.folder = shownFolder(folder);
  r.fileKnown = listedAt(full) == Listed::There;
  r.reason = QStringLiteral("沒有進入資料夾 %1 的權限").arg(r.folder);
}

// Opens `full` (flags as ::open takes them) only when it is a regular file,
// never waiting at the open (a pipe without a writer) nor opening a device.
// The descriptor, with `st` the open file's look, or -1 with `err` set: the
// error number, or, for something that is not a regular file,
// notRegularError() with `mode`. A name the program found a regular file at
// (`seenRegular`: it read or wrote it there) is opened with no look first,
// the open file looked at all the same (only another program that put a
// device in its place since would be opened so).
int openRegular(const QString& full, int flags, int& err, mode_t& mode, struct stat& st, bool seenRegular = false,
                mode_t create = 0666) {
  const QByteArray name = nativeName(full);
  st = {};
  mode = 0;
  if (seenRegular) {
    const int fd = ::open(name.constData(), (flags & ~O_CREAT) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0) {
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
      ::close(fd);
    }
    // (Not there, or not a file: told as a look first tells it.)
    st = {};
  }
  if (const int look = lookAt(full, &st)) {
    if (!(flags & O_CREAT) || !notThere(look)) {
      err = look;
      return -1;
    }
  } else if (!S_ISREG(st.st_mode)) {
    mode = st.st_mode;
    err = notRegularError(mode);
    return -1;
  }
  const int fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, create);
  if (fd < 0) {
    err = errno;
    return -1;
  }
  // Put there since the look: looked at again through the open file.
  if (::fstat(fd, &st) != 0) {
    err = errno;
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    mode = st.st_mode;
    err = notRegularError(mode);
    ::close(fd);
    return -1;
  }
  // (O_NONBLOCK stays: a regular file's reads and writes never wait on it.)
  return fd;
}

}  // namespace

// One stat, without the file-information machinery: a write asks this first
// (is a save of the last run unfinished?) each time.
bool fileExists(const QString& p) { return thereOrUnknown(path(p)); }

bool folderExists(const QString& p) {
  struct stat st {};
  const int err = lookAt(path(p), &st);
  return err == 0 ? S_ISDIR(st.st_mode) : !notThere(err);
}

Result makeFolder(const QString& p) {
  QString full = path(p);
  if (QFileInfo(full).isDir()) return {};
  if (!QDir().mkpath(full)) return Result::failure(QStringLiteral("無法建立資料夾 ") + shownPath(full));
  return {};
}

Result deleteFile(const QString& p) {
  const QString full = path(p);
  if (!thereOrUnknown(full)) return {};
  if (Result again = readAgainIfFailed(p); !again) return again;
  if (::unlink(nativeName(full).constData()) != 0)
    return failure(QStringLiteral("無法刪除檔案 "), full, errno);
  syncFolder(QFileInfo(full).absolutePath());
  return {};
}

Result renameFile(const QString& from, const QString& to) {
  const QString a = path(from), b = path(to);
  if (!thereOrUnknown(a)) return Result::failure(QStringLiteral("找不到檔案 ") + shownPath(a));
  if (Result again = readAgainIfFailed(from); !again) return again;
  if (Result again = readAgainIfFailed(to); !again) return again;
  if (::rename(nativeName(a).constData(), nativeName(b).constData()) != 0)
    return failure(QStringLiteral("無法更改檔名 ") + shownPath(a) + QStringLiteral(" → "), b, errno);
  syncFolder(QFileInfo(b).absolutePath());
  return {};
}

Result copyFile(const QString& from, const QString& to) {
  const FileRead r = readFile(from);
  if (r.absent()) return Result::failure(QStringLiteral("找不到檔案 ") + shownPath(path(from)));
  if (r.unreadable()) return refusedUnreadable(r);
  if (Result again = readAgainIfFailed(to); !again) return again;
  return replaceFile(to, r.bytes);
}

QStringList listFolder(const QString& p, const QString& pattern) {
  QDir dir(path(p));
  QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  if (!pattern.isEmpty()) {
    QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                          QRegularExpression::CaseInsensitiveOption);
    names = names.filter(re);
  }
  return names;
}

qint64 fileSize(const QString& p) {
  struct stat st {};
  return lookAt(path(p), &st) == 0 ? qint64(st.st_size) : -1;
}

namespace {
FileStamp stampOf(const struct stat& st) {
  FileStamp s;
  s.device = static_cast<quint64>(st.st_dev);
  s.number = static_cast<quint64>(st.st_ino);
  s.size = static_cast<qint64>(st.st_size);
  s.seconds = static_cast<qint64>(st.st_mtim.tv_sec);
  s.nanoseconds = static_cast<qint64>(st.st_mtim.tv_nsec);
  s.changeSeconds = static_cast<qint64>(st.st_ctim.tv_sec);
  s.changeNanoseconds = static_cast<qint64>(st.st_ctim.tv_nsec);
  s.known = true;
  return s;
}
}  // namespace

bool fileStamp(const QString& p, FileStamp* stamp) {
  struct stat st {};
  const int err = lookAt(path(p), &st);
  if (err == 0 && S_ISREG(st.st_mode)) {
    *stamp = stampOf(st);
    return true;
  }
  *stamp = err != 0 && notThere(err) ? FileStamp::absent() : FileStamp{};
  return false;
}

QString readFailureReason(int err) {
  switch (err) {
    case EACCES:
    case EPERM: return QStringLiteral("沒有讀取這個檔案的權限");
    case EIO: return QStringLiteral("磁碟讀取錯誤");
    case EISDIR: return QStringLiteral("這是資料夾，不是一般檔案");
    case ENOMEM: return QStringLiteral("記憶體不足");
    case EMFILE:
    case ENFILE: return QStringLiteral("同時開啟的檔案太多");
    case ENAMETOOLONG: return QStringLiteral("檔案名稱太長");
    default: break;
  }
  return QStringLiteral("系統錯誤代碼 %1：%2").arg(err).arg(QString::fromLocal8Bit(std::strerror(err)));
}

namespace {

// The read itself: Absent only when the file is not there. The buffer has
// room(size) bytes of room beyond the file, when `room` is given.
FileRead readWhole(const QString& full, qsizetype (*room)(qsizetype), qint64 first = -1) {
  FileRead r;
  r.stamp = FileStamp::absent();
  auto unreadable = [&](int err, const QString& reason) {
    r.outcome = ReadOutcome::Unreadable;
    r.error = err;
    r.reason = reason;
    r.stamp = FileStamp{};
    r.bytes = QByteArray();
    return r;
  };
  int openError = 0;
  mode_t mode = 0;
  struct stat st {};
  const int fd = openRegular(full, O_RDONLY, openError, mode, st);
  if (fd < 0) {
    if (mode != 0) return unreadable(openError, notRegularReason(mode));
    // (A name that a folder on the way which cannot be entered does not
    // list is not there: see lookAt.)
    if (notThere(openError)) return r;
    describeUnreadable(r, full, openError);
    return r;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  const ReadFault fault = readFaultFor(full).value_or(ReadFault{});
  if (fault.openError) return unreadable(fault.openError, readFailureReason(fault.openError));
  r.stamp = stampOf(st);
  // Only the first bytes, when asked: the file is not followed further.
  const bool part = first >= 0 && qint64(st.st_size) > first;
  const qint64 size = part ? first : qint64(st.st_size);
  // The buffer is allocated at the file's size, exactly (a resize would
  // round it up). What is appended while the file is read is taken up to
  // the size the file has when the read first reaches its end, so that a
  // file that keeps growing is never chased. A file the system sizes as
  // empty (/proc) is read to its end.
  if (fault.noMemory) throw std::bad_alloc();
  const qsizetype extra = room ? std::max<qsizetype>(room(size), 0) : 0;
  if (extra > 0) {
    r.bytes.reserve(size + extra);
    r.bytes.resize(size);
  } else {
    r.bytes = QByteArray(size, Qt::Uninitialized);
  }
  qint64 limit = size;
  bool sized = size > 0 || part;
  bool endSeen = part;
  char more[4096];
  qint64 at = 0;
  for (;;) {
    if (at >= limit && !endSeen && sized) {
      endSeen = true;
      struct stat now {};
      if (::fstat(fd, &now) == 0 && qint64(now.st_size) > limit) {
        limit = qint64(now.st_size);
        r.bytes.reserve(limit + extra);
      }
    }
    if (sized && at >= limit) break;
    const bool past = at >= r.bytes.size();
    char* const into = past ? more : r.bytes.data() + at;
    qint64 want = past ? qint64(sizeof more) : r.bytes.size() - at;
    if (sized && past) want = std::min(want, limit - at);
    if (fault.errorAfter >= 0 && at + want > fault.errorAfter) {
      if (at >= fault.errorAfter) return unreadable(EIO, readFailureReason(EIO));
      want = fault.errorAfter - at;
    }
    if (fault.endAfter >= 0 && at + want > fault.endAfter) want = fault.endAfter - at;
    const ssize_t n = want > 0 ? ::read(fd, into, size_t(want)) : 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return unreadable(errno, readFailureReason(errno));
    }
    if (n == 0) break;
    if (past) {
      r.bytes.append(more, n);
      // A file sized as empty that holds bytes all the same: read to its
      // end, unless the system now gives it a size (it was empty and is
      // growing): then up to that.
      if (!sized) {
        struct stat now {};
        if (::fstat(fd, &now) == 0 && now.st_size > 0) {
          sized = endSeen = true;
          limit = std::max<qint64>(qint64(now.st_size), at + n);
          r.bytes.reserve(limit + extra);
        }
      }
    }
    at += n;
  }
  r.bytes.resize(at);
  // A read that ends before the size the file had when it was opened was
  // cut short (a failing disk, a network folder gone): what came is a part.
  if (at < size) return unreadable(EIO, QStringLiteral("檔案沒有完整讀出（讀到 %1 個位元組，檔案有 %2 個）").arg(at).arg(size));
  r.outcome = ReadOutcome::Read;
  return r;
}

const QString kNoMemory = QStringLiteral("記憶體不足，無法讀入這個檔案");

}  // namespace

namespace {

FileRead readSome(const QString& p, qsizetype (*room)(qsizetype size), qint64 first) {
  const QString full = path(p);
  FileRead r;
  // No memory for the file, or any error thrown on the way, is a read that
  // failed: never a file found empty.
  try {
    if (const auto hook = g_readHook.get()) (*hook)(full);
    r = readWhole(full, room, first);
  } catch (const std::bad_alloc&) {
    r = FileRead{};
    r.outcome = ReadOutcome::Unreadable;
    r.error = ENOMEM;
    r.reason = kNoMemory;
  } catch (const std::exception& e) {
    r = FileRead{};
    r.outcome = ReadOutcome::Unreadable;
    r.error = EIO;
    r.reason = QStringLiteral("讀取時發生錯誤：") + QString::fromLocal8Bit(e.what());
  }
  r.file = p;
  noteRead(full, r);
  return r;
}

}  // namespace

FileRead readFile(const QString& p, qsizetype (*room)(qsizetype size)) { return readSome(p, room, -1); }

FileRead readStart(const QString& p, qsizetype bytes) { return readSome(p, nullptr, bytes); }

bool readFailed(const QString& p, QString* reason) { return failedRead(path(p), reason); }

QByteArray readAll(const QString& p, bool* ok) {
  FileRead r = readFile(p);
  if (ok) *ok = r.read();
  return std::move(r.bytes);
}

void rememberUnreadable(const QString& p, const QString& reason) {
  std::lock_guard lock(g_failedMutex);
  g_failedReads[path(p)] = reason;
}

Result refusedUnreadable(const QString& p) {
  QString reason;
  const QString full = path(p);
  failedRead(full, &reason);
  Result r = Result::failure(QStringLiteral("檔案無法讀取，重新讀取正常之前不寫入：") + shownPath(full) +
                             QStringLiteral("\r\n") + reason);
  r.refusal = Result::Refusal::Unreadable;
  r.file = p;
  r.reason = reason;
  return r;
}

Result refusedUnreadable(const ReadStatus& read) {
  Result r = Result::failure(QStringLiteral("檔案無法讀取，重新讀取正常之前不寫入：") + shownPath(path(read.file)) +
                             QStringLiteral("\r\n") + read.reason);
  r.refusal = Result::Refusal::Unreadable;
  r.file = read.file;
  r.reason = read.reason;
  r.readError = read.error;
  return r;
}

namespace {

Result refusedChanged(const QString& p) {
  Result r = Result::failure(QStringLiteral("檔案在讀取之後已經變更，沒有寫入：") + shownPath(path(p)));
  r.refusal = Result::Refusal::Changed;
  r.file = p;
  return r;
}

// A look at a file that is to be replaced: its stamp now (FileStamp::absent()
// when it is not there), or the refusal of a file that cannot be looked at
// or is not a regular file (remembered as a failed read).
Result stampNow(const QString& p, FileStamp& now) {
  const QString full = path(p);
  struct stat st {};
  now = FileStamp::absent();
  if (const int err = lookAt(full, &st)) {
    if (notThere(err)) return {};
    FileRead r;
    describeUnreadable(r, full, err);
    rememberUnreadable(p, r.reason);
    return refusedUnreadable(p);
  }
  if (!S_ISREG(st.st_mode)) {
    rememberUnreadable(p, notRegularReason(st.st_mode));
    return refusedUnreadable(p);
  }
  now = stampOf(st);
  return {};
}

// Whether the file is still the one a content was made from: the stamp
// of its whole read, or, for a stamp that is none (a read that failed, a
// table never read), only while nothing is there.
Result stillAsRead(const QString& p, const std::optional<FileStamp>& readAs) {
  FileStamp now;
  if (Result look = stampNow(p, now); !look) return look;
  if (!readAs) return {};
  if (!readAs->known) return now == FileStamp::absent() ? Result{} : refusedChanged(p);
  return now == *readAs ? Result{} : refusedChanged(p);
}

// Whether a replace of `p` may go on: a file whose last read failed is read
// again first when the content names the read it was made from (else it is
// refused: see readFile), and such a content goes only over the file as
// read then.
Result checkReplace(const QString& p, const std::optional<FileStamp>& readAs) {
  const QString full = path(p);
  // A file marked read-only is not written whatever else holds.
  if (isReadOnly(full)) return failure(QStringLiteral("無法寫入 "), full, EACCES);
  if (failedRead(full, nullptr)) {
    if (!readAs) return refusedUnreadable(p);
    const FileRead again = readFile(p);
    if (again.unreadable()) return refusedUnreadable(again);
  }
  return stillAsRead(p, readAs);
}

}  // namespace

void forgetFailedReads() {
  std::lock_guard lock(g_failedMutex);
  g_failedReads.clear();
}

bool fileHolds(const QString& p, const QByteArray& bytes, FileStamp* stamp) {
  const QString full = path(p);
  // A test's read hook that throws (a read with no memory) makes this no
  // read either; the read that follows finds out why.
  if (const auto hook = g_readHook.get()) try {
      (*hook)(full);
    } catch (...) {
      return false;
    }
  if (const std::optional<ReadFault> fault = readFaultFor(full); fault && thereOrUnknown(full))
    if (fault->openError || fault->errorAfter >= 0 || fault->endAfter >= 0 || fault->noMemory) return false;
  int err = 0;
  mode_t mode = 0;
  struct stat st {};
  const int fd = openRegular(full, O_RDONLY, err, mode, st);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (qint64(st.st_size) != bytes.size()) return false;
  constexpr qint64 kBlock = 64 * 1024;
  char block[kBlock];
  qint64 at = 0;
  while (at < bytes.size()) {
    const ssize_t n = ::read(fd, block, size_t(std::min(kBlock, bytes.size() - at)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || std::memcmp(block, bytes.constData() + at, size_t(n)) != 0) return false;
    at += n;
  }
  // Nothing beyond (a file that grew since its size was asked).
  for (;;) {
    const ssize_t n = ::read(fd, block, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n != 0) return false;
    break;
  }
  // Read whole: the file reads again.
  if (stamp) *stamp = stampOf(st);
  std::lock_guard lock(g_failedMutex);
  g_failedReads.erase(full);
  return true;
}

namespace {

// What the program wrote as a file's whole content is remembered as what
// its bytes are, with the stamp of the file at the name now while that is
// the file written (`written`: the new file as written, none when unknown).
void noteReplaced(const QString& p, QByteArrayView bytes, const struct stat* written) {
  struct stat now {};
  const bool same = written && ::stat(nativeName(path(p)).constData(), &now) == 0 &&
                    now.st_dev == written->st_dev && now.st_ino == written->st_ino;
  noteWritten(p, FileStamp::absent(), same ? stampOf(now) : FileStamp{}, bytes, true);
}

}  // namespace

Result replaceFile(const QString& p, const QByteArray& bytes, const QString& tempName, const FileStamp* readAs) {
  const QString full = path(p);
  const QString folder = QFileInfo(full).absolutePath();
  if (!QFileInfo(folder).isDir())
    return Result::failure(QStringLiteral("找不到資料夾 ") + shownPath(folder));
  const std::optional<FileStamp> asRead = readAs ? std::optional<FileStamp>(*readAs) : std::nullopt;
  if (Result ok = refusedUnstorable(full, bytes); !ok) return ok;
  if (Result ok = checkReplace(p, asRead); !ok) return ok;
  if (isReadOnly(full)) return failure(QStringLiteral("無法寫入 "), full, EACCES);
  const QString temp = tempName.isEmpty() ? full + QStringLiteral(".tmp~")
                                          : folder + u'/' + tempName;
  // The data must be on the disk before the rename makes it the file.
  if (const int err = writeNewFile(temp, bytes))
    return failure(QStringLiteral("寫入失敗 "), full, err);
  // Written meanwhile (the write and its sync take a while): left as it is.
  if (Result still = stillAsRead(p, asRead); !still) {
    ::unlink(nativeName(temp).constData());
    return still;
  }
  struct stat written {};
  const bool known = ::stat(nativeName(temp).constData(), &written) == 0;
  if (::rename(nativeName(temp).constData(), nativeName(full).constData()) != 0) {
    const int err = errno;
    ::unlink(nativeName(temp).constData());
    return failure(QStringLiteral("無法取代檔案 "), full, err);
  }
  // Until the folder is on the disk, a power cut may bring the old file back.
  if (const int err = syncFolderOf(folder)) return failure(QStringLiteral("寫入失敗 "), full, err);
  noteReplaced(p, bytes, known ? &written : nullptr);
  return {};
}

namespace {

bool isTailByte(char c) { return c == '\x1a' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// How many of the last bytes before its place an append keeps and compares
// (a file rewritten in place at the same length shows there).
constexpr qint64 kGuard = 256;

// Where whole records go in an open file, and what lies before that place.
struct Place {
  qint64 at = 0;          // the file's end, or where its end-of-file mark stands
  bool lineEnd = false;   // the last line before `at` lacks its line end
  bool marked = false;    // the file ends in an end-of-file mark (`at` before it)
  QByteArray guard;       // the last bytes before `at` (all of them, up to kGuard)
};

// Where whole records go in an open file of `size` bytes: at its end, or,
// when the file ends in an end-of-file mark (0x1A, perhaps with blanks and
// line ends around it), where the first mark of that tail stands; a reader
// stops there, so records behind it would never be read. The bytes before
// that place are taken from the same read, as a rule (a file's last bytes
// are nearly always one line end: a small first read).
Place appendPlace(int fd, qint64 size) {
  Place place;
  place.at = size;
  qint64 pos = size;
  bool done = false;
  char buf[4096];
  QByteArray last;  // the first bytes read, from the end
  qint64 lastFrom = size;
  qint64 want = 512;
  while (!done && pos > 0) {
    const qint64 chunk = std::min<qint64>(pos, want);
    want = sizeof buf;
    if (::pread(fd, buf, size_t(chunk), pos - chunk) != ssize_t(chunk)) break;
    if (last.isEmpty()) {
      last = QByteArray(buf, qsizetype(chunk));
      lastFrom = pos - chunk;
    }
    for (qint64 i = chunk - 1; i >= 0; --i) {
      const char c = buf[i];
      if (!isTailByte(c)) {
        done = true;
        break;
      }
      if (c == '\x1a') place.at = pos - chunk + i;
    }
    pos -= chunk;
  }
  place.marked = place.at < size;
  const qint64 g = std::min(place.at, kGuard);
  if (place.at - g >= lastFrom && place.at <= lastFrom + last.size()) {
    place.guard = last.mid(qsizetype(place.at - g - lastFrom), qsizetype(g));
  } else if (g > 0) {
    place.guard.resize(qsizetype(g));
    if (::pread(fd, place.guard.data(), size_t(g), place.at - g) != g) place.guard.clear();
  }
  // (Unknown when the read failed: taken as ended.)
  place.lineEnd = !place.guard.isEmpty() && !place.guard.endsWith('\n');
  return place;
}

// Writes `out` where the file ends at the moment of the write: the file is
// open with O_APPEND, so bytes another program appended since it was looked
// at are never written over, nor is a gap left where it made the file
// shorter. `*landed`: where the bytes went (-1: none went); `*written`: how
// many went there, all of them unless the write failed. 0 or the error
// number.
int writeAtEnd(int fd, const QByteArray& out, const QString& full, qint64* landed, qsizetype* written) {
  const int err = writeAll(fd, out.constData(), out.size(), full, -1, written);
  const off_t after = *written > 0 ? ::lseek(fd, 0, SEEK_CUR) : -1;
  *landed = after < 0 ? -1 : qint64(after) - *written;
  return err;
}

// Whether the file open as fd is still the one at its name: neither removed
// nor replaced by another file since it was opened. `open` is the open
// file's look (its stamp after a write).
bool stillNamed(int fd, const QString& full, struct stat& open) {
  struct stat named {};
  if (::fstat(fd, &open) != 0 || ::stat(nativeName(full).constData(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Whether records that went to `landed` start a line of their own: at the
// file's start, after a line end, or with one of their own first.
bool startsLine(int fd, qint64 landed, const QByteArray& out) {
  if (landed <= 0 || out.startsWith('\r') || out.startsWith('\n')) return true;
  char before = 0;
  return ::pread(fd, &before, 1, landed - 1) == 1 && (before == '\n' || before == '\r');
}

// Whether the file open as fd holds `out` at `landed`.
bool holdsAt(int fd, qint64 landed, const QByteArray& out) {
  if (landed < 0) return false;
  QByteArray there(out.size(), Qt::Uninitialized);
  return ::pread(fd, there.data(), size_t(there.size()), landed) == there.size() && there == out;
}

// Whether the bytes before the place are still those the append found there:
// the last of them, next to the place, tell a file written over in place
// (the rest serve heldByName).
constexpr qsizetype kNear = 64;
bool guardHolds(int fd, const Place& place) {
  const QByteArray near = place.guard.right(kNear);
  return holdsAt(fd, place.at - near.size(), near);
}

// What a write put at `landed` of the file open as fd (`part`: the bytes it
// wrote) taken out again, where they still are: every byte another program
// wrote before and after them stays. Where they end the file it is cut back
// to `landed`; where bytes came after them, the file is written anew
// without them, only while it is still the file looked at (else it is
// looked at again). A file no longer at the name is left as it is: nothing
// reads it.
void takeOut(int fd, const QString& p, qint64 landed, const QByteArray& part) {
  if (landed < 0 || part.isEmpty()) return;
  const QString full = path(p);
  for (int tries = 0; tries < 3; ++tries) {
    struct stat st {};
    if (!stillNamed(fd, full, st) || !holdsAt(fd, landed, part)) return;
    if (qint64(st.st_size) == landed + part.size()) {
      if (::ftruncate(fd, landed) == 0) syncFd(fd);
      return;
    }
    QByteArray content(qsizetype(st.st_size), Qt::Uninitialized);
    if (::pread(fd, content.data(), size_t(content.size()), 0) != content.size()) return;
    content.remove(qsizetype(landed), part.size());
    const FileStamp as = stampOf(st);
    const Result r = replaceFile(p, content, QString(), &as);
    if (r || r.refusal != Result::Refusal::Changed) return;
  }
}

// The records of code page 950 text as what they say: each one's fields
// decoded, quotes aside, without the empty fields a spreadsheet's save
// leaves off a record's end.
std::vector<QStringList> recordsSaid(const QByteArray& text) {
  std::vector<QStringList> out;
  RecordReader reader(text);
  QStringList fields;
  while (reader.next(fields) != RecordReader::Status::End) {
    QStringList said(fields.begin(), fields.end());
    while (!said.isEmpty() && said.last().isEmpty()) said.removeLast();
    if (!said.isEmpty()) out.push_back(std::move(said));
  }
  return out;
}

qsizetype countOf(const QStringList& record, const std::vector<QStringList>& in, qsizetype from = 0) {
  return std::count(in.begin() + from, in.end(), record);
}

// What the file held before an append's place, as far as the append knows
// it: the bytes before the place it read (`guard`), all of them where the
// place is that near the file's start, and, where the file written to is
// still open, all of them (`whole`). `upTo`: where the bytes before the
// append end (the place, or where the records landed after bytes another
// program appended meanwhile).
struct Before {
  qint64 at = 0;
  QByteArray guard;
  qint64 upTo = 0;
  std::optional<QByteArray> whole;
};

// Whether the file at the name holds this append's records (`records`,
// without a line end before them), compared by what the records say (a
// spreadsheet's save without their quotes, or as UTF-8 text, holds them):
// only where it holds each of them more often than the file held it before
// the append, never because it holds an earlier record of the same
// content. What the file held before is known whole (`before.whole`); else,
// where the bytes before the place stand where they stood, the records up to
// where the append's bytes went are those it held; else the bytes read
// before the place, where they are all of them; else the records read
// before the place are found again by what they say, the last place they
// stand one after another in the file. Not held where nothing of that tells
// it. `now`, when given, is the
// file at the name read as text.
bool heldByName(const QString& p, const QByteArray& records, const Before& before, const FileRead* now = nullptr) {
  const std::vector<QStringList> ours = recordsSaid(records);
  if (ours.empty()) return false;
  FileRead read;
  if (!now) {
    read = readText(p);
    now = &read;
  }
  if (!now->read()) return false;
  const std::vector<QStringList> there = recordsSaid(now->bytes);
  std::vector<QStringList> held;
  qsizetype from = 0;
  const qint64 g = before.guard.size();
  if (before.whole) {
    held = recordsSaid(*before.whole);
  } else if (now->bytes.size() >= std::max(before.upTo, before.at) && before.at >= g &&
             QByteArrayView(now->bytes).sliced(qsizetype(before.at - g), qsizetype(g)) == before.guard) {
    held = recordsSaid(now->bytes.left(qsizetype(before.upTo)));
  } else if (before.at == g) {
    held = recordsSaid(before.guard);
  } else {
    const qsizetype nl = before.guard.indexOf('\n');
    const std::vector<QStringList> last = nl < 0 ? std::vector<QStringList>() : recordsSaid(before.guard.mid(nl + 1));
    if (last.empty() || last.size() > there.size()) return false;
    qsizetype k = qsizetype(there.size() - last.size());
    while (k >= 0 && !std::equal(last.begin(), last.end(), there.begin() + k)) --k;
    if (k < 0) return false;
    from = k + qsizetype(last.size());
  }
  for (const QStringList& r : ours) {
    const qsizetype more = from > 0 ? countOf(r, there, from) : countOf(r, there) - countOf(r, held);
    if (more < countOf(r, ours)) return false;
  }
  return true;
}

// The look after an append wrote `out` (its records, `records`, with the
// line end it put before them) at `landed`, for the place `place`: held at
// the place where the file open as fd is still the one at the name and
// holds the records there with the bytes before the place as they were
// (with `mayFollow`, after bytes another program appended meanwhile, on
// lines of their own). Otherwise what it wrote is taken out of the file at
// the name where it still is (after text written there in place since), and
// the file at the name holds the records only as heldByName says.
struct Seen {
  bool held = false;
  bool atPlace = false;
  struct stat after {};
};
Seen lookAfter(int fd, const QString& p, const Place& place, qint64 landed, const QByteArray& out,
               const QByteArray& records, bool mayFollow) {
  Seen seen;
  const bool named = stillNamed(fd, path(p), seen.after);
  bool ours = false, guarded = false;
  if (landed == place.at) {
    // One read: the bytes before the place and the records after them.
    const QByteArray near = place.guard.right(kNear);
    guarded = ours = holdsAt(fd, place.at - near.size(), near + out);
    if (!ours) {
      ours = holdsAt(fd, landed, out);
      guarded = guardHolds(fd, place);
    }
  } else {
    ours = holdsAt(fd, landed, out);
    guarded = guardHolds(fd, place);
  }
  const bool placed = landed == place.at || (mayFollow && startsLine(fd, landed, out));
  if (named && ours && guarded && placed) {
    seen.held = seen.atPlace = true;
    return seen;
  }
  Before before{place.at, place.guard, ours ? landed : place.at, std::nullopt};
  if (!named) {
    // The file written to was replaced or removed: what it held before is
    // still there to read.
    const qint64 upTo = landed >= 0 ? landed : place.at;
    QByteArray whole(qsizetype(upTo), Qt::Uninitialized);
    if (::pread(fd, whole.data(), size_t(whole.size()), 0) == whole.size()) before.whole = std::move(whole);
  } else if (ours) {
    takeOut(fd, p, landed, out);
  } else if (guarded && qint64(seen.after.st_size) <= place.at) {
    return seen;  // nothing after the place: not there
  }
  seen.held = heldByName(p, records, before);
  return seen;
}

// Records into a file that takes them by a rewrite of the whole: `text`,
// the file read as text (a UTF-8 save read as its text, or one that ends in
// an end-of-file mark), gets them after it, only while the file is still as
// read.
Result rewriteWith(const QString& p, const QByteArray& records, const FileRead& text) {
  return replaceFile(p, textBeforeRecords(text.bytes) + records, QString(), &text.stamp);
}

// Appends with plain writes in one open of the file. (QFile cannot be used:
// it refuses to resize while its buffer still holds bytes the disk did not
// take, so a disk that fills up would leave half a record behind.) On a
// failure what was written is taken out again (see takeOut). With
// `records`, the bytes are whole records and go where appendPlace says; a
// file that ends in an end-of-file mark takes them by a rewrite of the
// whole, as a UTF-8 one does (no mark is ever cut from under bytes another
// program appends at that moment).
// With `readAs`, the file is appended to only while it is that file: the
// look and the write are one step (see appendRecords).
// The write goes where the file ends at that moment; the bytes before that
// place are compared before the write, and the file is looked at afterwards
// (see lookAfter). Where the records are not found so, an append for a file
// as read is refused as Changed (its caller works it out again over the
// file as it is now); a plain one is made again into the file that has the
// name now, as its bytes are (refused as Changed when none has it: the file
// was removed, and what it held is not the program's to make up from one
// record).
Result appendBytes(const QString& p, const QByteArray& data, bool records, const FileStamp* readAs = nullptr) {
  ignoreFileSizeSignal();
  const QString full = path(p);
  if (Result ok = refusedUnstorable(full, data); !ok) return ok;
  if (Result again = readAgainIfFailed(p); !again) return again;
  // A file that was there is not made again when it is gone.
  const bool mayMake = !readAs || readAs->size < 0;
  // The records in the file at the name, by a rewrite of the whole: a plain
  // append tries again where it changed meanwhile.
  auto rewrite = [&](const FileRead& text, bool* again) -> Result {
    *again = false;
    if (text.unreadable()) return refusedUnreadable(text);
    if (readAs && !(text.stamp == *readAs)) return refusedChanged(p);
    Result r = rewriteWith(p, data, text);
    *again = !r && !readAs && r.refusal == Result::Refusal::Changed;
    return r;
  };
  for (int tries = 0;; ++tries) {
    if (records && tries > 0) {
      // Tried before: the file at the name now decides how they go in.
      const CharsetLook look = lookAtCharset(p);
      if (look.read.unreadable()) return refusedUnreadable(look.read);
      if (look.charset == Charset::Utf8) {
        bool again = false;
        Result r = rewrite(readText(p), &again);
        if (!again || tries >= 3) return r;
        continue;
      }
    }
    int openError = 0;
    mode_t mode = 0;
    struct stat st {};
    const int fd = openRegular(full, (mayMake ? O_RDWR | O_CREAT : O_RDWR) | O_APPEND, openError, mode, st,
                               readAs && readAs->size >= 0);
    if (fd < 0 && mode != 0) {
      // A folder, a pipe or a device at the file's name: never written.
      rememberUnreadable(p, notRegularReason(mode));
      return refusedUnreadable(p);
    }
    if (fd < 0 && !mayMake && notThere(openError)) return refusedChanged(p);
    if (fd < 0) return failure(QStringLiteral("無法開啟檔案 "), full, openError);
    if (!(st.st_mode & S_IWUSR)) {
      ::close(fd);
      return failure(QStringLiteral("無法寫入 "), full, EACCES);
    }
    // Not the file the records were worked out for (another program wrote
    // it, or made it where there was none): nothing is written.
    auto moved = [&](const struct stat& now) {
      return readAs->size < 0 ? now.st_size != 0 : !(stampOf(now) == *readAs);
    };
    if (readAs && moved(st)) {
      ::close(fd);
      return refusedChanged(p);
    }
    const off_t before = st.st_size;
    Place place;
    place.at = before;
    QByteArray bytes;
    const QByteArray* out = &data;
    if (records) {
      place = appendPlace(fd, before);
      if (place.marked) {
        ::close(fd);
        bool again = false;
        Result r = rewrite(readText(p), &again);
        if (!again || tries >= 3) return r;
        continue;
      }
      if (place.lineEnd) {
        bytes = "\r\n" + data;
        out = &bytes;
      }
      // Written over in place since the look (at the same length, as UTF-8
      // text): never written after another program's text.
      if (!guardHolds(fd, place)) {
        ::close(fd);
        if (readAs || tries >= 3) return refusedChanged(p);
        continue;
      }
    }
    qint64 landed = -1;
    qsizetype written = 0;
    int err = writeAtEnd(fd, *out, full, &landed, &written);
    if (!err) err = syncFd(fd);
    if (err) {
      takeOut(fd, p, landed, out->left(written));
      ::close(fd);
      return failure(QStringLiteral("寫入失敗 "), full, err);
    }
    if (landed < 0) landed = place.at;
    step("appended");
    const Seen seen = lookAfter(fd, p, place, landed, *out, records ? data : QByteArray(), !readAs);
    if (seen.atPlace) {
      noteWritten(p, stampOf(st), stampOf(seen.after), data, false);
      ::close(fd);
      if (before == 0) syncFolder(QFileInfo(full).absolutePath());
      return {};
    }
    ::close(fd);
    if (seen.held) return {};
    if (readAs || tries >= 3 || !thereOrUnknown(full)) return refusedChanged(p);
  }
}

}  // namespace

// (The place is found as appendPlace finds it in a file.)
QByteArray textBeforeRecords(QByteArray text) {
  qsizetype at = text.size();
  for (qsizetype i = text.size() - 1; i >= 0 && isTailByte(text[i]); --i)
    if (text[i] == '\x1a') at = i;
  text.truncate(at);
  if (!text.isEmpty() && !text.endsWith('\n')) text += "\r\n";
  return text;
}

Result appendByRewrite(const QString& p, const QByteArray& records, const FileStamp& readAs) {
  const FileRead text = readText(p);
  if (text.unreadable()) return refusedUnreadable(text);
  if (!(text.stamp == readAs)) return refusedChanged(p);
  return rewriteWith(p, records, text);
}

Result appendFile(const QString& p, const QByteArray& bytes) { return appendBytes(p, bytes, false); }

// One open file for the whole step: this runs after every sale.
Result appendRecords(const QString& p, const QByteArray& records) { return appendBytes(p, records, true); }

Result appendRecords(const QString& p, const QByteArray& records, const FileStamp& readAs) {
  return appendBytes(p, records, true, &readAs);
}

void setSyncEnabled(bool on) { g_sync = on; }
void setStepHook(std::function<void(const char*)> hook) { g_stepHook = std::move(hook); }
void setWriteFaultHook(std::function<int(const QString&)> hook) { g_faultHook = std::move(hook); }
void setReadHook(std::function<void(const QString&)> hook) { g_readHook.set(std::move(hook)); }
void setReadFaultHook(std::function<ReadFault(const QString&)> hook) { g_readFaultHook.set(std::move(hook)); }

// Commit record ---------------------------------------------------------------
//
// The record is a small binary-safe text:
//   SHOP-COMMIT 1\n
//   R\t<file>\t<temporary>\t<size>\n   the temporary file (a name in the file's
//                                       folder) holds its new content of <size>
//                                       bytes
//   A\t<file>\t<at>\t<length>\t<before>\t<device>:<number>\n<bytes>\n<guard>\n
//                                       the bytes go at offset <at> of the file
//                                       <device>:<number>; <guard>, <before>
//                                       bytes, are those before it (a record
//                                       without them is an older program's:
//                                       none known)
//   END\n
// Files are program paths with "/" between folders.

namespace {

const QByteArray kMagic = "SHOP-COMMIT 1\n";
const QString kTempSuffix = QStringLiteral(".tmp~");

struct Planned {
  QString file;        // program path, as given
  bool append = false;
  QString temp;        // replace: the temporary file's name, in the file's folder
  qint64 size = 0;     // replace: the new content's size
  qint64 at = 0;       // append: where the bytes go
  QByteArray bytes;    // append: the bytes, a leading line end included
  QByteArray guard;    // append: the bytes before `at` (Place::guard)
  quint64 device = 0, number = 0;  // append: the file planned for (0: none there, or not known)
  // append: the file as decided code page 950 when the action was made (not
  // in the record: a start's recovery looks at the file).
  std::optional<FileStamp> decided;
};

// A program path as the record keeps it: relative to the program folder
// with "/" between folders (the folder may have moved by the next start).
QString programRelative(const QString& programPath) {
  if (programPath.startsWith(u'/')) return programPath;
  QString rel = programPath;
  rel.replace(u'\\', u'/');
  while (rel.startsWith(u'/')) rel.remove(0, 1);
  return rel;
}

QByteArray encodeRecord(const std::vector<Planned>& plan) {
  QByteArray out = kMagic;
  for (const Planned& e : plan) {
    const QByteArray file = programRelative(e.file).toUtf8();
    if (!e.append) {
      out += "R\t" + file + '\t' + e.temp.toUtf8() + '\t' + QByteArray::number(e.size) + '\n';
    } else {
      out += "A\t" + file + '\t' + QByteArray::number(e.at) + '\t' + QByteArray::number(e.bytes.size()) + '\t' +
             QByteArray::number(e.guard.size()) + '\t' + QByteArray::number(e.device) + ':' +
             QByteArray::number(e.number) + '\n';
      out += e.bytes;
      out += '\n';
      out += e.guard;
      out += '\n';
    }
  }
  out += "END\n";
  return out;
}

// False when the record is not a whole one (then it never was committed).
bool decodeRecord(const QByteArray& in, std::vector<Planned>& plan) {
  if (!in.startsWith(kMagic)) return false;
  qsizetype pos = kMagic.size();
  for (;;) {
    const qsizetype nl = in.indexOf('\n', pos);
    if (nl < 0) return false;
    const QByteArray line = in.mid(pos, nl - pos);
    pos = nl + 1;
    if (line == "END") return pos == in.size();
    const QList<QByteArray> parts = line.split('\t');
    Planned e;
    bool ok1 = false, ok2 = true;
    if (parts.size() == 4 && parts[0] == "R") {
      e.temp = QString::fromUtf8(parts[2]);
      e.size = parts[3].toLongLong(&ok1);
      if (e.temp.isEmpty() || e.temp.contains(u'/')) return false;
    } else if (parts.size() >= 4 && parts.size() <= 6 && parts[0] == "A") {
      e.append = true;
      e.at = parts[2].toLongLong(&ok1);
      const qint64 len = parts[3].toLongLong(&ok2);
      if (!ok1 || !ok2 || len < 0 || pos + len + 1 > in.size() || in[pos + len] != '\n') return false;
      e.bytes = in.mid(pos, len);
      pos += len + 1;
      if (parts.size() == 6) {
        const QList<QByteArray> file = parts[5].split(':');
        bool ok4 = file.size() == 2, ok5 = false;
        if (ok4) e.device = file[0].toULongLong(&ok4);
        if (ok4) e.number = file[1].toULongLong(&ok5);
        if (!ok4 || !ok5) return false;
      }
      if (parts.size() >= 5) {
        bool ok3 = false;
        const qint64 g = parts[4].toLongLong(&ok3);
        if (!ok3 || g < 0 || g > e.at || pos + g + 1 > in.size() || in[pos + g] != '\n') return false;
        e.guard = in.mid(pos, g);
        pos += g + 1;
      }
    } else {
      return false;
    }
    if (!ok1 || !ok2 || parts[1].isEmpty()) return false;
    e.file = QString::fromUtf8(parts[1]);
    plan.push_back(std::move(e));
  }
}

QString folderOf(const QString& full) { return QFileInfo(full).absolutePath(); }

// Whether an action's records are in their file already, put there by a
// try that a stop cut off (a start, or the next commit, completes the
// action). The file open as fd (`size` bytes) holds them where they were
// planned, after the bytes that stood before that place. A part of them
// that a stop cut short, ending the file, is taken off (the records go in
// again): at the place in the file planned for (`st`, the file open), any
// part; elsewhere (after lines another program wrote since, or in a file
// put at the name since) only a part that holds a whole record of them and
// the start of the next: another program's line that merely begins like
// them (its last line saved without a line end) is never cut. Where the file was
// replaced or written over since, it holds them as heldByName says. 0 or
// the error number.
int foundEarlier(int fd, const struct stat& st, const Planned& e, qint64& size, const QByteArray& records,
                 bool* done) {
  *done = false;
  const qint64 g = e.guard.size();
  const bool guarded = size >= e.at && holdsAt(fd, e.at - g, e.guard);
  // (Another file put at the name since, a part at the place may be its own.)
  const bool same = e.number == 0 || (quint64(st.st_dev) == e.device && quint64(st.st_ino) == e.number);
  if (guarded && holdsAt(fd, e.at, e.bytes)) {
    *done = true;
    return 0;
  }
  // (A part is shorter than the records: only the file's last bytes.)
  const qint64 lo = std::max<qint64>(guarded ? e.at : 0, size - e.bytes.size());
  const qint64 first = lo > 0 ? lo - 1 : 0;
  QByteArray tail(qsizetype(size - first), Qt::Uninitialized);
  if (::pread(fd, tail.data(), size_t(tail.size()), first) != tail.size()) return errno ? errno : EIO;
  for (qint64 q = lo; q < size; ++q) {
    const bool atPlace = guarded && same && q == e.at;
    if (!atPlace && q > 0 && tail[qsizetype(q - 1 - first)] != '\n' && !(guarded && q == e.at)) continue;
    const QByteArray& own = atPlace ? e.bytes : records;
    const QByteArrayView part = QByteArrayView(tail).sliced(qsizetype(q - first));
    if (part.size() < own.size() && own.startsWith(part) &&
        (atPlace || (part.contains('\n') && !part.endsWith('\n')))) {
      if (::ftruncate(fd, q) != 0) return errno;
      size = q;
      break;
    }
  }
  if (guarded && size == e.at) return 0;  // nothing after the place
  *done = heldByName(e.file, records, Before{e.at, e.guard, e.at, std::nullopt});
  return 0;
}

// An action's records into their file after its commit point. They were
// planned at `e.at` (e.bytes: with a line end first when the file's last
// line lacked one then); the file is looked at now, as a replace looks at
// its file: bytes another program put after that place since are kept and
// the records go after them (with a line end first when the file does not
// end in one). `recovering`: they may be there already (see foundEarlier;
// `done`). The file is open with O_APPEND: the records go where it ends at
// the moment of the write. `rewrite`: the file ends in an end-of-file mark,
// and takes them by a rewrite of the whole (nothing written here).
struct Written {
  qint64 landed = -1;  // where the bytes went
  QByteArray out;      // the bytes written
  Place place;         // the place they were written for
};
int putAppend(int fd, const struct stat& st, const Planned& e, const QString& full, const QByteArray& records,
              bool recovering, bool* done, bool* rewrite, Written* written) {
  qint64 size = st.st_size;
  *done = false;
  *rewrite = false;
  if (recovering)
    if (const int err = foundEarlier(fd, st, e, size, records, done); err || *done) return err;
  written->place = appendPlace(fd, size);
  if (written->place.marked) {
    *rewrite = true;
    return 0;
  }
  written->out = written->place.lineEnd ? QByteArray("\r\n") + records : records;
  qsizetype count = 0;
  int err = writeAtEnd(fd, written->out, full, &written->landed, &count);
  if (!err) err = syncFd(fd);
  if (err) takeOut(fd, e.file, written->landed, written->out.left(count));
  return err;
}

// A committed action's records into a file that takes them by a rewrite of
// the whole (UTF-8 text, or one that ends in an end-of-file mark): written
// anew as code page 950 with the records after its text (`done`), unless,
// `recovering`, it holds them already (see foundEarlier). A file that
// cannot be read (UTF-16 among them) is never written: its error.
int rewriteTaking(const Planned& e, const QByteArray& records, const FileRead& text, bool recovering, bool* done) {
  *done = false;
  if (!text.read()) return text.error ? text.error : EILSEQ;
  if (recovering && heldByName(e.file, records, Before{e.at, e.guard, e.at, std::nullopt}, &text)) {
    *done = true;
    return 0;
  }
  const Result r = rewriteWith(e.file, records, text);
  if (r) {
    *done = true;
    return 0;
  }
  return r.refusal == Result::Refusal::Changed ? 0 : EIO;
}

// A committed action's records into a file that is not the one decided on:
// what the file's bytes are now decides. Code page 950 (or none there):
// `cp950At` is the file as looked at, and the records go after it as
// planned. UTF-8 text: see rewriteTaking.
int appendOverText(const Planned& e, const QByteArray& records, bool recovering, bool* done, FileStamp* cp950At) {
  *done = false;
  *cp950At = FileStamp{};
  CharsetLook look = lookAtCharset(e.file);
  if (look.read.unreadable()) return look.read.error ? look.read.error : EILSEQ;
  if (look.charset != Charset::Utf8) {
    *cp950At = look.read.stamp;
    return 0;
  }
  FileRead text = look.read.bytes.isEmpty() ? readText(e.file) : std::move(look.read);
  if (!text.read()) return text.error ? text.error : EILSEQ;
  if (charsetAt(e.file, text.stamp) != Charset::Utf8) return 0;  // looked at again
  return rewriteTaking(e, records, text, recovering, done);
}

// Puts a committed action in place; every step may be done again (the
// recovery after a kill in the middle of it does them again: `recovering`).
// 0 or the error number; `failed` names the file.
int applyPlan(const std::vector<Planned>& plan, QString* failed, bool recovering) {
  std::set<QString> folders;
  for (const Planned& e : plan) {
    if (e.append) continue;
    const QString full = path(e.file);
    const QString temp = folderOf(full) + u'/' + e.temp;
    // A temporary that is gone was renamed already. (Each action names its
    // temporary files by a mark of its own, so that a record that came back
    // after a power cut never takes the temporary files of a later write.)
    if (!QFileInfo::exists(temp)) continue;
    if (::rename(nativeName(temp).constData(), nativeName(full).constData()) != 0) {
      *failed = full;
      return errno;
    }
    folders.insert(folderOf(full));
    step("rename");
  }
  for (const QString& folder : folders)
    if (const int err = syncFolderOf(folder)) {
      *failed = folder;
      return err;
    }
  // The appends come after the renames, which gave the old contents' room
  // back to the disk. Past the commit point an append is never refused: a
  // file removed or replaced while its records were written gets them
  // again, in the file that has the name now (made where none has it).
  for (const Planned& e : plan) {
    if (!e.append) continue;
    const QString full = path(e.file);
    *failed = full;
    // The records without the line end planned before them (records never
    // start with a line end of their own).
    const QByteArray records = e.bytes.startsWith("\r\n") ? e.bytes.mid(2) : e.bytes;
    std::optional<FileStamp> cp950As = e.decided;
    // Until this run writes them, they may be there from a try a stop cut off.
    bool earlier = recovering;
    for (int tries = 0;; ++tries) {
      int openError = 0;
      mode_t mode = 0;
      struct stat st {};
      const int fd = openRegular(full, O_RDWR | O_CREAT | O_APPEND, openError, mode, st);
      if (fd < 0) return openError;
      const qint64 size = st.st_size;
      // A file that is no longer the one decided on (another program saved
      // it since, or a start completes the action) is looked at first: its
      // records are never written after text of another character set.
      if (size > 0 && !(cp950As && stampOf(st) == *cp950As)) {
        ::close(fd);
        if (tries >= 3) return EAGAIN;
        bool done = false;
        FileStamp cp950At;
        if (const int err = appendOverText(e, records, earlier, &done, &cp950At)) return err;
        if (done) break;
        cp950As = cp950At;
        continue;
      }
      bool done = false, rewrite = false;
      Written written;
      const int err = putAppend(fd, st, e, full, records, earlier, &done, &rewrite, &written);
      if (err) {
        ::close(fd);
        return err;
      }
      if (done) {
        ::close(fd);
        break;
      }
      if (rewrite) {
        ::close(fd);
        if (tries >= 3) return EAGAIN;
        if (const int err = rewriteTaking(e, records, readText(e.file), false, &done)) return err;
        if (done) break;
        continue;
      }
      earlier = false;
      step("appended");
      // The look afterwards (see lookAfter).
      const Seen seen = lookAfter(fd, e.file, written.place, written.landed, written.out, records, true);
      if (seen.atPlace) {
        noteWritten(e.file, stampOf(st), stampOf(seen.after), written.out, false);
        ::close(fd);
        if (size == 0) syncFolderOf(folderOf(full));
        break;
      }
      ::close(fd);
      if (seen.held) break;
      if (tries >= 3) return EAGAIN;
    }
    step("append");
  }
  failed->clear();
  return 0;
}

}  // namespace

FileTransaction::FileTransaction(QString recordPath) : record_(std::move(recordPath)) {}

// One entry per file: a later change of a file adds to or replaces the
// earlier one.
void FileTransaction::replace(const QString& programPath, QByteArray bytes, std::optional<FileStamp> readAs) {
  const QString full = path(programPath);
  std::erase_if(entries_, [&](const Entry& e) { return path(e.file) == full; });
  entries_.push_back({programPath, std::move(bytes), false, QString(), readAs, {}, std::nullopt});
}

void FileTransaction::appendRecords(const QString& programPath, QByteArray records,
                                    std::optional<FileStamp> decidedAs) {
  const QString full = path(programPath);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    Entry& e = *it;
    if (path(e.file) != full) continue;
    if (!e.copyOf.isEmpty()) {
      // The records go after the kept content, which is taken now.
      FileRead r = readFile(e.copyOf);
      if (r.unreadable()) {
        // The copy cannot be made: the action stores nothing.
        e.refused = refusedUnreadable(r);
        return;
      }
      e.bytes = std::move(r.bytes);
      e.copyOf.clear();
      if (r.absent()) {
        entries_.erase(it);
        break;
      }
    }
    if (!e.append) e.bytes = textBeforeRecords(std::move(e.bytes));
    e.bytes += records;
    return;
  }
  entries_.push_back({programPath, std::move(records), true, QString(), std::nullopt, {}, decidedAs});
}

void FileTransaction::keepCopy(const QString& programPath, const QString& fromProgramPath) {
  const QString full = path(programPath);
  std::erase_if(entries_, [&](const Entry& e) { return path(e.file) == full; });
  entries_.push_back({programPath, QByteArray(), false, fromProgramPath, std::nullopt, {}, std::nullopt});
}

Result FileTransaction::commit(bool* committed) {
  ignoreFileSizeSignal();
  if (committed) *committed = false;
  if (entries_.empty()) return {};
  const QString recordFull = path(record_);
  const QString recordTemp = recordFull + kTempSuffix;
  const QString recordFolder = folderOf(recordFull);

  for (const Entry& e : entries_) {
    if (!e.refused) return e.refused;
    if (Result ok = refusedUnstorable(path(e.file), e.bytes); !ok) return ok;
  }
  // An action the last commit could not finish is finished first, before
  // the files are checked: a file it puts in place is not the one a
  // content of this action was made from, if that was read before.
  if (thereOrUnknown(recordFull)) {
    RecoveryResult r = recoverFileTransaction(record_, {});
    if (!r.result) return r.result;
  }
  // Every file the action writes is checked before anything is written: a
  // file whose read failed is read again, a content made from a read goes
  // only over the file as read then (see readFile).
  for (const Entry& e : entries_) {
    Result ok = e.append || !e.copyOf.isEmpty() ? readAgainIfFailed(e.file) : checkReplace(e.file, e.readAs);
    if (ok && !e.copyOf.isEmpty()) ok = readAgainIfFailed(e.copyOf);
    if (!ok) return ok;
  }

  // This action's mark in the names of its temporary files.
  static qint64 counter = 0;
  const QString mark = QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + u'-' +
                       QString::number(qint64(::getpid()), 36) + u'-' + QString::number(++counter, 36);
  std::vector<Planned> plan;
  std::vector<QString> temps;
  std::vector<std::pair<int, QString>> open;  // temporary files not yet synced
  std::set<QString> folders;
  auto closeAll = [&] {
    for (const auto& f : open) ::close(f.first);
    open.clear();
  };
  auto undo = [&] {
    closeAll();
    for (const QString& t : temps) ::unlink(nativeName(t).constData());
  };
  auto fail = [&](const QString& what, const QString& full, int err) {
    undo();
    return failure(what, full, err);
  };

  // A kept copy of a file this action replaces is the old file under a
  // second name: its content is left to the copy alone by the replace, so
  // nothing need be read or written. (A file the action appends to, or
  // leaves in place, is copied: a change in place would show through.)
  // 0 when linked, ENOENT when the file is missing, else another error.
  // The second name changes the file's change time: the file as read is
  // then the file as linked, when it was still the one read (the look
  // before the commit point takes that).
  std::map<QString, FileStamp> linkedAs;
  auto keepByLink = [&](const QString& from, const QString& temp) {
    const QString fromFull = path(from);
    const auto replacing = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
      return !e.append && e.copyOf.isEmpty() && path(e.file) == fromFull;
    });
    struct stat st {};
    if (::lstat(nativeName(fromFull).constData(), &st) != 0) return errno;
    // (A symbolic link is copied: its target keeps its name after the replace.)
    if (replacing == entries_.end() || !S_ISREG(st.st_mode)) return EXDEV;
    if (::link(nativeName(fromFull).constData(), nativeName(temp).constData()) != 0) return errno;
    struct stat linked {};
    const std::optional<FileStamp>& asRead = replacing->readAs;
    if (asRead && asRead->known && ::stat(nativeName(temp).constData(), &linked) == 0) {
      FileStamp now = stampOf(linked);
      FileStamp was = *asRead;
      was.changeSeconds = now.changeSeconds;
      was.changeNanoseconds = now.changeNanoseconds;
      if (was == now && stampOf(st) == *asRead) linkedAs[fromFull] = now;
    }
    return 0;
  };

  // 1. The new contents, each in its temporary file, synced; the appends
  // checked to fit.
  for (const Entry& e : entries_) {
    const QString full = path(e.file);
    const QString folder = folderOf(full);
    if (!QFileInfo(folder).isDir()) {
      undo();
      return Result::failure(QStringLiteral("找不到資料夾 ") + shownPath(folder));
    }
    if (isReadOnly(full)) return fail(QStringLiteral("無法寫入 "), full, EACCES);
    Planned p;
    p.file = e.file;
    p.append = e.append;
    // A replaced file's (or a kept copy's) new content goes to a temporary
    // file beside it.
    if (!e.append) p.temp = QFileInfo(full).fileName() + u'.' + mark + kTempSuffix;
    const QString temp = folder + u'/' + p.temp;
    QByteArray kept;
    const QByteArray* bytes = &e.bytes;
    if (!e.copyOf.isEmpty()) {
      const int linked = keepByLink(e.copyOf, temp);
      if (linked == ENOENT) continue;  // nothing to keep
      if (linked == 0) {
        temps.push_back(temp);
        struct stat st {};
        p.size = ::stat(nativeName(temp).constData(), &st) == 0 ? qint64(st.st_size) : 0;
        folders.insert(folder);
        plan.push_back(std::move(p));
        step("temporary");
        continue;
      }
      // No second name here: the content is copied.
      // A backup that cannot be kept stops the action: nothing changes.
      FileRead r = readFile(e.copyOf);
      if (r.absent()) continue;
      if (r.unreadable()) {
        undo();
        return refusedUnreadable(r);
      }
      kept = std::move(r.bytes);
      bytes = &kept;
    }
    if (!e.append) {
      temps.push_back(temp);
      // Written now; the disk starts on it at once and is waited for below,
      // so that the files' writes overlap.
      const int fd = ::open(nativeName(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0) return fail(QStringLiteral("寫入失敗 "), full, errno);
      open.push_back({fd, full});
      if (const int err = writeAll(fd, bytes->constData(), bytes->size(), full))
        return fail(QStringLiteral("寫入失敗 "), full, err);
      if (g_sync) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      p.size = bytes->size();
      folders.insert(folder);
    } else {
      p.bytes = e.bytes;
      p.decided = e.decidedAs;
      int openError = 0;
      mode_t mode = 0;
      struct stat st {};
      const int fd = openRegular(full, O_RDONLY, openError, mode, st);
      if (fd < 0 && mode != 0) {
        // A folder, a pipe or a device at the file's name: never written.
        undo();
        rememberUnreadable(e.file, notRegularReason(mode));
        return refusedUnreadable(e.file);
      }
      if (fd >= 0) {
        const Place place = appendPlace(fd, st.st_size);
        p.at = place.at;
        p.guard = place.guard;
        p.device = quint64(st.st_dev);
        p.number = quint64(st.st_ino);
        if (place.lineEnd) p.bytes.prepend("\r\n");
        // Room for the records is taken now, so that the append after the
        // commit point cannot run out of it. (Where the file system cannot
        // reserve room, the renames before the append give the room of the
        // old contents back.)
        const qint64 end = p.at + p.bytes.size();
        if (p.at == st.st_size && end > st.st_size) {
          int err = 0;
          if (g_faultHook) err = g_faultHook(full);
          if (!err && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, p.at, p.bytes.size()) != 0 &&
              (errno == ENOSPC || errno == EFBIG || errno == EDQUOT))
            err = errno;
          if (err) {
            ::close(fd);
            return fail(QStringLiteral("寫入失敗 "), full, err);
          }
        }
        ::close(fd);
      } else if (!notThere(openError)) {
        return fail(QStringLiteral("無法開啟檔案 "), full, openError);
      } else if (g_faultHook) {
        if (const int err = g_faultHook(full)) return fail(QStringLiteral("寫入失敗 "), full, err);
      }
      rlimit limit{};
      if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
          rlim_t(p.at + p.bytes.size()) > limit.rlim_cur)
        return fail(QStringLiteral("寫入失敗 "), full, EFBIG);
    }
    plan.push_back(std::move(p));
  }
  if (plan.empty()) return {};  // only copies of missing files

  for (auto it = open.begin(); it != open.end(); ++it) {
    const int fd = it->first;
    int err = syncFd(fd);
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
      // This one and those before it are closed; the rest are closed by the
      // clean-up. The name is copied first: the entry goes with the erase.
      const QString full = it->second;
      open.erase(open.begin(), it + 1);
      return fail(QStringLiteral("寫入失敗 "), full, err);
    }
    step("temporary");
  }
  open.clear();

  // 2. The commit record: written, synced, and put in place by a rename
  // once every temporary file is on the disk.
  if (!QFileInfo(recordFolder).isDir()) {
    undo();
    return Result::failure(QStringLiteral("找不到資料夾 ") + shownPath(recordFolder));
  }
  temps.push_back(recordTemp);
  if (const int err = writeNewFile(recordTemp, encodeRecord(plan)))
    return fail(QStringLiteral("寫入失敗 "), recordFull, err);
  step("record written");
  // Every folder that holds a temporary file, the record's own included, is
  // on the disk before the rename: a file system that keeps folder changes
  // in any order could otherwise keep the record without the temporaries.
  folders.insert(recordFolder);
  for (const QString& folder : folders) {
    if (const int err = syncFolderOf(folder)) return fail(QStringLiteral("寫入失敗 "), folder, err);
    step("folder synced");
  }
  // The files written meanwhile (writing and syncing the new contents takes
  // a while) are left as they are: the last moment an action can be
  // refused is before its commit point.
  for (const Entry& e : entries_) {
    if (e.append && e.decidedAs) {
      // Records go only into the file as decided on (its character set).
      if (Result still = stillAsRead(e.file, e.decidedAs); !still) {
        undo();
        return still;
      }
      continue;
    }
    if (e.append || !e.copyOf.isEmpty()) continue;
    const auto linked = linkedAs.find(path(e.file));
    if (Result still = stillAsRead(e.file, linked != linkedAs.end() ? linked->second : e.readAs); !still) {
      undo();
      return still;
    }
  }
  if (::rename(nativeName(recordTemp).constData(), nativeName(recordFull).constData()) != 0)
    return fail(QStringLiteral("寫入失敗 "), recordFull, errno);
  if (committed) *committed = true;
  step("committed");
  if (const int err = syncFolderOf(recordFolder)) {
    // Whether the record reached the disk is unknown. It stays, so that the
    // next start (or the next commit) completes the action; the caller is
    // told that the files could not be stored for certain.
    return failure(QStringLiteral("寫入失敗 "), recordFolder, err);
  }
  step("record synced");

  // 3, 4. In place, then the record goes. (Its removal need not be synced:
  // a record found again finds its work done.)
  QString failed;
  if (const int err = applyPlan(plan, &failed, false))
    return failure(QStringLiteral("寫入失敗 "), failed, err);
  ::unlink(nativeName(recordFull).constData());
  step("record removed");
  // The new contents are what this program wrote.
  for (const Entry& e : entries_) {
    if (e.append || !e.copyOf.isEmpty()) continue;
    const auto temp = std::find_if(plan.begin(), plan.end(), [&](const Planned& p) { return p.file == e.file; });
    FileStamp now;
    if (temp != plan.end() && fileStamp(e.file, &now)) noteWritten(e.file, FileStamp::absent(), now, e.bytes, true);
  }
  return {};
}

RecoveryResult recoverFileTransaction(const QString& recordPath,
                                      const std::vector<std::pair<QString, QStringList>>& temporaries) {
  ignoreFileSizeSignal();
  RecoveryResult out;
  const QString recordFull = path(recordPath);
  if (thereOrUnknown(recordFull)) {
    const FileRead record = readFile(recordPath);
    // A record that is there but cannot be read may be a committed action:
    // nothing is completed or discarded until it reads.
    if (record.unreadable()) {
      out.result = refusedUnreadable(record);
      out.record = record;
      return out;
    }
    std::vector<Planned> plan;
    if (record.read() && decodeRecord(record.bytes, plan)) {
      QString failed;
      if (const int err = applyPlan(plan, &failed, true)) {
        out.result = failure(QStringLiteral("無法完成上次的存檔 "), failed, err);
        return out;
      }
      out.what = Recovery::Completed;
    }
    // A record that is not whole was never committed: its action is
    // discarded with the temporary files below.
    ::unlink(nativeName(recordFull).constData());
    step("record removed");
    if (out.what == Recovery::Nothing) out.what = Recovery::Discarded;
  }
  for (const auto& [folder, patterns] : temporaries) {
    QStringList all = patterns;
    if (!all.contains(QStringLiteral("*.tmp~"))) all << QStringLiteral("*.tmp~");
    for (const QString& pattern : all)
      for (const QString& name : listFolder(folder, pattern)) {
        const QString full = path(folder) + u'/' + name;
        if (::unlink(nativeName(full).constData()) == 0 && out.what == Recovery::Nothing)
          out.what = Recovery::Discarded;
      }
  }
  return out;
}

}  // namespace platform

#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

QString g_folder;
bool g_sync = true;

void syncFolder(const QString& folder) {
  if (!g_sync) return;
  int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A file marked read-only stays as it is, also for a user who could
// override the mark (the rename-over replace would not notice it).
bool isReadOnly(const QString& full) {
  QFileInfo fi(full);
  return fi.exists() && !(QFile::permissions(full) & QFileDevice::WriteOwner);
}

}  // namespace

QString programFolder() {
  if (g_folder.isEmpty()) {
    if (QCoreApplication::instance())
      g_folder = QCoreApplication::applicationDirPath();
    else
      g_folder = QDir::currentPath();
  }
  return g_folder;
}

void setProgramFolder(const QString& folder) { g_folder = folder; }

QString path(const QString& programPath) {
  if (programPath.startsWith(u'/')) return programPath;
  QString rel = programPath;
  rel.replace(u'\\', u'/');
  while (rel.startsWith(u'/')) rel.remove(0, 1);
  QString root = programFolder();
  if (rel.isEmpty()) return root;
  return root.endsWith(u'/') ? root + rel : root + u'/' + rel;
}

bool fileExists(const QString& p) {
  QFileInfo fi(path(p));
  return fi.exists() && fi.isFile();
}

bool folderExists(const QString& p) { return QFileInfo(path(p)).isDir(); }

Result makeFolder(const QString& p) {
  QString full = path(p);
  if (QFileInfo(full).isDir()) return {};
  if (!QDir().mkpath(full)) return Result::failure(QStringLiteral("無法建立資料夾 ") + full);
  return {};
}

Result deleteFile(const QString& p) {
  QString full = path(p);
  if (!QFileInfo::exists(full)) return {};
  QFile f(full);
  if (!f.remove()) return Result::failure(QStringLiteral("無法刪除檔案 ") + full + u' ' + f.errorString());
  syncFolder(QFileInfo(full).absolutePath());
  return {};
}

Result renameFile(const QString& from, const QString& to) {
  QString a = path(from), b = path(to);
  if (!QFileInfo::exists(a)) return Result::failure(QStringLiteral("找不到檔案 ") + a);
  if (::rename(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()) != 0)
    return Result::failure(QStringLiteral("無法更改檔名 ") + a + QStringLiteral(" → ") + b);
  syncFolder(QFileInfo(b).absolutePath());
  return {};
}

Result copyFile(const QString& from, const QString& to) {
  bool ok = false;
  QByteArray bytes = readAll(from, &ok);
  if (!ok) return Result::failure(QStringLiteral("無法讀取檔案 ") + path(from));
  return replaceFile(to, bytes);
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
  QFileInfo fi(path(p));
  return fi.exists() ? fi.size() : -1;
}

QByteArray readAll(const QString& p, bool* ok) {
  QFile f(path(p));
  if (!f.open(QIODevice::ReadOnly)) {
    if (ok) *ok = false;
    return {};
  }
  QByteArray bytes = f.readAll();
  if (ok) *ok = f.error() == QFileDevice::NoError;
  return bytes;
}

Result replaceFile(const QString& p, const QByteArray& bytes, const QString& tempName) {
  const QString full = path(p);
  const QString folder = QFileInfo(full).absolutePath();
  if (!QFileInfo(folder).isDir())
    return Result::failure(QStringLiteral("找不到資料夾 ") + folder);
  if (isReadOnly(full)) return Result::failure(QStringLiteral("檔案是唯讀，無法寫入 ") + full);
  const QString temp = tempName.isEmpty() ? full + QStringLiteral(".tmp~")
                                          : folder + u'/' + tempName;
  {
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return Result::failure(QStringLiteral("無法寫入暫存檔 ") + temp + u' ' + out.errorString());
    if (out.write(bytes) != bytes.size() || !out.flush()) {
      QString why = out.errorString();
      out.close();
      QFile::remove(temp);
      return Result::failure(QStringLiteral("寫入失敗 ") + temp + u' ' + why);
    }
    // The data must be on the disk before the rename makes it the file.
    if (g_sync && ::fsync(out.handle()) != 0) {
      const QString why = QString::fromLocal8Bit(std::strerror(errno));
      out.close();
      QFile::remove(temp);
      return Result::failure(QStringLiteral("寫入失敗 ") + temp + u' ' + why);
    }
    out.close();
  }
  if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(full).constData()) != 0) {
    QFile::remove(temp);
    return Result::failure(QStringLiteral("無法取代檔案 ") + full);
  }
  syncFolder(folder);
  return {};
}

namespace {

// Appends with plain writes in one open of the file; on any failure the file
// is cut back to its old length. (QFile cannot be used: it refuses to resize
// while its buffer still holds bytes the disk did not take, so a disk that
// fills up would leave half a record behind.) With `endLastLine`, a file
// whose last line lacks its line end gets one first.
Result appendBytes(const QString& p, const QByteArray& data, bool endLastLine) {
  const QString full = path(p);
  const QByteArray name = QFile::encodeName(full);
  const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Result::failure(QStringLiteral("無法開啟檔案 ") + full);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return Result::failure(QStringLiteral("無法開啟檔案 ") + full);
  }
  if (!(st.st_mode & S_IWUSR)) {
    ::close(fd);
    return Result::failure(QStringLiteral("檔案是唯讀，無法寫入 ") + full);
  }
  const off_t before = st.st_size;
  QByteArray bytes;
  const QByteArray* out = &data;
  char last = '\n';
  if (endLastLine && before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n') {
    bytes = "\r\n" + data;
    out = &bytes;
  }
  bool good = true;
  int err = 0;
  for (qsizetype done = 0; good && done < out->size();) {
    const ssize_t w = ::write(fd, out->constData() + done, size_t(out->size() - done));
    if (w < 0 && errno == EINTR) continue;
    good = w > 0;
    if (good) done += w;
    else err = w < 0 ? errno : ENOSPC;
  }
  if (good && g_sync && ::fsync(fd) != 0) {
    good = false;
    err = errno;
  }
  if (!good) {
    if (::ftruncate(fd, before) == 0 && g_sync) ::fsync(fd);
    ::close(fd);
    return Result::failure(QStringLiteral("寫入失敗 ") + full + u' ' + QString::fromLocal8Bit(std::strerror(err)));
  }
  ::close(fd);
  if (before == 0) syncFolder(QFileInfo(full).absolutePath());
  return {};
}

}  // namespace

Result appendFile(const QString& p, const QByteArray& bytes) { return appendBytes(p, bytes, false); }

// One open file for the whole step: this runs after every sale.
Result appendRecords(const QString& p, const QByteArray& records) { return appendBytes(p, records, true); }

void setSyncEnabled(bool on) { g_sync = on; }

}  // namespace platform

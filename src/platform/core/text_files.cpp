#include "platform/core/text_files.h"

#include <QStringDecoder>

#include <cerrno>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/cp950.h"

namespace platform {
namespace {

// Reads run on more than one thread (the goods and stock files are read
// ahead): what was read as UTF-8 is kept under a lock.
std::mutex g_mutex;
// By full path: the stamp of the file's last read, when that read was of
// UTF-8 text.
std::map<QString, FileStamp> g_utf8;
// The states of files already handed out for telling, and those waiting.
std::set<std::pair<QString, std::tuple<quint64, quint64, qint64, qint64, qint64, qint64, qint64>>> g_told;
QStringList g_pending;

auto key(const FileStamp& s) {
  return std::make_tuple(s.device, s.number, s.size, s.seconds, s.nanoseconds, s.changeSeconds,
                         s.changeNanoseconds);
}

void note(const QString& programPath, const FileRead& r, bool utf8) {
  const QString full = path(programPath);
  std::lock_guard lock(g_mutex);
  if (!utf8) {
    g_utf8.erase(full);
    return;
  }
  g_utf8[full] = r.stamp;
  if (g_told.insert({full, key(r.stamp)}).second && !g_pending.contains(programPath))
    g_pending.append(programPath);
}

// The text of UTF-8 bytes; false when they are not UTF-8 throughout (a
// byte that is no part of a character, a character cut off at the end).
bool utf8Text(QByteArrayView bytes, QString* text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                   QStringDecoder::Flag::ConvertInitialBom);
  *text = decoder.decode(bytes);
  return !decoder.hasError();
}

// The first character of `text` code page 950 cannot hold, and its line.
QString firstUnstorable(const QString& text, int* line) {
  *line = 1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\n') ++*line;
    if (cp950::canEncode(c)) continue;
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) return text.mid(i, 2);
    return QString(c);
  }
  return QString();
}

// Whether the bytes are UTF-8 up to a character cut off at their end: the
// last one to three bytes begin a character that lacks its last bytes.
bool utf8CutOff(QByteArrayView bytes) {
  qsizetype k = 0;  // continuation bytes at the end
  while (k < 3 && k < bytes.size() && (static_cast<unsigned char>(bytes[bytes.size() - 1 - k]) & 0xC0) == 0x80) ++k;
  if (k == bytes.size()) return false;
  const unsigned char lead = static_cast<unsigned char>(bytes[bytes.size() - 1 - k]);
  const int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead > 0xF4 || length <= k + 1) return false;
  QString text;
  return utf8Text(bytes.first(bytes.size() - 1 - k), &text);
}

// The read of a file that is there but holds no text this program can read.
FileRead notReadable(const QString& p, const QString& reason) {
  FileRead failed;
  failed.outcome = ReadOutcome::Unreadable;
  failed.file = p;
  failed.error = EILSEQ;
  failed.reason = reason;
  rememberUnreadable(p, reason);
  return failed;
}

}  // namespace

FileRead readText(const QString& p, qsizetype (*room)(qsizetype size)) {
  FileRead r = readFile(p, room);
  if (!r.read()) return r;
  constexpr char mark[] = "\xEF\xBB\xBF";
  const bool marked = r.bytes.startsWith(mark);
  // A spreadsheet's "Unicode" save is UTF-16, two bytes for every ASCII
  // character: read as code page 950 no record of it would stand.
  if (r.bytes.startsWith("\xFF\xFE") || r.bytes.startsWith("\xFE\xFF")) {
    note(p, r, false);
    return notReadable(p, QStringLiteral("檔案是以 Unicode（UTF-16）編碼存檔的，本程式無法讀取，"
                                         "請把檔案另存為 Big5 編碼"));
  }
  QString text;
  const QByteArrayView body = QByteArrayView(r.bytes).sliced(marked ? 3 : 0);
  if ((!marked && cp950::decodesWhole(r.bytes)) || !utf8Text(body, &text)) {
    note(p, r, false);
    // UTF-8 text whose last character was cut off: a file cut short (its
    // save or copy did not end), never code page 950 to rewrite.
    if (utf8CutOff(body))
      return notReadable(p, QStringLiteral("檔案是以 UTF-8 編碼存檔的，但結尾的字元不完整，"
                                           "檔案可能只存了一部分"));
    return r;
  }
  bool ok = true;
  QByteArray bytes;
  bytes.reserve(text.size() * 2 + (room ? room(text.size() * 2) : 0));
  cp950::appendEncoded(bytes, text, &ok);
  if (!ok) {
    int line = 0;
    const QString c = firstUnstorable(text, &line);
    note(p, r, false);
    return notReadable(p, QStringLiteral("檔案是以 UTF-8 編碼存檔的，第 %1 行的「%2」無法以 Big5 編碼存放，"
                                         "請把它改掉，或把檔案另存為 Big5 編碼")
                              .arg(line)
                              .arg(c));
  }
  r.bytes = std::move(bytes);
  note(p, r, true);
  return r;
}

bool readAsUtf8(const QString& p, const FileStamp& stamp) {
  std::lock_guard lock(g_mutex);
  const auto it = g_utf8.find(path(p));
  return it != g_utf8.end() && stamp.known && it->second == stamp;
}

QStringList takeUtf8Notices() {
  std::lock_guard lock(g_mutex);
  return std::exchange(g_pending, {});
}

void forgetUtf8Reads() {
  std::lock_guard lock(g_mutex);
  g_utf8.clear();
  g_told.clear();
  g_pending.clear();
}

}  // namespace platform

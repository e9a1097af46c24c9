#include "data_store/settings.h"

#include "data_store/internal.h"
#include "data_store/repair.h"
#include "data_store/save_merge.h"
#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {
constexpr int 設定欄數 = 22;
// The entries as the file held them when it was last read or written, and
// those the content being written holds: an entry that differs from what
// was read was changed here, and is kept over a fresh read of the file.
std::array<QString, 設定項數> g_讀取值, g_寫入值;
bool g_有讀取值 = false;  // g_讀取值 came from the file this run

// The file's one record made from the entries.
QByteArray 設定內容(const std::array<QString, 設定項數>& 值) {
  RecordWriter w;
  for (const QString& entry : 值) w.text(entry);
  w.text(QString()).text(QString()).text(QStringLiteral("47")).endRecord();
  return w.take();
}

// The entries as records for the save's merge: each entry is one record
// named by its place ("0" to "18"), its place and value the fields.
using 設定記錄 = QStringList;
std::vector<設定記錄> 設定記錄們(const std::array<QString, 設定項數>& 值) {
  std::vector<設定記錄> out;
  out.reserve(設定項數);
  for (size_t k = 0; k < 設定項數; ++k) out.push_back({QString::number(k), 值[k]});
  return out;
}
std::array<QString, 設定項數> 設定值們(const std::vector<設定記錄>& 記錄) {
  std::array<QString, 設定項數> out;
  for (const 設定記錄& r : 記錄) {
    const int k = r.value(0).toInt();
    if (k >= 0 && k < 設定項數) out[static_cast<size_t>(k)] = r.value(1);
  }
  return out;
}

記錄規則<設定記錄> 設定規則() {
  記錄規則<設定記錄> r;
  r.鍵 = [](const 設定記錄& x) { return x.value(0); };
  r.欄 = [](const 設定記錄& x) { return x; };
  r.組 = [](const QStringList& f) { return f; };
  r.取大 = [](const QString& 鍵, int 欄) { return 欄 == 1 && 鍵 == QString::number(設定項::上次交易序號); };
  r.小於 = 交易序號在前;
  return r;
}

// The settings file as it reads now. A file that is not there holds what
// the program holds (it is written from the entries); a first record that
// is not whole is damage (the start's read repairs it).
所讀<設定記錄> 讀設定檔() {
  所讀<設定記錄> out;
  platform::FileRead r = 讀取資料檔(設定資料檔);
  if (r.read()) {
    RecordReader reader(std::move(r.bytes));
    QStringList f;
    if (reader.next(f, 設定欄數) == RecordReader::Status::Ok) {
      std::array<QString, 設定項數> 值;
      for (size_t k = 0; k < 設定項數; ++k) 值[k] = f[static_cast<qsizetype>(k)];
      out.記錄 = 設定記錄們(值);
    } else {
      out.損壞 = true;
    }
  } else if (r.absent()) {
    out.記錄 = 設定記錄們(g_讀取值);
  }
  out.讀取 = std::move(r);
  out.讀取.file = 設定資料檔;
  return out;
}

存檔方式<設定記錄> 設定存法() {
  存檔方式<設定記錄> m;
  m.檔名 = 設定資料檔;
  m.規則 = 設定規則();
  m.讀 = 讀設定檔;
  m.寫成 = [](const std::vector<設定記錄>& 記錄) { return 設定內容(設定值們(記錄)); };
  return m;
}

// The file as the entries were last read from it or written to it.
所讀<設定記錄> 設定基準() {
  所讀<設定記錄> b;
  b.讀取 = 設定資料狀態.上次讀取;
  b.讀取.file = 設定資料檔;
  b.記錄 = 設定記錄們(g_讀取值);
  return b;
}

// The entries held here (本地) put on the file's (現值) by the save's merge,
// 讀值 being the file as it was read (讀過: read this run at all): an entry
// changed here stays, one the file changed too is the file's (no entry of
// memory is kept unlike the file), and the transaction number is the later
// of the two (the rule's 取大).
std::array<QString, 設定項數> 併入檔案(const std::array<QString, 設定項數>& 讀值, std::array<QString, 設定項數> 本地,
                                   const std::array<QString, 設定項數>& 現值, bool 讀過) {
  const 記錄規則<設定記錄> 規則 = 設定規則();
  const std::vector<設定記錄> 基 = 設定記錄們(讀值), 現 = 設定記錄們(現值);
  // Each round gives one more entry in conflict to the file.
  for (size_t 次 = 0; 次 <= 設定項數; ++次) {
    合併結果<設定記錄> m = 三方合併(基, 設定記錄們(本地), 現, 規則, !讀過);
    if (!m.衝突) return 設定值們(m.記錄);
    const int k = m.衝突鍵.toInt();
    if (k < 0 || k >= 設定項數 || 本地[static_cast<size_t>(k)] == 現值[static_cast<size_t>(k)]) break;
    本地[static_cast<size_t>(k)] = 現值[static_cast<size_t>(k)];
  }
  return 現值;
}

// After a save refused because the file changed what was changed here: the
// entries are the file's, but the transaction number stays the later, so
// that no number is handed out twice.
void 取用新讀(const 所讀<設定記錄>& 新讀) {
  const std::array<QString, 設定項數> 值 = 設定值們(新讀.記錄);
  std::array<QString, 設定項數> 本地 = g_讀取值;
  本地[設定項::上次交易序號] = 設定值[設定項::上次交易序號];
  設定值 = 併入檔案(g_讀取值, 本地, 值, g_有讀取值);
  g_讀取值 = 值;
  g_有讀取值 = true;
  設定資料狀態.上次讀取 = 新讀.讀取;
}
}  // namespace

bool 交易序號在前(const QString& a, const QString& b) {
  if (b.isEmpty()) return false;
  if (a.isEmpty()) return true;
  const QChar 甲 = a.front(), 乙 = b.front();
  if (甲 == 乙) return platform::Val(a.mid(1)) < platform::Val(b.mid(1));
  // Numbers of two months: the later one is the month nearer before this
  // one (the letters go round the year, "L" to "A").
  const int 本月 = platform::today().month;
  auto 月前 = [本月](QChar c) {
    const int m = c.unicode() - u'A' + 1;
    return m >= 1 && m <= 12 ? (本月 - m + 12) % 12 : 12;
  };
  return 月前(乙) < 月前(甲);
}

bool 讀取設定資料() {
  platform::FileRead r = 讀取資料檔(設定資料檔);
  // A file that is there but could not be read is not damaged: nothing is
  // repaired or rewritten, the entries stay as they were (the start tells it
  // and ends: no sale without its transaction number).
  if (!detail::記下讀取(r, 設定資料檔, 設定資料狀態)) return false;
  // Not there (removed while the program runs): the entries stay what the
  // program holds, and the next write makes the file from them.
  if (r.absent()) return false;
  const platform::FileStamp 讀取戳記 = r.stamp;
  QStringList f;
  RecordReader::Status st = RecordReader::Status::End;
  try {
    RecordReader reader(std::move(r.bytes));
    st = reader.next(f, 設定欄數);
  } catch (const std::exception& e) {
    // No memory for the entries: they stay as they were, the file unread.
    detail::解析失敗(設定資料檔, 設定資料狀態, e);
    return false;
  }
  // In the middle of an action a damaged file waits for the next load's
  // repair, the entries as they were.
  if (st != RecordReader::Status::Ok && 暫不修復損壞) {
    detail::記下損壞待修(設定資料檔, 設定資料狀態, 1);
    return false;
  }
  // Only the first record counts; the spares and the mark are not tested.
  const int usable = std::min<int>(static_cast<int>(f.size()), 設定項數);
  for (int k = 0; k < usable; ++k) 設定值[k] = f[k];
  if (st == RecordReader::Status::Ok) {
    暫存字串 = f[設定欄數 - 1];
    g_讀取值 = 設定值;
    g_有讀取值 = true;
    return true;
  }

  // The settings file cannot be read: it is rebuilt from the entries in
  // memory (those read above, the others as they were) and the program ends.
  platform::MsgBox(QStringLiteral("讀取軟體設定，發現錯誤，程式將自動修復，設計記錄檔案，點擊 [確定] "
                                  "進行自動修復"),
                   platform::vbExclamation, QStringLiteral("檔案 修復提示"));
  // The repair changes nothing unless the damaged file is kept beside it
  // first; without it (or without the rewrite) the entries were not read
  // whole, and a sale would issue a transaction number the month's file
  // already holds: the program ends, the file as it was.
  const QString backup = 備份檔名(設定資料檔);
  platform::Result copied = platform::copyFile(設定資料檔, backup);
  // At the checkout (修復後繼續) the sale is not lost to a repair that could
  // not be made: the file counts as damaged, told with the sale refused.
  if (!copied && 修復後繼續) {
    報告寫入失敗(backup, copied);
    detail::記下損壞待修(設定資料檔, 設定資料狀態, 1);
    return false;
  }
  if (!copied) {
    自動關閉(QStringLiteral("設定資料檔案需要修復，但無法保留損壞檔案的備份，設定資料檔案沒有任何改變：") +
                 backup + QStringLiteral("\r\n") + copied.error +
                 QStringLiteral("\r\n程式將結束，請檢查磁碟或檔案的權限後重新執行程式"),
             QStringLiteral("錯誤提示"), platform::vbCritical);
  }
  // The repair is the one write that goes over the damaged file as read.
  g_寫入值 = 設定值;
  const bool 已寫 = 寫入檔案({設定資料檔, 設定內容(設定值), QString(), 讀取戳記});
  if (修復後繼續) {
    if (!已寫) {
      detail::記下損壞待修(設定資料檔, 設定資料狀態, 1);
      return false;
    }
    detail::記下寫入(設定資料檔);
    platform::MsgBox(QStringLiteral("完成 : 設定記錄 檔案修復，修復前的檔案保留為 ") + backup,
                     platform::vbExclamation, QStringLiteral("完成修復提示"));
    return true;
  }
  if (!已寫) {
    自動關閉(QStringLiteral("設定資料檔案無法修復，程式將結束，請檢查磁碟或檔案的權限後重新執行程式"),
             QStringLiteral("錯誤提示"), platform::vbCritical);
  }
  自動關閉(QStringLiteral("完成 : 設定記錄 檔案修復，程式將自動關閉，請重新執行\r\n"
                          "若依然故障 請刪除程式目錄下的 \\出售資料\\設定資料.bat"),
           QStringLiteral("完成修復提示"));
}

bool 設定資料同步() {
  const std::array<QString, 設定項數> 本地 = 設定值, 上次讀到 = g_讀取值;
  const bool 讀過 = g_有讀取值;
  const bool 讀到 = 讀取設定資料();
  if (設定資料狀態.上次讀取.unreadable()) {
    設定值 = 本地;
    return false;
  }
  // Not there: every entry is what the program holds.
  if (!讀到) {
    設定值 = 本地;
    return true;
  }
  // Entries changed here since the last read stay over the file's (see
  // 併入檔案); the others are the file's.
  設定值 = 併入檔案(上次讀到, 本地, 設定值, 讀過);
  return true;
}

檔案改寫 設定資料改寫() {
  // Made over the file as it is now: read again first when it changed since
  // it was read (or could not be read then). When it still cannot be read
  // the content carries the stamp of no file: it goes over none that is
  // there.
  std::vector<platform::ReadStatus> 失敗;
  讀取最新共用檔({設定資料檔}, 失敗);
  g_寫入值 = 設定值;
  const platform::ReadStatus& 讀取 = 設定資料狀態.上次讀取;
  return {設定資料檔, 設定內容(設定值), QString(), 讀取.read() ? 讀取.stamp : platform::FileStamp{}};
}

namespace detail {
void 設定已寫入() {
  g_讀取值 = g_寫入值;
  g_有讀取值 = true;
}
void 忘記設定讀取值() {
  g_讀取值 = g_寫入值 = {};
  g_有讀取值 = false;
}
}  // namespace detail

設定準備 準備設定資料(const QString& 後續) {
  設定準備 out;
  所讀<設定記錄> 基準 = 設定基準();
  待存變更<設定記錄> 變更;
  out.結果 = 準備變更(設定存法(), 基準, 設定記錄們(設定值), 變更, {}, 後續);
  if (out.結果 == 存檔結果::衝突) 取用新讀(基準);
  if (out.結果 == 存檔結果::已儲存) {
    out.改寫 = std::move(變更.改寫);
    out.值 = 設定值們(變更.記錄);
    // What the file holds once the content is stored (記下寫入).
    g_寫入值 = out.值;
  }
  return out;
}

void 設定已儲存(const 設定準備& 準備) { 設定值 = 準備.值; }

存檔結果 存入設定資料() {
  // Stored over the file as it is at the write: a file another program
  // changed (or removed) between the merge and the write is merged again.
  所讀<設定記錄> 基準 = 設定基準();
  const 存檔結果 r = 儲存變更(設定存法(), 基準, 設定記錄們(設定值));
  if (r == 存檔結果::衝突) 取用新讀(基準);
  if (r != 存檔結果::已儲存) return r;
  // The entries are the file written.
  設定值 = 設定值們(基準.記錄);
  g_寫入值 = 設定值;
  detail::記下寫入(設定資料檔);
  return r;
}

bool 儲存設定資料() { return 存入設定資料() == 存檔結果::已儲存; }

bool 變更設定項(std::size_t 項, const QString& 值) {
  const QString 舊 = 設定值[項];
  設定值[項] = 值;
  const 存檔結果 r = 存入設定資料();
  // Not stored: the entry is what the file holds (after a conflict the
  // entries were just read from it).
  if (r != 存檔結果::已儲存 && r != 存檔結果::衝突) 設定值[項] = 舊;
  return r == 存檔結果::已儲存;
}

void 出貨單欄位取預設() {
  QString& 欄位 = 設定值[設定項::出貨單欄位];
  if (欄位.size() != 12) 欄位 = QStringLiteral("001111111111");
}

void 還原列印記憶() {
  const QString& saved = 設定值[17];
  if (saved.isEmpty()) return;
  const QStringList parts = saved.split(u' ');
  列印記憶.fill(QStringLiteral("0"));
  if (parts.size() == 6) {
    列印記憶[0] = parts[0];
    列印記憶[1] = parts[1];
  }
}

QString 列印記憶字串() {
  QString s;
  for (size_t i = 0; i < 列印記憶.size(); ++i) {
    if (i) s += u' ';
    s += 列印記憶[i];
  }
  return s;
}

}  // namespace data_store

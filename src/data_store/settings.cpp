#include "data_store/settings.h"

#include "data_store/internal.h"
#include "data_store/repair.h"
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
}

bool 讀取設定資料() {
  platform::FileRead r = platform::readFile(設定資料檔);
  // A file that is there but could not be read is not damaged: nothing is
  // repaired or rewritten, the entries stay as they were (the start tells it
  // and ends: no sale without its transaction number).
  if (!detail::記下讀取(r, 設定資料檔, 設定資料狀態)) return false;
  QStringList f;
  RecordReader::Status st = RecordReader::Status::End;
  try {
    if (r.read()) {
      RecordReader reader(std::move(r.bytes));
      st = reader.next(f, 設定欄數);
    }
  } catch (const std::exception& e) {
    // No memory for the entries: they stay as they were, the file unread.
    detail::解析失敗(設定資料檔, 設定資料狀態, e);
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
  if (platform::fileExists(設定資料檔)) {
    const QString backup = 備份檔名(設定資料檔);
    platform::Result copied = platform::copyFile(設定資料檔, backup);
    if (!copied) {
      自動關閉(QStringLiteral("設定資料檔案需要修復，但無法保留損壞檔案的備份，設定資料檔案沒有任何改變：") +
                   backup + QStringLiteral("\r\n") + copied.error +
                   QStringLiteral("\r\n程式將結束，請檢查磁碟或檔案的權限後重新執行程式"),
               QStringLiteral("錯誤提示"), platform::vbCritical);
    }
  }
  if (!儲存設定資料()) {
    自動關閉(QStringLiteral("設定資料檔案無法修復，程式將結束，請檢查磁碟或檔案的權限後重新執行程式"),
             QStringLiteral("錯誤提示"), platform::vbCritical);
  }
  自動關閉(QStringLiteral("完成 : 設定記錄 檔案修復，程式將自動關閉，請重新執行\r\n"
                          "若依然故障 請刪除程式目錄下的 \\出售資料\\設定資料.bat"),
           QStringLiteral("完成修復提示"));
}

bool 設定資料同步() {
  const std::array<QString, 設定項數> 本地 = 設定值, 上次讀到 = g_讀取值;
  // Entries never read from the file (nor written to it) are all this
  // run's own: none is taken from the file over them.
  const bool 讀過 = g_有讀取值;
  const bool 讀到 = 讀取設定資料() && 讀過;
  if (設定資料狀態.上次讀取.unreadable()) {
    設定值 = 本地;
    return false;
  }
  // Entries changed here since the last read stay as they are; the others
  // are the file's (a file not there, or never read, keeps them all).
  for (size_t k = 0; k < 設定項數; ++k)
    if (!讀到 || 本地[k] != 上次讀到[k]) 設定值[k] = 本地[k];
  return true;
}

檔案改寫 設定資料改寫() {
  // Made over the file as it is now: read again first when it changed since
  // it was read (or could not be read then).
  std::vector<platform::ReadStatus> 失敗;
  讀取最新共用檔({設定資料檔}, 失敗);
  RecordWriter w;
  for (const QString& entry : 設定值) w.text(entry);
  w.text(QString()).text(QString()).text(QStringLiteral("47")).endRecord();
  g_寫入值 = 設定值;
  return {設定資料檔, w.take(), QString(), 設定資料狀態.上次讀取.stamp};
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

bool 儲存設定資料() { return 寫入檔案(設定資料改寫()); }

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

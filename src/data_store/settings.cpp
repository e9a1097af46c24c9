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
}

bool 讀取設定資料() {
  bool opened = false;
  QByteArray bytes = platform::readAll(設定資料檔, &opened);
  QStringList f;
  RecordReader::Status st = RecordReader::Status::End;
  if (opened) {
    RecordReader reader(std::move(bytes));
    st = reader.next(f, 設定欄數);
  }
  // Only the first record counts; the spares and the mark are not tested.
  const int usable = std::min<int>(static_cast<int>(f.size()), 設定項數);
  for (int k = 0; k < usable; ++k) 設定值[k] = f[k];
  if (st == RecordReader::Status::Ok) {
    暫存字串 = f[設定欄數 - 1];
    return true;
  }

  // The settings file cannot be read: it is rebuilt from the entries in
  // memory (those read above, the others as they were) and the program ends.
  platform::MsgBox(QStringLiteral("讀取軟體設定，發現錯誤，程式將自動修復，設計記錄檔案，點擊 [確定] "
                                  "進行自動修復"),
                   platform::vbExclamation, QStringLiteral("檔案 修復提示"));
  if (platform::fileExists(設定資料檔)) {
    const QString backup = 備份檔名(設定資料檔);
    platform::Result copied = platform::copyFile(設定資料檔, backup);
    if (!copied) {
      報告寫入失敗(backup, copied.error);
      return false;
    }
  }
  if (!儲存設定資料()) return false;
  自動關閉(QStringLiteral("完成 : 設定記錄 檔案修復，程式將自動關閉，請重新執行\r\n"
                          "若依然故障 請刪除程式目錄下的 \\出售資料\\設定資料.bat"),
           QStringLiteral("完成修復提示"));
}

檔案改寫 設定資料改寫() {
  RecordWriter w;
  for (const QString& entry : 設定值) w.text(entry);
  w.text(QString()).text(QString()).text(QStringLiteral("47")).endRecord();
  return {設定資料檔, w.take(), QString()};
}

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

#include "data_store/upgrade.h"

#include "data_store/files.h"
#include "data_store/internal.h"
#include "data_store/repair.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {

constexpr int 舊設定欄數 = 11;

// The converted records of the old settings file, or false when it cannot
// be read (a record of another number of fields counts as such).
bool 轉換舊設定(const QByteArray& bytes, QByteArray& out) {
  RecordReader reader(bytes);
  RecordWriter w;
  QStringList f;
  for (;;) {
    RecordReader::Status st = reader.next(f, 舊設定欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) return false;
    w.text(QStringLiteral("43"));
    for (int i = 0; i < 10; ++i) w.text(f[i]);
    w.text(QString()).text(QString());
    w.text(QStringLiteral("00000000000"));
    w.text(QString()).text(QString());
    w.text(QStringLiteral("001111111111"));
    w.text(QStringLiteral("0 0 0 0 0 0"));
    w.text(QString());
    w.text(QString()).text(QString()).text(QString());
    w.endRecord();
  }
  out = w.take();
  return true;
}

}  // namespace

void 升級設定資料() {
  // Either file there but unreadable: nothing is converted, copied or
  // removed; the start goes on and tries again next time.
  const platform::FileRead 舊 = 讀取資料檔(舊設定檔);
  const platform::FileRead 現有 = 讀取資料檔(設定資料檔);
  std::vector<platform::ReadStatus> 未讀;
  for (const platform::FileRead* r : {&舊, &現有})
    if (r->unreadable()) 未讀.push_back(*r);
  if (!未讀.empty()) {
    報告無法讀取(未讀);
    return;
  }
  const bool existed = 現有.read();
  const QByteArray& before = 現有.bytes;
  bool appended = false;

  QByteArray converted;
  bool ok = 舊.read() && 轉換舊設定(舊.bytes, converted) && platform::makeFolder(QStringLiteral("\\出售資料")).ok;
  // The converted records go behind what the settings file already holds.
  if (ok && !converted.isEmpty()) {
    ok = detail::附加記錄(設定資料檔, converted).ok;
    appended = ok;
  }
  if (ok) ok = platform::deleteFile(舊設定檔).ok;
  if (ok)
    自動關閉(QStringLiteral("已經設定記錄升級成功，並移除舊檔案，程式將自動關閉，請重新執行"),
             QStringLiteral("完成提示"));

  platform::MsgBox(QStringLiteral("升級 設定資料，發現錯誤，程式將無法升級的，設定檔案 進行刪除 "
                                  "請重新設定系統功能"),
                   platform::vbExclamation, QStringLiteral("檔案 修復提示"));
  // The old file is not read again at the next start; a copy stays beside
  // it. A settings file that was there before keeps what it held.
  if (platform::fileExists(舊設定檔)) {
    platform::copyFile(舊設定檔, 備份檔名(舊設定檔));
    platform::deleteFile(舊設定檔);
  }
  if (existed) {
    if (appended) {
      platform::Result r = platform::replaceFile(設定資料檔, before);
      if (!r) 報告寫入失敗(設定資料檔, r);
    }
  } else {
    platform::deleteFile(設定資料檔);
  }
}

}  // namespace data_store

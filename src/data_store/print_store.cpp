#include "data_store/print_store.h"

#include "data_store/internal.h"
#include "data_store/repair.h"
#include "data_store/settings.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {

constexpr int 列印欄數 = 17;

// Font size (#3) and text size (#17) are stored as whole numbers 0 to 255.
bool 位元組值(const QString& text, long long& v) {
  if (!platform::isNumeric(text)) return false;
  v = platform::roundEven(platform::Val(text));
  return v >= 0 && v <= 255;
}

// One record with the field types of the file: #1, #6 and #9 to #15 bare
// numbers, #3 and #17 whole numbers, the others text. New values (`新值`)
// whose #3 or #17 does not convert are refused with a message and nothing is
// written. A record already stored that holds such a size is written with
// the usual size 10, as the repair does, so that one odd record never keeps
// the designers from saving.
bool 寫入列印記錄(RecordWriter& w, const std::array<QString, 17>& f, bool 新值) {
  long long size = 0, textSize = 0;
  const bool sizeOk = 位元組值(f[2], size), textSizeOk = 位元組值(f[16], textSize);
  if (新值 && (!sizeOk || !textSizeOk)) {
    platform::MsgBox(QStringLiteral("列印記錄的字體大小或文字大小不是 0 到 255 的整數，資料沒有儲存"),
                     platform::vbCritical, QStringLiteral("錯誤提示"));
    return false;
  }
  if (!sizeOk) size = 10;
  if (!textSizeOk) textSize = 10;
  for (int i = 0; i < 列印欄數; ++i) {
    const int field = i + 1;
    if (field == 1 || field == 6 || (field >= 9 && field <= 15))
      w.number(platform::Val(f[i]));
    else if (field == 3)
      w.bare(QString::number(size));
    else if (field == 17)
      w.bare(QString::number(textSize));
    else
      w.text(f[i]);
  }
  w.endRecord();
  return true;
}

}  // namespace

bool 讀取列印記錄() {
  platform::FileRead r = platform::readFile(列印記錄檔);
  // One that could not be read keeps the table as it was (told once).
  if (!detail::記下讀取(r, 列印記錄檔, 列印記錄狀態)) return false;
  const int 前筆數 = 列印記錄筆數;
  try {
    RecordReader reader(std::move(r.bytes));
    列印記錄表.清空();
    列印記錄筆數 = 0;
    列印記錄狀態.尾段.clear();
    列印記錄狀態.損壞 = false;
    if (!r.read()) return false;
    QStringList f;
    for (;;) {
      RecordReader::Status st =
          detail::下一筆(reader, f, 列印欄數, 列印記錄筆數, 列印記錄容量, 列印記錄狀態,
                         QStringLiteral("列印記錄超過 451 筆，只載入前 451 筆，"
                                        "其餘的資料保留在檔案中"));
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        自動修復(修復實例::列印記錄, 列印記錄檔);
        列印記錄狀態.損壞 = true;
        return false;
      }
      std::array<QString, 17>& row = 列印記錄表[列印記錄筆數];
      for (int k = 0; k < 列印欄數; ++k) detail::取欄(row[k], f[k]);
      const double textSize = platform::Val(row[16]);
      if (textSize == 40) {
        // Older layout: bold, italic and underline in three fields, no paper.
        row[3] = row[3] + row[4] + row[5];
        row[4] = QStringLiteral("A4");
        row[5] = QStringLiteral("0");
      }
      if (!(textSize >= 9 && textSize <= 18)) row[16] = QStringLiteral("10");
      ++列印記錄筆數;
    }
  } catch (const std::exception& e) {
    列印記錄筆數 = std::min(前筆數, 列印記錄表.槽數());
    detail::解析失敗(列印記錄檔, 列印記錄狀態, e);
    return false;
  }
  return true;
}

bool 刪除列印記錄(int 排列編號) {
  if (detail::拒絕無法讀取檔(列印記錄檔, 列印記錄狀態)) return false;
  if (列印記錄狀態.損壞) {
    detail::拒絕損壞檔(列印記錄檔);
    return false;
  }
  RecordWriter w;
  for (int i = 0; i < 列印記錄筆數; ++i) {
    const std::array<QString, 17>& row = std::as_const(列印記錄表)[i];
    if (platform::Val(row[0]) == 排列編號) continue;
    寫入列印記錄(w, row, false);
  }
  w.rawBytes(列印記錄狀態.尾段);
  return 寫入檔案({列印記錄檔, w.take(), QString(), 列印記錄狀態.上次讀取.stamp});
}

bool 增加列印記錄(const std::array<QString, 17>& 欄位) {
  // The file, not the table, counts here: a designer removes an arrangement
  // and appends its labels before it reloads the table.
  int records = 0;
  {
    platform::FileRead r = platform::readFile(列印記錄檔);
    if (r.unreadable()) {
      報告無法讀取({r});
      return false;
    }
    RecordReader reader(std::move(r.bytes));
    QStringList f;
    while (reader.next(f) != RecordReader::Status::End) ++records;
  }
  if (records >= 列印記錄容量) {
    detail::拒絕容量(QStringLiteral("列印記錄已達 451 筆上限，無法再增加，資料沒有儲存"));
    return false;
  }
  RecordWriter w;
  if (!寫入列印記錄(w, 欄位, true)) return false;
  return 附加檔案(列印記錄檔, w.take());
}

bool 列印排列改寫(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, 檔案改寫& 改寫) {
  if (detail::拒絕無法讀取檔(列印記錄檔, 列印記錄狀態)) return false;
  if (列印記錄狀態.損壞) {
    detail::拒絕損壞檔(列印記錄檔);
    return false;
  }
  // The new labels first: a value that cannot be stored stops the save
  // before anything is written.
  RecordWriter labels;
  for (const std::array<QString, 17>& r : 記錄)
    if (!寫入列印記錄(labels, r, true)) return false;

  RecordWriter w;
  int kept = 0;
  for (int i = 0; i < 列印記錄筆數; ++i) {
    const std::array<QString, 17>& row = std::as_const(列印記錄表)[i];
    if (platform::Val(row[0]) == 排列編號) continue;
    寫入列印記錄(w, row, false);
    ++kept;
  }
  int beyond = 0;
  {
    RecordReader reader(列印記錄狀態.尾段);
    QStringList f;
    while (reader.next(f) != RecordReader::Status::End) ++beyond;
  }
  const int before = 列印記錄筆數 + beyond;
  const int after = kept + static_cast<int>(記錄.size()) + beyond;
  if (after > 列印記錄容量 && after > before) {
    detail::拒絕容量(QStringLiteral("列印記錄已達 451 筆上限，無法再增加，資料沒有儲存"));
    return false;
  }
  // The arrangement's labels stay within the records the table loads; the
  // records beyond the capacity follow as they were.
  w.rawBytes(labels.bytes());
  w.rawBytes(列印記錄狀態.尾段);
  改寫 = {列印記錄檔, w.take(), QString(), 列印記錄狀態.上次讀取.stamp};
  return true;
}

bool 儲存列印排列(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄) {
  檔案改寫 改寫;
  return 列印排列改寫(排列編號, 記錄, 改寫) && 寫入檔案(改寫);
}

bool 儲存列印記憶() {
  設定值[設定項::列印記憶字串] = 列印記憶字串();
  return 儲存設定資料();
}

bool 儲存列印排列及記憶(int 排列編號, const std::vector<std::array<QString, 17>>& 記錄, int 記憶槽) {
  檔案改寫 排列;
  if (記憶槽 < 0 || 記憶槽 >= static_cast<int>(列印記憶.size())) return false;
  if (!列印排列改寫(排列編號, 記錄, 排列)) return false;
  const std::array<QString, 6> 舊記憶 = 列印記憶;
  const QString 舊設定 = 設定值[設定項::列印記憶字串];
  列印記憶[static_cast<size_t>(記憶槽)] = QString::number(排列編號);
  設定值[設定項::列印記憶字串] = 列印記憶字串();
  檔案交易 交易;
  交易.改寫(排列);
  交易.改寫(設定資料改寫());
  if (!交易.提交(QStringLiteral("列印排列沒有儲存。"))) {
    列印記憶 = 舊記憶;
    設定值[設定項::列印記憶字串] = 舊設定;
    return false;
  }
  讀取列印記錄();
  return true;
}

}  // namespace data_store

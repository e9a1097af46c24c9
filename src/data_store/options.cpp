#include "data_store/options.h"

#include "data_store/internal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

// The option store is small and read once at start-up. A line that is not a
// name and value pair (a pair cut short, say) is skipped and reported; the
// next save writes the file clean, keeping a copy of the damaged one beside
// it. Pairs beyond the table's capacity stay in the file as they are.
void 讀取選項設定() {
  if (!platform::fileExists(選項檔)) return;
  platform::FileRead r = platform::readFile(選項檔);
  // One that could not be read keeps the table as it was (told once).
  if (!detail::記下讀取(r, 選項檔, 選項狀態) || !r.read()) return;
  const int 前筆數 = 選項筆數;
  try {
    RecordReader reader(std::move(r.bytes));
    選項狀態.尾段.clear();
    選項狀態.損壞 = false;
    選項筆數 = 0;
    QStringList f;
    for (;;) {
      RecordReader::Status st =
          detail::下一筆(reader, f, 2, 選項筆數, 選項容量, 選項狀態,
                         QStringLiteral("選項設定超過 201 筆，其餘的選項保留在檔案中"));
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        選項狀態.損壞 = true;
        if (st == RecordReader::Status::Unterminated) break;
        // A quote inside a field: the pair is whole (its text read on).
        if (st != RecordReader::Status::QuoteInField) continue;
      }
      選項& o = 選項表[選項筆數];
      detail::取欄(o.選項名稱, f[0]);
      detail::取欄(o.選項值, f[1]);
      ++選項筆數;
    }
  } catch (const std::exception& e) {
    選項筆數 = 前筆數;
    detail::解析失敗(選項檔, 選項狀態, e);
    return;
  }
  if (選項狀態.損壞)
    platform::MsgBox(QStringLiteral("讀取選項設定，發現無法讀取的資料，已經略過；"
                                    "下次儲存選項時將重新寫入選項檔案"),
                     platform::vbExclamation, QStringLiteral("錯誤提示"));
}

void 依選項設定旗標() {
  售完列印旗標 = false;
  售完設定旗標 = false;
  for (int i = 0; i < 選項筆數; ++i) {
    const 選項& o = std::as_const(選項表)[i];
    if (platform::Val(o.選項值) != 1) continue;
    if (o.選項名稱 == QStringLiteral("售完列印")) 售完列印旗標 = true;
    if (o.選項名稱 == QStringLiteral("售完設定")) 售完設定旗標 = true;
  }
}

namespace {

void 寫入選項(RecordWriter& w, const QString& name, const QString& value) {
  w.text(name).text(value).endRecord();
}

// The whole file from the table (with `extra` added at the end), after a
// copy of a damaged file was kept.
bool 重寫選項檔(const 選項* extra, const std::vector<QString>& values) {
  RecordWriter w;
  for (int i = 0; i < 選項筆數; ++i)
    寫入選項(w, std::as_const(選項表)[i].選項名稱, values[static_cast<size_t>(i)]);
  if (extra) 寫入選項(w, extra->選項名稱, extra->選項值);
  w.rawBytes(選項狀態.尾段);
  if (選項狀態.損壞 && platform::fileExists(選項檔)) {
    const QString backup = 備份檔名(選項檔);
    platform::Result copied = platform::copyFile(選項檔, backup);
    if (!copied) {
      報告寫入失敗(backup, copied);
      return false;
    }
  }
  if (!寫入檔案({選項檔, w.take(), QString(), 選項狀態.上次讀取.stamp})) return false;
  選項狀態.損壞 = false;
  return true;
}

}  // namespace

bool 儲存選項設定(const QString& 名稱, const QString& 值) {
  if (detail::拒絕無法讀取檔(選項檔, 選項狀態)) return false;
  std::vector<QString> values(static_cast<size_t>(選項筆數));
  bool matched = false;
  for (int i = 0; i < 選項筆數; ++i) {
    const 選項& o = std::as_const(選項表)[i];
    values[static_cast<size_t>(i)] = o.選項名稱 == 名稱 ? (matched = true, 值) : o.選項值;
  }
  if (matched) {
    if (!重寫選項檔(nullptr, values)) return false;
    for (int i = 0; i < 選項筆數; ++i) 選項表[i].選項值 = values[static_cast<size_t>(i)];
    return true;
  }
  if (選項筆數 >= 選項容量) {
    detail::拒絕容量(QStringLiteral("選項設定已達 201 筆上限，無法再增加，資料沒有儲存"));
    return false;
  }
  const 選項 pair{名稱, 值};
  if (選項狀態.損壞) {
    if (!重寫選項檔(&pair, values)) return false;
  } else {
    RecordWriter w;
    寫入選項(w, 名稱, 值);
    if (!附加檔案(選項檔, w.take())) return false;
    // The table holds the pair as the file now does.
    detail::記下寫入(選項檔);
  }
  選項表[選項筆數] = pair;
  ++選項筆數;
  return true;
}

}  // namespace data_store

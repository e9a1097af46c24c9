#include "data_store/options.h"

#include "data_store/internal.h"
#include "data_store/save_merge.h"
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
  platform::FileRead r = 讀取資料檔(選項檔);
  // One that could not be read keeps the table as it was (told once); one
  // that is not there (removed while the program runs) too: the next save
  // writes it from the pairs the program holds.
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

struct 選項讀取 {
  std::vector<選項> 記錄;
  QByteArray 尾段;
  bool 損壞 = false;
};

// The pairs of the file's bytes as the start reads them: lines that are not
// a pair skipped (損壞), pairs beyond the capacity left as the tail.
選項讀取 解讀選項(const QByteArray& bytes) {
  選項讀取 out;
  RecordReader reader(bytes);
  QStringList f;
  for (;;) {
    if (detail::讀滿(reader, static_cast<int>(out.記錄.size()), 選項容量)) {
      out.尾段 = reader.rest(reader.position());
      break;
    }
    const RecordReader::Status st = reader.next(f, 2);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      out.損壞 = true;
      if (st == RecordReader::Status::Unterminated) break;
      if (st != RecordReader::Status::QuoteInField) continue;
    }
    out.記錄.push_back({f[0], f[1]});
  }
  return out;
}

記錄規則<選項> 選項規則() {
  記錄規則<選項> r;
  r.鍵 = [](const 選項& o) { return o.選項名稱; };
  r.欄 = [](const 選項& o) { return QStringList{o.選項名稱, o.選項值}; };
  r.組 = [](const QStringList& f) { return 選項{f.value(0), f.value(1)}; };
  return r;
}

}  // namespace

bool 儲存選項設定(const QString& 名稱, const QString& 值) {
  // Made again over the file as it is when another program wrote it while
  // the save wrote (with the same bytes, or another pair changed).
  return 再準備至有結果([&](int 次) -> std::optional<bool> {
    // The pairs as the table holds them (the file as last read or written),
    // and with the change: the value of every pair of that name, or a new
    // pair at the end.
    所讀<選項> 基準;
    基準.讀取 = 選項狀態.上次讀取;
    基準.讀取.file = 選項檔;
    for (int i = 0; i < 選項筆數; ++i) 基準.記錄.push_back(std::as_const(選項表)[i]);
    std::vector<選項> 畫面 = 基準.記錄;
    bool matched = false;
    for (選項& o : 畫面)
      if (o.選項名稱 == 名稱) {
        o.選項值 = 值;
        matched = true;
      }
    if (!matched) {
      if (選項筆數 >= 選項容量) {
        detail::拒絕容量(QStringLiteral("選項設定已達 201 筆上限，無法再增加，資料沒有儲存"));
        return false;
      }
      畫面.push_back({名稱, 值});
      if (!基準.讀取.read()) {
        // The file was never read whole: the window showed this pair from
        // its design, not from the file. The value is the user's; a pair of
        // that name the file holds keeps its place and takes that value.
        基準.記錄.push_back({名稱, QString()});
        基準.佔位鍵.insert(名稱);
      }
    }

    // A file with lines that are not pairs is written clean, a copy of it
    // kept beside it first.
    QByteArray 尾段 = 選項狀態.尾段;
    bool 損壞 = 選項狀態.損壞;
    const std::vector<選項> 基準記錄 = 基準.記錄;
    存檔方式<選項> 方式;
    方式.檔名 = 選項檔;
    方式.規則 = 選項規則();
    方式.讀 = [&] {
      所讀<選項> o;
      platform::FileRead r = 讀取資料檔(選項檔);
      if (r.read()) {
        選項讀取 t = 解讀選項(r.bytes);
        o.記錄 = std::move(t.記錄);
        尾段 = std::move(t.尾段);
        損壞 = t.損壞;
      } else if (r.absent()) {
        // Removed meanwhile: written from the pairs the program holds.
        o.記錄 = 基準記錄;
        損壞 = false;
      }
      o.讀取 = std::move(r);
      return o;
    };
    方式.寫成 = [&](const std::vector<選項>& 記錄) {
      RecordWriter w;
      for (const 選項& o : 記錄) w.text(o.選項名稱).text(o.選項值).endRecord();
      w.rawBytes(尾段);
      return w.take();
    };
    待存變更<選項> 變更;
    const 存檔結果 r = 準備變更(方式, 基準, 畫面, 變更);
    檔案改寫& 改寫 = 變更.改寫;
    const std::vector<選項>& 合併 = 變更.記錄;
    if (r == 存檔結果::衝突) {
      // The table takes the file as it is now, for the window to show.
      讀取選項設定();
      依選項設定旗標();
      return false;
    }
    if (r != 存檔結果::已儲存) return false;
    if (損壞 && platform::fileExists(選項檔)) {
      const QString backup = 備份檔名(選項檔);
      platform::Result copied = platform::copyFile(選項檔, backup);
      if (!copied) {
        報告寫入失敗(backup, copied);
        return false;
      }
    }
    if (const std::optional<bool> t = 寫入結果(寫入或再準備({改寫}, 次)); !t || !*t) return t;
    // The table is the file written.
    選項狀態.尾段 = 尾段;
    選項狀態.損壞 = false;
    const int n = std::min(static_cast<int>(合併.size()), 選項容量);
    for (int i = 0; i < n; ++i) 選項表[i] = 合併[static_cast<size_t>(i)];
    選項筆數 = n;
    if (static_cast<int>(合併.size()) > n) {
      // More pairs than the table holds: the rest stays in the file, as a
      // read leaves them.
      RecordWriter w;
      for (size_t i = static_cast<size_t>(n); i < 合併.size(); ++i)
        w.text(合併[i].選項名稱).text(合併[i].選項值).endRecord();
      w.rawBytes(尾段);
      選項狀態.尾段 = w.take();
    }
    return true;
  });
}

}  // namespace data_store

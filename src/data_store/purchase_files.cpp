#include "data_store/purchase_files.h"


#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "data_store/purchase_sums.h"
#include "data_store/table_changes.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordWriter;

namespace {
constexpr int 進貨記錄欄數 = 12;
}  // namespace

QString 進貨記錄檔名(int 年, int 月) {
  return 進貨資料夾 + QStringLiteral("\\%1年%2月進貨記錄.bat").arg(年).arg(月);
}

template <>
讀取內容<進貨記錄>::~讀取內容() {
  platform::RunReleases 放;
  for (進貨記錄& r : 記錄)
    for (QString* t : {&r.進貨廠商, &r.進貨日期, &r.種類, &r.名稱, &r.規格, &r.進貨價, &r.進貨量, &r.金額, &r.結算方式,
                       &r.備用1, &r.備用2, &r.格式碼})
      放.release(*t);
}

進貨記錄檔 解讀進貨記錄(const QByteArray& bytes, std::vector<qsizetype>* 界) {
  進貨記錄檔 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  detail::嚴格讀取(
      bytes, 進貨記錄欄數, out,
      [](進貨記錄& r, QStringList& f) {
        QString* cells[進貨記錄欄數] = {&r.進貨廠商, &r.進貨日期, &r.種類,   &r.名稱,  &r.規格,  &r.進貨價,
                                       &r.進貨量,   &r.金額,     &r.結算方式, &r.備用1, &r.備用2, &r.格式碼};
        for (int i = 0; i < 進貨記錄欄數; ++i) detail::取欄(*cells[i], f[i]);
      },
      界);
  return out;
}

namespace {

struct 共讀項 {
  platform::FileStamp 身分;
  platform::FileRead 讀;              // the file as read (or as this program just wrote it)
  std::optional<進貨記錄檔> 內容;     // its records, once asked for
  std::optional<進貨摘要> 摘要;       // its summary, once asked for
};
// The files kept while a 進貨記錄共讀 lives (null: none lives).
std::map<std::pair<int, int>, 共讀項>* 共讀表 = nullptr;

// A copy of what was read: the texts share the kept ones' buffer, counted
// on it in one step (not once per text).
進貨記錄檔 複製(const 進貨記錄檔& 來源) {
  進貨記錄檔 out;
  out.讀取 = 來源.讀取;
  out.損壞 = 來源.損壞;
  out.損壞行 = 來源.損壞行;
  out.讀完 = 來源.讀完;
  out.記錄.resize(來源.記錄.size());
  platform::TextShares 份(static_cast<qsizetype>(來源.記錄.size()) * 12);
  for (size_t i = 0; i < 來源.記錄.size(); ++i) {
    const 進貨記錄& a = 來源.記錄[i];
    進貨記錄& b = out.記錄[i];
    b.進貨廠商 = 份.share(a.進貨廠商);
    b.進貨日期 = 份.share(a.進貨日期);
    b.種類 = 份.share(a.種類);
    b.名稱 = 份.share(a.名稱);
    b.規格 = 份.share(a.規格);
    b.進貨價 = 份.share(a.進貨價);
    b.進貨量 = 份.share(a.進貨量);
    b.金額 = 份.share(a.金額);
    b.結算方式 = 份.share(a.結算方式);
    b.備用1 = 份.share(a.備用1);
    b.備用2 = 份.share(a.備用2);
    b.格式碼 = 份.share(a.格式碼);
  }
  return out;
}

進貨記錄檔 讀取(const QString& 檔) {
  const platform::FileRead 讀 = 讀取資料檔(檔);
  進貨記錄檔 out = 讀.read() ? 解讀進貨記錄(讀.bytes) : 進貨記錄檔();
  out.讀取 = 讀;
  return out;
}

}  // namespace

進貨記錄共讀::進貨記錄共讀() {
  if (共讀表) return;
  共讀表 = new std::map<std::pair<int, int>, 共讀項>;
  開啟_ = true;
}

進貨記錄共讀::~進貨記錄共讀() {
  if (!開啟_) return;
  delete 共讀表;
  共讀表 = nullptr;
}

void 進貨記錄共讀::已寫(int 年, int 月, std::vector<進貨記錄> 記錄, const QByteArray& 位元組,
                    const platform::FileStamp& 戳記) {
  if (!共讀表) return;
  platform::FileStamp 現在;
  // Written again since (by another program): it is read.
  if (!platform::fileStamp(進貨記錄檔名(年, 月), &現在) || !(現在 == 戳記) || 現在.size != 位元組.size()) return;
  共讀項& 項 = (*共讀表)[{年, 月}];
  項 = 共讀項{};
  項.身分 = 現在;
  項.讀.outcome = platform::ReadOutcome::Read;
  項.讀.file = 進貨記錄檔名(年, 月);
  項.讀.stamp = 現在;
  項.讀.bytes = 位元組;
  // The records as a read of the bytes gives them: #10 to #12 as written.
  static const QString k35 = QStringLiteral("35");
  for (進貨記錄& r : 記錄) {
    r.備用1 = r.備用2 = QString();
    r.格式碼 = k35;
  }
  進貨記錄檔& 檔 = 項.內容.emplace();
  檔.讀取 = 項.讀;
  檔.讀完 = true;
  檔.記錄 = std::move(記錄);
}

void 進貨記錄已變更() {
  if (共讀表) 共讀表->clear();
}

namespace {

// What a 進貨記錄共讀 keeps of the file, read again when it is not the file
// read (null when the file is not there). Its records and its summary are
// worked out of its bytes once asked for.
共讀項* 共讀取得項(int 年, int 月) {
  const QString 檔 = 進貨記錄檔名(年, 月);
  // Identified before it is read: a file changed in between is told by
  // its next identity, and read again then.
  platform::FileStamp 現在;
  if (!platform::fileStamp(檔, &現在)) {
    共讀表->erase({年, 月});
    return nullptr;
  }
  const auto it = 共讀表->find({年, 月});
  // A read that failed is never kept: the next asks the file again.
  if (it != 共讀表->end() && it->second.身分 == 現在 && !it->second.讀.unreadable()) return &it->second;
  共讀項& 項 = (*共讀表)[{年, 月}];
  項 = 共讀項{};
  項.身分 = 現在;
  項.讀 = 讀取資料檔(檔);
  return &項;
}

const 進貨記錄檔* 共讀取得(int 年, int 月) {
  共讀項* 項 = 共讀取得項(年, 月);
  if (!項) return nullptr;
  if (!項->內容) {
    項->內容 = 項->讀.read() ? 解讀進貨記錄(項->讀.bytes) : 進貨記錄檔();
    項->內容->讀取 = 項->讀;
  }
  return &*項->內容;
}

}  // namespace

namespace detail {
const 進貨摘要* 共讀摘要(int 年, int 月) {
  if (!共讀表) return nullptr;
  共讀項* 項 = 共讀取得項(年, 月);
  if (!項 || !項->讀.read()) return nullptr;
  if (!項->摘要) {
    項->摘要 = 解讀進貨摘要(項->讀.bytes);
    項->摘要->讀取 = 項->讀;
    項->摘要->位元組 = 項->讀.bytes;
  }
  return &*項->摘要;
}
}  // namespace detail

進貨記錄檔 讀取進貨記錄檔(int 年, int 月) {
  if (!共讀表) return 讀取(進貨記錄檔名(年, 月));
  const 進貨記錄檔* 檔 = 共讀取得(年, 月);
  return 檔 ? 複製(*檔) : 讀取(進貨記錄檔名(年, 月));
}

進貨記錄讀取概要 逐筆讀取進貨記錄檔(int 年, int 月, const std::function<void(QStringList& 欄)>& 取) {
  進貨記錄讀取概要 概要;
  QStringList f;
  // 取 writes no month file: the kept texts stay while they are shared.
  if (共讀表) {
    if (const 進貨記錄檔* 檔 = 共讀取得(年, 月)) {
      // The kept read's texts, shared record by record.
      f.resize(進貨記錄欄數);
      platform::TextShares 份(static_cast<qsizetype>(檔->記錄.size()) * 進貨記錄欄數);
      platform::TextReleases 舊;
      for (const 進貨記錄& r : 檔->記錄) {
        const QString* cells[進貨記錄欄數] = {&r.進貨廠商, &r.進貨日期, &r.種類,   &r.名稱,  &r.規格,  &r.進貨價,
                                             &r.進貨量,   &r.金額,     &r.結算方式, &r.備用1, &r.備用2, &r.格式碼};
        for (int i = 0; i < 進貨記錄欄數; ++i) 份.assign(f[i], *cells[i], 舊);
        取(f);
      }
      return {檔->讀取, 檔->損壞, 檔->損壞行, 檔->記錄.size(), 檔->讀完};
    }
  }
  platform::FileRead 讀 = 讀取資料檔(進貨記錄檔名(年, 月));
  概要.讀取 = 讀;
  if (!讀.read()) return 概要;
  platform::RecordReader reader(std::move(讀.bytes));
  for (;;) {
    const int 行 = reader.lineNumber();
    const platform::RecordReader::Status st = reader.next(f, 進貨記錄欄數);
    if (st == platform::RecordReader::Status::End) {
      概要.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, 行, 概要.損壞, 概要.損壞行)) break;
    取(f);
    ++概要.筆數;
  }
  return 概要;
}

void 寫入進貨記錄(RecordWriter& w, const 進貨記錄& r) {
  w.text(r.進貨廠商).text(r.進貨日期).text(r.種類).text(r.名稱).text(r.規格);
  w.text(r.進貨價).text(r.進貨量).text(r.金額).text(r.結算方式);
  w.text(QString()).text(QString()).bare(QStringLiteral("35"));
  w.endRecord();
}

QByteArray 進貨記錄位元組(const std::vector<進貨記錄>& 記錄) {
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(記錄.size()) * 96);  // a line's usual length
  for (const 進貨記錄& r : 記錄) 寫入進貨記錄(w, r);
  return w.take();
}

QString 進貨記錄損壞說明(const QString& 檔名, const 進貨記錄檔& 內容) {
  return 進貨記錄損壞說明(檔名, 進貨記錄讀取概要{內容.讀取, 內容.損壞, 內容.損壞行, 內容.記錄.size(), 內容.讀完});
}

QString 進貨記錄損壞說明(const QString& 檔名, const 進貨記錄讀取概要& 概要) {
  if (概要.讀完) return 讀完損壞說明(QStringLiteral("進貨記錄檔案"), 概要.損壞行, 概要.筆數, 檔名);
  return QStringLiteral("進貨記錄檔案 %1 第 %2 行的資料損壞，只讀取了之前的 %3 筆記錄")
      .arg(檔名)
      .arg(概要.損壞行)
      .arg(概要.筆數);
}

bool 新增進貨(const 各月進貨& 各月, const std::vector<庫存批>& 新批) {
  // The new lots follow the stock file as it is now: a table another program
  // wrote since it was read is read again first, and again when the file
  // (or a month file) changes before the commit (a few times at most, then
  // told).
  const int m = static_cast<int>(新批.size());
  for (int 次 = 0;; ++次) {
    std::vector<platform::ReadStatus> 失敗;
    if (!讀取最新共用檔({庫存商品檔}, 失敗)) {
      報告無法讀取(失敗);
      return false;
    }
    // A damaged month file is not appended to: a mend from the records read
    // would drop what was appended after the damage. Nor is one that cannot
    // be read: nothing is known of what it holds. Each is read here, so a
    // file mended since the window's read goes on, and one still unreadable
    // is refused with the fresh reason.
    for (const auto& [月份, 行們] : 各月) {
      const 進貨記錄檔 檔 = 讀取進貨記錄檔(月份.first, 月份.second);
      if (檔.讀取.unreadable()) {
        報告無法讀取({檔.讀取});
        return false;
      }
      if (檔.損壞) {
        告知損壞不寫入(進貨記錄檔名(月份.first, 月份.second));
        return false;
      }
    }
    if (庫存資料狀態.損壞) {
      告知損壞不寫入(庫存商品檔);
      return false;
    }
    // Records kept beyond the capacity would hide the new lots from the reader.
    if (庫存商品筆數 + m > 商品容量 || !庫存資料狀態.尾段.isEmpty()) {
      detail::拒絕容量(QStringLiteral("庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存"));
      return false;
    }
    // The lots join the table once the files are stored.
    表格變更 變更;
    for (const 庫存批& 批 : 新批) 變更.加批(批);
    const std::optional<檔案改寫> 庫存 = 庫存資料改寫(變更, 售完設定旗標);
    if (!庫存) return false;
    檔案交易 交易;
    for (const auto& [月份, 行們] : 各月) 交易.附加(進貨記錄檔名(月份.first, 月份.second), 進貨記錄位元組(行們));
    進貨記錄已變更();
    交易.改寫(*庫存);
    platform::Result 拒絕;
    if (交易.提交(QString(), &拒絕)) {
      變更.套用();
      return true;
    }
    // The stock file, or a month file another program wrote since its look
    // (its records go only after the text they were made for), changed
    // before the commit: worked out again over the files as they are then.
    if (可再準備(拒絕, 次)) continue;
    if (拒絕.refusal != platform::Result::Refusal::None) 告知拒絕(拒絕);
    return false;
  }
}

}  // namespace data_store

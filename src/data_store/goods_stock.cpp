#include "data_store/goods_stock.h"

#include "data_store/goods_file.h"

#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "data_store/record_cache.h"
#include "data_store/table_changes.h"

#include <array>
#include <cstdlib>
#include <future>
#include <memory>
#include <unordered_map>
#include <utility>

#include "data_store/repair.h"
#include "platform/core/cp950.h"
#include "platform/core/text_hash.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/shared_text.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {

constexpr platform::FieldCount 庫存欄數 = detail::庫存記錄欄;

// The bytes of each stock slot as the last whole-file write wrote them.
detail::編碼快取<13> 庫存快取;

detail::編碼快取<13>::欄位 庫存欄位(const 庫存批& r) {
  return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價, r.庫存數量,
          r.不足提示量, r.生產日期, r.保質期, r.過期提醒, r.進貨廠商, r.備註};
}

// A lot's record as a save writes it, into `bytes`.
void 編碼庫存(const 庫存批& r, QByteArray& bytes) {
  RecordWriter one;
  one.reuse(std::move(bytes));
  detail::寫入庫存記錄(one, r);
  bytes = one.take();
}

// How far the bytes are made ahead (預備寫入).
int 預備出售 = 0, 預備庫存 = 0;
bool 預備完成 = true;

}  // namespace

// Goods ----------------------------------------------------------------------

namespace {

// The rules of a record are written once, in 出售規則 and 庫存規則, and
// read two ways. A load (填法) fills a slot and its pick row from the
// fields just read. The check that a file still reads as the tables hold
// it (比法, see 讀來不變) goes through the same rules with the fields as
// they lie in the bytes, undecoded: where the load would put a field into
// a cell, the check compares the field with the cell, so that a file
// passes only where its load would give just what the slot holds.

// A record read whole, its fields taken into a slot.
struct 填法 {
  QString* 欄;  // the record's fields: the list detached once, not at every field
  detail::品名複製& 複製;

  bool 空(qsizetype k) const { return 欄[k].isEmpty(); }
  bool 是(qsizetype k, QStringView text) const { return 欄[k] == text; }
  // Field k into a cell of the slot.
  void 取(qsizetype k, QString& cell) { detail::取欄(cell, 欄[k]); }
  // Field k into a text the read keeps beside the slots.
  void 記(qsizetype k, QString& note) { detail::取欄(note, 欄[k]); }
  // The fields from k on into the stock links, none where 無鏈(source, field)
  // tells; whether any link is left.
  template <class 無鏈法>
  bool 鍵們(qsizetype k, 材料鍵組& keys, 無鏈法&& 無鏈) {
    QString* const 鍵 = 欄 + k;
    bool linked = false;
    for (size_t j = 0; j < 材料鍵組::個數; ++j) {
      if (無鏈(*this, k + static_cast<qsizetype>(j))) 鍵[j] = QString();
      linked = linked || !鍵[j].isEmpty();
    }
    // The keys stay in the list (the reader moves them on to the next
    // record's texts); the row holds them as one share.
    keys.設全部(鍵);
    return linked;
  }
  void 品名(QString& pick, const QString& text) { 複製(pick, text); }
  bool 相符() const { return true; }
};

// One text, asked as a record's field is (a link the table holds).
struct 一文 {
  QStringView 文;
  bool 空(qsizetype) const { return 文.isEmpty(); }
  bool 是(qsizetype, QStringView text) const { return 文 == text; }
};

// A record as it lies in the bytes, against a slot the table holds.
struct 比法 {
  const platform::RecordSlices& f;
  bool 同 = true;

  bool 空(qsizetype k) const { return f.isEmpty(k); }
  bool 是(qsizetype k, QStringView text) const { return f.equals(k, text); }
  // (Inlined: the check of a reload runs it for every field of the file.)
  [[gnu::always_inline]] void 取(qsizetype k, const QString& cell) { 同 = 同 && f.equals(k, cell); }
  // Nearly every record's note is the one before's (the layout mark 42):
  // only another is made a text.
  void 記(qsizetype k, QString& note) {
    if (!f.equals(k, note)) note = f.text(k);
  }
  // A link the slot holds is what its field loads as: the field's text
  // when that is a link (as the key is), none when it is none.
  template <class 無鏈法>
  bool 鍵們(qsizetype k, const 材料鍵組& keys, 無鏈法&& 無鏈) {
    const std::array<qsizetype, 材料鍵組::個數> 起 = keys.起點();
    bool linked = false;
    for (size_t j = 0; j < 材料鍵組::個數 && 同; ++j) {
      const qsizetype m = k + static_cast<qsizetype>(j);
      if (keys.空(j)) {
        同 = 無鏈(*this, m);
      } else {
        const 一文 key{QStringView(keys.文字()).mid(起[j], keys.長度(j))};
        同 = !無鏈(key, 0) && f.equals(m, key.文);
        linked = true;
      }
    }
    return linked;
  }
  void 品名(const QString& pick, const QString& text) { 同 = 同 && pick == text; }
  bool 相符() const { return 同; }
};

// A goods record's fields into slot r and its pick row p; whether the item
// counts. An item without any stock link does not (the next record takes
// its slot), nor does one whose four identity texts are all empty: that is
// how a deleted item looks, and the writer leaves it out.
template <class 讀法, class 列, class 名>
bool 出售規則(讀法& 讀, 列& r, 名& p) {
  讀.取(0, r.條碼編號);
  讀.取(1, r.物品類別);
  讀.取(2, r.商品名稱);
  讀.取(3, r.規格名稱);
  讀.取(4, r.出售成本);
  讀.取(5, r.定價);
  讀.取(6, r.會員價);
  讀.取(7, r.優惠價);
  讀.取(8, r.稅金);
  讀.取(9, r.多件數);
  讀.取(10, r.多件價);
  讀.取(11, r.賣出數量);
  讀.取(12, r.出售期限);
  讀.取(13, r.備註);
  讀.取(14, r.圖檔名稱);
  // "0" means no link.
  const bool linked = 讀.鍵們(15, r.材料鍵, [](const auto& 源, qsizetype k) { return 源.空(k) || 源.是(k, u"0"); });
  讀.品名(p.物品類別, r.物品類別);
  讀.品名(p.商品名稱, r.商品名稱);
  讀.品名(p.規格名稱, r.規格名稱);
  const bool deleted = r.條碼編號.isEmpty() && r.物品類別.isEmpty() && r.商品名稱.isEmpty() && r.規格名稱.isEmpty();
  return 讀.相符() && linked && !deleted;
}

// What a stock read finds beside the lots.
struct 庫存旁記 {
  QString 格式碼;       // the layout mark of the last record
  bool 舊版 = false;    // a lot of the older layout was read
  bool 售完 = false;    // sold-out lots are left out
};

// A stock record's fields into lot r and its pick row p; whether it counts.
template <class 讀法, class 列, class 名>
bool 庫存規則(讀法& 讀, 列& r, 名& p, 庫存旁記& 旁) {
  讀.取(0, r.條碼編號);
  讀.取(1, r.物品類別);
  讀.取(2, r.商品名稱);
  讀.取(3, r.規格名稱);
  讀.取(4, r.進貨日期);
  讀.取(5, r.進貨價);
  讀.取(6, r.庫存數量);
  讀.取(7, r.不足提示量);
  讀.取(8, r.生產日期);
  讀.取(9, r.保質期);
  讀.取(10, r.過期提醒);
  讀.取(11, r.進貨廠商);
  讀.取(13, r.商品代號);
  讀.取(14, r.備註);
  讀.記(15, 旁.格式碼);
  // Only a mark that is a number below 34 is the older layout. A mark
  // that is no number is content, not damage: the lot loads as one of
  // the current layout and the writers give it 42.
  // The writers' own mark 42 (nearly every lot) needs no test.
  const QStringView 格式碼(旁.格式碼);
  const bool 現行格式 = 格式碼.size() == 2 && 格式碼[0] == u'4' && 格式碼[1] == u'2';
  if (!現行格式 && platform::isNumeric(旁.格式碼) && platform::Val(旁.格式碼) < 34) 旁.舊版 = true;
  讀.品名(p.物品類別, r.物品類別);
  讀.品名(p.商品名稱, r.商品名稱);
  讀.品名(p.規格名稱, r.規格名稱);
  // A sold-out lot is not loaded while the sold-out option is on.
  return 讀.相符() && !(旁.售完 && platform::Val(r.庫存數量) <= 0);
}

// A goods record just read (its fields in f) into a goods row and its pick
// row; whether the item counts.
bool 填入出售商品(QStringList& f, 出售商品& r, 品名& p, detail::品名複製& 複製) {
  填法 讀{f.data(), 複製};
  return 出售規則(讀, r, p);
}

// A stock record just read into a lot and its pick row; whether it counts.
bool 填入庫存批(QStringList& f, 庫存批& r, 品名& p, detail::品名複製& 複製, 庫存旁記& 旁) {
  填法 讀{f.data(), 複製};
  return 庫存規則(讀, r, p, 旁);
}

// Whether a file's records read as just what the table holds: record j
// passes `讀來如此(f, j)` (its load would fill slot j and its pick row with
// just what they hold, and keep it), every one of them, as many as `筆數`,
// nothing beyond the capacity and no damage. A load of such a file would
// change nothing, so the table keeps its texts: after a save (every sale
// saves the goods and stock, and the reload after it reads them back) no
// second text of the whole file is made beside the one the table holds,
// which would take the file's size twice over while both live. `範圍` gets
// where each record lies, as the load gives it. The fields are compared
// undecoded.
template <class 相同>
bool 讀來不變(const QByteArray& bytes, platform::FieldCount 欄數, int 筆數, std::vector<std::pair<qsizetype, qsizetype>>& 範圍,
              相同&& 讀來如此) {
  if (筆數 <= 0) return false;
  RecordReader reader(bytes);
  platform::RecordSlices f;
  範圍.clear();
  範圍.reserve(static_cast<size_t>(筆數));
  int n = 0;
  for (;;) {
    // At the capacity the load keeps what follows as the file's tail.
    if (detail::讀滿(reader, n, 商品容量)) return false;
    const RecordReader::Status st = reader.nextSlices(f, 欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok || n >= 筆數 || !讀來如此(f, n)) return false;
    範圍.emplace_back(reader.recordStart(), reader.position() - reader.recordStart());
    ++n;
  }
  return n == 筆數;
}

// The state of a table taken from a read made ahead of the file as it was.
void 記下預讀(檔案狀態& 狀態, const QString& 檔, const platform::FileStamp& 身分) {
  狀態.尾段.clear();
  狀態.損壞 = false;
  狀態.上次讀取 = platform::ReadStatus{};
  狀態.上次讀取.outcome = platform::ReadOutcome::Read;
  狀態.上次讀取.file = 檔;
  狀態.上次讀取.stamp = 身分;
}

// Goods record f as slot i holds it.
bool 出售讀來如此(const platform::RecordSlices& f, int i) {
  比法 讀{f};
  return 出售規則(讀, std::as_const(出售商品表)[i], std::as_const(出售品名表)[i]);
}

// A read of the goods or the stock file made ahead on a thread of its own,
// into tables beside the shared ones, while the start waits on its timers.
// The load takes it when the file is still the one that was read; a file
// with damage or beyond the capacity is left to the load, with its repair
// and its messages.
template <class Row>
struct 預讀表 {
  platform::FileStamp 身分;
  bool 可用 = false;
  槽表<Row> 表{商品容量 + 1};
  槽表<品名> 品名表{商品容量 + 1};
  int 筆數 = 0;
  庫存旁記 旁;
  // The file's bytes and where each counted record lies in them.
  QByteArray 原;
  std::vector<std::pair<qsizetype, qsizetype>> 範圍;
};

template <class Row, class 填入>
std::unique_ptr<預讀表<Row>> 預讀(const QString& 檔, platform::FieldCount 欄數, 庫存旁記 旁, 填入 fill) {
  auto t = std::make_unique<預讀表<Row>>();
  t->旁 = std::move(旁);
  platform::FileStamp 前, 後;
  if (!platform::fileStamp(檔, &前)) return t;
  platform::FileRead r = 讀取資料檔(檔, &detail::成長空間);
  // Written meanwhile: what was read may be neither the old file nor the new.
  // (A file that could not be read is left to the load, which tells it.)
  if (!r.read() || !platform::fileStamp(檔, &後) || !(前 == 後) || r.bytes.size() != 前.size) return t;
  RecordReader reader(std::move(r.bytes));
  QStringList f;
  detail::品名複製 複製(商品容量);
  for (;;) {
    if (detail::讀滿(reader, t->筆數, 商品容量)) return t;
    const RecordReader::Status st = reader.next(f, 欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) return t;
    if (fill(f, t->表[t->筆數], t->品名表[t->筆數], 複製, t->旁)) {
      t->範圍.emplace_back(reader.recordStart(), reader.position() - reader.recordStart());
      ++t->筆數;
    }
  }
  t->原 = reader.bytes();
  t->身分 = 前;
  t->可用 = true;
  return t;
}

std::future<std::unique_ptr<預讀表<出售商品>>> g_出售預讀;
std::future<std::unique_ptr<預讀表<庫存批>>> g_庫存預讀;
int g_預讀採用 = 0;

// The read made ahead of `檔`, when there is one and the file is still the
// one it read (waits for it to end). Taken once: a later load reads the file.
template <class Row>
std::unique_ptr<預讀表<Row>> 取預讀(std::future<std::unique_ptr<預讀表<Row>>>& 預讀中, const QString& 檔) {
  if (!預讀中.valid()) return nullptr;
  std::unique_ptr<預讀表<Row>> t = 預讀中.get();
  platform::FileStamp 現在;
  if (!t->可用 || !platform::fileStamp(檔, &現在) || !(現在 == t->身分)) return nullptr;
  return t;
}

// The rows read ahead into the shared tables: whole into tables that never
// had a slot (the start's), else slot by slot (a slot's place stays where
// it is); slots beyond them keep what they held, as after a load.
template <class Row>
void 換入(預讀表<Row>& t, 槽表<Row>& 表, 槽表<品名>& 品名表) {
  using std::swap;
  if (表.槽數() == 0 && 品名表.槽數() == 0) {
    表.換入全部(t.表);
    品名表.換入全部(t.品名表);
  } else {
    for (int i = 0; i < t.表.槽數(); ++i) {
      swap(表[i], t.表[i]);
      swap(品名表[i], t.品名表[i]);
    }
  }
  ++g_預讀採用;
}

}  // namespace

void 預讀出售與庫存() {
  放棄預讀();
  static const bool 登記 = [] { return std::atexit(放棄預讀) == 0; }();
  (void)登記;
  const QString 出售檔 = 出售設定檔, 庫存檔 = 庫存商品檔;
  if (platform::fileExists(出售檔))
    g_出售預讀 = std::async(std::launch::async, [出售檔] {
      return 預讀<出售商品>(出售檔, detail::出售記錄欄, {}, [](QStringList& f, 出售商品& r, 品名& p, detail::品名複製& 複製,
                                                   庫存旁記&) { return 填入出售商品(f, r, p, 複製); });
    });
  庫存旁記 旁;
  旁.售完 = 售完設定旗標;
  if (platform::fileExists(庫存檔))
    g_庫存預讀 = std::async(std::launch::async, [庫存檔, 旁] {
      return 預讀<庫存批>(庫存檔, 庫存欄數, 旁, 填入庫存批);
    });
}

void 放棄預讀() {
  if (g_出售預讀.valid()) g_出售預讀.get();
  if (g_庫存預讀.valid()) g_庫存預讀.get();
}

void 等候預讀() {
  if (g_出售預讀.valid()) g_出售預讀.wait();
  if (g_庫存預讀.valid()) g_庫存預讀.wait();
}

int 預讀採用次數() { return g_預讀採用; }

namespace detail {

// A file's bytes for a load: those kept for its next save when the file
// holds just them (the reload after a save: no second copy of the file is
// read beside them), else read, with the room its save keeps.
platform::FileRead 讀檔(const QString& 檔, const QByteArray& 已知) {
  platform::FileRead r;
  if (!已知.isEmpty() && platform::fileHolds(檔, 已知, &r.stamp)) {
    r.outcome = platform::ReadOutcome::Read;
    r.file = 檔;
    r.bytes = 已知;
    return r;
  }
  return 讀取資料檔(檔, &detail::成長空間);
}

}  // namespace detail

bool 讀取出售設定() {
  if (auto t = 取預讀(g_出售預讀, 出售設定檔)) {
    換入(*t, 出售商品表, 出售品名表);
    出售商品筆數 = t->筆數;
    detail::採用出售位元組(t->原, t->範圍);
    detail::基準已讀(detail::出售基準, t->原, detail::出售位元組());
    記下預讀(出售設定狀態, 出售設定檔, t->身分);
    return true;
  }
  platform::FileRead r = detail::讀檔(出售設定檔, detail::出售位元組());
  // A write of the table the state already knows is the base now: a read
  // that fails below leaves that base to the next save.
  detail::解決待寫(detail::出售基準, 出售設定狀態.上次讀取);
  // A file that could not be read leaves the table as it was (told once).
  if (!detail::記下讀取(r, 出售設定檔, 出售設定狀態) || r.absent()) return false;
  QByteArray bytes = std::move(r.bytes);
  // (A file read as the table holds it has no damage to wait for.)
  std::vector<std::pair<qsizetype, qsizetype>> 範圍;
  if (讀來不變(bytes, detail::出售記錄欄, 出售商品筆數, 範圍, 出售讀來如此)) {
    detail::採用出售位元組(bytes, 範圍);
    detail::基準已讀(detail::出售基準, bytes, detail::出售位元組());
    出售設定狀態.尾段.clear();
    出售設定狀態.損壞 = false;
    return true;
  }
  switch (detail::載前查損壞(bytes, detail::出售記錄欄, 出售設定檔, 出售設定狀態, 修復實例::出售設定)) {
    case detail::載前損壞::無: break;
    case detail::載前損壞::待修: return false;
    case detail::載前損壞::已修復: return 讀取出售設定();
  }
  const int 前筆數 = 出售商品筆數;
  try {
    RecordReader reader(std::move(bytes));
    出售商品筆數 = 0;
    出售設定狀態.尾段.clear();
    出售設定狀態.損壞 = false;
    QStringList f;
    detail::品名複製 複製(商品容量);
    範圍.clear();
    for (;;) {
      RecordReader::Status st =
          detail::下一筆(reader, f, detail::出售記錄欄, 出售商品筆數, 商品容量, 出售設定狀態,
                         QStringLiteral("出售商品資料超過 10000 筆，只載入前 10000 筆，"
                                        "其餘的資料保留在檔案中"));
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        // What was read before the damage is what the table shows.
        detail::基準已讀(detail::出售基準, reader.bytes(), QByteArray());
        if (自動修復(修復實例::出售設定, 出售設定檔) == 修復結果::已修復) return 讀取出售設定();
        出售設定狀態.損壞 = true;  // still damaged: not rewritten from a part
        return false;
      }
      const int s = 出售商品筆數;
      if (填入出售商品(f, 出售商品表[s], 出售品名表[s], 複製)) {
        範圍.emplace_back(reader.recordStart(), reader.position() - reader.recordStart());
        ++出售商品筆數;
      }
    }
    detail::採用出售位元組(reader.bytes(), 範圍);
    detail::基準已讀(detail::出售基準, reader.bytes(), detail::出售位元組());
  } catch (const std::exception& e) {
    // No memory to take the file in: the count it had, and the file is not
    // read (nothing writes it until a read of it succeeds).
    detail::出售基準 = {};
    出售商品筆數 = 前筆數;
    detail::解析失敗(出售設定檔, 出售設定狀態, e);
    return false;
  }
  return true;
}

namespace {

// The slots a save of the goods file writes (all but deleted ones), with an
// action's changes over the table when given.
std::vector<int> 出售槽序(const 表格變更* 變更) {
  // A slot whose four identity texts are all empty is a deleted item.
  std::vector<int> 槽序;
  槽序.reserve(static_cast<size_t>(出售商品筆數));
  for (int i = 0; i < 出售商品筆數; ++i) {
    const 出售商品& r = 變更 ? 變更->商品(i) : std::as_const(出售商品表)[i];
    if (!(r.條碼編號.isEmpty() && r.物品類別.isEmpty() && r.商品名稱.isEmpty() &&
          r.規格名稱.isEmpty()))
      槽序.push_back(i);
  }
  return 槽序;
}

}  // namespace

std::vector<int> 出售存檔槽序(const 表格變更* 變更) { return 出售槽序(變更); }

std::optional<檔案改寫> 出售設定改寫() { return 出售設定改寫(出售存檔槽序()); }

std::optional<檔案改寫> 出售設定改寫(const 表格變更& 變更) { return 出售設定改寫(出售槽序(&變更), &變更); }


// Stock ----------------------------------------------------------------------

bool 讀取庫存資料() {
  // The count and the layout flag stay as they are until the read has an
  // outcome.
  const int 前筆數 = 庫存商品筆數;
  const bool 前舊版 = 舊版庫存旗標;
  if (auto t = 取預讀(g_庫存預讀, 庫存商品檔); t && t->旁.售完 == 售完設定旗標) {
    換入(*t, 庫存商品表, 庫存品名表);
    庫存商品筆數 = t->筆數;
    庫存快取.採用(t->原, t->範圍);
    detail::基準已讀(detail::庫存基準, t->原, 庫存快取.位元組());
    庫存格式碼 = std::move(t->旁.格式碼);
    舊版庫存旗標 = t->旁.舊版;
    記下預讀(庫存資料狀態, 庫存商品檔, t->身分);
    return true;
  }
  platform::FileRead r = detail::讀檔(庫存商品檔, 庫存快取.位元組());
  detail::解決待寫(detail::庫存基準, 庫存資料狀態.上次讀取);
  // Could not be read: the table stays as the last read left it (told once).
  // Not there (removed while the program runs): the table is kept, as the
  // goods table is, and the next write makes the file from it.
  if (!detail::記下讀取(r, 庫存商品檔, 庫存資料狀態) || r.absent()) return false;
  QByteArray bytes = std::move(r.bytes);
  // (A file read as the table holds it has no damage to wait for.)
  std::vector<std::pair<qsizetype, qsizetype>> 範圍;
  庫存旁記 查;
  查.格式碼 = 庫存格式碼;
  查.售完 = 售完設定旗標;
  if (讀來不變(bytes, 庫存欄數, 前筆數, 範圍, [&查](const platform::RecordSlices& f, int i) {
        比法 讀{f};
        return 庫存規則(讀, std::as_const(庫存商品表)[i], std::as_const(庫存品名表)[i], 查);
      })) {
    庫存商品筆數 = 前筆數;
    庫存快取.採用(bytes, 範圍);
    detail::基準已讀(detail::庫存基準, bytes, 庫存快取.位元組());
    庫存格式碼 = std::move(查.格式碼);
    舊版庫存旗標 = 查.舊版;
    庫存資料狀態.尾段.clear();
    庫存資料狀態.損壞 = false;
    return true;
  }
  switch (detail::載前查損壞(bytes, 庫存欄數, 庫存商品檔, 庫存資料狀態, 修復實例::庫存資料)) {
    case detail::載前損壞::無: break;
    case detail::載前損壞::待修: return false;
    case detail::載前損壞::已修復: return 讀取庫存資料();
  }
  舊版庫存旗標 = false;
  庫存商品筆數 = 0;
  try {
    RecordReader reader(std::move(bytes));

    庫存資料狀態.尾段.clear();
    庫存資料狀態.損壞 = false;
    QStringList f;
    detail::品名複製 複製(商品容量);
    庫存旁記 旁;
    範圍.clear();
    旁.格式碼 = 庫存格式碼;
    旁.售完 = 售完設定旗標;
    for (;;) {
      RecordReader::Status st =
          detail::下一筆(reader, f, 庫存欄數, 庫存商品筆數, 商品容量, 庫存資料狀態,
                         QStringLiteral("庫存資料超過 10000 筆，只載入前 10000 筆，"
                                        "其餘的資料保留在檔案中"));
      if (st == RecordReader::Status::End) break;
      if (st != RecordReader::Status::Ok) {
        庫存格式碼 = std::move(旁.格式碼);
        舊版庫存旗標 = 旁.舊版;
        detail::基準已讀(detail::庫存基準, reader.bytes(), QByteArray());
        if (自動修復(修復實例::庫存資料, 庫存商品檔) == 修復結果::已修復) return 讀取庫存資料();
        庫存資料狀態.損壞 = true;
        return false;
      }
      const int s = 庫存商品筆數;
      if (填入庫存批(f, 庫存商品表[s], 庫存品名表[s], 複製, 旁)) {
        範圍.emplace_back(reader.recordStart(), reader.position() - reader.recordStart());
        ++庫存商品筆數;
      }
    }
    庫存快取.採用(reader.bytes(), 範圍);
    detail::基準已讀(detail::庫存基準, reader.bytes(), 庫存快取.位元組());
    庫存格式碼 = std::move(旁.格式碼);
    舊版庫存旗標 = 旁.舊版;
  } catch (const std::exception& e) {
    detail::庫存基準 = {};
    // No memory to take the file in: the count and the flag it had, and the
    // file is not read (nothing writes it until a read of it succeeds).
    庫存商品筆數 = 前筆數;
    舊版庫存旗標 = 前舊版;
    detail::解析失敗(庫存商品檔, 庫存資料狀態, e);
    return false;
  }
  return true;
}

namespace {

// The stock file's slots as a save writes them, with an action's changes
// over the table (and the lots it adds) when given.
std::vector<int> 庫存槽序(int 略過序號, bool 略過售完, const 表格變更* 變更) {
  const int 筆數 = 變更 ? 變更->庫存筆數() : 庫存商品筆數;
  std::vector<int> 槽序;
  槽序.reserve(static_cast<size_t>(筆數));
  for (int i = 0; i < 筆數; ++i) {
    if (i == 略過序號) continue;
    const 庫存批& r = 變更 ? 變更->批(i) : std::as_const(庫存商品表)[i];
    if (略過售完 && platform::Val(r.庫存數量) <= 0) continue;
    槽序.push_back(i);
  }
  return 槽序;
}

std::optional<檔案改寫> 庫存改寫(int 略過序號, bool 略過售完, const 表格變更* 變更) {
  // The table is the file only when its last read came whole: the action
  // reads the file again first (讀取最新共用檔).
  if (庫存資料狀態.上次讀取.unreadable()) {
    報告無法讀取({庫存資料狀態.上次讀取});
    return std::nullopt;
  }
  if (庫存資料狀態.損壞) {
    告知損壞不寫入(庫存商品檔);
    return std::nullopt;
  }
  const std::vector<int> 槽序 = 庫存槽序(略過序號, 略過售完, 變更);
  if (static_cast<int>(槽序.size()) > 商品容量) {
    detail::拒絕容量(QStringLiteral("庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存"));
    return std::nullopt;
  }
  return detail::庫存表改寫(槽序, 變更);
}

}  // namespace

std::vector<int> 庫存存檔槽序(int 略過序號, bool 略過售完, const 表格變更* 變更) {
  return 庫存槽序(略過序號, 略過售完, 變更);
}

std::optional<檔案改寫> 庫存資料改寫(int 略過序號, bool 略過售完) { return 庫存改寫(略過序號, 略過售完, nullptr); }

std::optional<檔案改寫> 庫存資料改寫(const 表格變更& 變更, bool 略過售完) { return 庫存改寫(-1, 略過售完, &變更); }

namespace detail {
void 寫入庫存記錄(platform::RecordWriter& w, const 庫存批& r) {
  w.text(r.條碼編號).text(r.物品類別).text(r.商品名稱).text(r.規格名稱).text(r.進貨日期);
  w.text(r.進貨價).text(r.庫存數量).text(r.不足提示量).text(r.生產日期).text(r.保質期);
  w.text(r.過期提醒).text(r.進貨廠商).text(QString()).text(QString()).text(r.備註).bare(QStringLiteral("42"));
  w.endRecord();
}

namespace {
// 界 once the records are read: their end added, or left empty when not
// every record was taken whole.
void 界止(std::vector<qsizetype>* 界, const RecordReader& reader, bool 全取) {
  if (!界) return;
  界->push_back(reader.position());
  if (!全取) 界->clear();
}
}  // namespace

namespace {
// A record's own pick row, for a check against the record alone.
struct 自身品名 {
  const QString &物品類別, &商品名稱, &規格名稱;
};
}  // namespace

bool 出售讀來同(const platform::RecordSlices& f, const 出售商品& r) {
  比法 讀{f};
  自身品名 p{r.物品類別, r.商品名稱, r.規格名稱};
  return 出售規則(讀, r, p);
}

bool 庫存讀來同(const platform::RecordSlices& f, const 庫存批& r, QString& 格式碼) {
  比法 讀{f};
  自身品名 p{r.物品類別, r.商品名稱, r.規格名稱};
  庫存旁記 旁;
  旁.格式碼 = std::move(格式碼);
  旁.售完 = 售完設定旗標;
  const bool 同 = 庫存規則(讀, r, p, 旁);
  格式碼 = std::move(旁.格式碼);
  return 同;
}

std::vector<出售商品> 解讀出售記錄(const QByteArray& bytes, QByteArray* 尾段, bool* 損壞, std::vector<qsizetype>* 界) {
  std::vector<出售商品> out;
  bool 全取 = true;
  RecordReader reader(bytes);
  QStringList f;
  detail::品名複製 複製(std::min<qsizetype>(reader.lineCount(), 商品容量));
  out.reserve(static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), 商品容量)));
  std::vector<品名> 名(1);
  *損壞 = false;
  尾段->clear();
  for (;;) {
    if (detail::讀滿(reader, static_cast<int>(out.size()), 商品容量)) {
      *尾段 = reader.rest(reader.position());
      break;
    }
    const RecordReader::Status st = reader.next(f, detail::出售記錄欄);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      *損壞 = true;
      break;
    }
    出售商品 r;
    if (填入出售商品(f, r, 名[0], 複製)) {
      out.push_back(std::move(r));
      if (界) 界->push_back(reader.recordStart());
    } else {
      全取 = false;
    }
  }
  界止(界, reader, 全取 && !*損壞 && 尾段->isEmpty());
  return out;
}

std::vector<庫存批> 解讀庫存記錄(const QByteArray& bytes, bool 略過售完, QByteArray* 尾段, bool* 損壞,
                                 std::vector<qsizetype>* 界) {
  std::vector<庫存批> out;
  bool 全取 = true;
  RecordReader reader(bytes);
  QStringList f;
  detail::品名複製 複製(std::min<qsizetype>(reader.lineCount(), 商品容量));
  out.reserve(static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), 商品容量)));
  品名 名;
  庫存旁記 旁;
  旁.售完 = 略過售完;
  *損壞 = false;
  尾段->clear();
  for (;;) {
    if (detail::讀滿(reader, static_cast<int>(out.size()), 商品容量)) {
      *尾段 = reader.rest(reader.position());
      break;
    }
    const RecordReader::Status st = reader.next(f, 庫存欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      *損壞 = true;
      break;
    }
    庫存批 r;
    if (填入庫存批(f, r, 名, 複製, 旁)) {
      out.push_back(std::move(r));
      if (界) 界->push_back(reader.recordStart());
    } else {
      全取 = false;
    }
  }
  界止(界, reader, 全取 && !*損壞 && 尾段->isEmpty());
  return out;
}

const QByteArray& 庫存位元組() { return 庫存快取.位元組(); }
QByteArray 庫存寫出前() { return 庫存快取.前位元組(); }

檔案改寫 庫存表改寫(const std::vector<int>& 槽序, const 表格變更* 變更, bool 留前) {
  const auto 批 = [變更](int i) -> const 庫存批& { return 變更 ? 變更->批(i) : std::as_const(庫存商品表)[i]; };
  QByteArray 內容 = 庫存快取.寫出(
      槽序, [&批](int i) { return 庫存欄位(批(i)); }, [&批](int i, QByteArray& bytes) { 編碼庫存(批(i), bytes); },
      庫存資料狀態.尾段, 留前);
  基準待寫(庫存基準, 內容, 庫存快取.位元組(), 庫存資料狀態.上次讀取, 庫存資料狀態.尾段.isEmpty(), 槽序);
  return 檔案改寫{庫存商品檔, std::move(內容), QString(), 庫存資料狀態.上次讀取.stamp};
}
}  // namespace detail


namespace {

// Whether a text put before another ends in a kept byte (a byte of the file
// that reads as no character): written as itself, it may make a character
// with the first byte of the text after it.
bool 保留位元組結尾(const QString& t) { return !t.isEmpty() && platform::cp950::isKeptByte(t.back().unicode()); }

// Whether the lot's key is not its three texts put together: one of them
// before another ends in a kept byte. Then the key is what their bytes put
// together read as, the text a goods link to the lot is written as and read
// back as (texts put together would have a space written between the kept
// byte and the byte after it, and name no lot when read back).
bool 鍵依位元組(const 庫存批& 批) {
  return (保留位元組結尾(批.物品類別) && !(批.商品名稱.isEmpty() && 批.規格名稱.isEmpty())) ||
         (保留位元組結尾(批.商品名稱) && !批.規格名稱.isEmpty());
}

QString 位元組鍵(const 庫存批& 批) {
  QByteArray bytes;
  for (const QString* t : {&批.物品類別, &批.商品名稱, &批.規格名稱}) platform::cp950::appendEncoded(bytes, *t);
  return platform::cp950::decode(bytes);
}

bool 是此鍵(const 庫存批& r, QStringView 鍵) {
  const qsizetype a = r.物品類別.size(), b = r.商品名稱.size(), c = r.規格名稱.size();
  if (a + b + c == 鍵.size() && 鍵.left(a) == r.物品類別 && 鍵.mid(a, b) == r.商品名稱 && 鍵.mid(a + b) == r.規格名稱)
    return true;
  return 鍵依位元組(r) && 鍵 == 位元組鍵(r);
}

}  // namespace

QString 庫存鍵(const 庫存批& 批) {
  if (鍵依位元組(批)) return 位元組鍵(批);
  // The texts are shares of the whole decoded file.
  return platform::joinedOwn({批.物品類別, 批.商品名稱, 批.規格名稱});
}

bool 庫存鍵是(const 庫存批& 批, QStringView 鍵) { return 是此鍵(批, 鍵); }

int 找出售商品(const QString& 條碼編號, const QString& 物品類別, const QString& 商品名稱,
              const QString& 規格名稱) {
  for (int i = 0; i < 出售商品筆數; ++i) {
    const 出售商品& r = std::as_const(出售商品表)[i];
    if (r.條碼編號 == 條碼編號 && r.物品類別 == 物品類別 && r.商品名稱 == 商品名稱 &&
        r.規格名稱 == 規格名稱)
      return i;
  }
  return -1;
}

std::vector<std::vector<int>> 找庫存批們(const QStringList& 鍵們) {
  std::unordered_multimap<size_t, int> 要;
  for (int i = 0; i < 鍵們.size(); ++i) {
    要.emplace(platform::textHash(鍵們[i]), i);
  }
  std::vector<std::vector<int>> out(static_cast<size_t>(鍵們.size()));
  for (int j = 0; j < 庫存商品筆數; ++j) {
    const 庫存批& r = std::as_const(庫存商品表)[j];
    // The key's parts hash as the joined key does: no key is joined per lot
    // (but for one whose key is made of its bytes).
    const size_t h = 鍵依位元組(r) ? platform::textHash(位元組鍵(r))
                                   : platform::textHash(r.規格名稱, platform::textHash(r.商品名稱, platform::textHash(r.物品類別)));
    const auto [from, to] = 要.equal_range(h);
    for (auto it = from; it != to; ++it)
      if (是此鍵(r, 鍵們[it->second])) out[static_cast<size_t>(it->second)].push_back(j);
  }
  return out;
}

int 找庫存批(const QString& 鍵, int 起點) {
  for (int i = std::max(起點, 0); i < 庫存商品筆數; ++i) {
    const 庫存批& r = std::as_const(庫存商品表)[i];
    // Compare piecewise: no joined text is built per lot.
    if (是此鍵(r, 鍵)) return i;
  }
  return -1;
}

// Writes ahead -----------------------------------------------------------------

void 開始預備寫入() {
  預備出售 = 預備庫存 = 0;
  預備完成 = false;
}

bool 預備寫入(int 筆數) {
  if (預備完成) return false;
  if (預備出售 < 出售商品筆數) {
    預備出售 = 預備出售位元組(預備出售, 筆數);
    return true;
  }
  if (預備庫存 < 庫存商品筆數) {
    const int n = std::min(庫存商品筆數, 預備庫存 + 筆數);
    if (預備庫存 == 0) 庫存快取.預留(庫存商品筆數);
    for (int i = 預備庫存; i < n; ++i) {
      const 庫存批& r = std::as_const(庫存商品表)[i];
      庫存快取.備妥(i, 庫存欄位(r), [&r](QByteArray& bytes) { 編碼庫存(r, bytes); });
    }
    預備庫存 = n;
    return true;
  }
  // Last, the records made are put in place among the bytes kept, so that
  // the first save finds the whole file made (a file read damaged is never
  // written: nothing to make).
  // The tables are the files as read: the bytes made are theirs, and no
  // write is waiting on them.
  // A base that is the kept bytes is now known to be records as the
  // program writes them (each one made again and found so, or made anew).
  const detail::表基準 出售前 = detail::出售基準, 庫存前 = detail::庫存基準;
  bool 出售已備 = false, 庫存已備 = false;
  if (!出售設定狀態.損壞 && !出售設定狀態.上次讀取.unreadable()) 出售已備 = 出售設定改寫().has_value();
  if (!庫存資料狀態.損壞 && !庫存資料狀態.上次讀取.unreadable() && 庫存商品筆數 <= 商品容量)
    庫存已備 = 庫存資料改寫(-1, 售完設定旗標).has_value();
  detail::出售基準 = 出售前;
  detail::庫存基準 = 庫存前;
  if (出售已備 && 出售前.來源 == detail::表基準::源::快取 && 出售設定狀態.尾段.isEmpty()) detail::出售基準.如寫 = true;
  if (庫存已備 && 庫存前.來源 == detail::表基準::源::快取 && 庫存資料狀態.尾段.isEmpty()) detail::庫存基準.如寫 = true;
  預備完成 = true;
  return false;
}

void 忘記預備寫入() {
  忘記出售位元組();
  detail::基準自留(detail::庫存基準, 庫存快取.位元組());
  庫存快取 = {};
  預備完成 = true;
}

}  // namespace data_store

// The windows' saves of the goods and stock tables. A window changes the
// shared table and saves it: while the file is still the one the table was
// read from, the table is written as it is (through the bytes the saves
// keep: a save of 10,000 records encodes only what changed). When another
// program wrote the file since, or its last read failed, the user's change
// is worked out from the file as the table was read (its bytes, kept) and
// the table now, and put on the file as it reads now (save_merge.h). A
// write that finds the file written by another program since the content
// was made (the same bytes again, or a change of other records) is worked
// out again over the file as it is then.
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/save_merge.h"

#include <functional>
#include <memory>

namespace data_store {

namespace detail {

namespace {

bool 同一塊(const QByteArray& a, const QByteArray& b) {
  return !a.isEmpty() && a.constData() == b.constData() && a.size() == b.size();
}

}  // namespace

// A content made for a write became the file when the table's state moved
// on to another file since (the write brought it to the file written); a
// load would have made the base afresh. A read that failed tells nothing
// of the write: the pending content waits (the reads settle it before they
// record a failure, see 讀取出售設定).
void 解決待寫(表基準& b, const platform::ReadStatus& 上次讀取) {
  if (!b.有待寫 || 上次讀取.unreadable()) return;
  const bool 已寫 = 上次讀取.read() &&
                    !(b.待寫前.outcome == 上次讀取.outcome && b.待寫前.stamp == 上次讀取.stamp);
  if (已寫) {
    b.來源 = b.待寫來源;
    b.位元組 = b.待寫位元組;
    b.如寫 = b.待寫如寫;
    b.槽序 = std::move(b.待寫槽序);
  }
  b.有待寫 = false;
  b.待寫位元組 = QByteArray();
  b.待寫槽序.clear();
}

void 基準已讀(表基準& b, const QByteArray& bytes, const QByteArray& 快取, bool 如寫) {
  b = 表基準{};
  b.如寫 = 如寫;
  if (同一塊(bytes, 快取)) {
    b.來源 = 表基準::源::快取;
  } else {
    b.來源 = 表基準::源::自有;
    b.位元組 = bytes;
  }
}

void 基準待寫(表基準& b, const QByteArray& 內容, const QByteArray& 快取, const platform::ReadStatus& 上次讀取,
              bool 如寫, const std::vector<int>& 槽序) {
  解決待寫(b, 上次讀取);
  // The kept bytes are the new content now, no longer the file as read.
  if (b.來源 == 表基準::源::快取) b.來源 = 表基準::源::無;
  b.有待寫 = true;
  b.待寫如寫 = 如寫;
  b.待寫前 = 上次讀取;
  // Which slot each record written is, unless each is the slot of its place.
  bool 依序 = true;
  for (size_t k = 0; 依序 && k < 槽序.size(); ++k) 依序 = 槽序[k] == static_cast<int>(k);
  b.待寫槽序 = 依序 ? std::vector<int>{} : 槽序;
  if (同一塊(內容, 快取)) {
    b.待寫來源 = 表基準::源::快取;
  } else {
    b.待寫來源 = 表基準::源::自有;
    b.待寫位元組 = 內容;
  }
}

void 基準自留(表基準& b, const QByteArray& 快取) {
  if (b.來源 == 表基準::源::快取) {
    b.來源 = 表基準::源::自有;
    b.位元組 = 快取;
  }
  if (b.有待寫 && b.待寫來源 == 表基準::源::快取) {
    b.待寫來源 = 表基準::源::自有;
    b.待寫位元組 = 快取;
  }
}

}  // namespace detail

namespace {

// Whether the file is still the one the table was read from or written to.
// (A file read damaged is merged: the table does not hold all of it.)
bool 檔案未變(const QString& 檔名, const 檔案狀態& 狀態) {
  return 狀態.上次讀取.read() && !狀態.損壞 && detail::仍是讀取的檔案(檔名, 狀態);
}

// One shared table as its saves see it.
template <class R>
struct 共用表 {
  QString 檔名;
  檔案狀態* 狀態;
  detail::表基準* 基準;
  QString 容量訊息;
  記錄規則<R> 規則;
  // The records of the file's bytes (the tail past the capacity, whether
  // damaged, and with 界 where each starts: see 解讀出售記錄).
  std::function<std::vector<R>(const QByteArray&, QByteArray*, bool*, std::vector<qsizetype>*)> 解讀;
  void (*寫)(platform::RecordWriter&, const R&);
  std::function<QByteArray()> 快取;           // the bytes the table's saves keep
  // What slot i holds, with an action's changes over the table when given.
  std::function<R(int, const 表格變更*)> 槽;
  std::function<void()> 重讀;                 // the table read from its file
  std::function<void(std::vector<R>&)> 填表;  // the table made of these records
  // The content of the slots as they are (留前: the kept bytes can be had
  // as they were before, 寫出前, until the next content is made).
  std::function<檔案改寫(const std::vector<int>&, const 表格變更*, bool)> 直接改寫;
  std::function<QByteArray()> 寫出前;
  // What a read of the file as the saves write it would also set beside
  // the table (optional).
  std::function<void()> 寫成後 = nullptr;
  // Whether a record as it lies in the bytes (its fields found with 欄數)
  // loads as just this record, for a save that reads the file it went over
  // only where it differs from the table (optional).
  platform::FieldCount 欄數{};
  std::function<std::function<bool(const platform::RecordSlices&, const R&)>()> 讀來同 = nullptr;
};

// A record's fields as the merge compares them: the goods' 30, and the
// 13 a stock lot is written with.
QStringList 出售欄(const 出售商品& r) {
  QStringList f{r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價,
                r.稅金,     r.多件數,   r.多件價,   r.賣出數量, r.出售期限, r.備註,   r.圖檔名稱};
  for (const QString& k : r.材料鍵) f << k;
  return f;
}
出售商品 出售組(const QStringList& f) {
  出售商品 r;
  QString* 欄[] = {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.出售成本, &r.定價,
                   &r.會員價,   &r.優惠價,   &r.稅金,     &r.多件數,   &r.多件價,   &r.賣出數量,
                   &r.出售期限, &r.備註,     &r.圖檔名稱};
  for (int k = 0; k < 15; ++k) *欄[k] = f.value(k);
  std::array<QString, 材料鍵組::個數> 鍵;
  for (size_t k = 0; k < 材料鍵組::個數; ++k) 鍵[k] = f.value(15 + static_cast<qsizetype>(k));
  r.材料鍵.設全部(鍵.data());
  return r;
}
QStringList 庫存欄(const 庫存批& r) {
  return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨價,  r.庫存數量,
          r.不足提示量, r.生產日期, r.保質期,  r.過期提醒, r.進貨廠商, r.備註};
}
庫存批 庫存組(const QStringList& f) {
  庫存批 r;
  QString* 欄[] = {&r.條碼編號, &r.物品類別, &r.商品名稱, &r.規格名稱, &r.進貨日期, &r.進貨價,  &r.庫存數量,
                   &r.不足提示量, &r.生產日期, &r.保質期,  &r.過期提醒, &r.進貨廠商, &r.備註};
  for (int k = 0; k < 13; ++k) *欄[k] = f.value(k);
  return r;
}
bool 出售同(const 出售商品& a, const 出售商品& b) {
  if (!(a.條碼編號 == b.條碼編號 && a.物品類別 == b.物品類別 && a.商品名稱 == b.商品名稱 && a.規格名稱 == b.規格名稱 &&
        a.出售成本 == b.出售成本 && a.定價 == b.定價 && a.會員價 == b.會員價 && a.優惠價 == b.優惠價 &&
        a.稅金 == b.稅金 && a.多件數 == b.多件數 && a.多件價 == b.多件價 && a.賣出數量 == b.賣出數量 &&
        a.出售期限 == b.出售期限 && a.備註 == b.備註 && a.圖檔名稱 == b.圖檔名稱))
    return false;
  return a.材料鍵 == b.材料鍵;
}
bool 庫存同(const 庫存批& a, const 庫存批& b) {
  return a.條碼編號 == b.條碼編號 && a.物品類別 == b.物品類別 && a.商品名稱 == b.商品名稱 && a.規格名稱 == b.規格名稱 &&
         a.進貨日期 == b.進貨日期 && a.進貨價 == b.進貨價 && a.庫存數量 == b.庫存數量 &&
         a.不足提示量 == b.不足提示量 && a.生產日期 == b.生產日期 && a.保質期 == b.保質期 &&
         a.過期提醒 == b.過期提醒 && a.進貨廠商 == b.進貨廠商 && a.備註 == b.備註;
}

// A goods item is named by its code, category, name and variant.
鍵欄 出售鍵(const 出售商品& r) { return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱}; }

// Which record of the file as read each record to store was shown from:
// the table holds the records read, slot i the record at place i (or, after
// a write of the slots in another order or with some left out, the place
// 基準槽序 gives it), and a window edits a record in its slot, whatever it
// renames, and adds after the last. So each row's source is its slot's
// place: a renamed record is an edit of the one read there (lots alike are
// told apart so), a slot the file as read does not hold (none at that
// place, or left out of the write) is one added. 基數: the records read,
// when known (-1 while they are bytes not yet read: each slot is then taken
// for the place of its number, as far as the bytes go).
std::vector<int> 槽位來源(const std::vector<int>& 槽序, const std::vector<int>& 基準槽序, int 基數) {
  std::vector<int> 來源(槽序.size(), -1);
  if (基準槽序.empty()) {
    for (size_t j = 0; j < 槽序.size(); ++j)
      if (基數 < 0 || 槽序[j] < 基數) 來源[j] = 槽序[j];
    return 來源;
  }
  int 最大 = 0;
  for (int s : 基準槽序) 最大 = std::max(最大, s);
  std::vector<int> 位(static_cast<size_t>(最大) + 1, -1);
  for (size_t k = 0; k < 基準槽序.size(); ++k)
    if (基準槽序[k] >= 0) 位[static_cast<size_t>(基準槽序[k])] = static_cast<int>(k);
  for (size_t j = 0; j < 槽序.size(); ++j)
    if (槽序[j] >= 0 && 槽序[j] <= 最大) 來源[j] = 位[static_cast<size_t>(槽序[j])];
  return 來源;
}

template <class R>
記錄規則<R> 規則(鍵欄 (*鍵)(const R&), QStringList (*欄)(const R&), R (*組)(const QStringList&),
              bool (*同)(const R&, const R&), bool 鍵可重複) {
  記錄規則<R> r;
  以鍵欄(r, 鍵);
  r.欄 = 欄;
  r.組 = 組;
  r.相同 = 同;
  r.鍵可重複 = 鍵可重複;
  // Records that share a key are told apart by fields a user edits: one
  // the user removed that the file no longer holds may have been changed
  // elsewhere rather than removed.
  r.移除須仍在 = 鍵可重複;
  return r;
}

const 共用表<出售商品>& 出售表() {
  static const 共用表<出售商品> t{
      出售設定檔,
      &出售設定狀態,
      &detail::出售基準,
      QStringLiteral("出售商品資料已達 10000 筆上限，無法再增加，資料沒有儲存"),
      規則<出售商品>(出售鍵, 出售欄, 出售組, 出售同, false),
      detail::解讀出售記錄,
      detail::寫入出售記錄,
      [] { return detail::出售位元組(); },
      [](int i, const 表格變更* c) { return c ? c->商品(i) : std::as_const(出售商品表)[i]; },
      [] { 讀取出售設定(); },
      [](std::vector<出售商品>& v) {
        const int n = static_cast<int>(v.size());
        for (int i = 0; i < n; ++i) {
          出售商品& r = 出售商品表[i];
          r = std::move(v[static_cast<size_t>(i)]);
          出售品名表[i] = {r.物品類別, r.商品名稱, r.規格名稱};
        }
        出售商品筆數 = n;
      },
      detail::出售表改寫,
      detail::出售寫出前,
      nullptr,
      detail::出售記錄欄,
      [] { return std::function<bool(const platform::RecordSlices&, const 出售商品&)>(detail::出售讀來同); },
  };
  return t;
}

const 共用表<庫存批>& 庫存表() {
  static const 共用表<庫存批> t{
      庫存商品檔,
      &庫存資料狀態,
      &detail::庫存基準,
      QStringLiteral("庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存"),
      規則<庫存批>(批鍵, 庫存欄, 庫存組, 庫存同, true),
      [](const QByteArray& b, QByteArray* 尾, bool* 損, std::vector<qsizetype>* 界) {
        return detail::解讀庫存記錄(b, 售完設定旗標, 尾, 損, 界);
      },
      detail::寫入庫存記錄,
      [] { return detail::庫存位元組(); },
      [](int i, const 表格變更* c) { return c ? c->批(i) : std::as_const(庫存商品表)[i]; },
      [] { 讀取庫存資料(); },
      [](std::vector<庫存批>& v) {
        const int n = static_cast<int>(v.size());
        for (int i = 0; i < n; ++i) {
          庫存批& r = 庫存商品表[i];
          r = std::move(v[static_cast<size_t>(i)]);
          庫存品名表[i] = {r.物品類別, r.商品名稱, r.規格名稱};
        }
        庫存商品筆數 = n;
      },
      detail::庫存表改寫,
      detail::庫存寫出前,
      // Every lot written in the current layout.
      [] {
        舊版庫存旗標 = false;
        if (庫存商品筆數 > 0) 庫存格式碼 = QStringLiteral("42");
      },
      detail::庫存記錄欄,
      // The layout mark carried from one record to the next, as a load does.
      [] {
        return std::function<bool(const platform::RecordSlices&, const 庫存批&)>(
            [格式碼 = QString()](const platform::RecordSlices& f, const 庫存批& r) mutable {
              return detail::庫存讀來同(f, r, 格式碼);
            });
      },
  };
  return t;
}

// One table's part of a save.
class 表步驟 {
 public:
  virtual ~表步驟() = default;
  // Whether the file is still the one the table was read from.
  virtual bool 直寫() const = 0;
  // The content, or why there is none (told).
  virtual 存檔結果 準備(檔案改寫& 改寫) = 0;
  // The save stored / not stored / refused for a conflict: the table
  // becomes the file written / as last read / as it reads now.
  virtual void 已存() = 0;
  virtual void 未存() = 0;
  virtual void 衝突後() = 0;
  // Its write was refused because another program wrote the file since
  // the content was made: the save is to be worked out again over the file
  // as it is then, with the table as the window left it.
  virtual void 再準備() = 0;
};

template <class R>
class 表存檔 final : public 表步驟 {
 public:
  // 變更: an action's changes, kept aside; the table takes them only once
  // the save is stored (otherwise the window changed the table itself).
  表存檔(const 共用表<R>& 表, std::vector<int> 槽序, const 表格變更* 變更)
      : 表_(表),
        槽序_(std::move(槽序)),
        變更_(變更),
        直寫_(檔案未變(表.檔名, *表.狀態)),
        寫前_(表.狀態->上次讀取) {}

  bool 直寫() const override { return 直寫_; }

  存檔結果 準備(檔案改寫& 改寫) override {
    if (static_cast<int>(槽序_.size()) > 商品容量) {
      detail::拒絕容量(表_.容量訊息);
      return 存檔結果::失敗;
    }
    寫前_ = 表_.狀態->上次讀取;
    if (直寫_) {
      // The content is made in the kept bytes: where they are the base
      // too, they can be had again should the write be refused.
      detail::表基準& b = *表_.基準;
      detail::解決待寫(b, 表_.狀態->上次讀取);
      留前_ = b.來源 == detail::表基準::源::快取;
      改寫 = 表_.直接改寫(槽序_, 變更_, 留前_);
      return 存檔結果::已儲存;
    }
    // The file as the table was read from it.
    detail::表基準& b = *表_.基準;
    detail::解決待寫(b, 表_.狀態->上次讀取);
    if (b.來源 == detail::表基準::源::無 && 表_.狀態->上次讀取.read()) {
      // Not known any more (a write of the table failed since): the table
      // is read again, and the user repeats the edit.
      表_.重讀();
      告知變更衝突(表_.檔名);
      return 存檔結果::衝突;
    }
    所讀<R>& 基準 = 基準_;
    基準.讀取 = 表_.狀態->上次讀取;
    基準.讀取.file = 表_.檔名;
    基準.損壞 = 表_.狀態->損壞;
    尾段_ = 表_.狀態->尾段;
    // Records written one by one are only those records while no tail
    // follows them.
    const bool 逐筆 = 尾段_.isEmpty();
    // A file never read whole showed nothing: all the table holds is the
    // user's. The records it was read as are read from its bytes only
    // where the save needs them.
    if (b.來源 != detail::表基準::源::無) {
      基準槽序_ = b.槽序;
      基準.位元組 = b.來源 == detail::表基準::源::快取 ? 表_.快取() : b.位元組;
      基準.位元組如寫 = b.如寫;
      基準.未解 = true;
      if (!逐筆 || !表_.讀來同) 解開基準();
    }
    有基準_ = true;

    std::vector<R> 畫面;
    畫面.reserve(槽序_.size());
    for (int i : 槽序_) 畫面.push_back(表_.槽(i, 變更_));

    存檔方式<R> 方式;
    方式.檔名 = 表_.檔名;
    方式.規則 = 表_.規則;
    方式.讀自 = [&](platform::FileRead r) {
      所讀<R> o;
      if (r.read()) {
        o.記錄 = 表_.解讀(r.bytes, &尾段_, &o.損壞, nullptr);
      } else if (r.absent()) {
        // Removed meanwhile: made again from what the program holds.
        o.記錄 = 基準_.記錄;
      } else if (r.unreadable()) {
        // The refusal tells it; the table's state knows it too, so that a
        // reload finding the file as unreadable does not tell it again.
        detail::記下無法讀取(表_.檔名, r.reason);
      }
      o.讀取 = std::move(r);
      return o;
    };
    方式.讀 = [&] { return 方式.讀自(讀取資料檔(表_.檔名)); };
    if (逐筆) {
      方式.寫一筆 = 表_.寫;
      方式.讀段 = [this](const QByteArray& bytes) -> std::optional<記錄段<R>> {
        記錄段<R> 段;
        QByteArray 尾;
        bool 損 = false;
        段.記錄 = 表_.解讀(bytes, &尾, &損, &段.界);
        if (段.界.empty()) return std::nullopt;
        return 段;
      };
      方式.容量 = 商品容量;
      if (表_.讀來同) {
        方式.讀來同 = 表_.讀來同();
        方式.欄數 = 表_.欄數;
        方式.解基準 = [this](所讀<R>& 基準, const std::vector<R>&) {
          解開基準();
          return 來源(static_cast<int>(基準.記錄.size()));
        };
      }
    }
    方式.寫成 = [&](const std::vector<R>& 記錄) {
      platform::RecordWriter w;
      for (const R& r : 記錄) 表_.寫(w, r);
      w.rawBytes(尾段_);
      return w.take();
    };
    待存變更<R> 變更;
    const 存檔結果 r =
        準備變更(方式, 基準, std::move(畫面), 變更, 來源(基準.未解 ? -1 : static_cast<int>(基準.記錄.size())));
    if (r != 存檔結果::已儲存) return r;
    if (static_cast<int>(變更.記錄.size()) > 商品容量) {
      detail::拒絕容量(表_.容量訊息);
      return 存檔結果::失敗;
    }
    改寫 = std::move(變更.改寫);
    已合併_ = std::move(變更.記錄);
    寫出_ = 改寫.內容;
    return r;
  }

  void 已存() override {
    // The table is the file written (its state brought up to it by the
    // write): written from the table, it is already; merged, it becomes the
    // records written, as a read of them would leave it.
    if (直寫_) return;
    表_.填表(已合併_);
    表_.狀態->尾段 = 尾段_;
    表_.狀態->損壞 = false;
    detail::基準已讀(*表_.基準, 寫出_, 表_.快取(), 尾段_.isEmpty());
    if (表_.寫成後) 表_.寫成後();
  }

  void 未存() override {
    // Changes kept aside never reached the table.
    if (變更_) return;
    // Read again meanwhile (a refused write reads a shared file again):
    // the table is the file's already.
    const platform::ReadStatus& 現 = 表_.狀態->上次讀取;
    if (現.read() && !(現.outcome == 寫前_.outcome && 現.stamp == 寫前_.stamp)) return;
    if (有基準_) {
      解開基準();
      表_.填表(基準_.記錄);
    } else {
      表_.重讀();
    }
  }

  void 衝突後() override { 表_.重讀(); }

  void 再準備() override {
    // Merged, nothing was changed but the file's. Written directly, the
    // content not stored is dropped, and the base is the file as read
    // again: the kept bytes as they were.
    if (!直寫_) return;
    detail::表基準& b = *表_.基準;
    detail::解決待寫(b, 表_.狀態->上次讀取);
    if (!留前_ || b.來源 != detail::表基準::源::無) return;
    QByteArray 前 = 表_.寫出前();
    if (前.isEmpty()) return;
    b.來源 = detail::表基準::源::自有;
    b.位元組 = std::move(前);
  }

 private:
  // Each row's source in the file as read (槽位來源), of 基數 records;
  // none (found by key) when the records read are not those of the slots
  // written.
  std::vector<int> 來源(int 基數) const {
    if (!基準槽序_.empty() && 基數 >= 0 && static_cast<size_t>(基數) != 基準槽序_.size()) return {};
    return 槽位來源(槽序_, 基準槽序_, 基數);
  }

  // The records the file was read as, from its bytes.
  void 解開基準() {
    if (!基準_.未解) return;
    QByteArray 尾;
    bool 損 = false;
    基準_.記錄 = 表_.解讀(基準_.位元組, &尾, &損, nullptr);
    基準_.位元組 = QByteArray();
    基準_.未解 = false;
  }

  const 共用表<R>& 表_;
  std::vector<int> 槽序_;
  const 表格變更* 變更_;
  bool 直寫_;
  bool 留前_ = false;
  platform::ReadStatus 寫前_;
  bool 有基準_ = false;
  所讀<R> 基準_;           // the file as the table was read from it
  std::vector<int> 基準槽序_;  // and the slot of each of its records (表基準::槽序)
  QByteArray 尾段_;        // what the file holds past the table's capacity
  std::vector<R> 已合併_;  // the records a merged save writes
  QByteArray 寫出_;        // and their bytes
};

// The save of the tables given, as one action (try 次); nothing when it
// is to be worked out again.
std::optional<存檔結果> 存入(const std::vector<表步驟*>& 步驟, bool 保留出售備份, 表格變更* 變更, int 次) {
  // The merges first: a content made from the kept bytes changes them, and
  // a later refusal would leave no base to put the table back to.
  std::vector<表步驟*> 序;
  for (表步驟* s : 步驟)
    if (!s->直寫()) 序.push_back(s);
  for (表步驟* s : 步驟)
    if (s->直寫()) 序.push_back(s);
  std::vector<檔案改寫> 改寫;
  for (表步驟* s : 序) {
    檔案改寫 w;
    const 存檔結果 r = s->準備(w);
    if (r != 存檔結果::已儲存) {
      for (表步驟* t : 序) {
        if (t == s && r == 存檔結果::衝突) t->衝突後();
        else t->未存();
      }
      return r;
    }
    改寫.push_back(std::move(w));
  }
  // Written in the order given (the goods before the stock).
  std::vector<檔案改寫> 依序;
  for (表步驟* s : 步驟)
    for (size_t k = 0; k < 序.size(); ++k)
      if (序[k] == s) 依序.push_back(std::move(改寫[k]));
  const 交易結果 t = 保留出售備份 ? 寫入或再準備(依序, 次, 出售設定備份檔, 出售設定檔) : 寫入或再準備(依序, 次);
  if (t == 交易結果::再準備) {
    for (表步驟* s : 步驟) s->再準備();
    return std::nullopt;
  }
  const bool ok = t == 交易結果::已存;
  // Stored: the tables take the changes kept aside (a table merged is then
  // read from the file written).
  if (ok && 變更) 變更->套用();
  for (表步驟* s : 步驟) ok ? s->已存() : s->未存();
  return ok ? 存檔結果::已儲存 : 存檔結果::失敗;
}

}  // namespace

鍵欄 批鍵(const 庫存批& r) {
  return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.進貨日期, r.進貨廠商, r.進貨價};
}

存檔結果 存入共用表(共用表存法 存法) {
  return 再準備至有結果([&](int 次) -> std::optional<存檔結果> {
    std::optional<表存檔<出售商品>> 出售;
    std::optional<表存檔<庫存批>> 庫存;
    std::vector<表步驟*> 步驟;
    if (存法.出售槽序) 步驟.push_back(&出售.emplace(出售表(), *存法.出售槽序, 存法.變更));
    if (存法.庫存槽序) 步驟.push_back(&庫存.emplace(庫存表(), *存法.庫存槽序, 存法.變更));
    if (步驟.empty()) return 存檔結果::已儲存;
    return 存入(步驟, 存法.保留出售備份 && 存法.出售槽序 && !存法.庫存槽序, 存法.變更, 次);
  });
}

}  // namespace data_store

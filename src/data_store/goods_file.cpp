#include "data_store/goods_file.h"

#include <algorithm>

#include "data_store/goods_stock.h"
#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "data_store/record_cache.h"
#include "data_store/table_changes.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

namespace {

const QString k容量訊息 = QStringLiteral("出售商品資料已達 10000 筆上限，無法再增加，資料沒有儲存");

void 寫出售記錄(platform::RecordWriter& w, const 出售商品& r, bool 成本為數字) {
  w.text(r.條碼編號).text(r.物品類別).text(r.商品名稱).text(r.規格名稱);
  if (成本為數字) w.number(detail::數值(r.出售成本));
  else w.text(r.出售成本);
  w.text(r.定價).text(r.會員價).text(r.優惠價).text(r.稅金).text(r.多件數).text(r.多件價);
  w.text(r.賣出數量).text(r.出售期限).text(r.備註).text(r.圖檔名稱);
  for (const QString& key : r.材料鍵) detail::寫入材料鍵(w, key);
  w.endRecord();
}

// The bytes of each goods slot as the whole-file rewrite last wrote them.
detail::編碼快取<30> 出售快取;

detail::編碼快取<30>::欄位 欄位(const 出售商品& r) {
  const 材料鍵組& 鍵 = r.材料鍵;
  const std::array<qsizetype, 材料鍵組::個數> 起 = 鍵.起點();
  const QString& t = 鍵.文字();
  return {r.條碼編號, r.物品類別, r.商品名稱, r.規格名稱, r.出售成本, r.定價, r.會員價, r.優惠價, r.稅金,
          r.多件數, r.多件價, r.賣出數量, r.出售期限, r.備註, r.圖檔名稱,
          {t, 起[0], 鍵.長度(0)}, {t, 起[1], 鍵.長度(1)}, {t, 起[2], 鍵.長度(2)}, {t, 起[3], 鍵.長度(3)},
          {t, 起[4], 鍵.長度(4)}, {t, 起[5], 鍵.長度(5)}, {t, 起[6], 鍵.長度(6)}, {t, 起[7], 鍵.長度(7)},
          {t, 起[8], 鍵.長度(8)}, {t, 起[9], 鍵.長度(9)}, {t, 起[10], 鍵.長度(10)}, {t, 起[11], 鍵.長度(11)},
          {t, 起[12], 鍵.長度(12)}, {t, 起[13], 鍵.長度(13)}, {t, 起[14], 鍵.長度(14)}};
}

// A goods item's record as a save writes it, into `bytes`.
void 編碼出售(const 出售商品& r, QByteArray& bytes) {
  platform::RecordWriter one;
  one.reuse(std::move(bytes));
  寫出售記錄(one, r, false);
  bytes = one.take();
}

const 出售商品& 槽(int i) { return std::as_const(出售商品表)[i]; }

}  // namespace

std::optional<檔案改寫> 出售設定改寫(const std::vector<int>& 槽序, const 表格變更* 變更) {
  // The table is the file only when its last read came whole: the action
  // reads the file again first (讀取最新共用檔).
  if (出售設定狀態.上次讀取.unreadable()) {
    報告無法讀取({出售設定狀態.上次讀取});
    return std::nullopt;
  }
  if (出售設定狀態.損壞) {
    告知損壞不寫入(出售設定檔);
    return std::nullopt;
  }
  if (static_cast<int>(槽序.size()) > 商品容量) {
    detail::拒絕容量(k容量訊息);
    return std::nullopt;
  }
  return detail::出售表改寫(槽序, 變更);
}

namespace detail {
檔案改寫 出售表改寫(const std::vector<int>& 槽序, const 表格變更* 變更, bool 留前) {
  const auto 商品 = [變更](int i) -> const 出售商品& { return 變更 ? 變更->商品(i) : 槽(i); };
  QByteArray 內容 = 出售快取.寫出(
      槽序, [&商品](int i) { return 欄位(商品(i)); },
      [&商品](int i, QByteArray& bytes) { 編碼出售(商品(i), bytes); }, 出售設定狀態.尾段, 留前);
  基準待寫(出售基準, 內容, 出售快取.位元組(), 出售設定狀態.上次讀取, 出售設定狀態.尾段.isEmpty(), 槽序);
  return 檔案改寫{出售設定檔, std::move(內容), QString(), 出售設定狀態.上次讀取.stamp};
}
void 寫入出售記錄(platform::RecordWriter& w, const 出售商品& r) { 寫出售記錄(w, r, false); }
}  // namespace detail

int 預備出售位元組(int 從, int 筆數) {
  const int n = std::min(出售商品筆數, 從 + 筆數);
  if (從 <= 0) 出售快取.預留(出售商品筆數);
  for (int i = std::max(0, 從); i < n; ++i)
    出售快取.備妥(i, 欄位(槽(i)), [i](QByteArray& bytes) { 編碼出售(槽(i), bytes); });
  return n;
}

void 忘記出售位元組() {
  detail::基準自留(detail::出售基準, 出售快取.位元組());
  出售快取 = {};
}

namespace detail {
void 採用出售位元組(const QByteArray& bytes, const std::vector<std::pair<qsizetype, qsizetype>>& 範圍) {
  出售快取.採用(bytes, 範圍);
}
const QByteArray& 出售位元組() { return 出售快取.位元組(); }
QByteArray 出售寫出前() { return 出售快取.前位元組(); }
}  // namespace detail


bool 新增出售商品(const 出售商品& 商品) {
  // The goods file as it is now: read again when another program wrote it
  // or its last read failed (the table is the file's again, and the new
  // good goes on it).
  std::vector<platform::ReadStatus> 失敗;
  讀取最新共用檔({出售設定檔}, 失敗);
  if (!失敗.empty()) {
    報告無法讀取(失敗);
    return false;
  }
  if (出售設定狀態.損壞) {
    告知損壞不寫入(出售設定檔);
    return false;
  }
  // Records beyond the capacity stay in the file unread: one more would
  // never be loaded.
  if (出售商品筆數 >= 商品容量 || !出售設定狀態.尾段.isEmpty()) {
    detail::拒絕容量(k容量訊息);
    return false;
  }
  // A file removed while the program runs is made again from the goods the
  // program holds, the new one after them.
  if (出售設定狀態.上次讀取.absent() && 出售商品筆數 > 0) {
    const int n = 出售商品筆數;
    std::vector<int> 槽序 = 出售存檔槽序();
    出售商品表[n] = 商品;
    出售商品表[n].出售成本 = platform::numberText(detail::數值(商品.出售成本));
    出售商品筆數 = n + 1;
    槽序.push_back(n);
    if (存入共用表({.出售槽序 = std::move(槽序)}) == 存檔結果::已儲存) return true;
    if (出售商品筆數 == n + 1) 出售商品筆數 = n;
    return false;
  }
  platform::RecordWriter w;
  寫出售記錄(w, 商品, true);
  return 附加檔案(出售設定檔, w.take());
}

// The backup is taken within the same action as the replace: the old file
// itself becomes the backup, nothing read or written again.
bool 備份並改寫出售設定(const 檔案改寫& 改寫) {
  檔案交易 交易;
  交易.保留副本(出售設定備份檔, 出售設定檔);
  交易.改寫(改寫);
  return 交易.提交();
}

}  // namespace data_store

namespace data_store::detail {

// A link read from a bare field that holds a double quote (`0"`) is written
// back bare as it stood: with the quote dropped, as quoted text must be, it
// would read as "0", which means no link, and the item would lose it.
void 寫入材料鍵(platform::RecordWriter& w, const QString& key) {
  if (!key.contains(u'"') || key.front() == u'"' || key.front() == u' ' || key.front() == u'\t' ||
      key.back() == u' ' || key.back() == u'\t' || key.contains(u',') || key.contains(u'\r') ||
      key.contains(u'\n') || key.front() == QChar(0x1A)) {
    w.text(key);
    return;
  }
  w.bare(key);
}

}  // namespace data_store::detail

// Changing stored lots without the window: modifying a lot with its
// product and links, the goods clean-up after a deletion, restock and
// deduction, and the direct sale's two records.
#include <QSet>

#include "data_store/files.h"
#include "data_store/goods_file.h"
#include "data_store/goods_stock.h"
#include "data_store/table_changes.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "stock/lots.h"

namespace stock {

namespace ds = data_store;
using platform::numberText;
using platform::Val;

namespace {

const QString k庫存滿 = QStringLiteral("庫存資料已達 10000 筆上限，無法再增加，資料沒有儲存");
const QString k出售滿 = QStringLiteral("出售商品資料已達 10000 筆上限，無法再增加，資料沒有儲存");

void 拒絕(const QString& 訊息) { platform::MsgBox(訊息, platform::vbExclamation, QStringLiteral("錯誤提示")); }

}  // namespace

bool 修改批(int 序號, ds::庫存批 新值, ds::存檔結果* 結果) {
  if (序號 < 0 || 序號 >= ds::庫存商品筆數) return false;
  新值.進貨價 = numberText(Val(新值.進貨價));
  新值.庫存數量 = numberText(Val(新值.庫存數量));
  // The links are renamed in the goods file as it is now, not in a table
  // another window may have left behind. A goods file that cannot be read
  // (told by the read) stops the change: nothing is stored that depends on it.
  if (platform::fileExists(ds::出售設定檔)) {
    if (!ds::讀取出售設定() && ds::出售設定狀態.上次讀取.unreadable()) {
      if (結果) *結果 = ds::存檔結果::無法讀取;
      return false;
    }
  } else {
    ds::出售商品筆數 = 0;
  }
  // The changes are kept aside: the tables take them once the files are
  // stored.
  ds::表格變更 變更;
  const ds::庫存批& 原批 = std::as_const(ds::庫存商品表)[序號];
  const QString 舊鍵 = ds::庫存鍵(原批);
  新值.商品代號 = 原批.商品代號;
  變更.改批(序號) = 新值;
  // The product's other lots follow its identity and low-stock level; the
  // lot itself matches here only when its key did not change.
  for (int j = 0; j < ds::庫存商品筆數; ++j) {
    if (!ds::庫存鍵是(變更.批(j), 舊鍵)) continue;
    ds::庫存批& r = 變更.改批(j);
    r.條碼編號 = 新值.條碼編號;
    r.物品類別 = 新值.物品類別;
    r.商品名稱 = 新值.商品名稱;
    r.規格名稱 = 新值.規格名稱;
    r.不足提示量 = 新值.不足提示量;
  }
  const QString 新鍵 = ds::庫存鍵(新值);
  bool 改連結 = false;
  // Each goods item's keys compared where they lie in its text.
  for (int i = 0; i < ds::出售商品筆數 && 舊鍵 != 新鍵 && !舊鍵.isEmpty(); ++i) {
    const ds::材料鍵組& 組 = std::as_const(ds::出售商品表)[i].材料鍵;
    const std::array<qsizetype, ds::材料鍵組::個數> 起 = 組.起點();
    for (size_t j = 0; j < ds::材料鍵組::個數; ++j)
      if (組.長度(j) == 舊鍵.size() && QStringView(組.文字()).sliced(起[j], 組.長度(j)) == 舊鍵) {
        變更.改商品(i).材料鍵.設(j, 新鍵);
        改連結 = true;
      }
  }

  // Both files as one action; the goods file is rewritten when it is there
  // (a missing one stays missing when no link changed).
  ds::共用表存法 存法{.庫存槽序 = ds::庫存存檔槽序(-1, ds::售完設定旗標, &變更), .變更 = &變更};
  if (改連結 || platform::fileExists(ds::出售設定檔)) 存法.出售槽序 = ds::出售存檔槽序(&變更);
  const ds::存檔結果 r = ds::存入共用表(std::move(存法));
  if (結果) *結果 = r;
  return r == ds::存檔結果::已儲存;
}

std::vector<int> 有效出售槽() {
  QSet<QString> 鍵們;
  鍵們.reserve(ds::庫存商品筆數);
  for (int i = 0; i < ds::庫存商品筆數; ++i) 鍵們.insert(ds::庫存鍵(std::as_const(ds::庫存商品表)[i]));
  std::vector<int> 槽序;
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    bool 留 = true;
    for (const QString& k : std::as_const(ds::出售商品表)[i].材料鍵)
      if (!k.isEmpty() && !鍵們.contains(k)) {
        留 = false;
        break;
      }
    if (留) 槽序.push_back(i);
  }
  return 槽序;
}

bool 清理出售資料() {
  // Judged against the stock file as the deletion left it, whatever the
  // window's reload has done so far.
  if (platform::fileExists(ds::庫存商品檔)) ds::讀取庫存資料();
  else ds::庫存商品筆數 = 0;
  if (platform::fileExists(ds::出售設定檔)) ds::讀取出售設定();
  const bool ok = ds::存入共用表({.出售槽序 = 有效出售槽()}) == ds::存檔結果::已儲存;
  if (platform::fileExists(ds::出售設定檔)) ds::讀取出售設定();
  return ok;
}

bool 調整數量(int 序號, const QString& 數量, bool 加) {
  if (序號 < 0 || 序號 >= ds::庫存商品筆數) return false;
  // The lot changes in the table once the file is stored.
  ds::表格變更 變更;
  QString& q = 變更.改批(序號).庫存數量;
  q = numberText(加 ? Val(q) + Val(數量) : Val(q) - Val(數量));
  return ds::存入共用表({.庫存槽序 = ds::庫存存檔槽序(-1, ds::售完設定旗標, &變更), .變更 = &變更}) ==
         ds::存檔結果::已儲存;
}

QByteArray 直接出售庫存行(const ds::庫存批& 批) {
  platform::RecordWriter w;
  w.text(批.條碼編號).text(批.物品類別).text(批.商品名稱).text(批.規格名稱).text(批.進貨日期);
  w.text(批.進貨價).text(批.庫存數量).text(批.不足提示量).text(批.生產日期).text(批.保質期);
  w.number(批.過期提醒 == u"1" ? 1 : 0);
  w.text(批.進貨廠商).text(QString()).text(QString()).text(批.備註).number(34);
  w.endRecord();
  return w.take();
}

QByteArray 直接出售商品行(const ds::庫存批& 批, const 出售價格& 價) {
  platform::RecordWriter w;
  w.text(批.條碼編號).text(批.物品類別).text(批.商品名稱).text(批.規格名稱);
  w.number(Val(批.進貨價));
  w.text(價.定價).text(價.會員價).text(價.優惠價).text(價.稅金).text(價.多件數).text(價.多件價);
  w.number(0).text(QString()).text(QString()).text(QString());
  w.text(ds::庫存鍵(批));
  for (int k = 1; k < 15; ++k) w.text(QString());
  w.endRecord();
  return w.take();
}

bool 直接出售存檔(const ds::庫存批& 批, const 出售價格& 價) {
  // A file another program wrote between the look that decided how the
  // records go in and the commit: worked out again over it as it is then.
  for (int 次 = 0;; ++次) {
    // Records kept beyond the capacity would hide a new one from the reader.
    if (ds::庫存資料狀態.損壞 || ds::庫存商品筆數 >= ds::商品容量 || !ds::庫存資料狀態.尾段.isEmpty()) {
      拒絕(k庫存滿);
      return false;
    }
    if (platform::fileExists(ds::出售設定檔)) ds::讀取出售設定();
    else ds::出售商品筆數 = 0;
    if (ds::出售設定狀態.損壞 || ds::出售商品筆數 >= ds::商品容量 || !ds::出售設定狀態.尾段.isEmpty()) {
      拒絕(k出售滿);
      return false;
    }
    ds::檔案交易 交易;
    交易.附加(ds::庫存商品檔, 直接出售庫存行(批));
    交易.附加(ds::出售設定檔, 直接出售商品行(批, 價));
    const ds::交易結果 存 = ds::提交或再準備(交易, 次);
    if (存 != ds::交易結果::再準備) return 存 == ds::交易結果::已存;
  }
}

}  // namespace stock

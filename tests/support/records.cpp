/*
 * Turns named fields into one line of a data file: each builder lists its fields in the file's
 * order, passes the quoted ones through one helper, and gives the list to another that adds the
 * commas and the line end. Values go in as they stand, a quote inside one neither doubled nor
 * dropped.
 */
#include "support/records.h"

namespace shoptest {
namespace {

QString 引號(const QString& s) { return u'"' + s + u'"'; }

// Fields joined by commas, the record ended with CR LF.
QString 記錄(const QStringList& 欄) { return 欄.join(u',') + QStringLiteral("\r\n"); }

}  // namespace

QString 商品行(const 商品欄& f) {
  QStringList 欄;
  for (const QString* v : {&f.條碼編號, &f.物品類別, &f.商品名稱, &f.規格名稱, &f.出售成本, &f.定價, &f.會員價,
                           &f.優惠價, &f.稅金, &f.多件數, &f.多件價, &f.賣出數量, &f.出售期限, &f.備註,
                           &f.圖檔名稱})
    欄 << 引號(*v);
  // Pads with empty keys: with three keys, k = 0 to 2 write them and the other twelve fields are
  // "", so the line has 15 + 15 = 30 fields. Keys past the fifteenth are left out.
  for (int k = 0; k < 15; ++k) 欄 << 引號(k < f.材料鍵.size() ? f.材料鍵[k] : QString());
  return 記錄(欄);
}

QString 庫存行(const 庫存欄& f) {
  QStringList 欄;
  for (const QString* v : {&f.條碼編號, &f.物品類別, &f.商品名稱, &f.規格名稱, &f.進貨日期, &f.進貨價,
                           &f.庫存數量, &f.不足提示量, &f.生產日期, &f.保質期, &f.過期提醒, &f.進貨廠商,
                           &f.備註, &f.商品代號, &f.備用})
    欄 << 引號(*v);
  欄 << f.格式碼;
  return 記錄(欄);
}

QString 出售行(const 出售欄& f) {
  return 記錄({引號(f.條碼編號), 引號(f.物品類別), 引號(f.商品名稱), 引號(f.規格名稱), f.進貨價, f.出售金額,
               f.數量, 引號(f.圖檔名稱), 引號(f.備用), 引號(f.出售日期), 引號(f.月結客戶名稱),
               引號(f.結帳狀況), 引號(f.會員鍵), 引號(f.交易序號), f.格式碼});
}

QString 設定行(const std::array<QString, 19>& 設定值, const QString& 格式碼) {
  QStringList 欄;
  for (const QString& v : 設定值) 欄 << 引號(v);
  欄 << 引號(QString()) << 引號(QString()) << 引號(格式碼);
  return 記錄(欄);
}

QString 會員行(const 會員欄& f) {
  QStringList 欄;
  for (const QString* v : {&f.會員卡號, &f.登記日期, &f.消費金額, &f.會員姓名, &f.電話, &f.生日, &f.地址,
                           &f.已兌點數, &f.備用1, &f.備用2, &f.備註})
    欄 << 引號(*v);
  return 記錄(欄);
}

// 列印行 lists the same fields in the same order by hand, so a change of order here belongs there
// too.
std::array<QString, 17> 列印欄::欄位() const {
  return {排列編號, 字型,   字體大小, 字體樣式, 紙張大小, 列印方向, 文字顏色, 標籤文字, 標籤上,
          標籤左,   表格上, 表格左,   標題距離, 上下距離, 左右距離, 表格選項, 文字大小};
}

QString 列印行(const 列印欄& f) {
  return 記錄({f.排列編號, 引號(f.字型), f.字體大小, 引號(f.字體樣式), 引號(f.紙張大小), f.列印方向,
               引號(f.文字顏色), 引號(f.標籤文字), f.標籤上, f.標籤左, f.表格上, f.表格左, f.標題距離,
               f.上下距離, f.左右距離, 引號(f.表格選項), f.文字大小});
}

}  // namespace shoptest

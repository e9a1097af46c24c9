#pragma once
// Everything a load of the goods and the stock sets, as texts: a reload over
// the tables (a file checked against what they hold, else loaded) must
// leave just what a load into empty tables leaves. The reload tests and the
// fuzz targets of the two files compare by it.
#include <QString>
#include <QStringList>
#include <utility>

#include "data_store/store.h"

namespace shoptest {

inline QStringList 商品與庫存表格() {
  using namespace data_store;
  QStringList out;
  out << QString::number(出售商品筆數) << QString::number(庫存商品筆數) << 庫存格式碼
      << QString::number(舊版庫存旗標);
  for (int i = 0; i < 出售商品筆數; ++i) {
    const 出售商品& r = std::as_const(出售商品表)[i];
    out << r.條碼編號 << r.物品類別 << r.商品名稱 << r.規格名稱 << r.出售成本 << r.定價 << r.會員價 << r.優惠價
        << r.稅金 << r.多件數 << r.多件價 << r.賣出數量 << r.出售期限 << r.備註 << r.圖檔名稱;
    for (const QString& k : r.材料鍵) out << k;
    const 品名& p = std::as_const(出售品名表)[i];
    out << p.物品類別 << p.商品名稱 << p.規格名稱;
  }
  for (int i = 0; i < 庫存商品筆數; ++i) {
    const 庫存批& r = std::as_const(庫存商品表)[i];
    out << r.條碼編號 << r.物品類別 << r.商品名稱 << r.規格名稱 << r.進貨日期 << r.進貨價 << r.庫存數量
        << r.不足提示量 << r.生產日期 << r.保質期 << r.過期提醒 << r.進貨廠商 << r.商品代號 << r.備註;
    const 品名& p = std::as_const(庫存品名表)[i];
    out << p.物品類別 << p.商品名稱 << p.規格名稱;
  }
  return out;
}

}  // namespace shoptest

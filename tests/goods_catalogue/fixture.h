#pragma once
// The goods window opened over files written by the test: a temporary
// program folder, the goods and stock files given as text, the window's
// load and its delayed goods load run in virtual time.
#include <gtest/gtest.h>

#include <QFile>

#include "data_store/data_store.h"
#include "data_store/goods_file.h"
#include "goods_catalogue/catalogue_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "sales_screen/finished_sale.h"
#include "support/harness.h"
#include "support/window_fixture.h"

using goods_catalogue::出售設定;

namespace goods_test {

namespace ds = data_store;
using goods_catalogue::出售設定;

// A goods record as the file holds it: the fields given, the rest empty,
// linked to `鍵`.
inline QString 商品行(const QString& 條碼, const QString& 類別, const QString& 名稱, const QString& 規格,
                      const QString& 定價 = "100", const QString& 賣出 = "0", const QString& 鍵 = QString(),
                      const QString& 期限 = QString()) {
  QStringList f = {條碼, 類別, 名稱, 規格, "60", 定價, "", "", "", "", "", 賣出, 期限, "", ""};
  f << (鍵.isNull() ? 類別 + 名稱 + 規格 : 鍵);
  for (int i = 0; i < 14; ++i) f << QString();
  QString s;
  for (int i = 0; i < f.size(); ++i) s += (i ? "," : "") + ("\"" + f[i] + "\"");
  return s + "\r\n";
}

// A stock lot: category, name, variant, price, quantity.
inline QString 庫存行(const QString& 類別, const QString& 名稱, const QString& 規格, const QString& 價 = "10",
                      const QString& 量 = "5", const QString& 條碼 = "S1") {
  return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"2024年5月1日\",\"%5\",\"%6\",\"1\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42\r\n")
      .arg(條碼, 類別, 名稱, 規格, 價, 量);
}

// A sale at the till of one piece of goods slot 槽 at 價, dated 日期.
inline sales_screen::已存交易 賣一件(int 槽, double 價, const QString& 日期 = QStringLiteral("2024年5月15日")) {
  sales_screen::出售列 r;
  const ds::出售商品& g = std::as_const(ds::出售商品表)[槽];
  r.商品序號 = 槽;
  r.條碼編號 = g.條碼編號;
  r.物品類別 = g.物品類別;
  r.商品名稱 = g.商品名稱;
  r.規格名稱 = g.規格名稱;
  r.出售日期 = 日期;
  r.出售成本 = platform::Currency::fromText(g.出售成本);
  r.成交價 = platform::Currency::fromDouble(價);
  r.購買量 = 1;
  sales_screen::交易輸入 in;
  in.列.push_back(r);
  in.累積金額 = r.成交價;
  return sales_screen::儲存交易(in);
}

class 視窗測試 : public shoptest::單窗測試基底<出售設定> {
 protected:
  static void 寫(const QString& 檔名, const QString& 內容) {
    ASSERT_TRUE(platform::replaceFile(檔名, platform::cp950::encode(內容)).ok);
  }
  static QString 讀(const QString& 檔名) { return platform::cp950::decode(platform::readAll(檔名)); }
  static void 設為唯讀(const QString& 檔名) {
    QFile::setPermissions(platform::path(檔名), QFileDevice::ReadOwner | QFileDevice::ReadUser);
  }

  // A tab, as the user presses it.
  void 頁(出售設定& w, int i) {
    shoptest::click(w.功能選項(i));
    env.advance(500);
  }
  // The settings file as written for these entries (all others empty).
  static QString 設定檔(std::initializer_list<std::pair<int, QString>> 值) {
    QStringList f(ds::設定項數);
    for (auto& [i, v] : 值) f[i] = v;
    f << "" << "" << "47";
    return "\"" + f.join("\",\"") + "\"\r\n";
  }
  QStringList 清單(const platform::ListBox& l) const {
    QStringList t;
    for (int i = 0; i < l.listCount(); ++i) t << l.List(i);
    return t;
  }
  QStringList 訊息() const {
    QStringList t;
    for (const shoptest::ShownBox& b : env.boxes) t << b.text;
    return t;
  }
};

}  // namespace goods_test

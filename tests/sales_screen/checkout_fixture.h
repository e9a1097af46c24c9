#pragma once
// A program folder with the data folders, the shared tables reset, scripted
// message boxes and the recording printer (through the window test
// harness), and helpers to write and check code-page-950 files.
#include <gtest/gtest.h>

#include <QFile>

#include "data_store/store.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "sales_screen/finished_sale.h"
#include "support/harness.h"
#include "support/data_files.h"
#include "support/records.h"

namespace checkout_test {

// A goods record: code, category, name, variant, cost, list price,
// sold count, up to 15 stock keys and the member price; picture "p.bmp".
inline QString 商品行(const QString& 條碼, const QString& 類別, const QString& 品名, const QString& 規格,
                   const QString& 成本, const QString& 定價, const QString& 賣出, const QStringList& 鍵,
                   const QString& 會員價 = QStringLiteral("0")) {
  return shoptest::商品行({條碼, 類別, 品名, 規格, 成本, 定價, 會員價, "0", "0", "0", "0", 賣出, "", "", "p.bmp", 鍵});
}

// A stock lot of that product holding 數量.
inline QString 庫存行(const QString& 類別, const QString& 品名, const QString& 規格, const QString& 數量) {
  return shoptest::庫存行({"S1", 類別, 品名, 規格, "2024年1月2日", "8", 數量, "1", "", "", "0", "甲商行"});
}

class 結帳測試 : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setSyncEnabled(false);
    for (const char* d : {"\\出售資料", "\\月結資料", "\\會員資料", "\\圖形資料"})
      platform::makeFolder(QString::fromUtf8(d));
    data_store::重設共用資料();
  }
  void TearDown() override { data_store::重設共用資料(); }

  static void 寫入(const QString& 檔名, const QString& 內容) { shoptest::寫入(檔名, 內容); }
  // n teas (茶0, 茶1 ..., barcodes 4710010 on, a lot of 100 each) and the
  // settings with the month's last transaction number E6. (The settings
  // written as they stand: a save would keep the later number a sale of
  // the case before left in the file.)
  static void 寫入茶與設定(int n) {
    QString 商品, 庫存;
    for (int i = 0; i < n; ++i) {
      const QString 名 = QStringLiteral("茶%1").arg(i);
      商品 += 商品行(QStringLiteral("47100%1").arg(i + 10), "飲料", 名, "600ml", "12", "50", "0",
                  {QStringLiteral("茶葉") + 名 + QStringLiteral("葉包")});
      庫存 += 庫存行("茶葉", 名 + QStringLiteral("葉"), "包", "100");
    }
    寫入(data_store::出售設定檔, 商品);
    寫入(data_store::庫存商品檔, 庫存);
    std::array<QString, 19> 設定;
    設定[data_store::設定項::上次交易序號] = QStringLiteral("E6");
    設定[2] = QStringLiteral("0");
    寫入(data_store::設定資料檔, shoptest::設定行(設定));
    data_store::設定值 = {};
  }
  static void 檔案應為(const QString& 檔名, const QString& 期望) { shoptest::檔案應為(檔名, 期望); }
  static QString 內容(const QString& 檔名) { return platform::cp950::decode(platform::readAll(檔名)); }
  static void 設為唯讀(const QString& 檔名) {
    QFile::setPermissions(platform::path(檔名), QFileDevice::ReadOwner | QFileDevice::ReadUser);
  }
  // A row of goods slot s: q pieces for a, sold today.
  static sales_screen::出售列 列(int s, double q, double a) {
    const data_store::出售商品& g = std::as_const(data_store::出售商品表)[s];
    sales_screen::出售列 r;
    r.商品序號 = s;
    r.條碼編號 = g.條碼編號;
    r.物品類別 = g.物品類別;
    r.商品名稱 = g.商品名稱;
    r.規格名稱 = g.規格名稱;
    r.圖檔名稱 = g.圖檔名稱;
    r.出售日期 = QStringLiteral("2024年5月15日");
    r.出售成本 = platform::Currency::fromText(g.出售成本);
    r.成交價 = platform::Currency::fromDouble(a);
    r.購買量 = q;
    return r;
  }
  // A sale of one row at 金額 to the member picked from the lists at
  // record n, listed and shown with these texts.
  static sales_screen::交易輸入 會員交易(sales_screen::出售列 row, double 金額, const QString& 卡號, const QString& 姓名,
                                         const QString& 電話, int n = 0) {
    sales_screen::交易輸入 in;
    in.列 = {std::move(row)};
    in.累積金額 = platform::Currency::fromDouble(金額);
    sales_screen::會員輸入 m;
    m.卡號 = m.列出卡號 = 卡號;
    m.姓名 = m.列出姓名 = 姓名;
    m.電話 = m.列出電話 = 電話;
    m.記錄序號 = n;
    in.會員 = m;
    return in;
  }
  QStringList 訊息() const {
    QStringList t;
    for (const shoptest::ShownBox& b : env.boxes) t << b.text;
    return t;
  }

  shoptest::TestEnv env;  // today is 2024年5月15日
};

}  // namespace checkout_test

// The checkout on the main window, driven as a cashier would: opening the
// box, cash and monthly-account payment, quick amounts, members with their
// points discount, storing the sale, the delivery note with its reprint box,
// and a failed write.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QInputMethodEvent>

#include "data_store/data_store.h"
#include "data_store/members.h"
#include "data_store/monthly_customers.h"
#include "platform/core/records.h"
#include "sales_screen/checkout_fixture.h"
#include "sales_screen/main_window.h"
#include "support/read_faults.h"

using platform::Currency;
using sales_screen::主視窗;
namespace ds = data_store;
using checkout_test::商品行;
using checkout_test::庫存行;

namespace {

const QString 月檔 = QStringLiteral("\\出售資料\\2024年5月出售記錄.bat");
// Three members, two of them named 李.
const QString k王李會員 = QStringLiteral(
    "\"A10\",\"2023年1月2日\",\"0\",\"王一\",\"0911\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"
    "\"B7\",\"2023年1月2日\",\"0\",\"李三\",\"0933\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"
    "\"A2\",\"2023年1月2日\",\"0\",\"李四\",\"0944\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n");

class 結帳視窗測試 : public checkout_test::結帳測試 {
 protected:
  主視窗* w = nullptr;

  void TearDown() override {
    platform::unloadAll();
    shoptest::settle();
    結帳測試::TearDown();
  }
  // 紅茶 50 (member 45), 綠茶 40 (member 36), plenty of stock.
  void 標準資料() {
    寫入(ds::出售設定檔, 商品行("4710001", "飲料", "紅茶", "600ml", "12", "50", "0", {"茶葉紅茶葉包"}, "45") +
                             商品行("4710002", "飲料", "綠茶", "600ml", "10", "40", "0", {"茶葉綠茶葉包"}, "36"));
    寫入(ds::庫存商品檔, 庫存行("茶葉", "紅茶葉", "包", "100") + 庫存行("茶葉", "綠茶葉", "包", "100"));
  }
  主視窗& 開啟() {
    w = &platform::instance<主視窗>();
    env.advance(250);
    env.advance(150);
    shoptest::show(*w);
    return *w;
  }
  void 掃描(const QString& 條碼) { shoptest::typeText(w->條碼編號, 條碼 + QStringLiteral("\r")); }
  // Enter in the empty barcode field opens the checkout.
  void 結帳() { shoptest::typeText(w->條碼編號, QStringLiteral("\r")); }
  void 付款(const QString& 按鍵) { shoptest::typeText(w->實收金額, 按鍵); }
  // One 紅茶 checked out at the member price, the members 王一, 李三, 李四 listed.
  void 會員價結帳() {
    標準資料();
    寫入(ds::會員客戶檔, k王李會員);
    開啟();
    掃描("4710001");
    結帳();
    shoptest::click(w->結算選擇(1));
  }
  // Keys as the window system gives them: to whatever has the focus.
  void 鍵入(const char* 字) {
    for (const char* c = 字; *c; ++c) {
      if (*c == '\r') QTest::keyClick(w->widget()->windowHandle(), Qt::Key_Return);
      else QTest::keyClick(w->widget()->windowHandle(), *c);
    }
    shoptest::settle();
  }
  QStringList 月檔行() const {
    return 內容(月檔).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  // Saves what the window shows when the environment variable names a file.
  void 存圖(const char* 變數) {
    const QByteArray 圖檔 = qgetenv(變數);
    if (圖檔.isEmpty()) return;
    shoptest::settle();
    EXPECT_TRUE(w->widget()->grab().save(QString::fromLocal8Bit(圖檔)));
  }
  // Field k (1-based) of each line of the month file.
  QStringList 欄(int k) const {
    QStringList out;
    for (const QString& line : 月檔行()) out << platform::splitRecord(line).value(k - 1);
    return out;
  }
};

TEST_F(結帳視窗測試, 開啟結帳框_數量與總額) {
  標準資料();
  開啟();
  結帳();
  EXPECT_FALSE(w->結算框.visible());  // nothing to check out
  掃描("4710001");
  shoptest::typeText(w->購買量(0), "3\r");
  掃描("4710002");
  ASSERT_EQ(w->帳目筆數, 2);
  結帳();
  ASSERT_TRUE(w->結算框.visible());
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::結帳中);
  EXPECT_EQ(w->交易數量.caption(), "4");
  EXPECT_EQ(w->交易數量2.caption(), "4");
  EXPECT_EQ(w->累積金額.text(), "190");
  EXPECT_EQ(w->結帳總額.text(), "190");
  EXPECT_EQ(w->實收金額.text(), "");
  EXPECT_EQ(w->結算框.Width, 9525);
  EXPECT_EQ(w->結算框.Height, 5505);
  EXPECT_EQ(w->結算框.Top, 720);
  EXPECT_EQ(w->結算框.Left, w->Width - 9525 - 360);
  EXPECT_FALSE(w->收費選擇(1).visible());  // no monthly customers
  EXPECT_EQ(w->操縱說明1.caption(), "請輸入或選擇，實收金額，按下鍵盤 [Enter] 完成交易記錄");
  存圖("CHECKOUT_BOX_PNG");
  // Esc closes the box; the sale stays.
  付款("\x1b");
  EXPECT_FALSE(w->結算框.visible());
  EXPECT_EQ(w->帳目筆數, 2);
}

TEST_F(結帳視窗測試, 現金結帳_不足不存_剛好或多付完成) {
  標準資料();
  開啟();
  掃描("4710001");
  掃描("4710002");
  結帳();
  付款("89\r");
  EXPECT_EQ(w->操縱說明1.caption(), "實收金額 不足無法結算");
  EXPECT_EQ(w->找零金額.text(), "-1");
  EXPECT_FALSE(platform::fileExists(月檔));
  // 0 or empty: nothing, not even a hint.
  w->實收金額.Text = QStringLiteral("0");
  w->操縱說明1.Caption = QStringLiteral("x");
  付款("\r");
  EXPECT_EQ(w->操縱說明1.caption(), "x");
  w->實收金額.Text = QString();
  付款("90 ");
  ASSERT_TRUE(platform::fileExists(月檔));
  EXPECT_EQ(月檔行().size(), 2);
  EXPECT_EQ(欄(6), (QStringList{"50", "40"}));
  EXPECT_EQ(欄(14), (QStringList{"E1", "E1"}));
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "完成交易資料記錄");
  EXPECT_EQ(env.boxes[0].title, "完成提示");
  EXPECT_EQ(env.boxes[0].icon(), 0);
  // The screen is reset and reloaded.
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_FALSE(w->結算框.visible());
  EXPECT_EQ(w->實收金額.text(), "0");
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出售待命);
  EXPECT_TRUE(w->讀取檔案.Enabled);
  env.advance(150);
  EXPECT_EQ(std::as_const(ds::庫存商品表)[0].庫存數量, "99");
}

TEST_F(結帳視窗測試, 快捷金額與功能鍵) {
  標準資料();
  開啟();
  掃描("4710001");
  結帳();
  shoptest::click(w->金額選擇TW(0));
  shoptest::click(w->金額選擇TW(0));
  EXPECT_EQ(w->實收金額.text(), "4000");
  EXPECT_EQ(w->找零金額.text(), "3950");
  EXPECT_TRUE(w->金額選擇TW(0).visible());
  shoptest::click(w->金額選擇TW(10));
  EXPECT_EQ(w->實收金額.text(), "");
  // No currency saved: the F keys add NT$ amounts.
  shoptest::pressKey(w->實收金額, platform::vbKeyF1);
  EXPECT_EQ(w->實收金額.text(), "2000");
  shoptest::pressKey(w->實收金額, platform::vbKeyF1 + 10);
  EXPECT_EQ(w->實收金額.text(), "");
  // RMB: the strip and the saved currency follow.
  shoptest::click(w->金額切換(1));
  EXPECT_TRUE(w->人民幣.visible());
  EXPECT_FALSE(w->台幣.visible());
  EXPECT_EQ(ds::設定值[4], "2");
  // The F keys go on working at once: the focus is back in the cash box.
  for (Qt::Key k : {Qt::Key_F8, Qt::Key_F9, Qt::Key_F10}) QTest::keyClick(QApplication::focusWidget(), k);
  EXPECT_EQ(w->實收金額.text(), "0.8");
  shoptest::click(w->金額切換(0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  EXPECT_EQ(w->實收金額.text(), "1.8");
  shoptest::click(w->金額切換(1));
  shoptest::pressKey(w->實收金額, platform::vbKeyF1 + 10);
  EXPECT_EQ(w->找零金額.text(), "-50");
}

TEST_F(結帳視窗測試, 月結客戶才能完成月結交易) {
  標準資料();
  寫入(ds::月結客戶檔, "\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n\"小林\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n");
  開啟();
  掃描("4710001");
  結帳();
  ASSERT_TRUE(w->收費選擇(1).visible());
  shoptest::click(w->收費選擇(1));
  EXPECT_TRUE(w->收費方式(1).value());
  EXPECT_TRUE(w->月結客戶.visible());
  EXPECT_FALSE(w->找零金額.visible());
  EXPECT_EQ(w->月結客戶.ListCount, 2);
  EXPECT_TRUE(w->月結記帳旗標);
  存圖("CHECKOUT_MONTHLY_PNG");
  // A typed amount does not complete an account sale without a customer.
  付款("500\r");
  EXPECT_FALSE(platform::fileExists(月檔));
  w->月結客戶.ListIndex = 0;
  shoptest::typeText(w->月結客戶, "\r");
  ASSERT_TRUE(platform::fileExists(月檔));
  EXPECT_EQ(欄(11), QStringList{"大同行"});
  EXPECT_EQ(欄(12), QStringList{"未結帳"});
  // The payment kind stays; paid at once this time.
  掃描("4710002");
  結帳();
  EXPECT_TRUE(w->收費方式(1).value());
  shoptest::click(w->客戶結帳(1));
  EXPECT_FALSE(w->月結記帳旗標);
  shoptest::dblClick(w->月結客戶, 600, 540);  // on the second name
  EXPECT_EQ(w->月結客戶.ListIndex, 1);  // the list stays as it was left
  EXPECT_EQ(欄(11), (QStringList{"大同行", "小林"}));
  EXPECT_EQ(欄(12), (QStringList{"未結帳", ""}));
  EXPECT_EQ(欄(14), (QStringList{"E1", "E2"}));
}

// After a sale booked to a customer, the checkout opens again in the
// monthly look with the list but no customer picked: the next walk-in's
// amount and Enter, typed as for cash, book nothing (a customer whose name
// starts with those digits included) and the hint says to pick one; the
// customer picked for this sale books it.
TEST_F(結帳視窗測試, 每次結帳都要重新選月結客戶_打的金額不會記到客戶帳上) {
  標準資料();
  寫入(ds::月結客戶檔, "\"林記餐廳\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"
                       "\"100號小吃\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n");
  開啟();
  掃描("4710002");
  結帳();
  shoptest::click(w->收費選擇(1));
  shoptest::dblClick(w->月結客戶, 600, 180);  // on the first name
  ASSERT_EQ(欄(11), QStringList{"林記餐廳"});

  // The next sale: still the monthly look and its list, nobody picked.
  掃描("4710001");
  結帳();
  EXPECT_TRUE(w->收費方式(1).value());
  EXPECT_EQ(w->月結客戶.ListCount, 2);
  EXPECT_EQ(w->月結客戶.ListIndex, -1);
  EXPECT_TRUE(w->月結客戶.hasFocus());
  const QString 月結提示 = QStringLiteral("清單中選擇，月結客戶 後，按下鍵盤 [Enter]，或，[點擊清單二下]，完成交易記錄");
  EXPECT_EQ(w->操縱說明1.caption(), 月結提示);
  鍵入("100\r");
  EXPECT_EQ(w->月結客戶.ListIndex, -1);
  EXPECT_EQ(欄(11), QStringList{"林記餐廳"});  // nothing more stored
  EXPECT_EQ(w->操縱說明1.caption(), 月結提示);
  // Closed and opened again: still nobody.
  shoptest::typeText(w->實收金額, "\x1b");
  ASSERT_FALSE(w->結算框.visible());
  w->條碼編號.SetFocus();
  結帳();
  EXPECT_EQ(w->月結客戶.ListIndex, -1);
  鍵入("\r");
  EXPECT_EQ(欄(11), QStringList{"林記餐廳"});

  // Picked for this sale (the arrow keys), it is booked.
  QTest::keyClick(w->widget()->windowHandle(), Qt::Key_Down);
  QTest::keyClick(w->widget()->windowHandle(), Qt::Key_Down);
  shoptest::settle();
  ASSERT_EQ(w->月結客戶.ListIndex, 1);
  鍵入("\r");
  EXPECT_EQ(欄(11), (QStringList{"林記餐廳", "100號小吃"}));
  EXPECT_EQ(欄(14), (QStringList{"E1", "E2"}));
}

// The customer and member lists of the checkout tell a damaged file: when
// the reading went on past a quote inside a field, the line and that every
// record was read; when damage stopped it, what was listed.
TEST_F(結帳視窗測試, 損壞訊息說明是否讀取了全部記錄) {
  const QString 客戶 = u"\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs;
  const QString 會員 = u"\"A1\",\"2023年1月2日\",\"1000\",\"王小明\",\"0911\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"_qs;
  struct 例 {
    const char* 名稱;
    QString 檔, 內容;
    bool 會員清單;  // the member lookup, not the monthly customers
    QString 訊息;
  };
  const 例 例們[] = {
      {"customers, a quote inside a field", ds::月結客戶檔, 客戶 + u"\"小\"林\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"_qs + 客戶,
       false, u"月結客戶檔案第 2 行損壞，已讀取全部 3 筆資料：\\月結資料\\月結客戶.bat"_qs},
      {"customers, reading stopped", ds::月結客戶檔, 客戶 + u"\"小林\",\"\"\r\n"_qs + 客戶, false,
       u"月結客戶資料檔案第 2 行損壞，只列出前 1 項客戶資料：\\月結資料\\月結客戶.bat"_qs},
      {"members, a quote inside a field", ds::會員客戶檔,
       會員 + u"\"B7\",\"2023年3月4日\",\"0\",\"李\"大華\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"_qs + 會員, true,
       u"會員資料檔案第 2 行損壞，已讀取全部 3 筆資料：\\會員資料\\會員客戶.bat"_qs},
      {"members, reading stopped", ds::會員客戶檔, 會員 + u"\"B7\",\"x\"\r\n"_qs + 會員, true,
       u"會員資料檔案第 2 行損壞，只列出前 1 位會員：\\會員資料\\會員客戶.bat"_qs},
  };
  標準資料();
  for (const 例& c : 例們) {
    SCOPED_TRACE(c.名稱);
    寫入(c.檔, c.內容);
    開啟();
    掃描("4710001");
    結帳();
    env.boxes.clear();
    shoptest::click(c.會員清單 ? w->結算選擇(1) : w->收費選擇(1));
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text, c.訊息);
    EXPECT_EQ(env.boxes[0].title, u"錯誤提示"_qs);
    EXPECT_EQ(env.boxes[0].icon(), platform::vbExclamation);
    platform::unloadAll();
    shoptest::settle();
    platform::deleteFile(c.檔);
  }
}

// The member lookup and the monthly customers when their file is there but
// cannot be read: told with the file's name and reason, not taken for a
// missing file, and nothing is listed from it.
TEST_F(結帳視窗測試, 會員檔與月結客戶檔無法讀取時告知檔名) {
  標準資料();
  寫入(ds::月結客戶檔, QStringLiteral("\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n").repeated(200));
  寫入(ds::會員客戶檔,
       QStringLiteral("\"A1\",\"2023年1月2日\",\"1000\",\"王小明\",\"0911\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n").repeated(100));
  shoptest::讀取故障 故障;
  for (const shoptest::讀取故障例& 例 : shoptest::k讀取故障例) {
    for (const bool 會員清單 : {true, false}) {
      SCOPED_TRACE(std::string(例.名) + (會員清單 ? ", members" : ", monthly customers"));
      const QString 檔 = 會員清單 ? ds::會員客戶檔 : ds::月結客戶檔;
      ASSERT_GT(platform::fileSize(檔), 4096);
      開啟();
      掃描("4710001");
      結帳();
      env.boxes.clear();
      故障.設定({檔}, 例.故障);
      shoptest::click(會員清單 ? w->結算選擇(1) : w->收費選擇(1));
      ASSERT_EQ(env.boxes.size(), 1u);
      EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {檔})) << env.boxes[0].text.toStdString();
      if (會員清單) {
        EXPECT_EQ(w->會卡清單.listCount(), 0);
        EXPECT_EQ(w->姓名清單.listCount(), 0);
      } else {
        EXPECT_EQ(w->月結客戶.ListCount, 0);
        EXPECT_NE(w->操縱說明1.caption(), QStringLiteral("查無月結客戶資料 請至 [月結功能] 中，建立客戶資料"));
      }
      故障.解除();
      platform::unloadAll();
      shoptest::settle();
    }
  }
}

// On a monthly account the keys go to the customer list, which covers the
// cash box; back in cash they go to the cash box, which holds nothing of
// what was typed meanwhile.
TEST_F(結帳視窗測試, 月結時按鍵到客戶清單_回到現金時實收金額不留前面打的數字) {
  標準資料();
  寫入(ds::月結客戶檔, "\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n");
  開啟();
  掃描("4710001");
  結帳();
  shoptest::click(w->收費選擇(1));
  EXPECT_TRUE(w->月結客戶.hasFocus());
  鍵入("50\r");
  EXPECT_FALSE(platform::fileExists(月檔));
  EXPECT_EQ(w->實收金額.text(), "");
  shoptest::click(w->收費選擇(0));
  EXPECT_TRUE(w->實收金額.hasFocus());
  鍵入("80");
  EXPECT_EQ(w->實收金額.text(), "80");
  EXPECT_EQ(w->找零金額.text(), "30");
  // A click on the box's surface gives the keys to what the payment takes.
  shoptest::click(w->收費選擇(1));
  w->實收金額.SetFocus();
  shoptest::click(w->結算框, 600, 5000);
  EXPECT_TRUE(w->月結客戶.hasFocus());
  shoptest::click(w->收費選擇(0));
  鍵入("80\r");
  ASSERT_TRUE(platform::fileExists(月檔));
  EXPECT_EQ(欄(11), QStringList{""});
  EXPECT_EQ(欄(12), QStringList{""});
}

TEST_F(結帳視窗測試, 會員折扣只打一次_存入的金額加起來等於收取的總額) {
  標準資料();
  QString 優惠;
  for (int i = 0; i < 17; ++i) {
    const char* 列[] = {"10,\"打折優惠\",\"9\"", "20,\"打折優惠\",\"8.5\""};
    優惠 += (i < 2 ? QString::fromUtf8(列[i]) : QStringLiteral("0,\"優惠方式\",\"\"")) +
            QStringLiteral(",0,\"\",\"\",\"\",100,32\r\n");
  }
  寫入(ds::積分優惠檔, 優惠);
  寫入(ds::會員客戶檔,
       "\"A1\",\"2023年1月2日\",\"1000\",\"王小明\",\"0911\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"
       "\"B7\",\"2023年3月4日\",\"2500\",\"李大華\",\"0922\",\"\",\"\",\"4\",\"\",\"\",\"\"\r\n");
  開啟();
  EXPECT_EQ(w->兌點金額.text(), "100");
  掃描("4710001");
  掃描("4710002");
  結帳();
  shoptest::click(w->結算選擇(1));
  EXPECT_EQ(w->累積金額.text(), "81");  // member prices 45 + 36
  EXPECT_TRUE(w->會員模式);
  EXPECT_EQ(w->結算框.Height, 6465);
  EXPECT_TRUE(w->查詢窗.visible());
  EXPECT_EQ(w->會卡清單.ListCount, 2);
  存圖("CHECKOUT_LOOKUP_PNG");

  auto 選B7 = [&] {
    shoptest::typeText(w->會員卡號, "B");
    ASSERT_EQ(w->會卡清單.ListCount, 1);
    EXPECT_EQ(w->姓名清單.List(0), "李大華");
    w->會卡清單.ListIndex = 0;
  };
  選B7();
  EXPECT_EQ(w->會員姓名.text(), "李大華");
  EXPECT_EQ(w->消費金額.text(), "2500");
  EXPECT_EQ(w->累積點數.caption(), "累積點數 : 25");
  EXPECT_EQ(w->已兌換點.caption(), "已兌換點 : 4");
  EXPECT_EQ(w->享有折扣.caption(), "享有折扣 : 8.5折");
  EXPECT_EQ(w->打折前金額.caption(), "打折前金額 : 81");
  EXPECT_FALSE(w->查詢窗.visible());
  存圖("CHECKOUT_MEMBER_PNG");
  auto 金額應為 = [&](const char* 總額, const char* a, const char* b) {
    EXPECT_EQ(w->累積金額.text(), 總額);
    EXPECT_EQ(w->成交價(0).text(), a);
    EXPECT_EQ(w->成交價(1).text(), b);
  };
  金額應為("68.85", "38.25", "30.6");
  // Reopening the box and picking again keep one discount.
  付款("\x1b");
  結帳();
  金額應為("68.85", "38.25", "30.6");
  shoptest::typeText(w->會員卡號, "\b");  // the box emptied: everyone listed, discount undone
  EXPECT_EQ(w->會卡清單.ListCount, 2);
  金額應為("81", "45", "36");
  選B7();
  金額應為("68.85", "38.25", "30.6");

  付款("100\r");
  檔案應為(月檔,
           "\"4710001\",\"飲料\",\"紅茶\",\"600ml\",12,38.25,1,\"p.bmp\",\"\",\"2024年5月15日\",\"\",\"\","
           "\"2023年3月4日李大華\",\"E1\",43\r\n"
           "\"4710002\",\"飲料\",\"綠茶\",\"600ml\",10,30.6,1,\"p.bmp\",\"\",\"2024年5月15日\",\"\",\"\","
           "\"2023年3月4日李大華\",\"E1\",43\r\n");
  // Only the member's spending grows, by what was charged.
  檔案應為(ds::會員客戶檔,
           "\"A1\",\"2023年1月2日\",\"1000\",\"王小明\",\"0911\",\"\",\"\",0,\"\",\"\",\"\"\r\n"
           "\"B7\",\"2023年3月4日\",\"2568.85\",\"李大華\",\"0922\",\"\",\"\",4,\"\",\"\",\"\"\r\n");
  // The next sale starts at list prices without the member row.
  EXPECT_FALSE(w->會員模式);
  EXPECT_TRUE(w->計算方式(0).value());
}

TEST_F(結帳視窗測試, 移除一列後再結帳_議價的列也只打一次折) {
  標準資料();
  QString 優惠 = QStringLiteral("10,\"打折優惠\",\"9\",0,\"\",\"\",\"\",100,32\r\n");
  for (int i = 1; i < 17; ++i) 優惠 += QStringLiteral("0,\"優惠方式\",\"\",0,\"\",\"\",\"\",100,32\r\n");
  寫入(ds::積分優惠檔, 優惠);
  寫入(ds::會員客戶檔, "\"A1\",\"2023年1月2日\",\"1000\",\"王小明\",\"0911\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n");
  開啟();
  掃描("4710001");
  掃描("4710002");
  // The second row's amount agreed at 30 before the checkout.
  shoptest::click(w->成交價(1));
  w->成交價(1).SelStart = 0;
  w->成交價(1).SelLength = w->成交價(1).text().size();
  shoptest::typeText(w->成交價(1), "30\r");
  ASSERT_EQ(w->成交價(1).tag(), "1");
  結帳();
  shoptest::click(w->結算選擇(1));
  EXPECT_EQ(w->累積金額.text(), "75");
  shoptest::typeText(w->會員卡號, "A");
  w->會卡清單.ListIndex = 0;
  EXPECT_EQ(w->享有折扣.caption(), "享有折扣 : 9折");
  EXPECT_EQ(w->累積金額.text(), "67.5");
  // The first row removed: the agreed row moves up and keeps one discount.
  付款("\x1b");
  w->移除商品_Click(0);
  ASSERT_EQ(w->帳目筆數, 1);
  結帳();
  EXPECT_EQ(w->成交價(0).text(), "27");
  EXPECT_EQ(w->累積金額.text(), "27");
  付款("27\r");
  EXPECT_EQ(欄(6), QStringList{"27"});
  EXPECT_EQ(ds::讀取會員客戶檔().記錄[0].消費金額, "1027");
}

TEST_F(結帳視窗測試, 付款方式切換_提示_拖動與右鍵重算找零) {
  標準資料();
  寫入(ds::月結客戶檔, "\"大同行\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n");
  開啟();
  掃描("4710001");
  結帳();
  shoptest::mouseMove(w->收費選擇(1));
  EXPECT_EQ(w->操縱說明1.caption(), "點擊滑鼠，選擇 月節記帳");
  shoptest::mouseMove(w->結算選擇(1));
  EXPECT_EQ(w->操縱說明1.caption(), "點擊滑鼠，選擇 會員價 金額交易");
  // The RMB strip chosen, then the account and back to cash: the strip of
  // the chosen currency comes back, the customers go.
  shoptest::click(w->金額切換(1));
  shoptest::click(w->收費選擇(1));
  EXPECT_FALSE(w->金額選窗.visible());
  EXPECT_FALSE(w->人民幣.visible());
  EXPECT_TRUE(w->客戶結帳(0).visible());
  shoptest::mouseMove(w->收費選擇(0));
  EXPECT_EQ(w->操縱說明1.caption(), "點擊滑鼠，選擇 現金交易");
  shoptest::mouseMove(w->結算框, 600, 5000);
  EXPECT_EQ(w->操縱說明1.caption(),
            "清單中選擇，月結客戶 後，按下鍵盤 [Enter]，或，[點擊清單二下]，完成交易記錄");
  shoptest::click(w->收費選擇(0));
  EXPECT_TRUE(w->收費方式(0).value());
  EXPECT_TRUE(w->金額選窗.visible());
  EXPECT_TRUE(w->人民幣.visible());
  EXPECT_FALSE(w->台幣.visible());
  EXPECT_TRUE(w->找零金額.visible());
  EXPECT_FALSE(w->月結客戶.visible());
  EXPECT_EQ(w->月結客戶.ListCount, 0);
  EXPECT_FALSE(w->客戶結帳(0).visible());
  EXPECT_FALSE(w->客戶結帳(1).visible());
  EXPECT_EQ(w->操縱說明1.caption(), "請輸入或選擇，實收金額，按下鍵盤 [Enter] 完成交易記錄");
  shoptest::mouseMove(w->結算框, 600, 5000);
  EXPECT_EQ(w->操縱說明1.caption(), "請輸入，實收金額，按下鍵盤 [Enter] 或 [空白鍵] 完成交易");

  // Dragged by the left button by the pointer's offset.
  const int 左 = w->結算框.Left, 上 = w->結算框.Top;
  shoptest::mouseDown(w->結算框, platform::vbLeftButton, 600, 5000);
  shoptest::mouseMove(w->結算框, 900, 5150);
  // The box moved with the pointer: the pointer is at the press point again.
  shoptest::mouseUp(w->結算框, platform::vbLeftButton, 600, 5000);
  EXPECT_EQ(w->結算框.Left, 左 + 300);
  EXPECT_EQ(w->結算框.Top, 上 + 150);
  // A right-button press recomputes the change.
  w->實收金額.Text = QStringLiteral("60");
  w->找零金額.Text = QString();
  shoptest::mouseDown(w->結算框, platform::vbRightButton, 600, 5000);
  EXPECT_EQ(w->找零金額.text(), "10");
  shoptest::mouseUp(w->結算框, platform::vbRightButton, 600, 5000);
  // Esc in the barcode mode: the box closes, the barcode field has the keys.
  付款("\x1b");
  EXPECT_FALSE(w->結算框.visible());
  EXPECT_TRUE(w->條碼編號.hasFocus());
}

TEST_F(結帳視窗測試, 會員查詢清單依開頭縮小_清空才全部列出) {
  標準資料();
  QString 會員;
  for (const auto& [卡號, 姓名, 電話] : {std::array<const char*, 3>{"A10", "王一", "0911"}, {"A12", "王二", "0922"},
                                         {"B7", "李三", "0933"}, {"A2", "陳四", "0944"}})
    會員 += shoptest::會員行({卡號, "2023年1月2日", "0", 姓名, 電話, "", "", "0"});
  寫入(ds::會員客戶檔, 會員);
  開啟();
  掃描("4710001");
  掃描("4710002");
  結帳();
  shoptest::click(w->結算選擇(1));
  auto 清單 = [&](platform::ListBox& l) {
    QStringList out;
    for (int i = 0; i < l.ListCount; ++i) out << l.List(i);
    return out;
  };
  ASSERT_EQ(w->會卡清單.ListCount, 4);
  shoptest::typeText(w->會員卡號, "A1");
  EXPECT_EQ(清單(w->會卡清單), (QStringList{"A10", "A12"}));
  EXPECT_EQ(清單(w->姓名清單), (QStringList{"王一", "王二"}));  // the lists stay parallel
  EXPECT_EQ(清單(w->電話清單), (QStringList{"0911", "0922"}));
  EXPECT_EQ(w->電話清單.ItemData(1), 0);
  EXPECT_EQ(w->會卡清單.ItemData(1), 1);  // the record number
  shoptest::typeText(w->會員卡號, "\b");  // deleting brings nobody back
  EXPECT_EQ(清單(w->會卡清單), (QStringList{"A10", "A12"}));
  // The phone box: its own filter, then Enter goes on to the cash received.
  shoptest::typeText(w->會員電話, "09x2");
  EXPECT_EQ(w->會員電話.text(), "092");
  EXPECT_EQ(清單(w->電話清單), QStringList{"0922"});
  shoptest::typeText(w->會員電話, "\r");
  EXPECT_TRUE(w->實收金額.hasFocus());
  // Emptying a box lists everyone again and empties the other boxes.
  shoptest::typeText(w->會員卡號, "\b");
  EXPECT_EQ(w->會卡清單.ListCount, 4);
  EXPECT_EQ(w->會員電話.text(), "");
  EXPECT_TRUE(w->查詢窗.visible());

  // List price again: the member row stays open and a name is still asked
  // for; Esc leaves the lookup panel where it is.
  shoptest::click(w->結算選擇(0));
  EXPECT_TRUE(w->會員模式);
  EXPECT_EQ(w->結算框.Height, 6465);
  EXPECT_EQ(w->累積金額.text(), "90");
  付款("90\r");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "會員姓名一定要輸入");
  付款("\x1b");
  EXPECT_FALSE(w->結算框.visible());
  EXPECT_TRUE(w->查詢窗.visible());

  // The row's close picture: hover, pressed, then the row closes; the
  // price mode stays.
  結帳();
  EXPECT_EQ(w->結算框.Height, 6465);
  shoptest::mouseMove(w->關閉會員1);
  EXPECT_TRUE(w->關閉會員2.visible());
  shoptest::mouseDown(w->關閉會員2);
  EXPECT_TRUE(w->關閉會員3.visible());
  shoptest::mouseUp(w->關閉會員3);
  shoptest::mouseMove(w->關閉會員3, 100, 100);
  EXPECT_FALSE(w->會員模式);
  EXPECT_EQ(w->結算框.Height, 5505);
  EXPECT_FALSE(w->查詢窗.visible());
  EXPECT_TRUE(w->關閉會員1.visible());
  EXPECT_FALSE(w->關閉會員3.visible());
  EXPECT_TRUE(w->計算方式(0).value());
  付款("90\r");
  EXPECT_EQ(欄(13), (QStringList{"", ""}));
  EXPECT_EQ(ds::讀取會員客戶檔().記錄.size(), 4u);
}

// A member picked, then the name typed on past it: the member is let go,
// the card and phone the pick filled are emptied (a phone the user typed
// over stays), and the sale stores a new member as typed, the picked
// member's spending untouched.
TEST_F(結帳視窗測試, 選了會員後姓名打成別人_存成新會員) {
  for (const bool 改電話 : {false, true}) {
    SCOPED_TRACE(改電話 ? "a phone typed over the pick" : "nothing else typed");
    會員價結帳();
    shoptest::typeText(w->會員姓名, "王");
    ASSERT_EQ(w->姓名清單.ListCount, 1);
    w->姓名清單.ListIndex = 0;
    ASSERT_EQ(w->會員卡號.text(), "A10");
    ASSERT_EQ(w->會員電話.text(), "0911");
    ASSERT_GE(w->選定會員, 0);
    if (改電話) w->會員電話.Text = "0955";
    // Back in the name box (which selects its text), typing on at its end.
    w->會員姓名.SetFocus();
    shoptest::settle();
    w->會員姓名.SelStart = w->會員姓名.text().size();
    shoptest::typeText(w->會員姓名, "二");
    EXPECT_EQ(w->會員姓名.text(), "王一二");
    EXPECT_EQ(w->選定會員, -1);
    EXPECT_EQ(w->會員卡號.text(), "");
    EXPECT_EQ(w->會員電話.text(), 改電話 ? "0955" : "");
    付款("100\r");
    const ds::會員檔 檔 = ds::讀取會員客戶檔();
    ASSERT_EQ(檔.記錄.size(), 4u);
    EXPECT_EQ(檔.記錄[0].會員姓名, "王一");
    EXPECT_EQ(檔.記錄[0].消費金額, "0");
    EXPECT_EQ(檔.記錄[3].會員姓名, "王一二");
    EXPECT_EQ(檔.記錄[3].電話, 改電話 ? "0955" : "");
    platform::unloadAll();
    shoptest::settle();
  }
}

// A Chinese name typed through the keyboard, or committed by an input
// method, narrows the lists as a typed letter does.
TEST_F(結帳視窗測試, 中文姓名_按鍵或輸入法_清單都會縮小) {
  會員價結帳();
  ASSERT_EQ(w->姓名清單.ListCount, 3);
  shoptest::typeText(w->會員姓名, "李");
  ASSERT_EQ(w->姓名清單.ListCount, 2);
  EXPECT_EQ(w->姓名清單.List(0), "李三");
  EXPECT_EQ(w->會卡清單.List(1), "A2");

  // Emptying the box lists everyone; then the input method.
  shoptest::typeText(w->會員姓名, "\b");
  ASSERT_EQ(w->姓名清單.ListCount, 3);
  w->會員姓名.SetFocus();
  QInputMethodEvent 選字;
  選字.setCommitString("李四");
  QCoreApplication::sendEvent(w->會員姓名.widget(), &選字);
  shoptest::settle();
  EXPECT_EQ(w->會員姓名.text(), "李四");
  ASSERT_EQ(w->姓名清單.ListCount, 1);
  EXPECT_EQ(w->電話清單.List(0), "0944");
}

// A Chinese name composed through chewing in the empty name box: the keys
// of the composition (only their releases reach the box) run no lookup, so
// the other boxes and the lists the card number narrowed stay, and the
// composition is not reset; the commit narrows the lists as typed text.
TEST_F(結帳視窗測試, 注音組字時不重讀會員_選字後清單縮小) {
  會員價結帳();
  shoptest::typeText(w->會員卡號, "A");
  ASSERT_EQ(w->姓名清單.ListCount, 2);
  w->會員姓名.SetFocus();
  shoptest::settle();
  // ㄌ ㄧ ˇ: each press is the input method's; its release comes to the box.
  const std::pair<const char*, Qt::Key> 鍵[] = {{"ㄌ", Qt::Key_X}, {"ㄌㄧ", Qt::Key_U}, {"李", Qt::Key_3}};
  for (const auto& [組, k] : 鍵) {
    QInputMethodEvent 組字(QString::fromUtf8(組), {});
    QCoreApplication::sendEvent(w->會員姓名.widget(), &組字);
    QKeyEvent 放開(QEvent::KeyRelease, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w->會員姓名.widget(), &放開);
    shoptest::settle();
    EXPECT_TRUE(w->會員姓名.composing()) << 組;
    EXPECT_EQ(w->會員卡號.text(), "A") << 組;
    EXPECT_EQ(w->姓名清單.ListCount, 2) << 組;
  }
  // Enter commits 李: the lists narrow to 李四; the Enter's release is the
  // input method's and moves nothing.
  QInputMethodEvent 選字;
  選字.setCommitString("李");
  QCoreApplication::sendEvent(w->會員姓名.widget(), &選字);
  QKeyEvent 放開(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(w->會員姓名.widget(), &放開);
  shoptest::settle();
  EXPECT_EQ(w->會員姓名.text(), "李");
  EXPECT_EQ(w->會員卡號.text(), "A");
  ASSERT_EQ(w->姓名清單.ListCount, 1);
  EXPECT_EQ(w->會卡清單.List(0), "A2");
  EXPECT_EQ(QApplication::focusWidget(), w->會員姓名.widget());
}

// The hint line says what is true now: Esc leaves the checkout's texts
// behind, an emptied table the sale's, a mode switch shows its own.
TEST_F(結帳視窗測試, 提示說明現在的狀態) {
  標準資料();
  開啟();
  掃描("4710001");
  結帳();
  付款("10\r");
  EXPECT_EQ(w->操縱說明1.caption(), "實收金額 不足無法結算");
  付款("\x1b");
  EXPECT_FALSE(w->結算框.visible());
  EXPECT_EQ(w->操縱說明1.caption(), "出售商品 :   紅茶 600ml     進行結帳請按下鍵盤 [Enter]");
  EXPECT_EQ(w->操縱說明2.caption(), w->操縱說明1.caption());

  // The clear button with the checkout open, then with it closed.
  結帳();
  w->清除表格_Click();
  EXPECT_EQ(w->操縱說明1.caption(), "請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");
  EXPECT_TRUE(w->條碼編號.hasFocus());
  掃描("4710002");
  w->清除表格_Click();
  EXPECT_EQ(w->操縱說明1.caption(), "請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");
  // Removing the last row by its mark.
  掃描("4710002");
  w->移除商品_Click(0);
  EXPECT_EQ(w->操縱說明1.caption(), "請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");

  shoptest::click(w->商品輸入方式(2));
  EXPECT_EQ(w->操縱說明1.caption(), "請選擇 圖形中要出售的 商品");
  shoptest::click(w->商品輸入方式(1));
  EXPECT_EQ(w->操縱說明1.caption(), "請選擇清單中要出售的 商品分類");
}

TEST_F(結帳視窗測試, 櫃檯新會員_姓名一定要輸入) {
  標準資料();
  開啟();
  掃描("4710002");
  結帳();
  shoptest::click(w->結算選擇(1));
  shoptest::typeText(w->會員卡號, "k12");  // small letters are refused
  EXPECT_EQ(w->會員卡號.text(), "12");
  付款("50\r");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "會員姓名一定要輸入");
  EXPECT_TRUE(w->結算框.visible());
  EXPECT_FALSE(platform::fileExists(月檔));
  shoptest::typeText(w->會員姓名, "林一\"號");
  shoptest::typeText(w->會員電話, "02-55x");
  付款("50\r");
  檔案應為(ds::會員客戶檔, "\"12\",\"2024年5月15日\",36,\"林一號\",\"02-55\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
  EXPECT_EQ(欄(13), QStringList{"2024年5月15日林一號"});
}

// A delivery-note arrangement (number 7) on paper 2800 twips long: four
// rows a page.
void 出貨格式() {
  ds::列印記錄表[0] =
      shoptest::列印欄{.字體樣式 = "100", .標籤文字 = "客戶標籤", .標籤上 = "200", .標籤左 = "300"}.欄位();
  ds::列印記錄筆數 = 1;
  ds::列印記憶[0] = QStringLiteral("7");
  ds::設定值[16] = QStringLiteral("001010001100");
}

TEST_F(結帳視窗測試, 出貨單_列印_重印一頁_關閉後重設) {
  標準資料();
  // A lot low on stock: its hint takes turns on the hint line.
  寫入(ds::庫存商品檔, 內容(ds::庫存商品檔) + shoptest::庫存行({"S2", "茶葉", "烏龍茶葉", "包", "2024年1月2日", "8", "0",
                                                                  "1", "", "", "0", "甲商行"}));
  開啟();
  出貨格式();
  ds::售完列印旗標 = true;
  for (int i = 0; i < 9; ++i) 掃描("4710002");
  結帳();
  env.answers({platform::vbYes});
  付款("1000\r");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "完成交易資料記錄，是否列印出貨單?");
  EXPECT_EQ(env.boxes[0].title, "列印提示");
  EXPECT_EQ(ds::暫存字串, "6");
  ASSERT_EQ(env.printer->documents.size(), 1u);
  EXPECT_EQ(env.printer->documents[0].pages.size(), 2u);
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出貨單預覽);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(w->重新列印(p).visible(), p <= 2) << p;
  EXPECT_EQ(w->重新列印(2).tag(), "5");
  EXPECT_EQ(w->帳目筆數, 9);  // the sale stays until the box is closed
  存圖("CHECKOUT_REPRINT_PNG");
  // The reload after the sale and the low-stock hints taking turns on the
  // hint line leave the reprint hint while the box is open.
  const QString 重印說明 = w->操縱說明1.caption();
  EXPECT_TRUE(重印說明.contains(QStringLiteral("重印"))) << 重印說明.toStdString();
  env.advance(6000);
  EXPECT_EQ(w->不足提示筆數, 1);
  EXPECT_EQ(w->操縱說明1.caption(), 重印說明);

  // The stored sale cannot be completed or changed again.
  w->結算方式();
  EXPECT_FALSE(w->結算框.visible());
  w->儲存交易資料();
  EXPECT_EQ(月檔行().size(), 9);
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(w->商品輸入方式(i).enabled()) << i;
  EXPECT_FALSE(w->分類清單.enabled());
  EXPECT_FALSE(w->限制範圍.enabled());
  // The barcode field keeps the keyboard, for the next scan.
  EXPECT_TRUE(w->條碼編號.hasFocus());

  shoptest::click(w->重新列印(2));
  ASSERT_EQ(env.printer->documents.size(), 2u);
  ASSERT_EQ(env.printer->documents[1].pages.size(), 1u);
  EXPECT_TRUE(env.printer->documents[1].ended);

  shoptest::mouseDown(w->關閉視窗(3));
  shoptest::mouseUp(w->關閉視窗(3));
  EXPECT_FALSE(w->重新列印窗.visible());
  EXPECT_FALSE(w->重新列印(2).visible());
  EXPECT_EQ(w->帳目筆數, 0);
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(w->商品輸入方式(i).enabled()) << i;
  EXPECT_TRUE(w->分類清單.enabled());
  EXPECT_TRUE(w->限制範圍.enabled());
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出售待命);
  env.advance(3000);
  EXPECT_TRUE(w->操縱說明1.caption().contains(QStringLiteral("烏龍茶葉"))) << w->操縱說明1.caption().toStdString();
}

TEST_F(結帳視窗測試, 印表機失敗時告知_可以再印一次_不顯示重印框) {
  標準資料();
  開啟();
  出貨格式();
  ds::售完列印旗標 = true;
  掃描("4710002");
  結帳();
  env.printer->noPrinter = true;
  // Yes to the note; then, the printer seen to, yes to trying again.
  env.onBox = [&](const shoptest::ShownBox& b) {
    if (b.text.startsWith("出貨單列印失敗")) env.printer->noPrinter = false;
    return platform::vbYes;
  };
  付款("40\r");
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(env.boxes[1].icon(), platform::vbCritical);
  EXPECT_EQ(env.boxes[1].buttons(), platform::vbYesNo);
  EXPECT_TRUE(env.boxes[1].text.startsWith("出貨單列印失敗"));
  EXPECT_EQ(月檔行().size(), 1);  // the sale is stored all the same
  ASSERT_EQ(env.printer->documents.size(), 1u);
  EXPECT_TRUE(env.printer->documents[0].ended);
  EXPECT_EQ(w->目前狀態(), 主視窗::狀態::出貨單預覽);
}

TEST_F(結帳視窗測試, 沒有出貨單格式時告知並重設) {
  標準資料();
  開啟();
  ds::售完列印旗標 = true;
  掃描("4710002");
  結帳();
  env.answers({platform::vbYes});
  付款("40\r");
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "列印提示");
  EXPECT_TRUE(env.boxes[1].text.startsWith("找不到出貨單的列印格式"));
  EXPECT_TRUE(env.printer->documents.empty());
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_FALSE(w->重新列印窗.visible());
}

TEST_F(結帳視窗測試, 寫入失敗時不顯示完成_可以再結帳) {
  標準資料();
  開啟();
  掃描("4710001");
  結帳();
  const QByteArray 商品前 = platform::readAll(ds::出售設定檔);
  設為唯讀(ds::出售設定檔);
  付款("50\r");
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].title, "錯誤提示");
  EXPECT_FALSE(platform::fileExists(月檔));
  EXPECT_FALSE(platform::fileExists(ds::設定資料檔));
  EXPECT_EQ(platform::readAll(ds::出售設定檔), 商品前);
  EXPECT_TRUE(w->結算框.visible());
  EXPECT_EQ(w->帳目筆數, 1);
  QFile::setPermissions(platform::path(ds::出售設定檔), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  付款("\r");
  EXPECT_EQ(月檔行().size(), 1);
  // The sale stored at last has the number it would have had at once.
  EXPECT_EQ(欄(14), QStringList{"E1"});
  EXPECT_EQ(env.boxes.back().text, "完成交易資料記錄");
}

}  // namespace

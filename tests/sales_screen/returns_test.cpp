// The returns box of the sales screen: which past lines it lists, the pick,
// the refund and the difference shown, and what a return or an exchange
// stores (month file, goods file and stock file, byte for byte).
#include "platform/core/cp950.h"
#include "sale_fixture.h"
#include "support/read_faults.h"
#include "support/records.h"

namespace returns_test {
namespace {

using namespace platform;
namespace ds = data_store;

// A goods record of 30 fields, linked to its own stock product.
QString 商品行(const QString& 條碼, const QString& 品名, const QString& 成本, const QString& 定價,
              const QString& 會員價, const QString& 優惠價, const QString& 賣出) {
  return shoptest::商品行({條碼, "飲料", 品名, "瓶", 成本, 定價, 會員價, 優惠價, "0", "0", "0", 賣出, "", "", "",
                          {"飲料" + 品名 + "瓶"}});
}
QString 茶(const QString& 賣出 = "10") { return 商品行("T1", "茶", "60", "100", "90", "0", 賣出); }
QString 水(const QString& 賣出 = "5") { return 商品行("W1", "水", "8", "20", "0", "15", 賣出); }

QString 庫存行(const QString& 批號, const QString& 品名, const QString& 數量) {
  return shoptest::庫存行({批號, "飲料", 品名, "瓶", "2024年1月2日", "8", 數量, "1", "", "", "0", "甲商行"});
}

// A sales line as the checkout writes it, and as a rewrite leaves it.
QString 出售行(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量,
              const QString& 日期, const QString& 類別 = "飲料", const QString& 成本 = "60") {
  return shoptest::出售行({條碼, 類別, 品名, "瓶", 成本, 金額, 數量, "", "", 日期, "", "", "", "E7"});
}
QString 改寫行(const QString& 條碼, const QString& 品名, const QString& 金額, const QString& 數量,
              const QString& 日期, const QString& 成本 = "60") {
  return shoptest::出售行({條碼, "飲料", 品名, "瓶", 成本, 金額, 數量, "", "", 日期, "", "", "", "E7", "50"});
}

class 退換貨測試 : public sales_test::出售測試 {
 protected:
  const QString 五月 = ds::出售記錄檔名(2024, 5);

  static void 寫(const QString& 檔名, const QString& 內容) {
    QFile f(platform::path(檔名));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(cp950::encode(內容));
  }
  static QByteArray 位元組(const QString& 檔名) { return readAll(檔名); }
  static void 檔案應為(const QString& 檔名, const QString& 期望) {
    EXPECT_EQ(readAll(檔名), cp950::encode(期望)) << "file " << 檔名.toStdString() << " holds:\n"
                                                   << cp950::decode(readAll(檔名)).toStdString();
  }

  // 茶 and 水 with one lot each, the month file given, the window started.
  主視窗& 開始(const QString& 月檔內容, const QString& 月檔 = QString()) {
    寫(ds::出售設定檔, 茶() + 水());
    寫(ds::庫存商品檔, 庫存行("A", "茶", "20") + 庫存行("B", "水", "4"));
    寫(月檔.isEmpty() ? 五月 : 月檔, 月檔內容);
    return 開啟();
  }
  // Rings the goods up and opens the box for a return (0) or an exchange (1).
  void 打開(const QStringList& 條碼們) {
    for (const QString& c : 條碼們) 掃描(c);
    const int i = 條碼們.size() - 1;
    ASSERT_TRUE(w->退換貨鈕(i).Visible);
    shoptest::click(w->退換貨鈕(i));
  }
  QStringList 清單() const {
    QStringList l;
    for (int i = 0; i < w->歷史清單.ListCount; ++i) l << w->歷史清單.List(i);
    return l;
  }
  // The dates of the listed lines, from the top.
  QStringList 日期() const {
    QStringList l;
    for (int i = 1; i < w->歷史清單.ListCount; ++i) l << w->歷史清單.List(i).section(u' ', 0, 0);
    return l;
  }
  void 點選(int 位置) {
    w->歷史清單.ListIndex = 位置;
    w->歷史清單_MouseUp();
  }
  static void 改為(TextBox& t, const QString& 文字) {
    t.Text = QString();
    shoptest::typeText(t, 文字);
  }
  QStringList 訊息() const {
    QStringList l;
    for (const shoptest::ShownBox& b : env.boxes) l << b.text;
    return l;
  }
};

TEST_F(退換貨測試, ListsThePeriodsLinesNewestFirstInAlignedColumns) {
  開始(出售行("T1", "茶", "100", "1", "2024年5月1日") + 出售行("W1", "水", "20", "1", "2024年5月13日") +
       出售行("T1", "茶", "200", "2", "2024年5月13日"));
  打開({"T1"});
  ASSERT_TRUE(w->退換貨窗.Visible);
  // Seven days: only the line of two days ago, under the header; columns
  // padded to their widest code-page-950 width + 2.
  EXPECT_EQ(清單(), (QStringList{"出售日期       條碼號  分類  品名  規格  數量  成交價  ",
                                 "2024年5月13日  T1      飲料  茶    瓶    2     200     "}));
  EXPECT_TRUE(w->確定退貨.Visible);
  EXPECT_FALSE(w->確定退貨.Enabled);
  EXPECT_FALSE(w->確定換貨.Visible);
  // This month: both, the newest right under the header.
  shoptest::click(w->近期選項(1));
  EXPECT_EQ(日期(), (QStringList{"2024年5月13日", "2024年5月1日"}));
  // Last year: nothing.
  shoptest::click(w->近期選項(4));
  EXPECT_EQ(清單(), QStringList{"查無近期 相同消費資料"});
  EXPECT_TRUE(w->退換貨窗.Visible);
}

TEST_F(退換貨測試, SevenDaysEarlyInAMonthReadsLastMonthFirst) {
  env.setToday(2024, 6, 3);
  const QString 六月 = ds::出售記錄檔名(2024, 6);
  寫(五月, 出售行("T1", "茶", "100", "1", "2024年5月20日") + 出售行("T1", "茶", "100", "1", "2024年5月28日"));
  // A sale rung up before midnight on May's last day and paid after it lies
  // in June's file with May's date.
  開始(出售行("T1", "茶", "300", "3", "2024年5月31日") + 出售行("T1", "茶", "100", "1", "2024年6月2日"), 六月);
  打開({"T1"});
  EXPECT_EQ(日期(), (QStringList{"2024年6月2日", "2024年5月31日", "2024年5月28日"}));

  // The line of May 31 comes back from June's file, where it was read;
  // May's line with the same record number stays.
  const QByteArray 五月前 = 位元組(五月);
  點選(2);
  env.answers({vbYes});
  shoptest::click(w->確定退貨);
  檔案應為(六月, 改寫行("T1", "茶", "100", "1", "2024年6月2日"));
  EXPECT_EQ(位元組(五月), 五月前);
}

TEST_F(退換貨測試, InputModeDecidesWhichLinesMatch) {
  // Same code other name; other code same name; same code and name in
  // another category.
  const QString 行們 = 出售行("T1", "茶", "100", "1", "2024年5月14日") + 出售行("T1", "紅茶", "100", "1", "2024年5月14日") +
                       出售行("T9", "茶", "100", "1", "2024年5月14日") +
                       出售行("T1", "茶", "100", "1", "2024年5月14日", "食品");
  開始(行們);
  掃描("T1");
  struct 例 {
    int 方式;
    int 筆數;
  };
  for (const 例& e : {例{0, 2}, 例{1, 2}, 例{2, 1}}) {
    SCOPED_TRACE(e.方式);
    w->商品輸入方式(e.方式).Value = true;
    w->退換貨鈕_Click(0);
    EXPECT_EQ(w->近期交易筆數, e.筆數);
  }
  w->商品輸入方式(0).Value = true;
  w->退換貨鈕_Click(0);
  EXPECT_EQ(w->近期交易表[1].商品名稱, "紅茶");
  w->商品輸入方式(1).Value = true;
  w->退換貨鈕_Click(0);
  EXPECT_EQ(w->近期交易表[1].條碼編號, "T9");
}

TEST_F(退換貨測試, PriceOptionsRefundAndDifference) {
  開始(出售行("T1", "茶", "300", "3", "2024年5月14日"));
  打開({"T1"});
  // 茶: list 100, member 90, no promotion price.
  EXPECT_TRUE(w->退選價格(0).Value);
  EXPECT_EQ(w->退選價格(0).Caption, "單件售價：100");
  EXPECT_TRUE(w->退選價格(1).Enabled);
  EXPECT_FALSE(w->退選價格(2).Enabled);

  點選(1);
  EXPECT_TRUE(w->確定退貨.Enabled);
  EXPECT_EQ(w->退標籤(1).Caption, "退換品：飲料 茶 瓶");
  EXPECT_EQ(w->退貨數量.Text, "3");
  EXPECT_EQ(w->退款金額.Text, "300");
  EXPECT_EQ(w->退還金額.Caption, "－300");
  EXPECT_TRUE(w->歸還圖.Visible);

  改為(w->退貨數量, "1");
  EXPECT_EQ(w->退款金額.Text, "100");
  EXPECT_EQ(w->退換標籤(0).Caption, "剩餘金額：200");
  EXPECT_EQ(w->退換標籤(1).Caption, "保留數量：2");
  shoptest::click(w->退選價格(1));
  EXPECT_EQ(w->退款金額.Text, "90");

  // More than bought: told, the refund stays.
  改為(w->退貨數量, "4");
  EXPECT_EQ(訊息(), QStringList{"錯誤提示! 退貨數量 大於 購買數量"});
  EXPECT_EQ(w->退款金額.Text, "90");
  EXPECT_EQ(w->退換標籤(1).Caption, "保留數量：-1");
  改為(w->退款金額, "301");
  EXPECT_EQ(訊息().last(), "錯誤提示! 退款金額 大於 收款金額");
  // Only digits (and a point for money) are typed.
  改為(w->退貨數量, "1.5a");
  EXPECT_EQ(w->退貨數量.Text, "15");
  改為(w->退款金額, "12.5x");
  EXPECT_EQ(w->退款金額.Text, "12.5");

  // Picking the header resets the fields and disables the button.
  點選(0);
  EXPECT_FALSE(w->確定退貨.Enabled);
  EXPECT_EQ(w->退貨數量.Text, "");
}

TEST_F(退換貨測試, ReturnStoresAndResetsOnlyOnYes) {
  const QString 月檔 = 出售行("W1", "水", "20", "1", "2024年5月14日") + 出售行("T1", "茶", "200", "2", "2024年5月14日");
  struct 例 {
    const char* 說明;
    QString 數量, 金額;
    std::vector<int> 答案;
    QString 月檔後;  // "" = unchanged
    QString 賣出, 庫存;
  };
  const QString 首 = 改寫行("W1", "水", "20", "1", "2024年5月14日");
  const std::vector<例> 例們 = {
      {"whole line", "2", "200", {vbYes}, 首, "8", "22"},
      {"part, confirmed twice", "1", "100", {vbYes, vbYes}, 首 + 改寫行("T1", "茶", "100", "1", "2024年5月14日"), "9", "21"},
      {"money only kept", "2", "150", {vbYes, vbYes}, 首 + 改寫行("T1", "茶", "50", "0", "2024年5月14日"), "8", "22"},
      {"no", "2", "200", {vbNo}, "", "10", "20"},
      {"box closed", "2", "200", {2}, "", "10", "20"},
      {"second question closed", "1", "100", {vbYes, 2}, "", "10", "20"},
  };
  for (const 例& e : 例們) {
    SCOPED_TRACE(e.說明);
    開始(月檔);
    打開({"T1"});
    點選(1);
    改為(w->退貨數量, e.數量);
    改為(w->退款金額, e.金額);
    env.boxes.clear();
    for (int a : e.答案) env.answers({a});
    shoptest::click(w->確定退貨);
    ASSERT_GE(env.boxes.size(), 1u);
    EXPECT_EQ(env.boxes[0].text,
              "確定將【 2024年5月14日 茶 】的交易資料進行退貨 ?\r\n退貨後，此交易記錄將會刪除，庫存 將退回 該數量");
    EXPECT_EQ(env.boxes[0].title, "刪除資料");
    if (e.月檔後.isEmpty()) {
      檔案應為(五月, 月檔);
      EXPECT_TRUE(w->退換貨窗.Visible);
      EXPECT_EQ(w->帳目筆數, 1);
    } else {
      檔案應為(五月, e.月檔後);
      EXPECT_EQ(env.boxes.back().text, "完成 退貨記錄");
      EXPECT_EQ(env.boxes.back().title, "完成提示");
      EXPECT_FALSE(w->退換貨窗.Visible);
      EXPECT_EQ(w->帳目筆數, 0);
      EXPECT_FALSE(w->退換貨鈕(0).Visible);
      // The tables are read again after the message.
      EXPECT_TRUE(w->讀取檔案.Enabled);
      env.advance(150);
      EXPECT_EQ(ds::出售商品表[0].賣出數量, e.賣出);
    }
    檔案應為(ds::出售設定檔, 茶(e.賣出) + 水());
    檔案應為(ds::庫存商品檔, 庫存行("A", "茶", e.庫存) + 庫存行("B", "水", "4"));
    TearDown();
    SetUp();
  }
}

TEST_F(退換貨測試, RefusalsAndALineChangedMeanwhileChangeNothing) {
  開始(出售行("T1", "茶", "200", "2", "2024年5月14日"));
  打開({"T1"});
  點選(1);
  const QByteArray 前 = 位元組(五月);

  // More than bought or paid: refused before any question.
  改為(w->退貨數量, "3");
  env.boxes.clear();
  shoptest::click(w->確定退貨);
  改為(w->退貨數量, "2");
  改為(w->退款金額, "250");
  shoptest::click(w->確定退貨);
  EXPECT_EQ(訊息(), (QStringList{"錯誤提示! 退貨數量 大於 購買數量", "錯誤提示! 退款金額 大於 收款金額",
                                 "錯誤提示! 退款金額 大於 收款金額"}));
  EXPECT_EQ(位元組(五月), 前);

  // Another window changed the file after it was listed: nothing changes,
  // the cashier is told and the list is read again.
  寫(五月, 出售行("W1", "水", "20", "1", "2024年5月14日") + 出售行("T1", "茶", "200", "2", "2024年5月14日"));
  const QByteArray 改後 = 位元組(五月);
  改為(w->退款金額, "200");
  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w->確定退貨);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[1].title, "錯誤提示");
  EXPECT_EQ(位元組(五月), 改後);
  檔案應為(ds::出售設定檔, 茶() + 水());
  EXPECT_TRUE(w->退換貨窗.Visible);
  EXPECT_FALSE(w->確定退貨.Enabled);
  EXPECT_EQ(w->近期交易表.at(0).來源.記錄序號, 1);
}

// A line listed, then its month file or the goods file cannot be read at
// the return: refused, every file as it was, the file named; once it reads
// again the very next press returns the line, once.
TEST_F(退換貨測試, AReturnRefusedForAFileThatCannotBeReadGoesOnTheNextPress) {
  const QString 月檔 = 出售行("W1", "水", "20", "1", "2024年5月14日") + 出售行("T1", "茶", "200", "2", "2024年5月14日");
  for (const shoptest::讀取故障例& 故障 : shoptest::k讀取故障例) {
    for (const QString& 檔 : {五月, ds::出售設定檔}) {
      SCOPED_TRACE(std::string(故障.名) + ", " + 檔.toStdString());
      開始(月檔);
      打開({"T1"});
      點選(1);
      const QByteArray 月前 = 位元組(五月), 商品前 = 位元組(ds::出售設定檔), 庫存前 = 位元組(ds::庫存商品檔);
      env.boxes.clear();
      {
        shoptest::讀取故障中 讀不到({檔}, 故障.於(platform::fileSize(檔)));
        env.answers({vbYes});
        shoptest::click(w->確定退貨);
      }
      ASSERT_EQ(env.boxes.size(), 2u) << "the question, then the file told";
      EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[1].text, {檔})) << env.boxes[1].text.toStdString();
      EXPECT_EQ(位元組(五月), 月前);
      EXPECT_EQ(位元組(ds::出售設定檔), 商品前);
      EXPECT_EQ(位元組(ds::庫存商品檔), 庫存前);
      EXPECT_TRUE(w->退換貨窗.Visible) << "the line stays chosen";
      env.boxes.clear();
      env.answers({vbYes});
      shoptest::click(w->確定退貨);
      ASSERT_FALSE(env.boxes.empty());
      EXPECT_EQ(env.boxes.back().text, "完成 退貨記錄");
      檔案應為(五月, 改寫行("W1", "水", "20", "1", "2024年5月14日"));
      檔案應為(ds::出售設定檔, 茶("8") + 水());
      檔案應為(ds::庫存商品檔, 庫存行("A", "茶", "22") + 庫存行("B", "水", "4"));
      TearDown();
      SetUp();
    }
  }
}

// A month of the period whose file is there but cannot be read: the box
// names it (and its reason) once, lists the lines of the months that read,
// leaves the file as it is, and a line of another month still comes back.
TEST_F(退換貨測試, AMonthThatCannotBeReadIsNamedAndTheOthersAreListed) {
  const QString 三月 = ds::出售記錄檔名(2024, 3), 四月 = ds::出售記錄檔名(2024, 4);
  QString 四月行;
  while (cp950::encode(四月行).size() <= 4096) 四月行 += 出售行("T1", "茶", "100", "1", "2024年4月2日");
  for (const shoptest::讀取故障例& 故障 : shoptest::k讀取故障例) {
    SCOPED_TRACE(故障.名);
    寫(三月, 出售行("T1", "茶", "100", "1", "2024年3月9日"));
    寫(四月, 四月行);
    開始(出售行("T1", "茶", "200", "2", "2024年5月14日"));
    const QByteArray 四月前 = 位元組(四月);
    {
      shoptest::讀取故障中 讀不到({四月}, 故障.故障);
      打開({"T1"});
      env.boxes.clear();
      shoptest::click(w->近期選項(2));  // three months
    }
    ASSERT_EQ(env.boxes.size(), 1u);
    EXPECT_TRUE(shoptest::無法讀取訊息(env.boxes[0].text, {四月})) << env.boxes[0].text.toStdString();
    EXPECT_EQ(日期(), (QStringList{"2024年5月14日", "2024年3月9日"}));
    EXPECT_EQ(位元組(四月), 四月前);

    點選(2);
    env.answers({vbYes});
    shoptest::click(w->確定退貨);
    EXPECT_EQ(env.boxes.back().text, "完成 退貨記錄");
    EXPECT_FALSE(cp950::decode(位元組(三月)).contains(QStringLiteral("2024年3月9日")));  // its line came back
    EXPECT_EQ(位元組(四月), 四月前);
    TearDown();
    SetUp();
  }
}

TEST_F(退換貨測試, ExchangeSplitsTheLineAndMovesBothGoods) {
  開始(出售行("T1", "茶", "300", "3", "2024年5月14日"));
  打開({"T1", "W1"});
  // 水 has a promotion price of 15: chosen, one piece.
  EXPECT_TRUE(w->換貨資料區.Visible);
  EXPECT_TRUE(w->確定換貨.Visible);
  EXPECT_FALSE(w->確定退貨.Visible);
  EXPECT_EQ(w->換標籤(1).Caption, "交換品：飲料 水 瓶");
  EXPECT_TRUE(w->換選價格(2).Value);
  EXPECT_FALSE(w->換選價格(1).Enabled);
  EXPECT_EQ(w->換款金額.Text, "15");

  點選(1);
  改為(w->退貨數量, "1");
  EXPECT_EQ(w->退款金額.Text, "100");
  改為(w->換貨數量, "3");
  EXPECT_EQ(w->換款金額.Text, "45");
  EXPECT_EQ(w->退還金額.Caption, "－55");
  改為(w->換款金額, "150");
  EXPECT_EQ(w->收補金額.Caption, "＋50");
  EXPECT_TRUE(w->補收圖.Visible);
  EXPECT_FALSE(w->歸還圖.Visible);
  // A difference of thousands shows whole in the big face; a larger one in
  // a smaller face, still on one line beside the sign.
  for (const char* 金額 : {"12450.5", "98765432.25"}) {
    改為(w->換款金額, 金額);
    const Label& l = w->收補金額;
    EXPECT_EQ(l.Caption(), "＋" + numberText(Val(金額) - 100));
    EXPECT_LE(textWidthTwips(l.Font(), l.Caption()), l.Width());
    EXPECT_LE(l.Left() + l.Width(), w->確定換貨.Left());
    EXPECT_EQ(l.Font().size == 48, QString(金額) == "12450.5");
  }
  改為(w->換款金額, "150");
  // With RETURNS_BOX_PNG set, the window as the cashier sees it now is saved
  // there for a look.
  const QByteArray 圖檔 = qgetenv("RETURNS_BOX_PNG");
  if (!圖檔.isEmpty()) {
    shoptest::settle();
    EXPECT_TRUE(w->widget()->grab().toImage().save(QString::fromLocal8Bit(圖檔)));
  }

  env.boxes.clear();
  env.answers({vbYes});
  shoptest::click(w->確定換貨);
  ASSERT_EQ(env.boxes.size(), 2u);
  EXPECT_EQ(env.boxes[0].text,
            "確定將【 茶 】換成【 水 】的交易資料嗎 ?\r\n交換後，此交易記錄將會進行修改，數量不同將會 退回 庫存數量");
  EXPECT_EQ(env.boxes[0].title, "修改資料");
  EXPECT_EQ(env.boxes[1].text, "完成 換貨記錄");
  // The earlier line keeps 2 pieces for 200; the exchange line follows with
  // 水's code and cost and the earlier line's date and serial.
  檔案應為(五月, 改寫行("T1", "茶", "200", "2", "2024年5月14日") +
                     改寫行("W1", "水", "150", "3", "2024年5月14日", "8"));
  檔案應為(ds::出售設定檔, 茶("9") + 水("8"));
  檔案應為(ds::庫存商品檔, 庫存行("A", "茶", "21") + 庫存行("B", "水", "1"));
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_FALSE(w->退換貨窗.Visible);
}

// After a pick that showed money to collect or to give back, an exchange
// of the refund's own amount owes nothing: neither sum nor sign stays shown.
TEST_F(退換貨測試, EqualAmountsClearAnEarlierDifference) {
  開始(出售行("T1", "茶", "300", "3", "2024年5月14日"));
  打開({"T1", "W1"});
  點選(1);
  ASSERT_EQ(w->退款金額.Text, "300");
  struct 例 {
    const char* 先前;
    bool 補收;
  };
  for (const 例& e : {例{"450", true}, 例{"120", false}}) {
    SCOPED_TRACE(e.先前);
    改為(w->換款金額, e.先前);
    ASSERT_EQ(w->補收圖.Visible(), e.補收);
    ASSERT_EQ(w->歸還圖.Visible(), !e.補收);
    改為(w->換款金額, "300");
    for (const Label* l : {&w->收補金額, &w->退還金額}) {
      EXPECT_EQ(l->Caption(), "0");
      EXPECT_FALSE(l->Visible());
    }
    EXPECT_FALSE(w->補收圖.Visible);
    EXPECT_FALSE(w->歸還圖.Visible);
  }
}

}  // namespace
}  // namespace returns_test

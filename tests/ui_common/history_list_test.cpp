// The history drop-down: which values each level offers and in what order
// (latest first, or sorted ignoring case), the chain of picks, the hint, the
// width and the frame.
#include "ui_common/history_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/harness.h"

using data_store::品名;

namespace {

class 歷史視窗 : public platform::Form {
 public:
  explicit 歷史視窗(bool 排序) : 歷史(歷史清單框, 排序 ? 5340 : 2700, 排序) {
    Width = 12000;
    Height = 8000;
    BorderStyle = 0;
    建立表.Move(0, 0, 12000, 8000);
    物品類別.Move(7470, 840, 1500, 240);
    商品名稱.Move(4980, 1500, 1500, 240);
    規格名稱.Move(8340, 1500, 1500, 240);
    for (platform::TextBox* b : {&物品類別, &商品名稱, &規格名稱})
      b->onChange = [this] { 歷史.隱藏(); };
    歷史.欄位 = {&物品類別, &商品名稱, &規格名稱};
    歷史.筆數 = [this] { return static_cast<int>(表.size()); };
    歷史.品名 = [this](int i) -> const 品名& { return 表[static_cast<size_t>(i)]; };
    歷史.提示 = {"新增出售種類請輸入、若有相同的、出售種類請選擇",
                 "新增出售名稱請輸入、若有相同的、出售名稱請選擇",
                 "新增出售規格請輸入、若有相同的、出售規格請選擇"};
    歷史.寫提示 = [this](const QString& s) { 提示 = s; };
  }
  platform::PictureBox 建立表{this, "建立表"};
  platform::TextBox 物品類別{&建立表, "物品類別"};
  platform::TextBox 商品名稱{&建立表, "商品名稱"};
  platform::TextBox 規格名稱{&建立表, "規格名稱"};
  platform::PictureBox 歷史清單框{&建立表, "歷史清單框"};
  ui_common::歷史清單 歷史;
  std::vector<品名> 表;
  QString 提示 = "原提示";

  QStringList 清單() const {
    QStringList l;
    for (int i = 0; i < 歷史.清單.listCount(); ++i) l << 歷史.清單.List(i);
    return l;
  }
};

class 歷史清單測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;
  歷史視窗 w{false};
  void SetUp() override { shoptest::show(w); }
  void 選(const QString& text) {
    const int i = w.清單().indexOf(text);
    ASSERT_GE(i, 0) << text.toStdString();
    w.歷史.清單.ListIndex = i;
  }
};

TEST_F(歷史清單測試, NoGoodsOpensNothingAndKeepsTheHint) {
  w.歷史.開啟(1);
  EXPECT_FALSE(w.歷史清單框.visible());
  EXPECT_EQ(w.提示, "原提示");
}

TEST_F(歷史清單測試, EachLevelOffersItsValuesLatestFirstEachOnce) {
  w.表 = {{"飲料", "綠茶", "大"}, {"零食", "餅乾", "小"}, {"飲料", "紅茶", ""},
          {"Drink", "綠茶", "中"}, {"drink", "", ""},   {"飲料 ", "奶茶", ""},
          {"飲料", "綠茶", "大"}};
  struct 例 {
    int 層;
    const char* 類別;
    const char* 名稱;
    QStringList 值;
  };
  const 例 表[] = {
      {1, "", "", {"飲料", "飲料 ", "drink", "Drink", "零食"}},
      {2, "飲料", "", {"綠茶", "紅茶"}},
      {3, "零食", "綠茶", {"大", "中"}},  // the name alone chooses the variants
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.層);
    w.物品類別.Text = c.類別;
    w.商品名稱.Text = c.名稱;
    w.歷史.開啟(c.層);
    EXPECT_EQ(w.清單(), c.值);
    EXPECT_TRUE(w.歷史清單框.visible());
    EXPECT_EQ(w.歷史清單框.left(), c.層 == 1 ? 7470 : c.層 == 2 ? 4980 : 8340);
    EXPECT_EQ(w.歷史清單框.top(), c.層 == 1 ? 1200 : 1920);
    EXPECT_EQ(w.歷史.清單.tag(), QString::number(c.層));
    EXPECT_EQ(w.提示, w.歷史.提示[c.層 - 1]);
  }
}

TEST_F(歷史清單測試, WidthFollowsTheWidestValueAndThePanelIsFramed) {
  w.表 = {{"短", "", ""}, {"一個相當長的出售種類名稱", "", ""}};
  w.歷史.開啟(1);
  const int 最寬 = platform::textWidthTwips(w.歷史.歷史寬度.font(), "一個相當長的出售種類名稱");
  EXPECT_EQ(w.歷史.歷史寬度.tag(), QString::number(最寬));
  EXPECT_EQ(w.歷史.清單.width(), 最寬 + 360);
  EXPECT_EQ(w.歷史清單框.width(), 最寬 + 600);
  EXPECT_EQ(w.歷史清單框.height(), 2700);
  const auto& ops = w.歷史清單框.persistentLayer();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].x2, w.歷史清單框.width() - 15);
  EXPECT_EQ(ops[0].color, platform::RGB(0, 48, 166));
  EXPECT_EQ(ops[1].x1, 15);
  EXPECT_EQ(ops[1].y2, 2700 - 30);
  EXPECT_EQ(ops[1].color, platform::RGB(128, 128, 255));
}

TEST_F(歷史清單測試, PickingACategoryEmptiesTheRestAndOpensItsNames) {
  w.表 = {{"飲料", "綠茶", "大"}, {"零食", "", ""}};
  w.物品類別.Text = "飲料";
  w.商品名稱.Text = "綠茶";
  w.規格名稱.Text = "大";
  // The category the box already holds still empties the name and variant.
  w.歷史.開啟(1);
  選("飲料");
  EXPECT_EQ(w.物品類別.text(), "飲料");
  EXPECT_EQ(w.商品名稱.text(), "");
  EXPECT_EQ(w.規格名稱.text(), "");
  EXPECT_TRUE(w.歷史清單框.visible());
  EXPECT_EQ(w.歷史.清單.tag(), "2");
  EXPECT_EQ(w.清單(), QStringList{"綠茶"});
  EXPECT_TRUE(w.商品名稱.hasFocus());

  // A name opens its variants; a variant ends the chain.
  選("綠茶");
  EXPECT_EQ(w.商品名稱.text(), "綠茶");
  EXPECT_EQ(w.歷史.清單.tag(), "3");
  選("大");
  EXPECT_EQ(w.規格名稱.text(), "大");
  EXPECT_FALSE(w.歷史清單框.visible());

  // A category whose goods have no name: no list, the names' hint, focus.
  w.提示.clear();
  w.歷史.開啟(1);
  選("零食");
  EXPECT_FALSE(w.歷史清單框.visible());
  EXPECT_EQ(w.提示, w.歷史.提示[1]);
  EXPECT_TRUE(w.商品名稱.hasFocus());
}

TEST_F(歷史清單測試, TypingIntoABoxClosesTheList) {
  w.表 = {{"飲料", "綠茶", "大"}};
  w.歷史.開啟(1);
  ASSERT_TRUE(w.歷史清單框.visible());
  shoptest::typeText(w.物品類別, "x");
  EXPECT_FALSE(w.歷史清單框.visible());
}

TEST(歷史清單排序, SortedOnceIgnoringCaseAndPicksEmptyOnlyWhenChanged) {
  shoptest::TestEnv env;
  歷史視窗 w(true);
  shoptest::show(w);
  w.歷史.規格比對類別 = true;
  w.歷史.依原文清空 = true;
  w.歷史.無值也提示 = false;
  w.歷史.上緣 = {1080, 1080, 1080};
  w.表 = {{"b", "n1", "s1"}, {"B", "n2", ""}, {"a", "n1", "s2"}, {"c", "n1", "s3"}};
  w.歷史.開啟(1);
  EXPECT_EQ(w.清單(), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(w.歷史清單框.height(), 5340);
  EXPECT_EQ(w.歷史清單框.top(), 1080);

  // Variants of the name within the category only.
  w.物品類別.Text = "b";
  w.商品名稱.Text = "n1";
  w.歷史.開啟(3);
  EXPECT_EQ(w.清單(), QStringList{"s1"});

  // No value qualifies: the hint stays.
  w.提示 = "原提示";
  w.商品名稱.Text = "n2";
  w.歷史.開啟(3);
  EXPECT_FALSE(w.歷史清單框.visible());
  EXPECT_EQ(w.提示, "原提示");

  // The category the box held when the list opened keeps the name; the
  // variants open.
  w.物品類別.Tag = "b";
  w.商品名稱.Text = "n1";
  w.規格名稱.Text = "";
  w.歷史.開啟(1);
  w.歷史.清單.ListIndex = 1;  // "b"
  EXPECT_EQ(w.商品名稱.text(), "n1");
  EXPECT_EQ(w.歷史.清單.tag(), "3");
  EXPECT_TRUE(w.歷史清單框.visible());
  // Another category empties the name.
  w.物品類別.Tag = "b";
  w.歷史.開啟(1);
  w.歷史.清單.ListIndex = 2;  // "c"
  EXPECT_EQ(w.物品類別.text(), "c");
  EXPECT_EQ(w.商品名稱.text(), "");
  EXPECT_EQ(w.歷史.清單.tag(), "2");
}

// The sorted lists' order is the one of comparing ignoring case, folded
// once per text: letters of both cases and of other scripts, a text beginning
// another, characters outside the basic plane, equal texts in their order.
TEST(歷史清單排序, FoldedOnceInTheOrderOfTheCaseInsensitiveCompare) {
  const QStringList 名單{u"beta"_qs,  u"Alpha"_qs, u"ALPHA"_qs,  u"alpha"_qs, u"ΣΟΦΙΑ"_qs, u"σοφία"_qs,
                         u"Straße"_qs, u"STRASSE"_qs, u"大華"_qs,  u"大"_qs,    u"Ǆ"_qs,     u"ǆ"_qs,
                         u"ǅ"_qs,     u"𐐀x"_qs,    u"𐐨X"_qs,   u"Ａ"_qs,    u"ａ"_qs,     u"İ"_qs,
                         u"i"_qs,     u"ı"_qs,     QString(),   u"b"_qs,     u"B2"_qs,     u"_"_qs,
                         u"[廠]"_qs,  u"Z"_qs,     u"z"_qs};
  QStringList 應為 = 名單;
  std::stable_sort(應為.begin(), 應為.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  QStringList 結果 = 名單;
  ui_common::不分大小寫排序(結果);
  EXPECT_EQ(結果, 應為);
}

}  // namespace

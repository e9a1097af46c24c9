// The picture mode: grid geometry by the cell size setting, scrolling, a
// click adds the goods item shown, the grid kept or rebuilt, and only plain
// picture names loaded.
#include "sales_screen/sale_fixture.h"

#include "platform/core/values.h"
#include "ui_common/picture_store.h"

using namespace sales_test;

namespace {

class 圖形測試 : public 出售測試 {
 protected:
  // n goods items, each with its own picture file p<i>.png.
  std::vector<商品> 有圖商品(int n) {
    std::vector<商品> 表;
    for (int i = 0; i < n; ++i) {
      const QString 名 = QStringLiteral("p%1.png").arg(i);
      寫入圖片(名, QColor::fromHsv((i * 37) % 360, 200, 220));
      商品 s{QString::number(1000 + i), "類", QStringLiteral("品%1").arg(i), ""};
      s.圖檔 = 名;
      表.push_back(s);
    }
    return 表;
  }
  std::vector<int> 格左() const {
    std::vector<int> v;
    for (int i = 1; w->圖形框.exists(i) && w->圖形框(i).top() == w->圖形框(1).top(); ++i)
      v.push_back(w->圖形框(i).left());
    return v;
  }
  int 格數() const { return w->圖形框.Count() - 1; }
};

TEST_F(圖形測試, CellsPerRowByCellSize) {
  struct 例 {
    const char* 設定;
    std::vector<int> 左;
    int 格;
  };
  const 例 表[] = {
      {"", {120, 1740, 3360, 4980, 6600, 8220, 9840}, 1500},
      {"1", {120, 1375, 2630, 3885, 5140, 6395, 7650, 8905, 10160}, 1135},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.設定);
    寫入商品(有圖商品(12));
    寫入設定({{2, "2"}, {10, QString::fromUtf8(c.設定)}});
    開啟();
    ASSERT_EQ(w->Width, 15000);
    EXPECT_EQ(w->圖形範圍.width(), 11460);
    EXPECT_EQ(格左(), c.左);
    EXPECT_EQ(w->圖形框(1).width(), c.格);
    EXPECT_EQ(w->圖形框(1).Tag, "0");
    EXPECT_EQ(w->圖形框(12).Tag, "11");
    EXPECT_EQ(w->顯示區.Tag, "1");
    platform::unloadAll();
    shoptest::settle();
  }
}

TEST_F(圖形測試, ScrollMaximumFromTheGridHeight) {
  寫入商品(有圖商品(21));  // three rows of seven large cells
  寫入設定({{2, "2"}});
  開啟();
  EXPECT_EQ(w->顯示區.height(), 4980);
  ASSERT_LT(w->圖形範圍.height(), 4980);
  EXPECT_TRUE(w->上下捲軸.Visible);
  EXPECT_EQ(w->上下捲軸.Max, static_cast<int>(platform::roundEven(4980 / 1700.0 - 2)));
  w->上下捲軸.Value = 1;
  EXPECT_EQ(w->顯示區.top(), -1700);
}

TEST_F(圖形測試, ThePanelLeavesTheTaxSwitchWithinReach) {
  std::vector<商品> 表 = 有圖商品(3);
  表[0].稅金 = "5";
  寫入商品(表);
  寫入設定({{2, "2"}});
  開啟();
  shoptest::click(w->圖形框(1));
  ASSERT_TRUE(w->含稅選擇.Visible);
  EXPECT_LE(w->種類清單框.top() + w->種類清單框.height(), w->含稅選擇.top() - 120);
  shoptest::click(w->含稅選擇);
  EXPECT_EQ(w->含稅狀況.Value, 1);
}

TEST_F(圖形測試, AClickAddsTheItemEachTime) {
  寫入商品(有圖商品(3));
  寫入設定({{2, "2"}});
  開啟();
  for (int i = 0; i < 3; ++i) shoptest::click(w->圖形框(2));
  EXPECT_EQ(品名(), QStringList({"品1", "品1", "品1"}));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(w->帳目表格.購買量[r], 1);
  EXPECT_FALSE(w->產品圖形.Visible) << "the picture mode shows no goods picture";
}

TEST_F(圖形測試, SwitchingBackReusesTheCells) {
  寫入商品(有圖商品(3));
  寫入設定({{2, "2"}});
  開啟();
  platform::Image* 第一格 = &w->圖形框(1);
  const platform::Picture 圖 = w->圖形框(1).picture();
  shoptest::click(w->商品輸入方式(1));
  EXPECT_EQ(ds::設定值[2], "1");
  shoptest::click(w->商品輸入方式(2));
  EXPECT_EQ(&w->圖形框(1), 第一格);
  EXPECT_EQ(w->圖形框(1).picture(), 圖) << "no picture loaded again";
  EXPECT_TRUE(w->商品輸入方式(2).FontBold);
  EXPECT_EQ(ds::設定值[2], "2");
  // The reload chooses the picture mode again and keeps the grid.
  重載();
  EXPECT_EQ(&w->圖形框(1), 第一格);
}

TEST_F(圖形測試, AChangedGoodsTableRebuildsTheGridSoAPictureSellsWhatItShows) {
  std::vector<商品> 表 = 有圖商品(3);
  寫入商品(表);
  寫入設定({{2, "2"}});
  開啟();
  ASSERT_EQ(格數(), 3);
  // The goods window re-orders the goods and drops one; after the reload
  // the picture mode chosen again rebuilds the grid.
  寫入商品({表[2], 表[0]});
  重載();
  shoptest::click(w->商品輸入方式(0));
  shoptest::click(w->商品輸入方式(2));
  ASSERT_EQ(格數(), 2);
  shoptest::click(w->圖形框(1));
  EXPECT_EQ(品名(), QStringList({"品2"}));
  EXPECT_EQ(w->帳目表格.商品序號[0], 0);
  // Even before the grid is rebuilt, a click sells the item its picture shows.
  寫入商品({表[0], 表[2]});
  ds::讀取出售設定();
  shoptest::click(w->圖形框(1));  // shows 品2, now in slot 1
  EXPECT_EQ(w->帳目表格.商品名稱[1], "品2");
  EXPECT_EQ(w->帳目表格.商品序號[1], 1);
}

TEST_F(圖形測試, OnlyPlainPictureNamesAreLoaded) {
  寫入圖片("ok.png");
  platform::makeFolder(QStringLiteral("\\圖形資料\\子"));
  寫入圖片("子/x.png");
  寫入圖片("a*.png");
  std::vector<商品> 表;
  for (const char* 名 : {"ok.png", "子/x.png", "子\\x.png", "../圖形資料/ok.png", "a*.png", "0", ""}) {
    商品 s{QString::fromUtf8(名), "類", QString::fromUtf8(名), ""};
    s.圖檔 = QString::fromUtf8(名);
    表.push_back(s);
  }
  寫入商品(表);
  寫入設定({{2, "2"}});
  開啟();
  ASSERT_EQ(格數(), 5) << "no cell for \"0\" and the empty name";
  const platform::Picture 空 = ui_common::圖庫::圖("空圖形");
  EXPECT_FALSE(w->圖形框(1).picture() == 空);
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(w->圖形框(i).picture(), 空) << i;
  // A cell without its picture still sells its item.
  shoptest::click(w->圖形框(3));
  EXPECT_EQ(w->帳目表格.商品名稱[0], "子\\x.png");
}

}  // namespace

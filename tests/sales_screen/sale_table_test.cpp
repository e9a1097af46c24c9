// The sale table: drawing, row controls, the 99-row limit, the scroll bar,
// the hub buttons of a sale in progress and the mouse on the sale area.
#include "sales_screen/sale_fixture.h"

#include "platform/windows/font.h"
#include "support/captions.h"
#include "ui_common/picture_store.h"

using namespace sales_test;
using platform::DrawOp;

namespace {

class 表格測試 : public 出售測試 {
 protected:
  void SetUp() override {
    出售測試::SetUp();
    寫入商品({{"1", "飲料", "紅茶", "大杯", "30"},
              {"2", "飲料", "綠茶", "中杯", "25", "", "", "", "", "", "", ""},
              {"3", "文具", "原子筆", "藍", "123456.75"}});
  }
  void 加(int 商品, int 次 = 1) {
    for (int i = 0; i < 次; ++i) w->增加商品列(商品, false);
  }
  std::vector<DrawOp> 圖(platform::DrawOp::Kind k) const {
    std::vector<DrawOp> v;
    for (const DrawOp& op : w->出售表格.persistentLayer())
      if (op.kind == k) v.push_back(op);
    return v;
  }
  int 字寬(const QString& s) const { return platform::textWidthTwips(w->長度記錄.font(), s); }
};

TEST_F(表格測試, DrawsHeaderRowsGridAndRowControls) {
  開啟();
  加(0);
  加(2);
  // Texts: the header line, then one line per row, 370 twips apart.
  const auto 文字 = 圖(DrawOp::Kind::Text);
  ASSERT_EQ(文字.size(), 18u);
  EXPECT_EQ(文字[0].text, "序號");
  EXPECT_EQ(文字[0].x1, 60);
  EXPECT_EQ(文字[0].y1, 45);
  EXPECT_EQ(文字[2].text, "2");
  EXPECT_EQ(文字[2].y1, 45 + 740);
  // Columns as wide as their widest text: 序號 measures the header only.
  const auto 線 = 圖(DrawOp::Kind::Line);
  ASSERT_EQ(線.size(), 5u + 3u) << "five column lines, a line under each of the three lines";
  const int 序號線 = 字寬("序號") + 115;
  EXPECT_EQ(線[0].x1, 序號線);
  EXPECT_EQ(線[0].y2, 370 * 3 - 15);
  EXPECT_EQ(文字[3].x1, 序號線 + 105) << "條碼 starts 105 after the line";
  const int 品名線 = 線[1].x1 + 105 + 字寬("原子筆") + 115;
  EXPECT_EQ(線[2].x1, 品名線);
  EXPECT_EQ(線[5].y1, 355);
  EXPECT_EQ(線[7].y1, 370 * 3 - 15);
  // Row controls on their lines; the amount box over the 金額 column.
  const int 金額起 = 文字[15].x1;
  EXPECT_EQ(文字[15].text, "金額");
  EXPECT_EQ(w->成交價(1).left(), 金額起 + 115 - 200);
  EXPECT_EQ(w->成交價(1).width(), 字寬("123456.75") + 180);
  EXPECT_EQ(w->成交價(1).text(), "123456.75");
  EXPECT_EQ(w->購買量(1).left(), 金額起 + 115 - 870);
  EXPECT_EQ(w->購買量(1).top(), 415 + 370);
  EXPECT_EQ(w->移除商品(1).left(), 300);
  for (int r = 0; r < 2; ++r) EXPECT_TRUE(w->購買量(r).Visible && w->成交價(r).Visible && w->移除商品(r).Visible);
  EXPECT_FALSE(w->購買量(2).Visible);
  EXPECT_EQ(w->出售表格.height(), 370 * 2 + 360);
  EXPECT_EQ(w->操縱說明1.caption(), "出售商品 :   原子筆 藍     進行結帳請按下鍵盤 [Enter]");
}

// Two-digit row numbers: the remove mark moves right of the number and
// the number column widens to hold it.
TEST_F(表格測試, TheRemoveMarkClearsTwoDigitRowNumbers) {
  開啟();
  加(0, 12);
  const int 序號線 = 圖(DrawOp::Kind::Line)[0].x1;
  EXPECT_GT(序號線, 字寬("序號") + 115);
  for (int r : {0, 8, 9, 11}) {
    SCOPED_TRACE(r);
    const platform::Label& 叉 = w->移除商品(r);
    EXPECT_GE(叉.left(), 60 + 字寬(QString::number(r + 1)) + 90);
    EXPECT_LT(叉.left() + 叉.width(), 序號線);
  }
  EXPECT_EQ(w->移除商品(0).left(), 300);
  // Back to nine rows: the column is as narrow as before.
  for (int i = 0; i < 3; ++i) w->移除商品_Click(0);
  EXPECT_EQ(圖(DrawOp::Kind::Line)[0].x1, 字寬("序號") + 115);
}

TEST_F(表格測試, TheNumberColumnFollowsItsOwnTextsAfterAWideAmount) {
  開啟();
  加(2);
  加(0);
  w->移除商品_Click(0);  // the wide amount goes; the table is drawn again
  const auto 線 = 圖(DrawOp::Kind::Line);
  ASSERT_FALSE(線.empty());
  EXPECT_EQ(線[0].x1, 字寬("序號") + 115);
  EXPECT_EQ(w->成交價(0).width(), 字寬("金額") + 180);
}

TEST_F(表格測試, BandsFollowTheTableColour) {
  struct 例 {
    const char* 設定;
    int 條數;
    platform::Color 色;
  };
  const 例 表[] = {{"", 2, platform::RGB(218, 218, 218)},
                   {"2", 2, platform::RGB(255, 255, 142)},
                   {"4", 2, platform::RGB(177, 255, 177)},
                   {"7", 0, 0}};
  開啟();
  加(0, 3);
  for (const 例& c : 表) {
    SCOPED_TRACE(c.設定);
    ds::設定值[3] = QString::fromUtf8(c.設定);
    w->今天出售記錄();
    const auto 帶 = 圖(DrawOp::Kind::FilledBox);
    ASSERT_EQ(static_cast<int>(帶.size()), c.條數) << "the header and the second row";
    if (c.條數) {
      EXPECT_EQ(帶[0].color, c.色);
      EXPECT_EQ(帶[1].y1, 740);
      EXPECT_EQ(帶[1].y2, 740 + 355);
      EXPECT_EQ(帶[0].x2, w->出售表格.ScaleWidth);
    }
  }
}

TEST_F(表格測試, ReturnAndExchangeButtonsByRowCountAndHubButtonsWhileRowsExist) {
  開啟();
  struct 例 {
    int 列數;
    bool 退貨, 換貨;
  };
  for (const 例& c : {例{1, true, false}, 例{2, false, true}, 例{3, false, false}}) {
    加(0);
    ASSERT_EQ(w->帳目筆數, c.列數);
    EXPECT_EQ(w->退換貨鈕(0).Visible, c.退貨) << c.列數;
    EXPECT_EQ(w->退換貨鈕(1).Visible, c.換貨) << c.列數;
  }
  for (platform::Image* b : {&w->庫存功能, &w->出售功能, &w->月結功能, &w->記錄查詢, &w->會員功能, &w->進商功能}) {
    EXPECT_FALSE(b->Enabled) << b->name().toStdString();
    EXPECT_TRUE(b->picture().name().endsWith("灰")) << b->name().toStdString();
  }
  EXPECT_TRUE(w->維修功能.Enabled);
  EXPECT_TRUE(w->系統功能.Enabled);
  EXPECT_TRUE(w->清除表格.Visible);
  w->清除表格_Click();
  EXPECT_TRUE(w->會員功能.Enabled);
  EXPECT_EQ(w->會員功能.picture().name(), "會員圖1");
  EXPECT_FALSE(w->清除表格.Visible);
  EXPECT_FALSE(w->退換貨鈕(0).Visible);
}

TEST_F(表格測試, NinetyNineRowsThenTheLimit) {
  開啟();
  w->限制範圍.Height = 5295;  // the frame of the window's design
  加(0, 13);
  EXPECT_FALSE(w->捲軸上下.Visible) << "13 rows fit (370 x 13 + 360 = 5170)";
  加(1);
  EXPECT_TRUE(w->捲軸上下.Visible) << "the 14th row does not (5540)";
  EXPECT_EQ(w->捲軸上下.top(), w->限制範圍.top());
  EXPECT_EQ(w->捲軸上下.height(), 5295);
  EXPECT_EQ(w->捲軸上下.left() + w->捲軸上下.width(), w->限制範圍.left() + w->限制範圍.width() + w->捲軸上下.width());
  加(0, 85);
  ASSERT_EQ(w->帳目筆數, 99);
  EXPECT_EQ(env.beeps, 99);
  EXPECT_EQ(w->出售表格.height(), 36990);
  EXPECT_EQ(w->捲軸上下.Max, 88);
  EXPECT_TRUE(w->購買量(98).Visible);
  EXPECT_EQ(w->購買量(98).top(), 415 + 370 * 98);
  EXPECT_EQ(圖(DrawOp::Kind::Text).size(), 600u);
  EXPECT_TRUE(env.boxes.empty());

  // The 100th row is refused, told on the hint line (a box would take the
  // scanner's next keys), and leaves no trace.
  w->增加商品列(2, false);
  EXPECT_TRUE(env.boxes.empty());
  EXPECT_EQ(w->操縱說明1.caption(), "帳目表格只能記錄 99 項商品資料，請先結帳，再繼續其他商品輸入");
  EXPECT_EQ(w->帳目筆數, 99);
  EXPECT_EQ(env.beeps, 99) << "no beep for a refused row";
  EXPECT_EQ(w->帳目表格.商品名稱[99], "");
  EXPECT_EQ(w->帳目表格.購買量[99], 0);
  // After a removal, a new row starts with quantity 1.
  w->移除商品_Click(5);
  w->增加商品列(2, false);
  EXPECT_EQ(w->帳目表格.購買量[98], 1);
  EXPECT_EQ(w->帳目表格.商品名稱[98], "原子筆");
}

TEST_F(表格測試, TheScrollBarGoesWhenTheTableFitsAgainOrIsEmptied) {
  開啟();
  w->限制範圍.Height = 5295;
  加(0, 20);
  ASSERT_TRUE(w->捲軸上下.Visible);
  w->捲軸上下.Value = 3;
  EXPECT_EQ(w->出售表格.top(), -(3 * 360) - 15);
  for (int i = 0; i < 7; ++i) w->移除商品_Click(0);
  EXPECT_FALSE(w->捲軸上下.Visible) << "13 rows fit again";
  EXPECT_EQ(w->出售表格.top(), -15);
  const int 全寬 = w->限制範圍.Width;
  加(0, 10);
  EXPECT_EQ(w->限制範圍.Width, 全寬 - w->捲軸上下.Width);
  w->捲軸上下.Value = 2;
  w->清除表格_Click();
  EXPECT_EQ(w->限制範圍.Width, 全寬) << "the frame covers where the bar was";
  EXPECT_FALSE(w->捲軸上下.Visible);
  EXPECT_EQ(w->出售表格.top(), -15);
  EXPECT_EQ(w->捲軸上下.Value, 0);
}

TEST_F(表格測試, MouseOnTheSaleArea) {
  開啟();
  加(0);
  // A left press closes the pick boxes; the clear button's hover look goes
  // when the pointer moves over the table.
  w->出售清單框.Visible = true;
  shoptest::click(w->出售表格, 4000, 1500);
  EXPECT_FALSE(w->出售清單框.Visible);
  shoptest::mouseMove(w->清除表格);
  EXPECT_EQ(w->清除鈕.目前外觀(), ui_common::外觀::亮);
  EXPECT_EQ(w->清除表格.picture(), ui_common::圖庫::圖("取消圖", 1));
  w->進貨價.Caption = "60";
  shoptest::mouseMove(w->出售表格, 4000, 200);
  EXPECT_EQ(w->清除鈕.目前外觀(), ui_common::外觀::凸);
  EXPECT_EQ(w->清除表格.picture(), ui_common::圖庫::圖("取消圖", 0));
  EXPECT_EQ(w->進貨價.caption(), "");
  EXPECT_EQ(w->操縱說明1.caption(),
            "點擊 ╳ 可刪除購買商品，若交易有議價 可修改金額     (點擊滑鼠 右鍵，進行結帳)");
}

}  // namespace

namespace {

// A sale of a dozen rows as a person sees it, on an 800 x 600 and a
// 1024 x 768 screen. With SALE_SCREEN_PNG set (a name ending in .png), the
// picture of the window is saved there, the screen width before ".png".
class 畫面測試 : public 表格測試, public ::testing::WithParamInterface<int> {};

TEST_P(畫面測試, ADozenRowsOnScreen) {
  const int 寬 = GetParam();
  env.setScreen(寬, 寬 == 800 ? 600 : 768);
  寫入商品({{"4710001", "飲料", "紅茶", "大杯", "30", "", "", "", "", ""},
            {"4710002", "飲料", "綠茶", "中杯", "25", "", "22", "", "3", "60"},
            {"4710003", "零食", "洋芋片", "原味", "45", "40", "", "3"},
            {"4710004", "文具", "原子筆", "藍", "15"},
            {"4710005", "日用", "衛生紙", "12捲", "189", "175", "169", "9"},
            {"4710006", "零食", "巧克力", "70%", "88"}});
  開啟();
  const char* 條碼[] = {"4710001", "4710002", "4710003", "4710004", "4710005", "4710006",
                        "4710001", "4710003", "4710004", "4710005", "4710002", "4710006"};
  for (const char* c : 條碼) 掃描(c);
  ASSERT_EQ(w->帳目筆數, 12);
  shoptest::click(w->購買量(1));
  w->購買量(1).SelStart = 0;
  w->購買量(1).SelLength = 1;
  for (int k : {4, 10}) shoptest::click(w->數字鍵盤.數字按鈕(k));
  shoptest::click(w->含稅選擇);
  shoptest::click(w->成交價(4));
  shoptest::settle();
  const QImage 圖 = w->widget()->grab().toImage();
  ASSERT_EQ(圖.width(), w->Width / 15);
  // The header band (grey) lies at the top of the sale area, right of the
  // 金額 column.
  const QPoint 表頭((w->限制範圍.left() + w->限制範圍.width() * 3 / 4) / 15, (w->限制範圍.top() + 60) / 15);
  EXPECT_EQ(QColor(圖.pixel(表頭)), QColor(218, 218, 218));
  // The row boxes and the table text are in the Ming face of 細明體 and
  // 新細明體 alike: no box clips its number.
  for (int r = 0; r < 12; ++r) {
    EXPECT_LE(platform::textWidthTwips(w->成交價(r).font(), w->成交價(r).text()), w->成交價(r).width()) << r;
    EXPECT_LE(platform::textWidthTwips(w->購買量(r).font(), w->購買量(r).text()), w->購買量(r).width()) << r;
  }
  QString 檔 = QString::fromLocal8Bit(qgetenv("SALE_SCREEN_PNG"));
  if (!檔.isEmpty()) {
    檔.replace(QStringLiteral(".png"), QStringLiteral("_%1.png").arg(寬));
    EXPECT_TRUE(圖.save(檔));
  }
}

// Every label, combo box, option button and check box of the window shows
// its whole caption in its design size, in the faces the names map to.
TEST_P(畫面測試, NoLabelCutsItsCaption) {
  const int 寬 = GetParam();
  env.setScreen(寬, 寬 == 800 ? 600 : 768);
  寫入商品({{"4710001", "飲料", "紅茶", "大杯", "30"}});
  開啟();
  掃描("4710001");
  const QStringList 切字 = shoptest::cutCaptions(*w);
  EXPECT_TRUE(切字.isEmpty()) << 切字.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(螢幕, 畫面測試, ::testing::Values(800, 1024));

}  // namespace

// The delivery-note designer over the goods window: the paper and its
// marks, the scroll bars, the anchor and the page-end pointer, the column
// boxes and spacing boxes, the preview's geometry, the toolbar's panels in
// virtual time, saving and loading arrangements through the page, and the
// till's delivery note printing what the preview shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "goods_catalogue/fixture.h"
#include "ui_common/delivery_note_layout.h"
#include "ui_common/designer_toolbar_check.h"

namespace {

using goods_test::視窗測試;
using goods_catalogue::出售設定;
using platform::DrawOp;
namespace ds = data_store;

class 設計頁測試 : public 視窗測試 {
 protected:
  void SetUp() override {
    視窗測試::SetUp();
    env.setToday(2026, 1, 5);
  }
  // The goods window with the designer page open, as the user opens it.
  出售設定& 開設計頁() {
    出售設定& w = 開啟();
    shoptest::click(w.出貨設定);
    shoptest::click(w.設定出貨單);
    return w;
  }
  static std::vector<DrawOp> 畫(const platform::PictureBox& p, DrawOp::Kind k) {
    std::vector<DrawOp> v;
    for (const DrawOp& op : p.displayList())
      if (op.kind == k) v.push_back(op);
    return v;
  }
  static void 全欄(出售設定& w) {
    w.顯項載入旗標 = -1;
    for (int k = 0; k < 8; ++k) w.列印顯項(k).Value = 1;
    w.顯項載入旗標 = 0;
  }
};

TEST_F(設計頁測試, 開啟_沒有排列檔時讀取鈕不能用並有提示) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  EXPECT_TRUE(w.列印範圍.visible());
  EXPECT_EQ(w.列印範圍.left(), 60);
  EXPECT_EQ(w.列印範圍.width(), w.width() - 120);
  EXPECT_EQ(w.列印範圍.height(), w.height() - 465);
  EXPECT_FALSE(d.列印功能區(5).enabled());
  EXPECT_FALSE(d.列印功能區(4).enabled());
  EXPECT_EQ(w.操縱說明1.caption(), "需 [標籤] - [＋增加] 後才能進行 [儲存排列]");
  EXPECT_EQ(d.列印紙張.width(), 12000);
  EXPECT_EQ(d.列印紙張.height(), 16700);
  EXPECT_GT(d.標籤.字型.listCount(), 0);
  for (int i = 0; i < d.標籤.字型.listCount(); ++i) EXPECT_FALSE(d.標籤.字型.List(i).startsWith(u'@'));
  // Another button of the window closes the page with its bars and palette.
  d.標籤.切換色盤();
  ASSERT_TRUE(w.捲軸上下.visible());
  w.出貨設定_Click();
  EXPECT_FALSE(w.列印範圍.visible());
  EXPECT_FALSE(w.捲軸上下.visible());
  EXPECT_FALSE(d.標籤.色彩選項.visible());
  // Either close picture closes it too.
  shoptest::click(w.設定出貨單);
  d.關列印窗_Click();
  EXPECT_FALSE(w.列印範圍.visible());
  EXPECT_FALSE(w.捲軸上下.visible());
}

// The page covers the window: at both screen sizes and after every layout
// of the paper the window's buttons stay in front and the scroll bar keeps
// clear of them, the designer's close pictures are whole, and the strip's
// close leaves the window.
TEST_F(設計頁測試, 視窗按鈕在前_捲軸讓開_關閉圖完整) {
  for (const QSize 螢幕 : {QSize(1024, 768), QSize(800, 600)}) {
    SCOPED_TRACE(螢幕.width());
    env.setScreen(螢幕.width(), 螢幕.height());
    出售設定& w = 開設計頁();
    auto& d = w.設計;
    ASSERT_EQ(w.windowState() == 2, 螢幕.height() == 600) << "maximised on the small screen";
    const auto 按鈕可用 = [&] {
      EXPECT_TRUE(shoptest::wholeUnderPointer(w.離開視窗));
      EXPECT_TRUE(shoptest::wholeUnderPointer(w.縮小視窗));
      if (w.放大視窗.visible()) {
        EXPECT_TRUE(shoptest::wholeUnderPointer(w.放大視窗));
      }
      if (w.捲軸上下.visible()) {
        EXPECT_GT(w.捲軸上下.top(), w.關閉區域.top() + w.關閉區域.height()) << "the bar begins below the buttons";
      }
    };
    按鈕可用();
    EXPECT_TRUE(shoptest::wholeUnderPointer(d.工具.關列印窗(1)));
    // A5 landscape, dot-matrix paper, A4: each laid out anew.
    d.列印方向(1).Value = true;
    for (int 紙 : {1, 3, 0}) {
      SCOPED_TRACE(紙);
      d.紙張大小(紙).Value = true;
      按鈕可用();
      EXPECT_TRUE(shoptest::wholeUnderPointer(d.工具.關列印窗(1)));
    }
    ASSERT_TRUE(w.捲軸上下.visible());
    // A label chosen: its panel lies over the toolbar's close picture and
    // shows its own, whole, the panel's right edge clear of the buttons.
    d.標籤.增加標籤();
    ASSERT_TRUE(d.標籤.文字選窗.visible());
    EXPECT_TRUE(shoptest::wholeUnderPointer(d.工具.關列印窗(0)));
    EXPECT_TRUE(shoptest::wholeUnderPointer(d.標籤.文字選窗));
    shoptest::click(w.離開視窗);
    shoptest::settle();
    EXPECT_FALSE(platform::isLoaded<出售設定>());
  }
}

// The toolbar's words and buttons whole on both screens: the table
// options' captions and 顯示 / 隱藏 words, and with a label chosen the
// label panel clear of ＋增加 and －刪除 (and whole itself).
TEST_F(設計頁測試, 工具列_兩種螢幕_有無選定標籤_字與按鈕完整) {
  for (const QSize 螢幕 : {QSize(1024, 768), QSize(800, 600)}) {
    SCOPED_TRACE(螢幕.width());
    env.setScreen(螢幕.width(), 螢幕.height());
    出售設定& w = 開設計頁();
    auto& d = w.設計;
    EXPECT_EQ(shoptest::工具列看不全(d.工具), QStringList());
    for (platform::CheckBox* b : {&d.工具.表格狀態, &d.工具.備註狀態, &d.工具.總計狀態}) b->Value = 1 - b->value();
    EXPECT_EQ(shoptest::工具列看不全(d.工具), QStringList()) << "with 顯示 and 隱藏 swapped";
    d.標籤.增加標籤();
    ASSERT_TRUE(d.標籤.文字選窗.visible());
    ASSERT_TRUE(d.工具.列印功能區(11).visible());
    EXPECT_EQ(shoptest::工具列看不全(d.工具), QStringList());
    EXPECT_TRUE(shoptest::wholeUnderPointer(d.標籤.文字選窗));
    platform::Unload(w);
    shoptest::settle();
  }
}

TEST_F(設計頁測試, 紙張大小方向_置中_底線與指標_捲軸) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  const int 頁寬 = w.列印範圍.width(), 頁高 = w.列印範圍.height();
  struct 例 {
    int 紙, 方向;
    int 寬, 高;
  } 表[] = {
      {0, 0, 12000, 16700}, {0, 1, 16700, 12000}, {1, 0, 8350, 12000},  {1, 1, 12000, 8350},
      {2, 0, 10300, 14650}, {2, 1, 14650, 10300}, {3, 0, 13700, 5300}, {3, 1, 13700, 5300},
  };
  for (const 例& e : 表) {
    SCOPED_TRACE(QString("紙 %1 方向 %2").arg(e.紙).arg(e.方向).toStdString());
    d.列印方向(e.方向).Value = true;
    d.紙張大小(e.紙).Value = true;
    const auto& P = d.列印紙張;
    EXPECT_EQ(P.width(), e.寬);
    EXPECT_EQ(P.height(), e.高);
    EXPECT_EQ(P.left(), e.寬 < 頁寬 ? (頁寬 - e.寬) / 2 : 240);
    const int top = e.紙 == 3 ? 480 : (e.高 < 頁高 ? (頁高 - e.高) / 2 : 240);
    EXPECT_EQ(P.top(), top + 1005);
    // Dot-matrix paper is portrait only.
    const bool 直 = e.方向 == 0 || e.紙 == 3;
    EXPECT_EQ(d.列印方向(0).value(), 直);
    EXPECT_EQ(d.列印底線.visible(), 直);
    EXPECT_EQ(d.指標.visible(), 直);
    if (直) {
      const int y = e.高 - (e.紙 == 3 ? 240 : 600);
      EXPECT_EQ(d.列印底線.y1(), y);
      EXPECT_EQ(d.列印底線.x2(), e.寬);
      EXPECT_EQ(d.指標.top(), y + P.top() - 210);
      EXPECT_EQ(d.指標.left(), P.left() - 270);
    }
    // The bars, with their maxima, start unscrolled at every layout.
    const bool 直捲 = P.top() + P.height() > 頁高, 橫捲 = P.left() + P.width() > 頁寬;
    EXPECT_EQ(w.捲軸上下.visible(), 直捲);
    EXPECT_EQ(w.捲軸左右.visible(), 橫捲);
    if (直捲) {
      const int n = P.height() + 840 - 頁高;
      EXPECT_EQ(w.捲軸上下.max(), n < 1 ? 0 : static_cast<int>(platform::roundEven((n + 20) / 360.0)));
      EXPECT_EQ(w.捲軸上下.value(), 0);
      w.捲軸上下.Value = 2;  // left scrolled for the next layout
    }
    if (橫捲) {
      EXPECT_EQ(w.捲軸左右.value(), 0);
    }
  }
}

TEST_F(設計頁測試, 捲動_指標與錨點的拖曳範圍) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  ASSERT_TRUE(w.捲軸上下.visible());
  const int 線 = d.列印底線.y1();
  w.捲軸上下.Value = 3;
  EXPECT_EQ(d.列印紙張.top(), 1005 + 240 - 1080);
  EXPECT_EQ(d.指標.top(), 線 + d.列印紙張.top() - 195);

  // The pointer: above 120 it jumps to 30, past the page's height - 120 to
  // the height - 420; the line follows it.
  const int 頁高 = w.列印範圍.height();
  d.指標_MouseDown(0, 100);
  d.指標_MouseMove(platform::vbLeftButton, 100 - d.指標.top() + 100);
  EXPECT_EQ(d.指標.top(), 30);
  EXPECT_EQ(d.列印底線.y1(), 30 - d.列印紙張.top() + 195);
  d.指標_MouseMove(platform::vbLeftButton, 100 + 頁高);
  EXPECT_EQ(d.指標.top(), 頁高 - 420);

  // The anchor stays 30 from the left, top and right and 60 from the bottom.
  auto 拖 = [&](int dx, int dy) {
    d.列印位置_MouseDown(0, 0);
    d.列印位置_MouseMove(platform::vbLeftButton, dx, dy);
    d.列印位置_MouseUp(platform::vbLeftButton);
  };
  拖(-5000, -5000);
  EXPECT_EQ(d.列印位置.left(), 30);
  EXPECT_EQ(d.列印位置.top(), 30);
  拖(50000, 50000);
  EXPECT_EQ(d.列印位置.left(), 12000 - 30 - 240);
  EXPECT_EQ(d.列印位置.top(), 16700 - 60 - 240);
  // A right release opens the column panel flush with the page's right edge.
  d.列印位置_MouseDown(0, 0);
  d.列印位置_MouseUp(platform::vbRightButton);
  EXPECT_TRUE(w.顯示設定窗.visible());
  EXPECT_EQ(w.顯示設定窗.left() + w.顯示設定窗.width(), w.列印範圍.width());
  EXPECT_EQ(w.顯示設定窗.top(), d.列印位置.top() + d.列印紙張.top() + 240 + 120);
  d.關閉列設.onClick();
  EXPECT_FALSE(w.顯示設定窗.visible());

  // On dot-matrix paper releasing the pointer makes the page follow the line.
  d.紙張大小(3).Value = true;
  d.指標_MouseDown(0, 0);
  d.指標_MouseMove(platform::vbLeftButton, 600);
  d.指標_MouseUp();
  EXPECT_EQ(d.列印紙張.height(), d.列印底線.y1() + 240);
}

// A table placed low or far right stays on the paper when the paper turns
// or gets smaller: an anchor past where a drag could leave it (30 inside the
// right edge, 60 above the bottom) comes back to its first place that way,
// the preview's table with it, so that the page is filled from its top; it
// stays there when the paper turns back; one inside stays put.
TEST_F(設計頁測試, 轉向或換小紙_錨點移回紙上) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  全欄(w);
  d.列印位置.Move(11000, 15000);
  d.列印方向(1).Value = true;  // 16700 x 12000
  EXPECT_EQ(d.列印位置.left(), 11000);
  EXPECT_EQ(d.列印位置.top(), 240);
  int 頂 = 1 << 30;
  for (const DrawOp& o : 畫(d.列印紙張, DrawOp::Kind::Text)) 頂 = std::min(頂, o.y1);
  EXPECT_EQ(頂, 240 + 45);
  d.列印方向(0).Value = true;
  EXPECT_EQ(d.列印位置.left(), 11000);
  EXPECT_EQ(d.列印位置.top(), 240);
  d.紙張大小(1).Value = true;  // A5: 8350 x 12000
  EXPECT_EQ(d.列印位置.left(), 240);
  EXPECT_EQ(d.列印位置.top(), 240);
  d.列印位置.Move(8350 - 30 - 240, 12000 - 60 - 240);  // as far as a drag takes it
  d.紙張大小(0).Value = true;
  d.紙張大小(1).Value = true;
  EXPECT_EQ(d.列印位置.left(), 8350 - 30 - 240);
  EXPECT_EQ(d.列印位置.top(), 12000 - 60 - 240);
  d.列印位置.Move(600, 900);
  d.紙張大小(0).Value = true;
  d.列印方向(1).Value = true;
  EXPECT_EQ(d.列印位置.left(), 600);
  EXPECT_EQ(d.列印位置.top(), 900);
}

TEST_F(設計頁測試, 欄位即時存入設定_載入中不存) {
  出售設定& w = 開設計頁();
  w.顯示設定窗.Visible = true;
  w.列印顯項(3).Value = 1;
  EXPECT_EQ(ds::設定值[ds::設定項::出貨單欄位], "000001000000");
  EXPECT_TRUE(讀(ds::設定資料檔).startsWith(QStringLiteral("\"\",") .repeated(16) + "\"000001000000\","));
  // The sale options panel fills the boxes without saving.
  ds::設定值[ds::設定項::出貨單欄位] = "001000000000";
  w.出貨設定_Click();
  EXPECT_EQ(w.列印顯項(0).value(), 1);
  EXPECT_EQ(w.列印顯項(3).value(), 0);
  EXPECT_TRUE(讀(ds::設定資料檔).contains("000001000000"));
}

TEST_F(設計頁測試, 距離框只收數字_空框補零在前) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  shoptest::typeText(d.上下距離, "a");
  EXPECT_EQ(d.上下距離.text(), "0");
  d.左右距離.Text = "";
  shoptest::typeText(d.左右距離, "5");
  EXPECT_EQ(d.左右距離.text(), "05");
  EXPECT_EQ(platform::Val(d.左右距離.text()), 5);
  // The gap reaches the preview: the second column moves right by 5.
  全欄(w);
  d.列印預覽();
  const auto texts = 畫(d.列印紙張, DrawOp::Kind::Text);
  const auto 條碼 = std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == "條碼編號"; });
  ASSERT_NE(條碼, texts.end());
  const int 序寬 = platform::textWidthTwips(platform::FontSetting{.name = "細明體", .size = 10}, "序號");
  EXPECT_EQ(條碼->x1, 330 + 序寬 + 60 + 5 + 120);
  // Every digit deleted: "0" and one redraw.
  shoptest::typeText(d.標題距離, "12");
  shoptest::pressKey(d.標題距離, platform::vbKeyBack);
  shoptest::pressKey(d.標題距離, platform::vbKeyBack);
  shoptest::pressKey(d.標題距離, platform::vbKeyBack);
  EXPECT_EQ(d.標題距離.text(), "0");
}

TEST_F(設計頁測試, 預覽的幾何) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  全欄(w);
  d.列印預覽();
  auto texts = 畫(d.列印紙張, DrawOp::Kind::Text);
  auto lines = 畫(d.列印紙張, DrawOp::Kind::Line);
  std::vector<DrawOp> 首欄;
  for (const DrawOp& o : texts)
    if (o.x1 == 330) 首欄.push_back(o);
  ASSERT_EQ(首欄.size(), 11u);
  for (size_t r = 0; r < 首欄.size(); ++r) EXPECT_EQ(首欄[r].y1, 285 + 255 * static_cast<int>(r));
  EXPECT_EQ(首欄[1].text, "01");
  EXPECT_EQ(首欄[10].text, "10");
  int 橫 = 0, 直 = 0;
  for (const DrawOp& l : lines) (l.y1 == l.y2 ? 橫 : 直)++;
  EXPECT_EQ(橫, 12);
  EXPECT_EQ(直, 9);
  for (const DrawOp& l : lines) EXPECT_EQ(l.color, platform::vbBlack);

  // The total line and the remark column.
  d.總計狀態.Value = 1;
  d.備註狀態.Value = 1;
  texts = 畫(d.列印紙張, DrawOp::Kind::Text);
  const auto 總 = std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text.startsWith("總計金額"); });
  ASSERT_NE(總, texts.end());
  EXPECT_EQ(總->text, "總計金額 : 38500 元");
  EXPECT_EQ(總->x1, 330);
  EXPECT_TRUE(總->font.bold);
  EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const DrawOp& o) { return o.text == "      備     註       "; }),
            texts.end());

  // The page-end line moved up so that the heading and three rows fit.
  d.總計狀態.Value = 0;
  d.列印底線.Y1 = 1400;
  d.列印預覽();
  int n = 0;
  for (const DrawOp& o : 畫(d.列印紙張, DrawOp::Kind::Text)) n += o.x1 == 330;
  EXPECT_EQ(n, 4);
  // Landscape: every row, wherever the line is.
  d.列印方向(1).Value = true;
  n = 0;
  for (const DrawOp& o : 畫(d.列印紙張, DrawOp::Kind::Text)) n += o.x1 == 330;
  EXPECT_EQ(n, 11);
  // No column chosen: empty rows, the rules still drawn.
  d.備註狀態.Value = 0;
  w.顯項載入旗標 = -1;
  for (int k = 0; k < 8; ++k) w.列印顯項(k).Value = 0;
  w.顯項載入旗標 = 0;
  d.列印預覽();
  EXPECT_TRUE(畫(d.列印紙張, DrawOp::Kind::Text).empty());
  EXPECT_FALSE(畫(d.列印紙張, DrawOp::Kind::Line).empty());
}

TEST_F(設計頁測試, 工具列面板在虛擬時間中滑出與展開) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  // Disabled areas show nothing.
  d.工具.列印功能區_MouseMove(4);
  EXPECT_TRUE(d.列印功能區(4).picture().isNull());
  d.工具.列印功能區_MouseDown(1);
  EXPECT_TRUE(d.工具.紙張選窗.visible());
  EXPECT_EQ(d.工具.紙張選窗.left(), 75);
  EXPECT_EQ(d.工具.紙張選窗.top(), 75);
  EXPECT_FALSE(d.工具.紙張選圖(0).picture().isNull());
  EXPECT_TRUE(d.工具.紙張選圖(1).picture().isNull());
  env.advance(15 * 17);
  EXPECT_EQ(d.工具.紙張選窗.left(), 75 + 35 * 17);
  EXPECT_TRUE(d.工具.功能滑出.enabled());
  env.advance(15);
  EXPECT_EQ(d.工具.紙張選窗.left(), 705);
  EXPECT_FALSE(d.工具.功能滑出.enabled());
  env.advance(150);
  EXPECT_EQ(d.工具.紙張選窗.left(), 705);

  // Hovering another area closes it; the copies panel opens only on a press.
  d.工具.列印功能區_MouseMove(3);
  EXPECT_FALSE(d.工具.紙張選窗.visible());
  EXPECT_FALSE(d.工具.份數選窗.visible());

  // The save panel unrolls 45 a tick to exactly 855, none of its options chosen.
  d.標籤.增加標籤();
  ASSERT_TRUE(d.列印功能區(4).enabled());
  d.工具.列印功能區_MouseMove(4);
  EXPECT_EQ(w.操縱說明1.caption(), "儲存排列 記錄資料");
  d.工具.列印功能區_MouseDown(4);
  EXPECT_TRUE(d.工具.無效區.visible());
  EXPECT_EQ(d.儲存選窗.left(), 3240);
  EXPECT_EQ(d.儲存選窗.top(), 75);
  EXPECT_EQ(d.儲存選窗.height(), 0);
  env.advance(15 * 18);
  EXPECT_EQ(d.儲存選窗.height(), 45 * 18);
  env.advance(15);
  EXPECT_EQ(d.儲存選窗.height(), 855);
  EXPECT_FALSE(d.工具.功能滑出.enabled());
  for (int j = 7; j <= 12; ++j) EXPECT_FALSE(d.儲存選項(j).value());

  // The bare toolbar closes everything.
  d.工具.紙張設定窗_MouseMove();
  EXPECT_FALSE(d.儲存選窗.visible());
  EXPECT_FALSE(d.工具.無效區.visible());
  EXPECT_EQ(w.操縱說明1.caption(), "");

  // Copies: up, down, and the down button's state; typing leaves it.
  EXPECT_FALSE(d.工具.份數按鈕(1).enabled());
  d.工具.份數按鈕_Click(0);
  EXPECT_EQ(d.工具.列印份數.text(), "2");
  EXPECT_TRUE(d.工具.份數按鈕(1).enabled());
  d.工具.份數按鈕_Click(1);
  EXPECT_EQ(d.工具.列印份數.text(), "1");
  EXPECT_FALSE(d.工具.份數按鈕(1).enabled());
  shoptest::typeText(d.工具.列印份數, "x5");
  EXPECT_FALSE(d.工具.份數按鈕(1).enabled());
  EXPECT_FALSE(d.工具.列印份數.text().contains("x"));

  // Orientation by its pictures: dot-matrix paper stays portrait.
  d.紙張大小(3).Value = true;
  d.工具.紙張選圖_MouseDown(1);
  EXPECT_TRUE(d.列印方向(0).value());
  EXPECT_TRUE(d.工具.紙張選圖(1).picture().isNull());
}

TEST_F(設計頁測試, 儲存與讀取排列_重開時載入記憶的排列) {
  寫(ds::列印記錄檔, "2,\"標楷體\",14,\"100\",\"A4\",0,\"255\",\"對帳單\",300,400,1000,500,0,0,0,\"100\",10\r\n");
  ds::讀取列印記錄();
  ds::列印記憶 = {"0", "2", "0", "0", "0", "0"};
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  EXPECT_TRUE(d.列印功能區(5).enabled());
  d.標籤.增加標籤();
  d.標籤.文字輸入區.Text = "大發商行";
  d.紙張大小(3).Value = true;  // dot-matrix, 5300 high
  d.列印位置.Move(600, 900);
  d.上下距離.Text = "30";
  d.工具.列印功能區_MouseDown(4);
  d.儲存選項(9).Value = true;
  ASSERT_FALSE(env.boxes.empty());
  EXPECT_EQ(env.boxes.back().text, "完成 列印標籤記錄");
  EXPECT_FALSE(d.儲存選窗.visible());
  EXPECT_EQ(d.儲存選項(9).foreColor(), 0xFF8080u);
  EXPECT_EQ(ds::列印記憶[0], "9");
  EXPECT_EQ(讀(ds::列印記錄檔).section("\r\n", 1, 1),
            "9,\"新細明體\",12,\"000\",\"點針\",5300,\"-2147483640\",\"大發商行\",120,120,900,600,0,30,0,\"100\",10");

  // Changes after the save; reopening loads arrangement 9 again: paper,
  // orientation, dot-matrix height, anchor, gaps, labels.
  d.紙張大小(0).Value = true;
  d.列印方向(1).Value = true;
  d.列印位置.Move(240, 240);
  d.上下距離.Text = "0";
  d.標籤.增加標籤();
  d.關列印窗_Click();
  shoptest::click(w.出貨設定);
  shoptest::click(w.設定出貨單);
  EXPECT_TRUE(d.紙張大小(3).value());
  EXPECT_TRUE(d.列印方向(0).value());
  EXPECT_EQ(d.列印紙張.tag(), "5300");
  EXPECT_EQ(d.列印紙張.height(), 5300);
  EXPECT_EQ(d.列印位置.left(), 600);
  EXPECT_EQ(d.列印位置.top(), 900);
  EXPECT_EQ(d.上下距離.text(), "30");
  EXPECT_EQ(d.標籤.標籤數, 1);
  EXPECT_EQ(d.標籤.標籤文字(0).caption(), "大發商行");
  EXPECT_FALSE(d.標籤.標籤文字(1).visible());
  EXPECT_EQ(ds::設定值[ds::設定項::列印記憶字串], "9 2 0 0 0 0");

  // A number never saved: the message, labels cleared, page and memory kept.
  const size_t 前 = env.boxes.size();
  d.工具.列印功能區_MouseDown(5);
  d.讀取選項(11).Value = true;
  ASSERT_EQ(env.boxes.size(), 前 + 1);
  EXPECT_EQ(env.boxes.back().title, "空白區");
  EXPECT_FALSE(d.標籤.標籤文字(0).visible());
  EXPECT_TRUE(d.紙張大小(3).value());
  EXPECT_EQ(ds::列印記憶[0], "9");
  // A save with no visible label is refused and changes nothing.
  const QString 檔 = 讀(ds::列印記錄檔);
  d.工具.列印功能區_MouseDown(4);
  d.儲存選項(10).Value = true;
  EXPECT_EQ(讀(ds::列印記錄檔), 檔);
  EXPECT_EQ(ds::列印記憶[0], "9");
}

// On a new install nothing is remembered yet: a save or a load of the
// delivery note writes its number and leaves the statement's slot and the
// spare ones empty, so the next start still finds no statement arrangement.
TEST_F(設計頁測試, 新安裝_儲存與讀取只記下出貨單的排列) {
  ASSERT_FALSE(platform::fileExists(ds::設定資料檔));
  ds::列印記憶 = {};
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  d.標籤.增加標籤();
  d.工具.列印功能區_MouseDown(4);
  d.儲存選項(9).Value = true;
  ASSERT_EQ(env.boxes.back().text, "完成 列印標籤記錄");
  QString 設定;
  for (int i = 0; i < 19; ++i) 設定 += QStringLiteral("\"%1\",").arg(i == 17 ? "9     " : "");
  設定 += "\"\",\"\",\"47\"\r\n";
  EXPECT_EQ(讀(ds::設定資料檔), 設定);
  // Reopened, the page loads arrangement 9 and writes the same entry.
  d.關列印窗_Click();
  platform::deleteFile(ds::設定資料檔);
  shoptest::click(w.出貨設定);
  shoptest::click(w.設定出貨單);
  ASSERT_EQ(d.標籤.標籤數, 1);
  EXPECT_EQ(讀(ds::設定資料檔), 設定);
  // The next start reads the delivery note's number and no statement one.
  ds::重設共用資料();
  ASSERT_TRUE(ds::讀取設定資料());
  ds::還原列印記憶();
  const std::array<QString, 6> 記憶 = {"9", "", "0", "0", "0", "0"};
  EXPECT_EQ(ds::列印記憶, 記憶);
}

TEST_F(設計頁測試, 讀取_已選的紙張也重新排版一次) {
  寫(ds::列印記錄檔,
     "8,\"新細明體\",12,\"000\",\"A5\",1,\"0\",\"甲\",100,100,240,240,0,0,0,\"100\",12\r\n"
     "9,\"新細明體\",12,\"000\",\"A5\",0,\"0\",\"乙\",100,100,240,240,0,0,0,\"100\",12\r\n");
  ds::讀取列印記錄();
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  d.讀取選項_Click(8);
  EXPECT_EQ(d.列印紙張.width(), 12000);
  EXPECT_EQ(d.列印紙張.height(), 8350);
  EXPECT_FALSE(d.列印底線.visible());
  EXPECT_EQ(d.文字大小.text(), "12");
  // The same paper, the other orientation.
  d.讀取選項_Click(9);
  EXPECT_EQ(d.列印紙張.width(), 8350);
  EXPECT_EQ(d.列印紙張.height(), 12000);
  EXPECT_TRUE(d.列印底線.visible());
  EXPECT_EQ(w.捲軸上下.value(), 0);
}

// The till's delivery note prints what the preview shows: with the cells
// of the sale equal to the sample rows, the table's texts and rules agree.
TEST_F(設計頁測試, 收銀台的出貨單與預覽一致) {
  出售設定& w = 開設計頁();
  auto& d = w.設計;
  shoptest::click(w.出貨設定);
  shoptest::click(w.設定出貨單);
  w.顯示設定窗.Visible = true;
  for (int k = 1; k < 8; ++k) w.列印顯項(k).Value = 1;  // all but the row number
  d.總計狀態.Value = 1;
  d.左右距離.Text = "45";
  d.列印位置.Move(500, 700);
  d.標籤.增加標籤();
  d.工具.列印功能區_MouseDown(4);
  d.儲存選項(7).Value = true;
  ASSERT_EQ(ds::列印記憶[0], "7");
  d.列印預覽();

  ui_common::出貨資料 sale;
  for (int n = 1; n <= 10; ++n)
    sale.列.push_back({QString("A%1").arg(n, 3, 10, QChar(u'0')), QString("模擬品名%1").arg(n),
                      QString("模擬規格%1").arg(n), double(n), platform::Currency::fromText(QString::number(100 * n * n))});
  // As the sales screen prints it: laid out for the printer's page, sent
  // to the (recording) printer.
  const ui_common::出貨單 note = ui_common::排列出貨單(sale, 15000, env.printer->height);
  ASSERT_EQ(note.頁.size(), 1u);
  ASSERT_TRUE(ui_common::列印出貨單頁(note, 0).ok);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  ASSERT_EQ(env.printer->documents[0].pages.size(), 1u);
  std::vector<platform::PrintOp> 表;
  for (const platform::PrintOp& op : env.printer->documents[0].pages[0])
    if (!(op.kind == platform::PrintOp::Kind::Text && op.text == "文字標籤 : 0")) 表.push_back(op);
  std::vector<DrawOp> 預覽;
  for (const DrawOp& op : d.列印紙張.displayList())
    if (op.kind == DrawOp::Kind::Text || op.kind == DrawOp::Kind::Line) 預覽.push_back(op);
  ASSERT_EQ(表.size(), 預覽.size());
  for (size_t i = 0; i < 表.size(); ++i) {
    EXPECT_EQ(表[i].x1, 預覽[i].x1) << i;
    EXPECT_EQ(表[i].y1, 預覽[i].y1) << i;
    EXPECT_EQ(表[i].text, 預覽[i].text) << i;
    if (表[i].kind == platform::PrintOp::Kind::Line) {
      EXPECT_EQ(表[i].x2, 預覽[i].x2) << i;
      EXPECT_EQ(表[i].y2, 預覽[i].y2) << i;
    }
  }
}

}  // namespace

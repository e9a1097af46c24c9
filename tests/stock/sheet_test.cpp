// The stocktaking sheet: which lots it lists in which order, how its pages
// are cut, and the print page in the stock window (preview against the
// recording printer, paper placement and scroll bars, refused jobs).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>
#include <string>

#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "stock/sheet_layout.h"
#include "ui_common/print_fit.h"
#include "stock/stock_window.h"
#include "support/harness.h"
#include "support/window_fixture.h"

namespace stock {
namespace {

using namespace platform;
namespace ds = data_store;

ds::槽表<ds::庫存批> 批表(const std::vector<std::pair<const char*, const char*>>& 類名) {
  ds::槽表<ds::庫存批> t;
  int i = 0;
  for (const auto& [類, 名] : 類名) {
    ds::庫存批& b = t[i];
    b.物品類別 = QString::fromUtf8(類);
    b.商品名稱 = QString::fromUtf8(名);
    b.規格名稱 = u"規"_qs + QString::number(i);
    b.庫存數量 = QString::number(i) + u".50"_qs;
    ++i;
  }
  return t;
}

QStringList 名稱(const 盤點資料& s) {
  QStringList r;
  for (size_t i = 1; i < s.列.size(); ++i) r << s.列[i][1];
  return r;
}

// ---- Contents -----------------------------------------------------------------------

struct 內容例 {
  const char* 說明;
  QStringList 已排;
  QString 種類;
  QStringList 名;
};

class 盤點內容 : public ::testing::TestWithParam<內容例> {};

TEST_P(盤點內容, LotsInSlotOrderByChoiceAndPlacedOrder) {
  const auto t = 批表({{"飲料", "紅茶"}, {"零食", "洋芋片"}, {"飲料", "綠茶"}, {"飲料 ", "奶茶"}, {"文具", "筆"}});
  const 內容例 c = GetParam();
  const 盤點資料 s = 寫入盤點資料(t, 5, c.已排, c.種類);
  EXPECT_EQ(名稱(s), c.名) << c.說明;
  EXPECT_EQ(s.列[0][3], u"庫存數量"_qs);
  EXPECT_EQ(s.列[0][5], u"不足數量"_qs);
}

INSTANTIATE_TEST_SUITE_P(
    例, 盤點內容,
    ::testing::Values(
        內容例{"all, interleaved as stored", {}, 全部種類, {u"紅茶"_qs, u"洋芋片"_qs, u"綠茶"_qs, u"奶茶"_qs, u"筆"_qs}},
        內容例{"placed B then A, the rest left out", {u"零食"_qs, u"飲料"_qs}, 全部種類,
               {u"洋芋片"_qs, u"紅茶"_qs, u"綠茶"_qs}},
        內容例{"one category, exact text", {}, u"飲料"_qs, {u"紅茶"_qs, u"綠茶"_qs}},
        內容例{"a category without lots", {}, u"玩具"_qs, {}},
        內容例{"placed: one without lots, then one by its exact text", {u"玩具"_qs, u"飲料 "_qs, u"文具"_qs}, 全部種類,
               {u"奶茶"_qs, u"筆"_qs}}));

TEST(盤點內容單列, CellsAreTheStoredTextsAndCountColumnsEmpty) {
  const auto t = 批表({{"飲料", "紅茶"}});
  const 盤點資料 s = 寫入盤點資料(t, 1, {}, 全部種類);
  ASSERT_EQ(s.筆數(), 1);
  EXPECT_EQ(s.列[1][2], u"規0"_qs);
  EXPECT_EQ(s.列[1][3], u"0.50"_qs);
  EXPECT_TRUE(s.列[1][4].isEmpty() && s.列[1][5].isEmpty());
}

// ---- Pages --------------------------------------------------------------------------

// 100 twips a character, 120 for a bold one.
int 量(const QString& s, bool 粗) { return static_cast<int>(s.size()) * (粗 ? 120 : 100); }

盤點資料 長表(int n) {
  std::vector<std::pair<const char*, const char*>> v(static_cast<size_t>(n), {"飲料", "茶"});
  return 寫入盤點資料(批表(v), n, {}, 全部種類);
}

std::vector<int> 文字列(const 盤點頁& p) {
  std::vector<int> ys;
  for (const PrintOp& op : p.頁.內容)
    if (op.kind == PrintOp::Kind::Text && op.x1 == 330) ys.push_back(op.y1);
  return ys;
}

struct 分頁例 {
  int 字級, 頁末, 保留, 筆數;
  std::vector<int> 末列;  // the last row of each page
};

class 盤點分頁 : public ::testing::TestWithParam<分頁例> {};

TEST_P(盤點分頁, PagesEndAtTheLineAndHoldEveryRowOnce) {
  const 分頁例 c = GetParam();
  盤點版面 v;
  v.字級 = c.字級;
  v.頁末 = c.頁末;
  v.頁尾保留 = c.保留;
  const auto 頁 = 排全部盤點頁(長表(c.筆數), v, 量);
  std::vector<int> 末;
  for (const 盤點頁& p : 頁) 末.push_back(p.末列);
  EXPECT_EQ(末, c.末列);
  // Each page starts with the header where the page before ended.
  for (size_t k = 1; k < 頁.size(); ++k) EXPECT_EQ(頁[k].首列, 頁[k - 1].末列);
  EXPECT_FALSE(頁.back().到頁末);
}

// Row height 255 (10 pt), table from y 285: the row whose advance passes
// 頁末 - 保留 is the page's last; 12 pt rows are 325 apart, 9 pt 225.
INSTANTIATE_TEST_SUITE_P(例, 盤點分頁,
                         ::testing::Values(分頁例{10, 2000, 240, 20, {5, 10, 15, 20}},
                                           分頁例{10, 2055, 240, 20, {6, 12, 18, 20}},
                                           // The footer's reserve ends a page a row earlier.
                                           分頁例{10, 2055, 300, 20, {5, 10, 15, 20}},
                                           分頁例{12, 2000, 240, 10, {4, 8, 10}},
                                           分頁例{9, 2000, 240, 10, {6, 10}},
                                           // The sheet's last row passing the line ends the sheet.
                                           分頁例{10, 2000, 240, 5, {5}},
                                           // A line above the first row still puts one lot on a page.
                                           分頁例{10, 10, 240, 3, {1, 2, 3}},
                                           分頁例{10, 2000, 240, 0, {0}}));

TEST(盤點頁面, RowHeightsAndLinesAndFooterUnderEveryPage) {
  盤點版面 v;
  v.字級 = 12;
  v.頁末 = 1500;
  v.頁尾 = true;
  const auto 頁 = 排全部盤點頁(長表(5), v, 量);
  ASSERT_EQ(頁.size(), 2u);
  // The rows, then the footer 75 twips under the lowest row line.
  EXPECT_EQ(文字列(頁[0]), (std::vector<int>{285, 610, 935, 1260, 1790}));
  const auto 有頁尾 = [](const 盤點頁& p) {
    for (const PrintOp& op : p.頁.內容)
      if (op.text == 盤點頁尾) return true;
    return false;
  };
  EXPECT_TRUE(有頁尾(頁[0]));
  EXPECT_TRUE(有頁尾(頁[1]));
  v.頁尾 = false;
  for (const 盤點頁& p : 排全部盤點頁(長表(5), v, 量)) EXPECT_FALSE(有頁尾(p));
  EXPECT_EQ(文字列(排全部盤點頁(長表(5), v, 量)[0]), (std::vector<int>{285, 610, 935, 1260}));
  // One row line above each row and one under the last; seven column lines.
  int 橫 = 0, 直 = 0;
  for (const PrintOp& op : 頁[0].頁.內容)
    if (op.kind == PrintOp::Kind::Line) (op.y1 == op.y2 ? 橫 : 直)++;
  EXPECT_EQ(橫, 5);
  EXPECT_EQ(直, 7);
}

TEST(盤點頁面, ColumnWidthsComeFromTheRowsOfThePage) {
  auto t = 批表({{"飲料", "茶"}, {"飲料", "茶"}, {"很長很長很長的種類", "茶"}});
  const 盤點資料 s = 寫入盤點資料(t, 3, {}, 全部種類);
  盤點版面 v;
  v.頁末 = 1100;  // a header and two rows a page
  const auto 頁 = 排全部盤點頁(s, v, 量);
  ASSERT_EQ(頁.size(), 2u);
  const auto 名稱欄 = [](const 盤點頁& p) {
    for (const PrintOp& op : p.頁.內容)
      if (op.text == u"名稱"_qs) return op.x1;
    return -1;
  };
  // Column 0: 90 before its text, 60 after, then 120 before the next.
  EXPECT_EQ(名稱欄(頁[0]), 330 + 240 + 60 + 120);
  EXPECT_EQ(名稱欄(頁[1]), 330 + 900 + 60 + 120);
}

// A table moved down on a paper shorter than its design (the paper prints
// 3000 twips, the design's line at 6000): the first page has its table
// where it stands, at its design size while the sheet leaves it two rows
// there, drawn smaller as two rows need below that (never a row a sheet);
// the rows that do not fit under it continue on pages with the table at
// its first place, each holding the rows it holds there (nine) at its
// design size. A line its first row passes
// ends nothing. Every page stays on the paper.
struct 移動例 {
  int 錨頂;
  int 首頁列數;  // on the first page
};

class 盤點移動 : public ::testing::TestWithParam<移動例> {};

TEST_P(盤點移動, FirstPageWhereItStandsTheRestAtTheFirstPlace) {
  shoptest::ensureApplication();  // texts measured in the printer's fonts
  const 移動例 c = GetParam();
  盤點版面 v;
  v.錨頂 = c.錨頂;
  v.頁末 = 3000;
  v.設計末 = 6000;
  v.可寬 = 100000;
  v.可高 = 3000;
  const auto 頁 = 排全部盤點頁(長表(40), v, 量);
  ASSERT_GT(頁.size(), 1u);
  // The header, two lot rows and the footer's reserve under the anchor.
  const double 兩列比 = std::min(1.0, 3000.0 / (c.錨頂 + 45 + 2 * 255 + 240));
  for (size_t k = 0; k < 頁.size(); ++k) {
    SCOPED_TRACE("page " + std::to_string(k + 1));
    const bool 滿頁 = k + 1 < 頁.size();
    if (滿頁) {
      EXPECT_EQ(頁[k].末列 - 頁[k].首列, k == 0 ? c.首頁列數 : 9);
    }
    double 比 = 0;
    int 頂 = INT_MAX, 下 = 0;
    for (const PrintOp& op : 頁[k].頁.內容) {
      if (op.kind == PrintOp::Kind::Text) {
        比 = op.font.size / 10;
        下 = std::max(下, op.y1 + printerTextHeight(op.font, op.text));
      } else {
        頂 = std::min(頂, op.y1);
        下 = std::max(下, op.y2);
      }
    }
    EXPECT_LE(下, 3000);
    if (k == 0) {
      EXPECT_NEAR(比, 兩列比, 0.01);
      EXPECT_NEAR(頂, c.錨頂 * 比, 1.01) << 比;
    } else {
      EXPECT_EQ(比, 1);
      EXPECT_EQ(頂, 240);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(例, 盤點移動,
                         ::testing::Values(移動例{1240, 5}, 移動例{2000, 2},
                                           // Lower, drawn smaller for two rows; the line
                                           // would leave the table fewer rows where it
                                           // stands: it ends nothing.
                                           移動例{2500, 2}, 移動例{3500, 2}, 移動例{5000, 2},
                                           // The line is under the table's first row.
                                           移動例{5600, 2}),
                         [](const auto& i) { return "top" + std::to_string(i.param.錨頂); });

// Random layouts: the table anywhere, page ends and design lines, footers,
// text sizes and small printable areas, the texts measured as the sheet
// measures them. Every page drawn lies inside the printable area (a text
// whose font, drawn smaller, comes out a twip wider is drawn smaller
// still), and every lot is printed once.
TEST(盤點隨機版面, EveryPageInsideThePrintableAreaAndEveryLotOnce) {
  shoptest::ensureApplication();  // texts measured in the printer's fonts
  std::mt19937 亂(20261215);
  const auto 取 = [&](int 低, int 高) { return std::uniform_int_distribution<int>(低, 高)(亂); };
  std::vector<std::string> 名(140);
  std::vector<std::pair<const char*, const char*>> 類名;
  for (size_t i = 0; i < 名.size(); ++i) {
    名[i] = "茶" + std::to_string(i);
    類名.push_back({i % 3 ? "飲料" : "高山茶葉禮盒類", 名[i].c_str()});
  }
  for (int k = 0; k < 300; ++k) {
    盤點版面 v;
    const int n = 取(1, static_cast<int>(名.size()));
    v.字級 = std::array{9, 10, 11, 12}[static_cast<size_t>(取(0, 3))];
    v.錨左 = 取(0, 6000);
    v.錨頂 = 取(0, 9000);
    v.設計末 = 取(0, 16000);
    v.頁末 = 取(300, 16000);
    v.頁尾 = 取(0, 1) == 1;
    v.頁尾保留 = v.頁尾 ? 240 + 盤點列高(v.字級) : 240;
    v.可寬 = 取(1500, 8000);
    v.可高 = 取(2000, 12000);
    SCOPED_TRACE("layout " + std::to_string(k) + ": " + std::to_string(n) + " lots, anchor " +
                 std::to_string(v.錨左) + ", " + std::to_string(v.錨頂) + ", page end " + std::to_string(v.頁末) +
                 ", line " + std::to_string(v.設計末) + ", size " + std::to_string(v.字級) +
                 (v.頁尾 ? ", footer" : "") + ", area " + std::to_string(v.可寬) + " x " + std::to_string(v.可高));
    platform::FontSetting 細;
    細.name = QStringLiteral("細明體");
    細.size = v.字級;
    platform::FontSetting 粗 = 細;
    粗.bold = true;
    const auto 頁 = 排全部盤點頁(寫入盤點資料(批表(類名), n, {}, 全部種類), v,
                                 [&](const QString& t, bool b) { return platform::textWidthTwips(b ? 粗 : 細, t); });
    QHash<QString, int> 次數;
    for (size_t p = 0; p < 頁.size(); ++p) {
      const ui_common::繪圖範圍 r = ui_common::內容範圍(頁[p].頁.內容);
      EXPECT_TRUE(r.左 >= 0 && r.頂 >= 0 && r.右 <= v.可寬 && r.下 <= v.可高)
          << "page " << p + 1 << " reaches (" << r.右 << ", " << r.下 << ")";
      for (const PrintOp& op : 頁[p].頁.內容)
        if (op.kind == PrintOp::Kind::Text && op.text.startsWith(u'茶')) ++次數[op.text];
    }
    EXPECT_EQ(次數.size(), n);
    for (auto it = 次數.cbegin(); it != 次數.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    if (HasFailure()) return;
  }
}

// ---- The print page in the window ---------------------------------------------------

QString 批行(int i, const QString& 類別) {
  return u"\"47"_qs + QString::number(i) + u"\",\""_qs + 類別 + u"\",\"品"_qs + QString::number(i) +
         u"\",\"規\",\"2024年1月2日\",\"10\",\""_qs + QString::number(i) + u"\",\"3\",\"\",\"\",\"1\",\"甲商\",\"\",\"\",\"備\",42\r\n"_qs;
}

class 盤點視窗 : public shoptest::單窗測試基底<庫存管理> {
 protected:
  庫存管理& 開啟(int 筆數) {
    QString s;
    for (int i = 0; i < 筆數; ++i) s += 批行(i, i % 3 == 0 ? u"零食"_qs : u"飲料"_qs);
    寫檔(ds::庫存商品檔, s);
    return 單窗測試基底::開啟();
  }
  static QStringList 預覽(庫存管理& w) {
    QStringList r;
    for (const DrawOp& op : w.列印紙張.displayList())
      if (op.kind == DrawOp::Kind::Text)
        r << op.text + u'@' + QString::number(op.x1) + u',' + QString::number(op.y1);
    return r;
  }
  static QStringList 紙上(const std::vector<PrintOp>& 頁) {
    QStringList r;
    for (const PrintOp& op : 頁)
      if (op.kind == PrintOp::Kind::Text)
        r << op.text + u'@' + QString::number(op.x1) + u',' + QString::number(op.y1);
    return r;
  }
};

TEST_F(盤點視窗, PreviewPagesArePrintedPagesAndStayOnThePrintableHeight) {
  庫存管理& w = 開啟(60);
  env.printer->height = 6000;  // less than the line's place on A4 (16100)
  // The printer object keeps the size it was last told; asking in the other
  // orientation makes it ask this printer.
  Printer.Orientation = 2;
  (void)Printer.PageLength(0);
  Printer.Orientation = 1;
  ASSERT_TRUE(w.盤點列印.enabled());
  w.盤點列印.onClick();
  w.頁尾列印.Value = 1;  // the footer under every page, previewed and printed
  EXPECT_TRUE(w.列印範圍.visible());
  EXPECT_TRUE(w.列印設定窗.visible());
  EXPECT_FALSE(w.數量表窗.visible());
  EXPECT_FALSE(w.上一頁.enabled());
  // Step through the preview, keeping each page.
  std::vector<QStringList> 頁;
  頁.push_back(預覽(w));
  while (w.下一頁.enabled()) {
    w.下一頁_MouseUp();
    頁.push_back(預覽(w));
    ASSERT_LT(頁.size(), 100u);
  }
  ASSERT_GT(頁.size(), 1u);
  EXPECT_TRUE(w.上一頁.enabled());
  EXPECT_EQ(w.頁碼, static_cast<int>(頁.size()));
  w.上一頁_MouseUp();
  EXPECT_EQ(預覽(w), 頁[頁.size() - 2]);

  w.列印份數.Text = u"2"_qs;
  w.列印功能_MouseUp(1);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  const auto& d = env.printer->documents[0];
  EXPECT_EQ(d.job.title, u"盤點表"_qs);
  EXPECT_EQ(d.job.copies, 2);
  EXPECT_EQ(d.job.orientation, 1);
  ASSERT_EQ(d.pages.size(), 頁.size());
  int 列數 = 0;
  for (size_t k = 0; k < 頁.size(); ++k) {
    EXPECT_EQ(紙上(d.pages[k]), 頁[k]) << "page " << k + 1;
    EXPECT_TRUE(頁[k].join(u'|').contains(盤點頁尾)) << "page " << k + 1;
    for (const PrintOp& op : d.pages[k]) {
      EXPECT_LT(op.y1 + (op.kind == PrintOp::Kind::Text ? 255 : 0), 6000);  // the footer too
      if (op.kind == PrintOp::Kind::Text && op.text.startsWith(u"品"_qs)) ++列數;
    }
  }
  EXPECT_EQ(列數, 60);  // every lot once
  EXPECT_EQ(env.boxes.size(), 0u);

  // The page on display alone.
  w.下一頁_MouseUp();
  w.列印本頁.onMouseUp(vbLeftButton, 0, 0, 0);
  ASSERT_EQ(env.printer->documents.size(), 2u);
  ASSERT_EQ(env.printer->documents[1].pages.size(), 1u);
  EXPECT_EQ(紙上(env.printer->documents[1].pages[0]), 預覽(w));
}

// Every page printed at once is the same document as the laid-out pages
// replayed one operation at a time through the printer's members.
TEST_F(盤點視窗, EveryPageSentAtOnceIsThePagesReplayedOpByOp) {
  庫存管理& w = 開啟(45);
  env.printer->height = 5000;
  Printer.Orientation = 2;
  (void)Printer.PageLength(0);
  Printer.Orientation = 1;
  w.盤點列印.onClick();
  w.頁尾列印.Value = 1;
  w.列印功能_MouseUp(1);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  ASSERT_GT(env.printer->documents[0].pages.size(), 2u);

  const 盤點版面 v = w.目前版面();
  const 量寬函式 量寬 = [&v](const QString& t, bool 粗) {
    FontSetting f;
    f.name = u"細明體"_qs;
    f.size = v.字級;
    f.bold = 粗;
    return textWidthTwips(f, t);
  };
  const std::vector<盤點頁> 頁 = 排全部盤點頁(w.盤點表格, v, 量寬);
  Printer.DocName = u"盤點表"_qs;
  for (size_t k = 0; k < 頁.size(); ++k) {
    if (k > 0) Printer.NewPage();
    ui_common::繪出(Printer, 頁[k].頁);
  }
  ASSERT_TRUE(Printer.EndDoc().ok);
  ASSERT_EQ(env.printer->documents.size(), 2u);
  EXPECT_EQ(env.printer->documents[0].pages, env.printer->documents[1].pages);
}

TEST_F(盤點視窗, CategoryPlacedOrderAndFooterRebuildThePreview) {
  庫存管理& w = 開啟(6);
  w.盤點列印.onClick();
  EXPECT_EQ(w.盤點表格.筆數(), 6);
  w.盤點種類.Text = u"零食"_qs;
  EXPECT_EQ(w.盤點表格.筆數(), 2);
  EXPECT_FALSE(w.種類排列紐.enabled());
  w.盤點種類.Text = 全部種類;
  EXPECT_TRUE(w.種類排列紐.enabled());
  w.種類排列紐.onClick();
  EXPECT_GT(w.紙張設定窗.height(), 2250);
  ASSERT_EQ(w.預設種類.listCount(), 2);
  w.預設種類.ListIndex = w.預設種類.findExact(u"零食"_qs);
  EXPECT_EQ(w.列印種類.List(0), u"零食"_qs);
  EXPECT_EQ(名稱(w.盤點表格), (QStringList{u"品0"_qs, u"品3"_qs}));
  w.列印種類.ListIndex = 0;
  EXPECT_EQ(w.預設種類.List(1), u"零食"_qs);
  EXPECT_EQ(w.盤點表格.筆數(), 6);
  w.頁尾列印.Value = 1;
  EXPECT_EQ(w.頁尾列印.Tag, u"300"_qs);
  EXPECT_TRUE(預覽(w).join(u'|').contains(盤點頁尾));
  // Keys never change the category.
  int k = 'a';
  w.盤點種類.onKeyPress(k);
  EXPECT_EQ(k, 0);
}

TEST_F(盤點視窗, PaperPlacementAndScrollBars) {
  庫存管理& w = 開啟(3);
  w.Width = 12000;
  w.盤點列印.onClick();
  // A4 portrait is not narrower than the window: it stays at 240 and both
  // bars show.
  EXPECT_EQ(w.列印紙張.left(), 240);
  EXPECT_EQ(w.列印紙張.width(), 12000);
  EXPECT_TRUE(w.捲軸左右.visible());
  ASSERT_TRUE(w.捲軸上下.visible());
  const int P = 16700 + 840 - (w.Height - (w.說明框.height() + w.列印範圍.top()) - 45);
  EXPECT_EQ(w.捲軸上下.max(), ui_common::捲動最大值(P));
  EXPECT_EQ(w.列印底線.y1(), 16100);
  w.捲軸上下.Value = 2;
  EXPECT_EQ(w.列印紙張.top(), 240 - 720);
  EXPECT_EQ(w.指標.top(), 16100 - 480 - 210);
  w.捲軸上下.Value = 0;
  // A5 portrait is centred and needs no horizontal bar.
  w.紙張大小(1).Value = true;
  EXPECT_EQ(w.列印紙張.left(), (12000 - 8350) / 2);
  EXPECT_FALSE(w.捲軸左右.visible());
  // Landscape hides the line and its handle; its pages end 600 above the
  // paper's bottom.
  w.列印方向(1).Value = true;
  EXPECT_FALSE(w.指標.visible());
  // (On the sheet the rows end on its printable height at the latest.)
  EXPECT_EQ(w.目前版面().設計末, 8350 - 600);
  EXPECT_EQ(w.目前版面().頁末, env.printer->width);
  // Dragging the line's handle: above 120 it snaps to 30.
  w.列印方向(0).Value = true;
  w.指標.onMouseDown(vbLeftButton, 0, 0, 500);
  w.指標_MouseMove(vbLeftButton, -99999);
  EXPECT_EQ(w.指標.top(), 30);
  EXPECT_EQ(w.列印底線.y1(), 30 - w.列印紙張.top() + 210);
  // Dragging the anchor past the paper's edges holds it inside them; the
  // release shows page 1 of a rebuilt sheet.
  w.下一頁.Enabled = true;
  w.列印位置.onMouseDown(vbLeftButton, 0, 0, 0);
  w.列印位置.onMouseMove(vbLeftButton, 0, -99999, 99999);
  EXPECT_EQ(w.列印位置.left(), 30);
  EXPECT_EQ(w.列印位置.top(), w.列印紙張.height() - 60 - 240);
  EXPECT_FALSE(w.下一頁.enabled());
  w.列印位置.onMouseUp(vbLeftButton, 0, 0, 0);
  EXPECT_EQ(w.頁碼, 1);
  EXPECT_EQ(w.本頁首列, 0);
  // Closing gives the reminder tables back and hides the set-up panel.
  w.列印功能_MouseUp(2);
  EXPECT_TRUE(w.紙張設定窗.visible());
  w.列印功能_MouseUp(3);
  EXPECT_FALSE(w.紙張設定窗.visible());
  EXPECT_FALSE(w.列印範圍.visible());
  EXPECT_TRUE(w.保質表窗.visible());
}

TEST_F(盤點視窗, RefusedCopiesAndFailedJobsAreTold) {
  庫存管理& w = 開啟(3);
  w.盤點列印.onClick();
  for (const char* 份 : {"0", "", "1000"}) {
    w.列印份數.Text = QString::fromUtf8(份);
    w.列印功能_MouseUp(1);
    EXPECT_EQ(env.printer->documents.size(), 0u) << 份;
    ASSERT_FALSE(env.boxes.empty());
    EXPECT_EQ(env.boxes.back().text, u"列印份數必須是 1 到 999 份_無法列印"_qs);
  }
  w.份數按鈕.onClick(1);
  w.列印份數.Text = u"1"_qs;
  w.份數按鈕.onClick(1);
  EXPECT_EQ(w.列印份數.text(), u"1"_qs);
  env.printer->refuseJob = u"卡紙"_qs;
  const size_t 訊息數 = env.boxes.size();
  w.列印功能_MouseUp(1);
  ASSERT_EQ(env.boxes.size(), 訊息數 + 1);
  EXPECT_TRUE(env.boxes.back().text.contains(u"卡紙"_qs));
  EXPECT_TRUE(w.列印紙張.visible());
}

}  // namespace
}  // namespace stock

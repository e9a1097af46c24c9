// The print page model: rows fill pages from the top and a page always takes
// at least one row; the preview on a picture box and the printer receive the
// same texts at the same places; one page can be printed on its own.
#include "ui_common/print_page.h"

#include <gtest/gtest.h>

#include "platform/windows/font.h"
#include "ui_common/print_fit.h"

#include "support/harness.h"

using platform::DrawOp;
using platform::PrintOp;

namespace {

TEST(分頁排列, 列由上而下且每頁至少一列) {
  ui_common::分頁排列 排(1000);
  EXPECT_EQ(排.放列(300), 0);  // a heading
  排.下移(100);
  EXPECT_EQ(排.放列(300, 0), 400);
  EXPECT_EQ(排.放列(300, 1), 700);  // ends at exactly 1000: fits
  EXPECT_EQ(排.放列(300, 2), 0);    // a new page
  EXPECT_EQ(排.放列(5000, 3), 0);   // too tall for any page: below the row before it
  ASSERT_EQ(排.頁.size(), 3u);
  EXPECT_EQ(排.放列(5000, 4), 0);   // ...and alone on its own page
  ASSERT_EQ(排.頁.size(), 4u);
  EXPECT_EQ(排.頁[0].首列, 0);
  EXPECT_EQ(排.頁[1].首列, 2);
  EXPECT_EQ(排.頁[2].首列, 3);
  EXPECT_EQ(排.頁[3].首列, 4);
}

// Where a moved table stands and where its rows end: an anchor past the
// design paper's foot comes back under the labels above it, past its right
// edge to its first place that way; the line ends the pages as designed
// while it leaves the table two rows, else where it ends them at the first
// place, moved with the table; rows paged where the table stands end on the
// sheet, rows of a document on one sheet get the rows the printable height
// gives at the first place, moved with the table, and so does the line; a
// sheet that continues the rows has its table under the labels above it,
// else at its first place; the sheets the rule counts have it there.
TEST(表格排法, 移回紙上_線留兩列才算_一張時紙加上下移_續頁在標籤下) {
  using ui_common::列法;
  using 標籤 = std::vector<ui_common::標籤範圍>;
  struct 例 {
    const char* 名;
    int 左, 頂, 紙寬, 紙高;
    double 比;
    int 列高;
    列法 分頁;
    int 期左, 期頂, 期下移, 期線, 期紙;
    bool 續頁 = false;
    標籤 標;
  };
  const 例 例表[] = {
      {"first place", 240, 240, 12000, 16700, 1, 8000, 列法::原處, 240, 240, 0, 10000, 8000, false, {}},
      {"down, paged where it stands", 600, 3621, 12000, 16700, 1, 8000, 列法::原處, 600, 3621, 3381, 10000, 8000, false, {}},
      {"down, left to the rule: where it stands", 600, 3621, 12000, 16700, 1, 8000, 列法::依規則, 600, 3621, 3381,
       10000, 8000, false, {}},
      {"down, on one sheet", 600, 3621, 12000, 16700, 1, 8000, 列法::一張, 600, 3621, 3381, 13381, 11381, false, {}},
      {"down, on one sheet, the line moved too", 600, 5000, 12000, 16700, 1, 8000, 列法::一張, 600, 5000, 4760,
       14760, 12760, false, {}},
      {"down, counted at the first place", 600, 5000, 12000, 16700, 1, 8000, 列法::起始位, 600, 240, 0, 10000,
       8000, false, {}},
      {"down, the line leaves two rows", 600, 5000, 12000, 16700, 1, 8000, 列法::原處, 600, 5000, 4760, 10000, 8000, false, {}},
      {"down to the line exactly", 240, 9000, 12000, 16700, 1, 8000, 列法::原處, 240, 9000, 8760, 10000, 8000, false, {}},
      {"down onto the line, on one sheet", 240, 9001, 12000, 16700, 1, 8000, 列法::一張, 240, 9001, 8761, 18761,
       16761, false, {}},
      {"down onto the line, where it stands", 240, 9001, 12000, 16700, 1, 8000, 列法::原處, 240, 9001, 8761, 18761,
       8000, false, {}},
      {"drawn at half, where it stands", 240, 7621, 12000, 16700, 0.5, 8000, 列法::原處, 240, 7621, 7381, 10000,
       16000, false, {}},
      {"drawn at half, on one sheet", 240, 7621, 12000, 16700, 0.5, 8000, 列法::一張, 240, 7621, 7381, 17381, 23381, false, {}},
      {"below the turned paper", 240, 15000, 16700, 12000, 1, 8000, 列法::一張, 240, 240, 0, 10000, 8000, false, {}},
      {"past the turned paper's right", 15000, 240, 12000, 16700, 1, 8000, 列法::一張, 240, 240, 0, 10000, 8000, false, {}},
      {"no paper known", 15000, 15000, 0, 0, 1, 0, 列法::一張, 15000, 15000, 14760, 24760, 0, false, {}},
      {"a continued sheet, under the label above", 600, 9001, 12000, 16700, 1, 8000, 列法::原處, 600, 680, 440,
       10000, 8000, true, 標籤{{200, 560}}},
      {"a continued sheet, no label above", 600, 9001, 12000, 16700, 1, 8000, 列法::原處, 600, 240, 0, 10000, 8000,
       true, 標籤{{9500, 9800}}},
      {"a continued sheet of one sheet's document (at 4 pt)", 600, 9001, 12000, 16700, 1, 8000, 列法::一張, 600,
       240, 0, 10000, 8000, true, {}},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.名);
    ui_common::表格版位 v;
    v.左 = c.左, v.頂 = c.頂, v.紙寬 = c.紙寬, v.紙高 = c.紙高;
    v.線 = 10000;
    v.兩列 = 1000;
    v.分頁 = c.分頁;
    v.續頁 = c.續頁;
    v.標籤 = c.標;
    const ui_common::表格排法 法 = ui_common::表格排法於(v, c.比, c.列高);
    EXPECT_EQ(法.左, c.期左);
    EXPECT_EQ(法.頂, c.期頂);
    EXPECT_EQ(法.下移, c.期下移);
    EXPECT_EQ(法.線, c.期線);
    EXPECT_EQ(法.紙, c.期紙);
  }
  // No line: none holds wherever the table stands.
  ui_common::表格版位 無線;
  無線.頂 = 5000;
  EXPECT_EQ(ui_common::表格排法於(無線).線, 0);
  // An anchor a drag can leave is never moved; one past the right edge
  // comes back to its first place that way, one past the foot under the
  // lowest label above its place that leaves it on the paper (a label at
  // the foot leaves it none; one below its place is no label above it),
  // else to its first place (as far as a drag takes it on a paper too small
  // for that).
  EXPECT_EQ(ui_common::錨點入紙(11730, 16400, 12000, 16700), std::pair(11730, 16400));
  EXPECT_EQ(ui_common::錨點入紙(11731, 16401, 12000, 16700), std::pair(240, 240));
  EXPECT_EQ(ui_common::錨點入紙(11731, 300, 12000, 16700), std::pair(240, 300));
  EXPECT_EQ(ui_common::錨點入紙(100, 500, 12000, 400), std::pair(100, 100));
  EXPECT_EQ(ui_common::錨點入紙(240, 20000, 12000, 16700, {{200, 560}, {100, 400}}), std::pair(240, 680));
  EXPECT_EQ(ui_common::錨點入紙(240, 20000, 12000, 16700, {{200, 560}, {9000, 9400}}), std::pair(240, 9520));
  EXPECT_EQ(ui_common::錨點入紙(240, 20000, 12000, 16700, {{200, 560}, {16100, 16300}}), std::pair(240, 680));
  EXPECT_EQ(ui_common::錨點入紙(240, 17000, 12000, 16700, {{17500, 17800}}), std::pair(240, 240));
  EXPECT_EQ(ui_common::錨點入紙(240, 16000, 12000, 16700, {{200, 560}}), std::pair(240, 16000));
  // A continued sheet's table: under the lowest label whose top lies above
  // it or above its first place, else at its first place, wherever on the
  // first sheet it stands (above its first place, over the labels, or
  // beside one).
  EXPECT_EQ(ui_common::續頁位(240, {{100, 400}}), 520);
  EXPECT_EQ(ui_common::續頁位(0, {{100, 400}}), 520);
  EXPECT_EQ(ui_common::續頁位(300, {{100, 400}}), 520);
  EXPECT_EQ(ui_common::續頁位(0, {}), 240);
  EXPECT_EQ(ui_common::續頁位(100, {{200, 560}}), 680);
  EXPECT_EQ(ui_common::續頁位(9000, {{200, 560}, {100, 400}}), 680);
  EXPECT_EQ(ui_common::續頁位(9000, {{200, 560}, {3000, 3300}}), 3420);
  EXPECT_EQ(ui_common::續頁位(9000, {{200, 560}, {8900, 9200}}), 9320);
  EXPECT_EQ(ui_common::續頁位(9000, {{9500, 9800}}), 240);
}

// The rule: a document whose rows go on one sheet with its table at its
// first place is kept on one sheet, any longer one is paged where its table
// stands; its sheets are counted once, with the table at its first place,
// and a table at its first place, or one whose sheets are not counted, stays
// where it stands without counting.
TEST(表格排法, 起始位一張的仍一張_其餘留在原處) {
  using ui_common::列法;
  struct 例 {
    const char* 名;
    int 頂;
    int 起始位;  // the sheets with the table at its first place
    列法 期;
  };
  const 例 例表[] = {
      {"one sheet", 5000, 1, 列法::一張},
      {"two sheets", 5000, 2, 列法::原處},
      {"many sheets", 5000, 30, 列法::原處},
      {"at its first place", 240, 1, 列法::原處},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.名);
    ui_common::表格版位 v;
    v.頂 = c.頂;
    v.紙寬 = 12000, v.紙高 = 16700;
    int 數過 = 0;
    v.頁數 = [&](列法 法) {
      ++數過;
      EXPECT_EQ(法, 列法::起始位);
      return c.起始位;
    };
    EXPECT_EQ(ui_common::選列法(v), c.期);
    EXPECT_EQ(數過, c.頂 > 240 ? 1 : 0);
    v.分頁 = 列法::一張;
    EXPECT_EQ(ui_common::選列法(v), 列法::一張);  // decided already
  }
  ui_common::表格版位 不數;
  不數.頂 = 5000;
  EXPECT_EQ(ui_common::選列法(不數), 列法::原處);
}

// Below 4 pt on a narrow sheet (a 58 mm roll upright), a wide table placed
// right of a title beside it comes left no further than 120 twips right of
// the title; with the title above it (or none) to its first place across.
TEST(表格排法, 四點時左移停在旁邊的標籤右邊) {
  shoptest::TestEnv env;
  platform::FontSetting 字;
  字.name = QStringLiteral("細明體");
  字.size = 10;
  const QString 標題 = QStringLiteral("大同商行對帳單");
  const int 標寬 = platform::printerTextWidth(字, 標題), 標高 = platform::printerTextHeight(字, 標題);
  struct 例 {
    const char* 名;
    int 標籤上;  // -1: no title
    int 期左;
  };
  const 例 例表[] = {
      {"the title beside the table", 8419, 240 + 標寬 + 120},
      {"the title above the table", 7000, 240},
      {"no title", -1, 240},
  };
  for (const 例& c : 例表) {
    SCOPED_TRACE(c.名);
    ui_common::表格版位 v;
    v.左 = 3000, v.頂 = 8350, v.紙寬 = 11906, v.紙高 = 16838;
    if (c.標籤上 >= 0) v.標籤 = {{c.標籤上, c.標籤上 + 標高, 240, 240 + 標寬}};
    std::vector<PrintOp> 內容;
    int 表左 = -1;
    const auto 排 = [&](const ui_common::表格排法& 法) -> std::vector<PrintOp>& {
      內容.clear();
      表左 = 法.左;
      const auto 文字 = [&](int x, int y, const QString& t) {
        PrintOp op;
        op.kind = PrintOp::Kind::Text;
        op.x1 = x, op.y1 = y, op.text = t, op.font = 字;
        內容.push_back(op);
      };
      if (c.標籤上 >= 0) 文字(240, c.標籤上, 標題);
      // A heading of 8,000 twips and two rows.
      for (int k = 0; k < 3; ++k) 文字(法.左 + 90, 法.頂 + 45 + 300 * k, QString(40, u'格'));
      PrintOp 線;
      線.x1 = 法.左, 線.y1 = 法.頂, 線.x2 = 法.左 + 8200, 線.y2 = 法.頂;
      內容.push_back(線);
      return 內容;
    };
    const double 比 = ui_common::排入可印範圍(排, v, 2721, 16000);
    EXPECT_EQ(表左, c.期左);
    EXPECT_LT(比, 0.4);  // still wider than the roll at 4 pt: drawn at its width's scale
    for (const PrintOp& op : 內容) EXPECT_LE(op.kind == PrintOp::Kind::Text ? op.x1 : op.x2, 2721);
  }
}

class 預覽視窗 : public platform::Form {
 public:
  預覽視窗() {
    紙張.Move(0, 0, 12000, 16000);
    紙張.AutoRedraw = true;
  }
  platform::PictureBox 紙張{this, "紙張"};
};

TEST(列印頁, 預覽與紙張一致且可只印一頁) {
  shoptest::TestEnv env;
  platform::FontSetting 字;
  字.name = QStringLiteral("細明體");
  字.size = 12;
  std::vector<ui_common::列印頁> 頁(2);
  頁[0].文字(300, 300, QStringLiteral("標題"), 字);
  頁[0].文字(300, 600, QString(), 字);  // nothing to print
  頁[0].線(300, 900, 9000, 900);
  頁[1].文字(300, 0, QStringLiteral("第二頁"), 字, platform::RGB(192, 0, 0));
  ASSERT_EQ(頁[0].內容.size(), 2u);

  預覽視窗 w;
  ui_common::繪出(w.紙張, 頁[0]);
  ASSERT_TRUE(ui_common::列印頁面(頁));
  ASSERT_TRUE(ui_common::列印頁面(頁, 2));
  const auto& docs = env.printer->documents;
  ASSERT_EQ(docs.size(), 2u);
  ASSERT_EQ(docs[0].pages.size(), 2u);
  ASSERT_EQ(docs[1].pages.size(), 1u);
  EXPECT_EQ(docs[1].pages[0], docs[0].pages[1]);

  // The preview holds the same texts and lines at the same places.
  const std::vector<DrawOp>& 預覽 = w.紙張.persistentLayer();
  const std::vector<PrintOp>& 紙 = docs[0].pages[0];
  ASSERT_EQ(預覽.size(), 紙.size());
  EXPECT_EQ(預覽[0].kind, DrawOp::Kind::Text);
  EXPECT_EQ(預覽[0].text, 紙[0].text);
  EXPECT_EQ(預覽[0].x1, 紙[0].x1);
  EXPECT_EQ(預覽[0].y1, 紙[0].y1);
  EXPECT_EQ(預覽[1].kind, DrawOp::Kind::Line);
  EXPECT_EQ(預覽[1].y1, 紙[1].y1);
  EXPECT_EQ(預覽[1].x2, 紙[1].x2);

  env.printer->failPage = 1;
  EXPECT_FALSE(ui_common::列印頁面(頁));
}

}  // namespace

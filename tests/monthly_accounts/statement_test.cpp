// The statement print page on a small form of its own: the statement
// table and its pages, the preview's geometry from the display list, the
// printed pages on the recorder for a table of papers, orientations,
// spacings, switches and copies, the page buttons, and the arrangements
// saved and applied with their memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "data_store/print_store.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "monthly_accounts/statement.h"
#include "monthly_accounts/statement_fixture.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "support/window_fixture.h"
#include "ui_common/print_fit.h"

namespace {

using monthly_accounts::對帳單頁;
using platform::DrawOp;
using platform::PrintOp;
namespace ds = data_store;

using monthly_accounts_test::頁窗;

class 對帳單測試 : public shoptest::視窗測試基底 {
 protected:
  void SetUp() override {
    視窗測試基底::SetUp();
    env.setToday(2026, 12, 13);
    w = std::make_unique<頁窗>();
  }
  void TearDown() override {
    w.reset();
    視窗測試基底::TearDown();
  }
  std::unique_ptr<頁窗> w;

  static std::vector<DrawOp> 文字(const platform::PictureBox& p) {
    std::vector<DrawOp> v;
    for (const DrawOp& op : p.displayList())
      if (op.kind == DrawOp::Kind::Text) v.push_back(op);
    return v;
  }
  static std::vector<QString> 印出文字(const std::vector<PrintOp>& page) {
    std::vector<QString> v;
    for (const PrintOp& op : page)
      if (op.kind == PrintOp::Kind::Text) v.push_back(op.text);
    return v;
  }
  static bool 有(const std::vector<QString>& v, const QString& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
  // The transactions on a page, by name.
  static std::vector<QString> 品名(const std::vector<QString>& 文) {
    std::vector<QString> v;
    for (const QString& t : 文)
      if (t.startsWith(u'品')) v.push_back(t);
    return v;
  }
  // Prints the page shown alone, then each next page alone until the last:
  // the transactions of each printed page. Each page shows the rows its
  // sheet prints.
  std::vector<std::vector<QString>> 逐頁印出() {
    auto& p = w->頁;
    env.printer->documents.clear();
    std::vector<std::vector<QString>> 逐頁;
    for (int guard = 0; guard < 100; ++guard) {
      std::vector<QString> 顯示;
      for (const DrawOp& op : 文字(p.列印紙張)) 顯示.push_back(op.text);
      p.列印本頁_MouseUp();
      if (env.printer->documents.size() != 逐頁.size() + 1 || env.printer->documents.back().pages.size() != 1) {
        ADD_FAILURE() << "page " << 逐頁.size() + 1 << " not printed alone";
        break;
      }
      逐頁.push_back(品名(印出文字(env.printer->documents.back().pages[0])));
      EXPECT_EQ(品名(顯示), 逐頁.back()) << "page " << 逐頁.size() << " shown as it prints";
      if (!p.下一頁.enabled()) break;
      p.下一頁_MouseUp();
    }
    return 逐頁;
  }
};

TEST_F(對帳單測試, 表格_只收勾選的欄_標題列與交易列) {
  w->填入(3);
  w->欄.fill(false);
  w->欄[2] = true;  // 名稱
  w->欄[6] = true;  // 總計
  w->頁.寫入對帳資料();
  auto& p = w->頁;
  EXPECT_EQ(p.對帳末列, 3);
  EXPECT_EQ(p.對帳末欄, 1);
  EXPECT_EQ(p.對帳資料表[0][0], "名稱");
  EXPECT_EQ(p.對帳資料表[0][1], "總計");
  EXPECT_EQ(p.對帳資料表[3][0], "品2");
  EXPECT_EQ(p.對帳資料表[3][1], "300");
  EXPECT_TRUE(p.對帳資料表[3][2].isEmpty());
  // No transaction: the heading row only.
  w->填入(0);
  p.寫入對帳資料();
  EXPECT_EQ(p.對帳末列, 0);
  EXPECT_EQ(p.對帳資料表[0][0], "名稱");
}

TEST_F(對帳單測試, 開啟_沒有交易不開_有交易開在第一頁) {
  w->填入(3);
  w->頁.開啟(1);
  EXPECT_FALSE(w->列印範圍.visible());
  w->頁.開啟(4);
  auto& p = w->頁;
  EXPECT_TRUE(w->列印範圍.visible());
  EXPECT_TRUE(p.列印功能窗.visible());
  EXPECT_EQ(p.列印紙張.width(), 12000);
  EXPECT_EQ(p.列印紙張.height(), 16700);
  // Narrower than the area: centred; higher: at 240 with the bar.
  EXPECT_EQ(p.列印紙張.left(), (15000 - 240 - 12000) / 2);
  EXPECT_EQ(p.列印紙張.top(), 240);
  EXPECT_EQ(p.列印底線.y1(), 16100);
  EXPECT_TRUE(w->捲軸上下.visible());
  EXPECT_FALSE(p.下一頁.enabled());
  EXPECT_FALSE(p.上一頁.enabled());
  // The preview: the headings in bold at the anchor + (90, 45), the rows
  // below at the 10-point row height.
  const auto t = 文字(p.列印紙張);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0].text, "條碼號");
  EXPECT_EQ(t[0].x1, 240 + 90);
  EXPECT_EQ(t[0].y1, 240 + 45);
  EXPECT_TRUE(t[0].font.bold);
  EXPECT_EQ(t[1].text, "A0");
  EXPECT_EQ(t[1].y1, 240 + 45 + 255);
  EXPECT_FALSE(t[1].font.bold);
  // Hiding the page hides its bars and palette.
  p.標籤.切換色盤();
  p.列印功能_MouseUp(3);
  EXPECT_FALSE(w->列印範圍.visible());
  EXPECT_FALSE(w->捲軸上下.visible());
  EXPECT_FALSE(p.標籤.色彩選項.visible());
}

TEST_F(對帳單測試, 分頁_每頁有標題_前後翻頁回到同一頁) {
  w->填入(80);
  auto& p = w->頁;
  p.開啟(81);
  ASSERT_TRUE(p.下一頁.enabled());
  const int 第一頁末 = p.下頁起始列;
  ASSERT_GT(第一頁末, 1);
  ASSERT_LT(第一頁末, 80);
  const auto 頁一 = 文字(p.列印紙張);
  p.下一頁_MouseUp();
  EXPECT_EQ(p.頁碼(), 2);
  EXPECT_EQ(p.本頁起始列, 第一頁末);
  EXPECT_TRUE(p.上一頁.enabled());
  const auto 頁二 = 文字(p.列印紙張);
  // Page 2 starts with the headings and goes on with the next transaction.
  EXPECT_EQ(頁二[0].text, "條碼號");
  EXPECT_EQ(頁二[1].text, QStringLiteral("A%1").arg(第一頁末));
  // Paging on to the last page ends with the last transaction.
  int guard = 0;
  while (p.下一頁.enabled() && ++guard < 100) p.下一頁_MouseUp();
  EXPECT_EQ(p.下頁起始列, 80);
  // Back to page 1: the same page again.
  while (p.上一頁.enabled() && ++guard < 200) p.上一頁_MouseUp();
  EXPECT_EQ(p.頁碼(), 1);
  const auto again = 文字(p.列印紙張);
  ASSERT_EQ(again.size(), 頁一.size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].text, 頁一[i].text);
}

// Every page shown writes the headings over its first row, and so does
// printing; paging back puts the rows back. Pages of another length
// (another row spacing after printing, a column switched off on the way)
// still show every transaction once, in order, under one heading row per
// page, forward and back.
TEST_F(對帳單測試, 分頁_列印後改間距與欄位_前後翻頁每筆交易各一次) {
  w->填入(300);
  auto& p = w->頁;
  p.開啟(301);
  p.列印功能_MouseUp(1);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  ASSERT_GT(env.printer->documents[0].pages.size(), 2u);
  p.上下距離.Text = QStringLiteral("100");
  p.列印預覽();
  // The transactions a page shows, after checking its single heading row.
  auto 本頁 = [&] {
    std::vector<QString> a;
    const auto t = 文字(p.列印紙張);
    EXPECT_FALSE(t.empty());
    if (t.empty()) return a;
    EXPECT_EQ(t[0].text, "條碼號");
    int 標題 = 0;
    for (const DrawOp& op : t) {
      if (op.text == QStringLiteral("條碼號")) ++標題;
      if (op.text.startsWith(u'A')) a.push_back(op.text);
    }
    EXPECT_EQ(標題, 1);
    return a;
  };
  std::vector<std::vector<QString>> 頁;
  int 下一筆 = 0;
  for (;;) {
    SCOPED_TRACE(頁.size() + 1);
    頁.push_back(本頁());
    for (const QString& a : 頁.back()) EXPECT_EQ(a, QStringLiteral("A%1").arg(下一筆++));
    if (!p.下一頁.enabled() || 頁.size() > 200) break;
    // From page 3 on the category column is off.
    if (頁.size() == 2) w->欄[1] = false;
    p.下一頁_MouseUp();
  }
  EXPECT_EQ(下一筆, 300);
  ASSERT_GT(頁.size(), 4u);
  // Back to page 2: each page with the transactions it had.
  for (size_t n = 頁.size() - 1; n >= 2; --n) {
    SCOPED_TRACE(n);
    p.上一頁_MouseUp();
    ASSERT_EQ(p.頁碼(), static_cast<int>(n));
    EXPECT_EQ(本頁(), 頁[n - 1]);
  }
}

TEST_F(對帳單測試, 錨點拖曳_回到第一頁_不出紙邊) {
  w->填入(80);
  auto& p = w->頁;
  p.開啟(81);
  p.下一頁_MouseUp();
  ASSERT_EQ(p.頁碼(), 2);
  p.頁.列印位置_MouseDown(0, 0);
  p.頁.列印位置_MouseMove(platform::vbLeftButton, -5000, -5000);
  EXPECT_EQ(p.列印位置.left(), 30);
  EXPECT_EQ(p.列印位置.top(), 30);
  EXPECT_FALSE(p.下一頁.enabled());
  EXPECT_EQ(p.下一頁.tag(), "1");
  p.頁.列印位置_MouseMove(platform::vbLeftButton, 50000, 50000);
  EXPECT_EQ(p.列印位置.left(), 12000 - 30 - 240);
  EXPECT_EQ(p.列印位置.top(), 16700 - 60 - 240);
  // The table under the page-end line, too low for a row above it: its
  // pages end where the line ends them at its first place, moved with it,
  // so it prints the pages it prints there, not a row a sheet.
  p.列印功能_MouseUp(1);
  p.列印位置.Move(240, 240);
  p.列印功能_MouseUp(1);
  ASSERT_EQ(env.printer->documents.size(), 2u);
  EXPECT_GE(env.printer->documents[1].pages.size(), 2u);
  EXPECT_EQ(env.printer->documents[0].pages.size(), env.printer->documents[1].pages.size());
}

// Printed pages for a table of papers, orientations, spacings, switches and
// copies: each page begins with the labels and the headings, every
// transaction is printed once, the total line closes each page with the
// page's own sum, copies and orientation reach the job.
TEST_F(對帳單測試, 列印_紙張方向間距開關份數) {
  struct 例 {
    int 紙;
    bool 橫;
    const char* 間距;
    bool 格線, 備註, 總計;
    const char* 份數;
    int 筆;
  };
  const 例 例表[] = {
      {0, false, "0", true, false, false, "1", 60},   {0, true, "0", true, true, true, "2", 60},
      {1, false, "30", false, false, true, "3", 40},  {2, true, "100", true, false, true, "1", 40},
      {3, false, "0", true, true, false, "1", 30},    {0, false, "999", true, false, true, "999", 5},
  };
  w->頁.標籤.增加標籤();
  w->頁.標籤.文字輸入區.Text = QStringLiteral("對帳單");
  for (const 例& e : 例表) {
    SCOPED_TRACE(QStringLiteral("紙 %1 橫 %2 間距 %3").arg(e.紙).arg(e.橫).arg(e.間距).toStdString());
    env.printer->documents.clear();
    w->填入(e.筆);
    auto& p = w->頁;
    p.開啟(e.筆 + 1);
    p.紙張大小(e.紙).Value = true;
    p.列印方向(e.橫 ? 1 : 0).Value = true;
    p.上下距離.Text = QString::fromUtf8(e.間距);
    p.表格狀態.Value = e.格線 ? 1 : 0;
    p.備註狀態.Value = e.備註 ? 1 : 0;
    p.總計狀態.Value = e.總計 ? 1 : 0;
    p.列印份數.Text = QString::fromUtf8(e.份數);
    p.列印功能_MouseUp(1);
    ASSERT_EQ(env.printer->documents.size(), 1u);
    const auto& doc = env.printer->documents[0];
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(doc.job.copies, QString::fromUtf8(e.份數).toInt());
    EXPECT_EQ(doc.job.orientation, e.紙 != 3 && e.橫 ? 2 : 1);
    int 筆數 = 0;
    const int 紙高 = e.橫 && e.紙 != 3 ? 11186 : 16118;
    for (const auto& page : doc.pages) {
      const auto t = 印出文字(page);
      ASSERT_GE(t.size(), 2u);
      EXPECT_EQ(t[0], "對帳單");
      EXPECT_EQ(t[1], "條碼號");
      EXPECT_EQ(有(t, QStringLiteral("     備     註       ")), e.備註);
      double sum = 0;
      for (const QString& s : t)
        if (s.startsWith(u'A')) {
          ++筆數;
          sum += 100.0 * (s.mid(1).toInt() + 1);
        }
      if (e.總計) {
        EXPECT_TRUE(有(t, QStringLiteral("總計金額 : ") + platform::numberText(sum) + QStringLiteral(" 元")));
      }
      bool 有線 = false;
      for (const PrintOp& op : page) {
        if (op.kind == PrintOp::Kind::Line) 有線 = true;
        EXPECT_LE(op.y1, 紙高);
      }
      EXPECT_EQ(有線, e.格線);
    }
    EXPECT_EQ(筆數, e.筆);
    p.列印功能_MouseUp(3);
  }
}

TEST_F(對帳單測試, 列印本頁_只印顯示的頁_份數錯誤不印_印表機失敗告知) {
  w->填入(80);
  auto& p = w->頁;
  p.開啟(81);
  p.下一頁_MouseUp();
  const int 起 = p.本頁起始列;
  p.列印本頁_MouseUp();
  ASSERT_EQ(env.printer->documents.size(), 1u);
  ASSERT_EQ(env.printer->documents[0].pages.size(), 1u);
  const auto t = 印出文字(env.printer->documents[0].pages[0]);
  EXPECT_EQ(t[1], QStringLiteral("A%1").arg(起));
  EXPECT_EQ(p.列印本頁.tag(), "0");
  EXPECT_EQ(p.頁碼(), 2);
  // Copies outside 1 to 999: nothing printed, the page stays.
  for (const char* 份 : {"", "0", "1000"}) {
    p.列印份數.Text = QString::fromUtf8(份);
    p.列印功能_MouseUp(1);
  }
  EXPECT_EQ(env.printer->documents.size(), 1u);
  EXPECT_EQ(env.boxes.size(), 3u);
  EXPECT_EQ(env.boxes.back().text, "列印份數必須是 1 到 999 份_無法列印");
  EXPECT_TRUE(w->列印範圍.visible());
  // A failing printer is told.
  p.列印份數.Text = QStringLiteral("1");
  env.printer->noPrinter = true;
  p.列印功能_MouseUp(1);
  EXPECT_EQ(env.boxes.size(), 4u);
  EXPECT_EQ(env.boxes.back().title, "錯誤提示");
  EXPECT_TRUE(w->列印範圍.visible());
}

// A statement of 70 transactions laid out on A4, printed on papers shorter
// than that (with margins), in both orientations: the pages shown one after
// another, each printed alone, are the pages printed all at once, row for
// row, and each shows the rows its sheet prints; every transaction is
// printed exactly once either way.
TEST_F(對帳單測試, 逐頁列印_比設計短的紙_每筆印一次_同全部列印) {
  struct 紙 {
    const char* 名;
    double 寬, 高, 邊;  // points
  };
  const 紙 紙表[] = {{"A5, 12 pt margins", 419.53, 595.28, 12}, {"A6, 10 pt margins", 297.64, 419.53, 10}};
  w->填入(70);
  auto& p = w->頁;
  p.標籤.增加標籤();
  p.標籤.文字輸入區.Text = QStringLiteral("對帳單");
  for (const 紙& z : 紙表)
    for (const bool 橫 : {false, true}) {
      SCOPED_TRACE(std::string(z.名) + (橫 ? ", landscape" : ", portrait"));
      env.printer->width = static_cast<int>((z.寬 - 2 * z.邊) * 20);
      env.printer->height = static_cast<int>((z.高 - 2 * z.邊) * 20);
      p.開啟(71);
      p.紙張大小(0).Value = true;
      p.列印方向(橫 ? 1 : 0).Value = true;
      env.printer->documents.clear();
      p.列印功能_MouseUp(1);
      ASSERT_EQ(env.printer->documents.size(), 1u);
      std::vector<std::vector<QString>> 全部;
      for (const auto& page : env.printer->documents[0].pages) 全部.push_back(品名(印出文字(page)));
      ASSERT_GE(全部.size(), 2u);
      // Page by page from page 1, which printing all pages leaves shown.
      const auto 逐頁 = 逐頁印出();
      EXPECT_EQ(逐頁, 全部);
      std::vector<QString> 印出;
      for (const auto& v : 逐頁) 印出.insert(印出.end(), v.begin(), v.end());
      for (int k = 0; k < 70; ++k) EXPECT_EQ(std::count(印出.begin(), 印出.end(), QStringLiteral("品%1").arg(k)), 1) << k;
      EXPECT_EQ(印出.size(), 70u);
      p.列印功能_MouseUp(3);
    }
}

// A statement of 70 transactions, its table at its first place, moved right
// or moved 450 pt down on its A4 design, printed whole on A6 with 10 pt
// margins and on a form of A4's width and half its height, in both
// orientations. A table moved down pages its rows as at its first place,
// the page drawn smaller with the move: no more sheets than the table at
// its first place gives on that paper or the design gives on A4 (its line
// may leave the moved table fewer rows), nor on A6, the design's shape,
// than the design gives; a table moved right is drawn smaller by the width
// and holds at least as many rows. Every page lies inside the printable
// area; every transaction is printed once, and page by page as at once.
TEST_F(對帳單測試, 移動表格_小紙與半高表單_頁數不多於原位_每筆一次_不出可印範圍) {
  struct 紙 {
    const char* 名;
    int 寬, 高;  // printable, twips, portrait
    bool 設計形;  // the design's (A4's) shape
  };
  const 紙 紙表[] = {{"A6, 10 pt margins", 5552, 7990, true},
                     {"A4 width, half its height", 11906, 8419, false},
                     {"A5, unequal margins", 7800, 11300, true}};
  struct 錨 {
    const char* 名;
    int 左, 上;
  };
  const 錨 錨表[] = {{"first place", 240, 240}, {"moved right", 6000, 240}, {"moved down", 240, 9000}};
  w->填入(70);
  auto& p = w->頁;
  p.標籤.增加標籤();
  p.標籤.文字輸入區.Text = QStringLiteral("對帳單");
  // Prints every page at once on a printable area W x H: the transactions
  // of each page, each page's drawing checked to lie inside the area.
  const auto 全部印出 = [&](bool 橫, const 錨& a, int W, int H) {
    env.printer->width = W;
    env.printer->height = H;
    p.開啟(71);
    p.紙張大小(0).Value = true;
    p.列印方向(橫 ? 1 : 0).Value = true;
    p.列印位置.Move(a.左, a.上);
    env.printer->documents.clear();
    p.列印功能_MouseUp(1);
    std::vector<std::vector<QString>> 頁們;
    if (env.printer->documents.size() != 1u) {
      ADD_FAILURE() << "no document";
      return 頁們;
    }
    const int 寬 = 橫 ? H : W, 高 = 橫 ? W : H;
    for (const auto& page : env.printer->documents[0].pages) {
      const ui_common::繪圖範圍 r = ui_common::內容範圍(page);
      EXPECT_TRUE(r.左 >= 0 && r.頂 >= 0 && r.右 <= 寬 && r.下 <= 高)
          << "page " << 頁們.size() + 1 << " reaches (" << r.右 << ", " << r.下 << ") on " << 寬 << " x " << 高;
      頁們.push_back(品名(印出文字(page)));
    }
    return 頁們;
  };
  for (const bool 橫 : {false, true}) {
    // The design's pages: on A4 itself, with no margins.
    const size_t 設計頁數 = 全部印出(橫, 錨表[2], 11906, 16838).size();
    p.列印功能_MouseUp(3);
    for (const 紙& z : 紙表) {
      size_t 原位頁數 = 0;
      for (const 錨& a : 錨表) {
        SCOPED_TRACE(std::string(z.名) + (橫 ? ", landscape, " : ", portrait, ") + a.名);
        const auto 全部 = 全部印出(橫, a, z.寬, z.高);
        ASSERT_FALSE(全部.empty());
        if (a.上 == 240 && a.左 == 240) 原位頁數 = 全部.size();
        if (a.上 == 240) {
          EXPECT_LE(全部.size(), 原位頁數);
        } else {
          // The design's line may leave the moved table fewer rows, and a
          // table moved down keeps fewer rows on its first sheet alone.
          EXPECT_LE(全部.size(), std::max(原位頁數, 設計頁數) + 1);
          // Rows paged where the table stands cost at most a sheet more
          // than the fit, which pages as the first place does.
          if (z.設計形) {
            EXPECT_LE(全部.size(), 原位頁數 + 1);
          }
        }
        const auto 逐頁 = 逐頁印出();
        EXPECT_EQ(逐頁, 全部);
        std::vector<QString> 印出;
        for (const auto& v : 全部) 印出.insert(印出.end(), v.begin(), v.end());
        for (int k = 0; k < 70; ++k)
          EXPECT_EQ(std::count(印出.begin(), 印出.end(), QStringLiteral("品%1").arg(k)), 1) << k;
        EXPECT_EQ(印出.size(), 70u);
        p.列印功能_MouseUp(3);
        if (HasFailure()) return;
      }
    }
  }
}

// The queue's paper changed between the preview and printing the page
// shown: the page printed is laid out on the paper it is printed on, the
// preview then shows it as printed, and the next page goes on from there.
TEST_F(對帳單測試, 列印本頁_預覽後換紙_下一頁接著印出的頁) {
  w->填入(70);
  auto& p = w->頁;
  p.開啟(71);
  p.紙張大小(0).Value = true;
  const int 第一頁末 = p.下頁起始列;
  ASSERT_TRUE(p.下一頁.enabled());
  // A5 with 12 pt margins in the queue now.
  env.printer->width = 7910;
  env.printer->height = 11425;
  p.列印本頁_MouseUp();
  ASSERT_EQ(env.printer->documents.size(), 1u);
  std::vector<QString> 印出;
  for (const QString& t : 印出文字(env.printer->documents[0].pages[0]))
    if (t.startsWith(u'品')) 印出.push_back(t);
  ASSERT_FALSE(印出.empty());
  ASSERT_LT(static_cast<int>(印出.size()), 第一頁末);
  EXPECT_EQ(p.下頁起始列, static_cast<int>(印出.size()));
  std::vector<QString> 顯示;
  for (const DrawOp& op : 文字(p.列印紙張))
    if (op.text.startsWith(u'品')) 顯示.push_back(op.text);
  EXPECT_EQ(顯示, 印出);
  p.下一頁_MouseUp();
  const auto t = 文字(p.列印紙張);
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0].text, "條碼號");
  EXPECT_EQ(t[1].text, QStringLiteral("A%1").arg(印出.size()));
}

TEST_F(對帳單測試, 沒有勾選欄位_只有標籤) {
  w->填入(5);
  w->欄.fill(false);
  auto& p = w->頁;
  p.開啟(6);
  EXPECT_TRUE(文字(p.列印紙張).empty());
  EXPECT_FALSE(p.下一頁.enabled());
  p.標籤.增加標籤();
  p.列印功能_MouseUp(1);
  ASSERT_EQ(env.printer->documents.size(), 1u);
  ASSERT_EQ(env.printer->documents[0].pages.size(), 1u);
  EXPECT_EQ(印出文字(env.printer->documents[0].pages[0]), std::vector<QString>{"文字標籤 : 0"});
}

// Saving arrangement 2 with the customer's name and a date, then applying
// it for another customer; the delivery-note arrangements stay as they were
// and entry 17 remembers the statement's number.
TEST_F(對帳單測試, 排列_儲存與讀取_客戶標籤_出貨單排列不動) {
  ds::設定值.fill(QString());
  ds::列印記憶 = {QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
  const QString 出貨 = QStringLiteral(
      "8,\"新細明體\",12,\"000\",\"A4\",0,\"-2147483640\",\"出貨單\",120,120,240,240,0,0,0,\"100\",10\r\n");
  ASSERT_TRUE(platform::replaceFile(ds::列印記錄檔, platform::cp950::encode(出貨)).ok);
  ds::讀取列印記錄();
  w->填入(3);
  auto& p = w->頁;
  p.開啟(4);
  p.列印功能_MouseUp(2);
  EXPECT_TRUE(p.紙張設定窗.visible());
  EXPECT_EQ(p.列印紙張.top(), 240 + 1005);
  p.標籤.增加標籤();
  env.setToday(2026, 12, 13);
  p.標籤.文字輸入區_KeyUp(platform::vbKeyF1);
  EXPECT_EQ(p.標籤文字(0).caption(), "大同商行");
  p.標籤.增加標籤();
  p.標籤.點選.Text = QStringLiteral("1");
  p.標籤.文字輸入區_KeyUp(platform::vbKeyF1 + 1);
  EXPECT_EQ(p.標籤文字(1).caption(), "2026年12月13日");
  p.紙張大小(2).Value = true;
  p.儲存選項(2).Value = true;
  const QByteArray 檔 = platform::readAll(ds::列印記錄檔);
  EXPECT_EQ(platform::cp950::decode(檔), 出貨 +
                   "2,\"新細明體\",12,\"000\",\"B5\",0,\"-2147483640\",\"客戶標籤\",120,120,240,240,0,0,0,\"100\",10\r\n"
                   "2,\"新細明體\",12,\"000\",\"B5\",0,\"-2147483640\",\"日期標籤\",120,120,240,240,0,0,0,\"100\",10\r\n");
  EXPECT_EQ(ds::設定值[ds::設定項::列印記憶字串], "8 2 0 0 0 0");
  // Another customer, another day: the arrangement shows them.
  w->客戶 = QStringLiteral("永和行");
  env.setToday(2027, 1, 2);
  p.紙張大小(0).Value = true;
  p.讀取選項(2).Value = true;
  EXPECT_EQ(p.標籤文字(0).caption(), "永和行");
  EXPECT_EQ(p.標籤文字(1).caption(), "2027年1月2日");
  EXPECT_TRUE(p.紙張大小(2).value());
  EXPECT_EQ(p.列印紙張.width(), 10300);
  EXPECT_TRUE(p.點選.text().isEmpty());
}

TEST_F(對帳單測試, 標籤上限_三十七個_訊息仍是三十六) {
  w->填入(1);
  auto& p = w->頁;
  p.開啟(2);
  for (int i = 0; i < 37; ++i) p.標籤.增加標籤();
  EXPECT_EQ(p.標籤.標籤數, 37);
  EXPECT_TRUE(env.boxes.empty());
  p.標籤.增加標籤();
  ASSERT_EQ(env.boxes.size(), 1u);
  EXPECT_EQ(env.boxes[0].text, "抱歉_列印標籤最多只能使用36個");
}

TEST_F(對帳單測試, 面板_每十五毫秒一步) {
  w->填入(1);
  auto& p = w->頁;
  p.開啟(2);
  p.列印功能_MouseUp(2);
  auto& t = p.工具;
  t.列印功能區_MouseDown(2);
  const int 起 = t.大小選窗.left();
  env.advance(15);
  EXPECT_EQ(t.大小選窗.left(), 起 + 35);
  env.advance(15 * 17);
  EXPECT_EQ(t.大小選窗.left(), 起 + 35 * 18);
  EXPECT_FALSE(t.功能滑出.enabled());
  t.列印功能區(4).Enabled = true;
  t.列印功能區_MouseDown(4);
  EXPECT_EQ(t.儲存選窗.height(), 0);
  env.advance(15 * 19);
  EXPECT_EQ(t.儲存選窗.height(), 855);
  EXPECT_FALSE(t.功能滑出.enabled());
}

}  // namespace

namespace {

// The preview's geometry: cells at the anchor + (90, 45), the row pitch of
// the text size plus the gaps, the grid's top line and left border on the
// anchor, the remark heading last, the total line under the last row.
TEST_F(對帳單測試, 預覽幾何_格線備註總計) {
  w->填入(2);
  w->欄.fill(false);
  w->欄[2] = true;  // 名稱
  w->欄[6] = true;  // 總計
  auto& p = w->頁;
  p.開啟(3);
  p.列印位置.Move(600, 900);
  p.標題距離.Text = QStringLiteral("100");
  p.上下距離.Text = QStringLiteral("40");
  p.備註狀態.Value = 1;
  p.總計狀態.Value = 1;  // redraws
  std::vector<DrawOp> 線;
  for (const DrawOp& op : p.列印紙張.displayList())
    if (op.kind == DrawOp::Kind::Line) 線.push_back(op);
  const auto t = 文字(p.列印紙張);
  // 名稱, 品0, 品1, then 總計, 100, 200, then the remark heading, the total.
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[0].text, "名稱");
  EXPECT_EQ(t[0].x1, 690);
  EXPECT_EQ(t[0].y1, 945);
  EXPECT_EQ(t[1].y1, 945 + 100 + 255 + 40);
  EXPECT_EQ(t[2].y1, 945 + 100 + 2 * (255 + 40));
  EXPECT_EQ(t[6].text, "     備     註       ");
  EXPECT_EQ(t[7].text, "總計金額 : 300 元");
  EXPECT_EQ(t[7].x1, 690);
  EXPECT_EQ(t[7].y1, 945 + 100 + 3 * (255 + 40));
  EXPECT_TRUE(t[7].font.bold);
  // The grid: the top line 40 / 2 + 45 above the headings, from the anchor.
  const int 頂 = 945 - 20 - 45;
  EXPECT_TRUE(std::any_of(線.begin(), 線.end(), [&](const DrawOp& l) {
    return l.y1 == 頂 && l.y2 == 頂 && l.x1 == 600;
  }));
  EXPECT_TRUE(std::any_of(線.begin(), 線.end(), [&](const DrawOp& l) {
    return l.x1 == 600 && l.x2 == 600 && l.y1 == 頂;
  }));
  for (const DrawOp& l : 線) EXPECT_EQ(l.color, platform::vbBlack);
}

// Snapping while dragging a label: within 100 twips of a remembered edge
// it snaps, between 100 and 130 only the guide shows; the last slot (36)
// is never a target.
TEST_F(對帳單測試, 標籤拖曳_吸附與導線) {
  w->填入(1);
  auto& p = w->頁;
  p.開啟(2);
  p.標籤.增加標籤();
  p.標籤.增加標籤();
  p.對齊左.fill(5000);
  p.對齊上.fill(5000);
  p.對齊左[0] = 2000;
  p.對齊上[0] = 3000;
  p.對齊左[36] = 1200;
  p.對齊上[36] = 1200;
  auto& l = p.標籤文字(1);
  struct 例 {
    int 左, 頂, 期左, 期頂;
    bool 導線;
  };
  const 例 例表[] = {{2090, 600, 2000, 600, true},   {2120, 600, 2120, 600, true},
                     {2130, 600, 2130, 600, false},  {1500, 2901, 1500, 3000, true},
                     {1200, 1200, 1200, 1200, false}};
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.左);
    l.Move(120, 120);
    p.標籤.虛線.Visible = false;
    p.標籤.標籤文字_MouseDown(1, platform::vbLeftButton, 0, 0);
    p.標籤.標籤文字_MouseMove(1, platform::vbLeftButton, e.左 - 120, e.頂 - 120);
    EXPECT_EQ(l.left(), e.期左);
    EXPECT_EQ(l.top(), e.期頂);
    EXPECT_EQ(p.標籤.虛線.visible(), e.導線);
    p.標籤.標籤文字_MouseUp(1);
    EXPECT_FALSE(p.標籤.虛線.visible());
  }
}

}  // namespace

// The delivery note: labels with their placeholders, the paged table with
// the page totals, the geometry of the grid, and what reaches the printer
// for the whole note and for one page.
#include "ui_common/delivery_note_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data_store/data_store.h"
#include "platform/windows/font.h"
#include "ui_common/print_fit.h"
#include "support/harness.h"
#include "support/records.h"

using platform::Currency;
using platform::PrintOp;
using namespace ui_common;
namespace ds = data_store;

namespace {

using 記錄 = std::array<QString, 17>;

// A label of arrangement 7 on dot-matrix paper of the given height; the
// table fields are those of the first label.
記錄 標籤(const QString& 文字, int 上, int 左, const QString& 樣式 = "000", const QString& 顏色 = "0") {
  return shoptest::列印欄{.字體樣式 = 樣式,
                          .文字顏色 = 顏色,
                          .標籤文字 = 文字,
                          .標籤上 = QString::number(上),
                          .標籤左 = QString::number(左)}
      .欄位();
}

class 出貨單測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;  // today is 2024年5月15日
  void TearDown() override { ds::重設共用資料(); }
  void SetUp() override {
    ds::重設共用資料();
    ds::列印記憶[0] = QStringLiteral("7");
    ds::設定值[16] = QStringLiteral("001010001100");  // 序號, 品名, 總計, 累積金額
  }
  static void 格式(const std::vector<記錄>& 標籤們) {
    for (size_t k = 0; k < 標籤們.size(); ++k) ds::列印記錄表[static_cast<int>(k)] = 標籤們[k];
    ds::列印記錄筆數 = static_cast<int>(標籤們.size());
  }
  // n rows; row r sells r + 1 units for (r + 1) * 10.
  static 出貨資料 資料(int n) {
    出貨資料 d;
    for (int r = 0; r < n; ++r)
      d.列.push_back({QStringLiteral("47%1").arg(r), QStringLiteral("品%1").arg(r), "", double(r + 1),
                      Currency::fromDouble((r + 1) * 10)});
    return d;
  }
  static QStringList 文字(const 列印頁& 頁) {
    QStringList t;
    for (const PrintOp& op : 頁.內容)
      if (op.kind == PrintOp::Kind::Text) t << op.text;
    return t;
  }
  static const PrintOp* 找(const 列印頁& 頁, const QString& 文字) {
    for (const PrintOp& op : 頁.內容)
      if (op.kind == PrintOp::Kind::Text && op.text == 文字) return &op;
    return nullptr;
  }
};

TEST_F(出貨單測試, 分頁_每頁重印標籤與表頭_頁總計只加本頁) {
  格式({標籤("客戶標籤", 200, 300), 標籤("日期標籤", 200, 6000), 標籤("(會員姓名)", 500, 300),
        標籤("出貨單", 500, 6000, "011", "255")});
  出貨資料 d = 資料(9);
  d.客戶 = QStringLiteral("大同行");
  const 出貨單 單 = 排列出貨單(d, 9000);
  ASSERT_TRUE(單.有格式);
  // Rows 325 twips high from 1000: a page ends after the row whose next
  // row would reach within 420 twips of 2800, so four rows a page.
  ASSERT_EQ(單.頁.size(), 3u);
  EXPECT_EQ(單.頁[0].首列, 0);
  EXPECT_EQ(單.頁[1].首列, 4);
  EXPECT_EQ(單.頁[2].首列, 8);
  EXPECT_EQ(文字(單.頁[1]),
            (QStringList{"大同行", "2024年5月15日", "出貨單", "序號", "5", "6", "7", "8", "品名", "品4", "品5", "品6",
                         "品7", "總計", "50", "60", "70", "80", "累積金額", "150", "210", "280", "360",
                         "總計金額 : 260 元"}));
  EXPECT_EQ(文字(單.頁[2]).last(), "總計金額 : 90 元");
  // The table is plain black whatever the last label set; the header bold.
  const PrintOp* 標題 = 找(單.頁[1], "序號");
  ASSERT_TRUE(標題);
  EXPECT_TRUE(標題->font.bold);
  for (const char* t : {"5", "品4", "360"}) {
    const PrintOp* op = 找(單.頁[1], QString::fromUtf8(t));
    ASSERT_TRUE(op) << t;
    EXPECT_EQ(op->font.name, "細明體");
    EXPECT_EQ(op->font.size, 12);
    EXPECT_FALSE(op->font.bold || op->font.italic || op->font.underline);
    EXPECT_EQ(op->color, platform::vbBlack);
  }
  const PrintOp* 紅字 = 找(單.頁[1], "出貨單");
  ASSERT_TRUE(紅字);
  EXPECT_TRUE(紅字->font.italic && 紅字->font.underline);
  EXPECT_EQ(紅字->color, 255u);
  EXPECT_EQ(紅字->font.name, "標楷體");
  EXPECT_EQ(紅字->x1, 6000);
  EXPECT_EQ(紅字->y1, 500);
}

TEST_F(出貨單測試, 標籤的替代文字) {
  格式({標籤("客戶標籤", 200, 300), 標籤("(會員卡號)", 500, 300), 標籤("(會員姓名)", 800, 300)});
  出貨資料 d = 資料(1);
  d.會員卡號 = QStringLiteral("B7");
  d.會員姓名 = QStringLiteral("李大華");
  // Not a member sale: the member boxes' texts are not printed; no customer.
  EXPECT_EQ(文字(排列出貨單(d, 9000).頁[0]).mid(0, 1), QStringList{"序號"});
  d.會員銷售 = true;
  EXPECT_EQ(文字(排列出貨單(d, 9000).頁[0]).mid(0, 3), (QStringList{"B7", "李大華", "序號"}));
}

TEST_F(出貨單測試, 總計欄在第一欄也加總_沒有總計欄時為0) {
  格式({標籤("x", 200, 300)});
  ds::設定值[16] = QStringLiteral("000000001000");  // 總計 only
  EXPECT_EQ(文字(排列出貨單(資料(2), 9000).頁[0]).last(), "總計金額 : 30 元");
  ds::設定值[16] = QStringLiteral("001000000000");  // 序號 only
  EXPECT_EQ(文字(排列出貨單(資料(2), 9000).頁[0]).last(), "總計金額 : 0 元");
}

// A table stored below its paper's end (placed on a longer paper, then the
// paper changed) comes back to its first place on the paper and pages its
// rows as there: the page filled from its top as designed, not a row a page.
TEST_F(出貨單測試, 表格低於頁長時移回紙上_分頁同原位) {
  const auto 各頁首列 = [](const 出貨單& 單) {
    std::vector<int> v;
    for (const 列印頁& p : 單.頁) v.push_back(p.首列);
    return v;
  };
  記錄 原位 = 標籤("x", 200, 300);
  原位[10] = "240";
  格式({原位});
  const 出貨單 原 = 排列出貨單(資料(12), 9000);
  // Rows 325 twips high from 285: six a page on 2800.
  EXPECT_EQ(各頁首列(原), (std::vector<int>{0, 6}));
  記錄 低 = 標籤("x", 200, 300);
  低[10] = "5000";  // the table starts below the page's end
  格式({低});
  const 出貨單 單 = 排列出貨單(資料(12), 9000);
  EXPECT_EQ(各頁首列(單), 各頁首列(原));
  for (const 列印頁& p : 單.頁) {
    const PrintOp* 標題 = 找(p, "序號");
    ASSERT_TRUE(標題);
    EXPECT_EQ(標題->y1, 240 + 45);
  }
  EXPECT_TRUE(找(單.頁[1], "12"));
}

// A note whose table is placed low on its A4 arrangement, printed on A6
// (5352 x 7590 printable): a sale of three rows is one sheet, and a sale of
// ninety takes at most one page more than at the table's first place on A6
// (its first sheet holds fewer rows, the rest continue under the label),
// each drawn smaller as a whole and lying on the sheet.
TEST_F(出貨單測試, 表格放低_小紙上不是一列一張) {
  const auto 頁數 = [this](const char* 上, int 列, int 高, int 寬) {
    記錄 r = 標籤("出貨單", 200, 300);
    r[4] = "A4";
    r[5] = "0";
    r[10] = QString::fromUtf8(上);
    格式({r});
    const 出貨單 單 = 排列出貨單(資料(列), 9000, 高, 寬);
    for (const 列印頁& p : 單.頁) {
      const 繪圖範圍 範 = 內容範圍(p.內容);
      EXPECT_TRUE(範.左 >= 0 && 範.頂 >= 0 && 範.右 <= 寬 && 範.下 <= 高);
    }
    return 單.頁.size();
  };
  const size_t 原位 = 頁數("240", 90, 7590, 5352);
  for (const char* 上 : {"5000", "9000"}) {
    SCOPED_TRACE(上);
    EXPECT_EQ(頁數(上, 3, 7590, 5352), 1u);
    EXPECT_LE(頁數(上, 90, 7590, 5352), 原位 + 1);
  }
}

TEST_F(出貨單測試, 沒有選欄位時仍排出空白列並會結束) {
  // No column chosen, with and without the remark column: the rows still
  // take their height and the note ends.
  ds::設定值[16] = QStringLiteral("000000000000");
  for (const char* 選項 : {"101", "111"}) {
    記錄 r = 標籤("出貨單", 0, 0);
    r[ds::列印項::表格選項] = QString::fromUtf8(選項);
    格式({r});
    const 出貨單 單 = 排列出貨單(資料(30), 15000);
    ASSERT_GE(單.頁.size(), 2u) << 選項;
    int 列 = 0;
    for (size_t k = 1; k < 單.頁.size(); ++k) {
      EXPECT_GT(單.頁[k].首列, 單.頁[k - 1].首列);
      列 = 單.頁[k].首列;
    }
    EXPECT_LT(列, 30);
  }
}

TEST_F(出貨單測試, 沒有儲存的出貨單格式就沒有頁) {
  記錄 別的 = 標籤("x", 200, 300);
  別的[0] = "8";
  格式({別的});
  EXPECT_FALSE(排列出貨單(資料(2), 9000).有格式);
  ds::列印記憶[0] = QStringLiteral("0");
  別的[0] = "0";
  格式({別的});
  const 出貨單 單 = 排列出貨單(資料(2), 9000);
  EXPECT_FALSE(單.有格式);
  EXPECT_TRUE(單.頁.empty());
}

TEST_F(出貨單測試, 單價與數量保留小數_數量0時單價空白) {
  格式({標籤("x", 200, 300)});
  ds::設定值[16] = QStringLiteral("000000110000");  // 數量, 單價
  出貨資料 d;
  d.列.push_back({"1", "甲", "", 1.5, Currency::fromDouble(10)});
  d.列.push_back({"2", "乙", "", 0, Currency::fromDouble(10)});
  EXPECT_EQ(文字(排列出貨單(d, 9000).頁[0]),
            (QStringList{"x", "數量", "1.5", "0", "單價", "6.6667", "總計金額 : 0 元"}));
}

TEST_F(出貨單測試, 格線與總計列的位置) {
  記錄 r = 標籤("x", 200, 300);
  r[12] = "60";   // below the header
  r[13] = "30";   // between rows
  r[14] = "15";   // after each column
  r[15] = "101";  // grid and total line
  格式({r});
  ds::設定值[16] = QStringLiteral("001000001000");  // 序號, 總計
  const 出貨單 單 = 排列出貨單(資料(2), 9000);
  ASSERT_EQ(單.頁.size(), 1u);
  platform::FontSetting f;
  f.name = "細明體";
  f.size = 12;
  const int T = 1000, L = 390, 行 = 325 + 30, 首 = 325 + 30 + 60;
  const int 欄0 = L + platform::textWidthTwips(f, "序號") + 60 + 15;
  const int 欄1 = 欄0 + 120 + platform::textWidthTwips(f, "總計") + 120 + 15;
  const int 上 = T - 60, 底 = T + 首 + 2 * 行 - 60, 總計底 = 底 + 行;
  std::vector<std::array<int, 4>> 線;
  for (const PrintOp& op : 單.頁[0].內容)
    if (op.kind == PrintOp::Kind::Line) 線.push_back({op.x1, op.y1, op.x2, op.y2});
  const std::vector<std::array<int, 4>> 期望{
      {L - 90, 上, L - 90, 底}, {欄0, 上, 欄0, 底}, {L - 90, 上, L - 90, 總計底},  // column 0
      {欄1, 上, 欄1, 底}, {欄1, 上, 欄1, 總計底},                                // last column
      {L - 90, 上, 欄1, 上}, {L - 90, 上 + 首, 欄1, 上 + 首}, {L - 90, 上 + 首 + 行, 欄1, 上 + 首 + 行},
      {L - 90, 底, 欄1, 底}, {L - 90, 總計底, 欄1, 總計底}};
  EXPECT_EQ(線, 期望);
  const PrintOp* 總計 = 找(單.頁[0], "總計金額 : 30 元");
  ASSERT_TRUE(總計);
  EXPECT_EQ(總計->x1, L);
  EXPECT_EQ(總計->y1, T + 首 + 2 * 行);
  EXPECT_TRUE(總計->font.bold);
  const PrintOp* 第二列 = 找(單.頁[0], "2");
  ASSERT_TRUE(第二列);
  EXPECT_EQ(第二列->y1, T + 首 + 行);
  EXPECT_EQ(找(單.頁[0], "20")->x1, 欄0 + 120);
}

TEST_F(出貨單測試, 送到印表機_整份或只印一頁) {
  格式({標籤("客戶標籤", 200, 300), 標籤("出貨單", 500, 6000)});
  const 出貨單 單 = 排列出貨單(資料(9), 9000);
  ASSERT_EQ(單.頁.size(), 3u);
  ASSERT_TRUE(列印出貨單頁(單, 0));
  ASSERT_TRUE(列印出貨單頁(單, 2));
  const auto& docs = env.printer->documents;
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_TRUE(docs[0].ended);
  EXPECT_EQ(docs[0].pages.size(), 3u);
  EXPECT_TRUE(docs[1].ended);
  ASSERT_EQ(docs[1].pages.size(), 1u);  // exactly the page asked for
  auto 同頁 = [](const std::vector<PrintOp>& printed, const 列印頁& 頁) {
    ASSERT_EQ(printed.size(), 頁.內容.size());
    for (size_t i = 0; i < printed.size(); ++i) {
      EXPECT_EQ(printed[i].kind, 頁.內容[i].kind);
      EXPECT_EQ(printed[i].text, 頁.內容[i].text);
      EXPECT_EQ(printed[i].x1, 頁.內容[i].x1);
      EXPECT_EQ(printed[i].y1, 頁.內容[i].y1);
      EXPECT_EQ(printed[i].font, 頁.內容[i].font);
    }
  };
  同頁(docs[0].pages[1], 單.頁[1]);
  同頁(docs[1].pages[0], 單.頁[1]);

  env.printer->noPrinter = true;
  EXPECT_FALSE(列印出貨單頁(單, 0));
  env.printer->noPrinter = false;
  env.printer->failPage = 1;
  EXPECT_FALSE(列印出貨單頁(單, 0));
}

// On paper a page ends where the sheet's printable part does: every text
// (with its row's height) and every rule of every page lies on the sheet,
// and every sale row is printed once, in order.
TEST_F(出貨單測試, 印在紙上時每頁都在可列印高度內) {
  struct 案例 {
    const char* 名;
    const char* 紙張;
    const char* 方向;
    int 紙高;
    const char* 選項;  // grid, remarks, total
    int 上下距離;
    int 列數;
  };
  const 案例 案例們[] = {
      {"A4 直向 16440", "A4", "0", 16440, "101", 0, 42},
      {"A4 直向 16440 列距 60", "A4", "0", 16440, "101", 60, 80},
      {"A4 直向 沒有總計列", "A4", "0", 16440, "100", 0, 60},
      {"A4 橫向 比紙短", "A4", "1", 11186, "101", 30, 40},
      {"點針 5300 紙高 3000", "點針", "5300", 3000, "111", 15, 20},
      {"紙比格式長", "A5", "0", 16440, "101", 0, 50},
  };
  for (const 案例& c : 案例們) {
    for (const int 表格上 : {240, 955}) {
      SCOPED_TRACE(c.名);
      SCOPED_TRACE(表格上);
      記錄 r = 標籤("出貨單", 200, 300);
      r[10] = QString::number(表格上);
      r[4] = QString::fromUtf8(c.紙張);
      r[5] = QString::fromUtf8(c.方向);
      r[13] = QString::number(c.上下距離);
      r[15] = QString::fromUtf8(c.選項);
      格式({r});
      const 出貨單 單 = 排列出貨單(資料(c.列數), 9000, c.紙高);
      EXPECT_LE(單.頁長, c.紙高);
      const int 行高 = ds::字體行高(12);
      QStringList 序號;
      for (size_t p = 0; p < 單.頁.size(); ++p) {
        SCOPED_TRACE(p);
        bool 有總計 = false;
        // At its first place the table's rows end on the sheet at full size.
        // 715 twips below it, its page holds the rows it holds there and,
        // where that passes the sheet, is drawn smaller as a whole (its 12
        // point text with it): every text lies on the sheet.
        const PrintOp* 標題 = 找(單.頁[p], "序號");
        ASSERT_TRUE(標題);
        const double 比 = 標題->font.size / 12;
        if (表格上 == 240) {
          EXPECT_EQ(比, 1);
        }
        for (const PrintOp& op : 單.頁[p].內容) {
          if (op.kind == PrintOp::Kind::Line) {
            EXPECT_LE(std::max(op.y1, op.y2), c.紙高);
            continue;
          }
          if (表格上 == 240) {
            EXPECT_LE(op.y1 + 行高, c.紙高) << op.text.toStdString();
          } else {
            EXPECT_LE(op.y1 + platform::printerTextHeight(op.font, op.text), c.紙高) << op.text.toStdString();
          }
          if (op.text.startsWith("總計金額")) 有總計 = true;
          // Column 0's rows.
          if (op.x1 == static_cast<int>(std::floor(390 * 比)) && op.font.name == "細明體" && !op.font.bold)
            序號 << op.text;
        }
        EXPECT_EQ(有總計, QString::fromUtf8(c.選項)[2] == u'1');
      }
      QStringList 期望;
      for (int i = 1; i <= c.列數; ++i) 期望 << QString::number(i);
      EXPECT_EQ(序號, 期望);
    }
  }
  // Where no paper is involved the arrangement's length holds: 16700 on A4.
  記錄 r = 標籤("出貨單", 200, 300);
  r[4] = "A4";
  r[5] = "0";
  格式({r});
  EXPECT_EQ(排列出貨單(資料(3), 9000).頁長, 16700);
  EXPECT_EQ(排列出貨單(資料(3), 9000, 16440).頁長, 16440);
  EXPECT_EQ(排列出貨單(資料(3), 9000, 20000).頁長, 16700);
}

}  // namespace

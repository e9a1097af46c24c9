// The drawn table: bands of the table colour on every second line from the
// header, columns as wide as their widest text, grid lines after the
// columns but the last and under every line, and a window's own spacing.
#include "ui_common/drawn_table.h"

#include <gtest/gtest.h>

#include "platform/windows/font.h"
#include "support/harness.h"

using platform::DrawOp;
using platform::RGB;

namespace {

class 表格視窗 : public platform::Form {
 public:
  表格視窗() {
    表.Move(0, 0, 8000, 3000);
    表.AutoRedraw = true;
    量尺.AutoSize = true;
    量尺.Visible = false;
    量尺.FontName = QStringLiteral("細明體");
    量尺.FontSize = 9;
  }
  platform::PictureBox 表{this, "表"};
  platform::Label 量尺{this, "量尺"};
  std::vector<DrawOp> 圖(DrawOp::Kind k) const {
    std::vector<DrawOp> v;
    for (const DrawOp& op : 表.persistentLayer())
      if (op.kind == k) v.push_back(op);
    return v;
  }
};

TEST(表格繪製, 表格顏色依設定第三項) {
  EXPECT_EQ(ui_common::表格顏色(""), RGB(218, 218, 218));
  EXPECT_EQ(ui_common::表格顏色("1"), RGB(255, 177, 177));
  EXPECT_EQ(ui_common::表格顏色("3"), RGB(226, 177, 255));
  EXPECT_FALSE(ui_common::表格顏色("5"));
  EXPECT_FALSE(ui_common::表格顏色("1.5"));
  EXPECT_FALSE(ui_common::表格顏色("-1"));
}

TEST(表格繪製, 依視窗的行高間距與格線色繪製) {
  shoptest::TestEnv env;
  表格視窗 w;
  w.表.Print("舊的");
  ui_common::表格樣式 樣式;
  樣式.行高 = 225;
  樣式.帶高 = 225;
  樣式.欄前距 = 120;
  樣式.欄後距 = 120;
  樣式.橫線位移 = 0;
  樣式.格線色 = RGB(192, 192, 192);
  樣式.全寬 = 8000;
  樣式.帶色 = RGB(255, 255, 142);
  const std::vector<QStringList> 格 = {{"廠商", "金額", "狀況"}, {"大華行", "1200"}, {"A", "5", "已結"}};
  const auto 欄 = ui_common::表格繪製(w.表, w.量尺, 格, 樣式);
  auto 寬 = [&](const QString& s) { return platform::textWidthTwips(w.量尺.font(), s); };

  const auto 文字 = w.圖(DrawOp::Kind::Text);
  ASSERT_EQ(文字.size(), 8u);  // the old text is gone; a missing cell prints nothing
  EXPECT_EQ(文字[0].text, "廠商");
  EXPECT_EQ(文字[1].y1, 45 + 225);
  ASSERT_EQ(欄.size(), 3u);
  EXPECT_EQ(欄[0].起, 60);
  EXPECT_EQ(欄[0].寬, 寬("大華行"));
  EXPECT_EQ(欄[0].線, 寬("大華行") + 120);
  EXPECT_EQ(欄[1].起, 欄[0].線 + 120);
  EXPECT_EQ(欄[1].線, 欄[1].起 + 寬("1200") + 120);
  EXPECT_EQ(欄[2].線, 0);

  const auto 帶 = w.圖(DrawOp::Kind::FilledBox);
  ASSERT_EQ(帶.size(), 2u);
  EXPECT_EQ(帶[1].y1, 450);
  EXPECT_EQ(帶[1].y2, 675);
  EXPECT_EQ(帶[1].x2, 8000);

  const auto 線 = w.圖(DrawOp::Kind::Line);
  ASSERT_EQ(線.size(), 2u + 3u);
  EXPECT_EQ(線[0].y2, 675);
  EXPECT_EQ(線[4].y1, 675);
  EXPECT_EQ(線[4].color, RGB(192, 192, 192));

  樣式.帶色.reset();
  // A column that also holds the window's own controls is kept wide enough.
  樣式.最少線 = {5000};
  const auto 寬欄 = ui_common::表格繪製(w.表, w.量尺, 格, 樣式);
  EXPECT_TRUE(w.圖(DrawOp::Kind::FilledBox).empty());
  EXPECT_EQ(寬欄[0].線, 5000);
  EXPECT_EQ(寬欄[1].起, 5120);
}

// Columns measured as the measuring label sizes itself: with a border, the
// border counts; a label that does not size itself measures by its own
// width. Either way its caption ends at the last text measured.
TEST(表格繪製, 欄寬如量尺自身大小) {
  shoptest::TestEnv env;
  表格視窗 w;
  const std::vector<QStringList> 格 = {{"廠商", "金額"}, {"大華行", "1200"}};
  auto 寬 = [&](const QString& s) { return platform::textWidthTwips(w.量尺.font(), s); };
  w.量尺.BorderStyle = 1;
  auto 欄 = ui_common::表格繪製(w.表, w.量尺, 格, {});
  EXPECT_EQ(欄[0].寬, 寬("大華行") + 2 * platform::kTwipsPerPixel);
  EXPECT_EQ(欄[1].寬, 寬("1200") + 2 * platform::kTwipsPerPixel);
  EXPECT_EQ(w.量尺.caption(), "1200");
  w.量尺.BorderStyle = 0;
  w.量尺.AutoSize = false;
  w.量尺.Width = 777;
  欄 = ui_common::表格繪製(w.表, w.量尺, 格, {});
  EXPECT_EQ(欄[0].寬, 777);
  EXPECT_EQ(w.量尺.caption(), "1200");
}

// The table handed over in one go is the drawing Print, Line and FilledBox
// make one by one: the same operations in the same order, and the current
// position where the last one leaves it.
TEST(表格繪製, 一次交付與逐一繪製相同) {
  shoptest::TestEnv env;
  表格視窗 w;
  w.表.ForeColor = RGB(10, 20, 30);
  w.表.DrawWidth = 2;
  const std::vector<QStringList> 格 = {{"廠商", "金額", "狀況"}, {"大華行", "1200"}, {"A", "", "已結\n次行"}};
  for (const bool 外框 : {false, true}) {
    SCOPED_TRACE(外框);
    ui_common::表格樣式 樣式;
    樣式.帶色 = RGB(255, 255, 142);
    樣式.外框 = 外框;
    樣式.全寬 = 8000;
    const auto 欄 = ui_common::表格繪製(w.表, w.量尺, 格, 樣式);
    // The same drawn one by one on a second box.
    platform::PictureBox 對照{&w, "對照"};
    對照.Move(0, 0, 8000, 3000);
    對照.AutoRedraw = true;
    對照.ForeColor = RGB(10, 20, 30);
    對照.DrawWidth = 2;
    for (int L = 0; L < 3; L += 2) 對照.FilledBox(0, 370 * L, 8000, 370 * L + 355, RGB(255, 255, 142));
    for (size_t c = 0; c < 3; ++c) {
      for (int L = 0; L < 3; ++L) {
        對照.CurrentX = 欄[c].起;
        對照.CurrentY = 45 + 370 * L;
        對照.Print(c < static_cast<size_t>(格[static_cast<size_t>(L)].size()) ? 格[static_cast<size_t>(L)][static_cast<int>(c)] : QString());
      }
      if (c < 2 || 外框) 對照.Line(欄[c].線, 0, 欄[c].線, 370 * 3 - 15, platform::vbBlack);
    }
    const int 右 = 外框 ? 欄[2].線 : 8000;
    if (外框) {
      對照.Line(0, 0, 0, 370 * 3 - 15, platform::vbBlack);
      對照.Line(0, 0, 右, 0, platform::vbBlack);
    }
    for (int L = 1; L <= 3; ++L) 對照.Line(0, 370 * L - 15, 右, 370 * L - 15, platform::vbBlack);
    const std::vector<DrawOp>& 得 = w.表.persistentLayer();
    const std::vector<DrawOp>& 應 = 對照.persistentLayer();
    ASSERT_EQ(得.size(), 應.size());
    for (size_t i = 0; i < 得.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(得[i].kind, 應[i].kind);
      EXPECT_EQ(std::tie(得[i].x1, 得[i].y1, 得[i].x2, 得[i].y2), std::tie(應[i].x1, 應[i].y1, 應[i].x2, 應[i].y2));
      EXPECT_EQ(得[i].color, 應[i].color);
      EXPECT_EQ(得[i].width, 應[i].width);
      EXPECT_EQ(得[i].text, 應[i].text);
      EXPECT_EQ(得[i].font.name, 應[i].font.name);
      EXPECT_EQ(得[i].font.size, 應[i].font.size);
    }
    EXPECT_EQ(w.表.currentX(), 對照.currentX());
    EXPECT_EQ(w.表.currentY(), 對照.currentY());
  }
}

TEST(表格繪製, 外框的表格四邊都有線) {
  shoptest::TestEnv env;
  表格視窗 w;
  ui_common::表格樣式 樣式;
  樣式.行高 = 255;
  樣式.帶高 = 255;
  樣式.首欄左 = 90;
  樣式.欄前距 = 120;
  樣式.欄後距 = 120;
  樣式.橫線位移 = 0;
  樣式.全寬 = 8000;
  樣式.外框 = true;
  const auto 欄 = ui_common::表格繪製(w.表, w.量尺, {{"續號", "品名"}, {"1", "茶"}}, 樣式);
  auto 寬 = [&](const QString& s) { return platform::textWidthTwips(w.量尺.font(), s); };
  ASSERT_EQ(欄.size(), 2u);
  // The first column's rule counts from its text; the last column has one.
  EXPECT_EQ(欄[0].線, 90 + 寬("續號") + 120);
  EXPECT_EQ(欄[1].線, 欄[1].起 + 寬("品名") + 120);
  const auto 線 = w.圖(DrawOp::Kind::Line);
  ASSERT_EQ(線.size(), 2u + 2u + 2u);  // two column rules, left and top edges, two line rules
  for (const DrawOp& l : 線) {
    if (l.y1 == l.y2) {
      EXPECT_EQ(l.x2, 欄[1].線) << "horizontal rules end at the last rule";
    }
  }
  EXPECT_EQ(線[2].x1, 0);
  EXPECT_EQ(線[2].y2, 2 * 255);
}

}  // namespace

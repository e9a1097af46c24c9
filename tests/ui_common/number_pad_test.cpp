// The 14-key number pad: key sequences on a box, the point only where the
// window allows it, backspace that leaves the box's Tag alone, 確定, looks and
// placement beside a box.
#include "ui_common/number_pad.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "support/harness.h"

using platform::DrawOp;
using platform::RGB;
using ui_common::數字鍵盤;

namespace {

// A window with a whole-number box, an amount box and the pad.
class 鍵盤視窗 : public platform::Form {
 public:
  鍵盤視窗() {
    Width = 9000;
    Height = 6000;
    BorderStyle = 0;
    數量.Move(5000, 3000, 900, 300);
    數量.MaxLength = 10;
    金額.Move(6000, 3000, 1500, 300);
    金額.MaxLength = 25;
    金額.Tag = "0";
    鍵盤.目標框 = [this]() -> platform::TextBox* {
      if (目標 == 1) return &數量;
      if (目標 == 2) return &金額;
      return nullptr;
    };
    鍵盤.收小數點 = [this] { return 目標 == 2; };
    鍵盤.確定 = [this] {
      ++確定次數;
      if (確定出錯) throw std::runtime_error("確定");
    };
  }
  platform::TextBox 數量{this, "數量"};
  platform::TextBox 金額{this, "金額"};
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::數字鍵盤 鍵盤{數字框};
  int 目標 = 0;
  int 確定次數 = 0;
  bool 確定出錯 = false;
};

class 數字鍵盤測試 : public ::testing::Test {
 protected:
  shoptest::TestEnv env;
  鍵盤視窗 w;
  void SetUp() override {
    shoptest::show(w);
    w.鍵盤.顯示(1000, 1000);
  }
  // Opens the pad on a box as a window's Click does: the box has the focus.
  platform::TextBox& 開啟(int 目標, const QString& text) {
    w.目標 = 目標;
    platform::TextBox& b = 目標 == 1 ? w.數量 : w.金額;
    b.Text = text;
    b.SetFocus();
    return b;
  }
  void 按(int key) { shoptest::click(w.鍵盤.數字按鈕(key)); }
};

struct 按鍵例 {
  const char* 名稱;
  int 目標;          // 1 whole number, 2 amount, 0 none
  const char* 原文;
  int 選取起點;      // -1: the whole text selected
  std::vector<int> 按鍵;
  const char* 結果;
};

const 按鍵例 按鍵表[] = {
    {"digit replaces the whole selection", 1, "3", -1, {5}, "5"},
    {"digit at the caret", 1, "3", 1, {5}, "35"},
    {"digit inserted in the middle", 2, "15", 1, {0}, "105"},
    {"backspace takes the last character wherever the caret is", 2, "12.5", 0, {12}, "12."},
    {"backspace on an empty box", 1, "", 0, {12}, ""},
    {"point twice on an amount", 2, "1", 1, {11, 2, 11, 3}, "1.2.3"},
    {"point on a whole number does nothing", 1, "1", 1, {11}, "1"},
    {"clear", 2, "123.5", 1, {13}, ""},
    {"clear, then digits", 1, "88", -1, {13, 4, 2}, "42"},
    {"length limit as when typing", 1, "1234567890", 10, {5}, "1234567890"},
    {"length limit counts the selection", 1, "1234567890", -1, {5}, "5"},
    {"no target: keys do nothing", 0, "", 0, {1, 11, 12, 13}, ""},
};

TEST_F(數字鍵盤測試, KeySequences) {
  for (const 按鍵例& c : 按鍵表) {
    SCOPED_TRACE(c.名稱);
    platform::TextBox& b = 開啟(c.目標 == 0 ? 1 : c.目標, c.原文);
    w.目標 = c.目標;
    if (c.選取起點 < 0) {
      b.SelStart = 0;
      b.SelLength = b.text().size();
    } else {
      b.SelStart = c.選取起點;
    }
    for (int k : c.按鍵) 按(k);
    EXPECT_EQ(b.text(), QString::fromUtf8(c.結果));
    EXPECT_TRUE(b.hasFocus()) << "the keys take no focus";
    EXPECT_TRUE(w.鍵盤.顯示中());
  }
}

TEST_F(數字鍵盤測試, BackspaceLeavesTheTagAndPutsTheCaretAtTheEnd) {
  for (const char* mark : {"0", "1"}) {
    platform::TextBox& b = 開啟(2, "100");
    b.Tag = mark;
    b.SelStart = 1;
    按(12);
    EXPECT_EQ(b.text(), "10");
    EXPECT_EQ(b.tag(), QString(mark));
    EXPECT_EQ(b.selStart(), 2);
    按(0);
    EXPECT_EQ(b.text(), "100") << "typing goes on at the end";
    EXPECT_EQ(b.tag(), QString(mark));
  }
}

TEST_F(數字鍵盤測試, ConfirmRunsTheWindowStepAndHidesThePad) {
  開啟(1, "7");
  按(數字鍵盤::確定鍵);
  EXPECT_EQ(w.確定次數, 1);
  EXPECT_FALSE(w.鍵盤.顯示中());

  // Without a target, and when the window's step fails, the pad still closes.
  w.鍵盤.顯示(1000, 1000);
  w.目標 = 0;
  w.確定出錯 = true;
  按(數字鍵盤::確定鍵);
  EXPECT_EQ(w.確定次數, 2);
  EXPECT_FALSE(w.鍵盤.顯示中());
  EXPECT_TRUE(env.boxes.empty()) << "a key never shows a message";
}

TEST_F(數字鍵盤測試, AKeyReleasedOutsideItStillActsAndAnyButtonActs) {
  platform::TextBox& b = 開啟(1, "");
  shoptest::mouseDown(w.鍵盤.數字按鈕(4));
  shoptest::mouseUp(w.鍵盤.數字按鈕(9));
  EXPECT_EQ(b.text(), "4");
  shoptest::mouseDown(w.鍵盤.數字按鈕(6), platform::vbRightButton);
  shoptest::mouseUp(w.鍵盤.數字按鈕(6), platform::vbRightButton);
  EXPECT_EQ(b.text(), "46");
}

std::vector<DrawOp> 線條(const platform::PictureBox& p) { return p.transientLayer(); }

TEST_F(數字鍵盤測試, LooksRaisedOncePerEntrySunkenOnPressClearedOverThePad) {
  auto& 七 = w.鍵盤.數字按鈕(7);  // (90, 90, 400, 375)
  shoptest::mouseMove(七);
  auto ops = 線條(w.鍵盤.數字框);
  ASSERT_EQ(ops.size(), 4u);
  const platform::Color 亮 = RGB(122, 144, 124), 暗 = RGB(57, 68, 114);
  EXPECT_EQ(ops[0].x1, 90);
  EXPECT_EQ(ops[0].y1, 90);
  EXPECT_EQ(ops[0].x2, 490);
  EXPECT_EQ(ops[0].color, 亮);
  EXPECT_EQ(ops[1].color, 暗);
  EXPECT_EQ(ops[2].color, 暗);
  EXPECT_EQ(ops[3].color, 亮);
  EXPECT_EQ(七.tag(), "1");

  shoptest::mouseMove(七, 100, 100);
  EXPECT_EQ(線條(w.鍵盤.數字框).size(), 4u) << "drawn once per entry into the key";

  shoptest::mouseDown(七);
  ops = 線條(w.鍵盤.數字框);
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[4].color, 暗);
  EXPECT_EQ(ops[5].color, 亮);
  shoptest::mouseUp(七);
  EXPECT_EQ(線條(w.鍵盤.數字框).size(), 8u) << "the sunken border stays after the release";
  for (int i = 0; i < 數字鍵盤::鍵數; ++i) EXPECT_EQ(w.鍵盤.數字按鈕(i).tag(), "0");

  // A second press without moving draws nothing more (the Tags are "0").
  shoptest::mouseDown(七);
  EXPECT_EQ(線條(w.鍵盤.數字框).size(), 8u);
  shoptest::mouseUp(七);

  // Moving to the next key raises it alone; the surface between keys clears.
  shoptest::mouseMove(w.鍵盤.數字按鈕(8));
  EXPECT_EQ(線條(w.鍵盤.數字框).size(), 4u);
  EXPECT_EQ(線條(w.鍵盤.數字框)[0].x1, 510);
  shoptest::mouseMove(w.鍵盤.數字框, 1780, 1650);
  EXPECT_TRUE(線條(w.鍵盤.數字框).empty());
  EXPECT_EQ(w.鍵盤.數字按鈕(8).tag(), "0");
}

TEST_F(數字鍵盤測試, PlacedLeftOfTheBoxAndKeptInsideTheWindow) {
  struct 例 {
    int 框左, 框上, 視窗高, 左, 上;
  };
  const 例 表[] = {
      {5000, 3000, 6000, 3020, 2200},  // 800 above the box, its right edge 120 left of it
      {5000, 5500, 6000, 3020, 4155},  // would pass the bottom: 120 inside the window
      {5000, 4845, 6000, 3020, 4045},  // bottom exactly at the window's height: stays
  };
  for (const 例& c : 表) {
    w.鍵盤.隱藏();
    w.鍵盤.顯示於左側(c.框左, c.框上, c.視窗高);
    EXPECT_EQ(w.鍵盤.數字框.left(), c.左);
    EXPECT_EQ(w.鍵盤.數字框.top(), c.上);
    EXPECT_TRUE(w.鍵盤.顯示中());
  }
}

TEST(數字鍵盤設計, KeysAndPadAsDesigned) {
  shoptest::TestEnv env;
  鍵盤視窗 w;
  EXPECT_FALSE(w.鍵盤.顯示中());
  EXPECT_EQ(w.鍵盤.數字框.width(), 1860);
  EXPECT_EQ(w.鍵盤.數字框.height(), 1725);
  EXPECT_EQ(w.鍵盤.數字按鈕.Count(), 14);
  const platform::Label& 確定 = w.鍵盤.數字按鈕(數字鍵盤::確定鍵);
  EXPECT_EQ(確定.left(), 1360);
  EXPECT_EQ(確定.height(), 1140);
  EXPECT_EQ(w.鍵盤.數字按鈕(數字鍵盤::清除鍵).toolTipText(), "清除");
  EXPECT_EQ(w.findControl("數字按鈕(3)"), &w.鍵盤.數字按鈕(3));
  EXPECT_EQ(w.鍵盤.數字按鈕(3).container(), static_cast<platform::Container*>(&w.數字框));
}

}  // namespace

// The 18-key calculator pad: chained operations on a running value of money,
// tidying at 確定 by each field's rule, the cleanup of every field, the
// window's hand-over to another field, looks and design Tags.
#include "ui_common/calc_pad.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/harness.h"

using ui_common::計算鍵盤;
using 整理 = ui_common::計算鍵盤::整理;

namespace {

// A window with the goods window's seven numeric fields and the pad.
class 計算視窗 : public platform::Form {
 public:
  // Lays the boxes out in one row, 1000 wide at a step of 1100, so none overlaps the next. The
  // body runs after the members are built, so the addresses and the pad used here are valid.
  計算視窗() {
    Width = 9000;
    Height = 7000;
    BorderStyle = 0;
    int x = 300;
    for (platform::TextBox* b : {&定價, &會員價, &優惠價, &賣出數量, &多件數, &多件價, &稅金}) {
      b->Move(x, 300, 1000, 300);
      x += 1100;
    }
    // The limit of 10 is what the length row of 算表 runs into: 123456789 takes the 1 and drops the
    // 2. It holds for typed digits, not for results: 999989999900001 has 15.
    定價.MaxLength = 10;
    會員價.MaxLength = 10;
    優惠價.MaxLength = 10;
    賣出數量.MaxLength = 20;
    多件數.MaxLength = 15;
    多件價.MaxLength = 25;
    稅金.MaxLength = 10;
    // Each row gives code, box, whether the point key works, and the tidy rule. The order matters
    // to ClearEmptiesTheLinkedField, which reaches 多件數 as row 4.
    鍵盤.欄位表 = {
        {3, &定價, true, 整理::金額},       {5, &會員價, true, 整理::金額},
        {6, &優惠價, true, 整理::金額},     {7, &賣出數量, false, 整理::整數全文},
        {8, &多件數, false, 整理::整數},    {9, &多件價, true, 整理::金額全文},
        {10, &稅金, true, 整理::金額全文},
    };
    // Returning true tells the pad that it has been opened on another field, so it stays open and
    // 確定 is not called. Only field 8 with an empty 多件價 does this.
    鍵盤.轉往下欄 = [this] {
      if (鍵盤.鍵盤目標 == 8 && 多件價.text().isEmpty()) {
        ++轉往次數;
        多件價.SetFocus();
        鍵盤.開啟(9, 2000, 2000);
        return true;
      }
      return false;
    };
    鍵盤.確定 = [this] { ++確定次數; };
  }
  platform::TextBox 定價{this, "定價"};
  platform::TextBox 會員價{this, "會員價"};
  platform::TextBox 優惠價{this, "優惠價"};
  platform::TextBox 賣出數量{this, "賣出數量"};
  platform::TextBox 多件數{this, "多件數"};
  platform::TextBox 多件價{this, "多件價"};
  platform::TextBox 稅金{this, "稅金"};
  platform::PictureBox 數字框{this, "數字框"};
  // Must stay below 數字框: members are built in declaration order, and the pad is built on that box.
  計算鍵盤 鍵盤{數字框};
  int 確定次數 = 0;
  int 轉往次數 = 0;

  // Returns a reference, so an unknown code has to throw; 4, for example, has no row.
  platform::TextBox& 欄(int 代碼) {
    for (auto& f : 鍵盤.欄位表)
      if (f.代碼 == 代碼) return *f.框;
    throw std::invalid_argument("code");
  }
};

class 計算鍵盤測試 : public ::testing::Test {
 protected:
  // Declared before the window so that it is set up first and torn down last.
  shoptest::TestEnv env;
  計算視窗 w;
  void SetUp() override { shoptest::show(w); }
  // Opens the pad on a field as the window's Click does: focus, then open.
  platform::TextBox& 開啟(int 代碼, const QString& text = QString()) {
    platform::TextBox& b = w.欄(代碼);
    b.Text = text;
    b.SetFocus();
    // Caret at the end, so that typed digits follow the text: 100 and then 5 gives 1005.
    b.SelStart = text.size();
    w.鍵盤.開啟(代碼, 1000, 1000);
    return b;
  }
  void 按(int key) { shoptest::click(w.鍵盤.數字按鈕(key)); }
  // Keys by their faces: "12+3*2=" ("<" backspace, "C" clear, "=" 確定).
  void 按鍵(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      switch (*k) {
        case '=': 按(計算鍵盤::確定鍵); break;
        case '.': 按(計算鍵盤::小數點鍵); break;
        case '<': 按(計算鍵盤::倒退鍵); break;
        case 'C': 按(計算鍵盤::清除鍵); break;
        case '+': 按(14); break;
        case '-': 按(15); break;
        case '*': 按(16); break;
        case '/': 按(17); break;
        // Keys 0 to 9 carry their own digit as index. Any other character would give an index that
        // is no digit key, so key strings must keep to the faces above.
        default: 按(*k - '0');
      }
    }
  }
};

struct 算例 {
  const char* 名稱;
  int 代碼;
  const char* 原文;
  const char* 按鍵;
  const char* 結果;
};

// Some rows traced: 12+3*2 is 15, then 30, not 18. 1/3*3 multiplies the kept 0.3333, giving
// 0.9999. In 12+<3 the backspace changes only what is shown; the 3 starts a new number and is
// added to 12. In 5+.5 the point is dropped, so 5+5 is 10. In 9999999999*99999+1 the product does
// not become the running value, so 1 is added to 9999999999.
const 算例 算表[] = {
    {"chained left to right, no precedence", 3, "", "12+3*2=", "30"},
    {"below zero", 3, "", "9-12=", "-3"},
    {"a third kept to four decimals", 3, "", "1/3=", "0.3333"},
    {"a third on a whole-number field", 7, "", "1/3=", "0"},
    {"the running value keeps four decimals", 3, "", "1/3*3=", "0.9999"},
    {"division by zero leaves the divisor", 3, "", "5/0=", "0"},
    {"halves go to the even neighbour (down)", 7, "", "5/2=", "2"},
    {"halves go to the even neighbour (up)", 7, "", "7/2=", "4"},
    {"a second operator replaces the first", 3, "", "12+-4=", "8"},
    {"confirm right after an operator", 3, "", "5+=", "5"},
    {"backspace after an operator shortens the shown value", 3, "", "12+<3=", "15"},
    {"a point after an operator is lost with the next digit", 3, "", "5+.5=", "10"},
    {"clear forgets the pending operation", 3, "", "12+C3=", "3"},
    {"opening does not clear the field", 3, "100", "5=", "1005"},
    {"the point does nothing on a whole-number field", 7, "", "1.5=", "15"},
    {"the point does nothing on the multi-buy count", 8, "", "2.5", "25"},
    {"several points tidied to the leading number", 3, "", "1.2.3=", "1.2"},
    {"multiplying keeps more digits until the next key", 3, "", "2*1.23456=", "2.4691"},
    {"the field keeps its length limit", 3, "123456789", "12=", "1234567891"},
    {"a result beyond the range of money stays as shown", 3, "", "9999999999*99999=",
     "999989999900001"},
    {"the running value stays when the shown value is beyond money", 3, "",
     "9999999999*99999+1=", "10000000000"},
    {"amount on a whole-text field", 9, "", "10/4=", "2.5"},
};

TEST_F(計算鍵盤測試, KeySequences) {
  for (const 算例& c : 算表) {
    SCOPED_TRACE(c.名稱);
    // All rows share one window, and 確定 tidies every field, so leftovers must go. The 2.5 row has
    // no =, as confirming field 8 with an empty price would move the focus away; the next row
    // therefore opens a pad that is still showing.
    for (auto& f : w.鍵盤.欄位表) f.框->Text = QString();
    platform::TextBox& b = 開啟(c.代碼, QString::fromUtf8(c.原文));
    按鍵(c.按鍵);
    EXPECT_EQ(b.text(), QString::fromUtf8(c.結果));
    EXPECT_TRUE(b.hasFocus()) << "the keys take no focus";
  }
  EXPECT_TRUE(env.boxes.empty()) << "a key never shows a message";
}

TEST_F(計算鍵盤測試, DigitReplacesASelectionAndBackspaceTakesTheLastCharacter) {
  platform::TextBox& b = 開啟(3, "2.75");
  // With the caret at the start, backspace still cuts the last character and puts the caret at the
  // end.
  b.SelStart = 0;
  按鍵("<");
  EXPECT_EQ(b.text(), "2.7");
  EXPECT_EQ(b.selStart(), 3);
  b.SelStart = 0;
  b.SelLength = 3;
  按鍵("5");
  EXPECT_EQ(b.text(), "5");
  // The second backspace meets an empty field and changes nothing.
  按鍵("<<");
  EXPECT_EQ(b.text(), "");
}

TEST_F(計算鍵盤測試, ConfirmTidiesEveryFieldThatIsNoNumber) {
  // 12abc: the money fields take the leading number; the whole-text fields
  // keep it at their own tidy and the cleanup then takes the leading number.
  for (int 代碼 : {3, 9}) {
    SCOPED_TRACE(代碼);
    for (auto& f : w.鍵盤.欄位表) f.框->Text = QString();
    // No leading number at all becomes 0, while 7x keeps its 7.
    w.會員價.Text = "abc";
    w.稅金.Text = "7x";
    w.賣出數量.Text = "1e3";
    platform::TextBox& b = 開啟(代碼, "12abc");
    按鍵("=");
    EXPECT_EQ(b.text(), "12");
    EXPECT_EQ(w.會員價.text(), "0");
    EXPECT_EQ(w.稅金.text(), "7");
    EXPECT_EQ(w.賣出數量.text(), "1e3") << "a number stays as written";
    EXPECT_FALSE(w.鍵盤.顯示中());
  }
  // One call for each of the two passes, however many fields were tidied.
  EXPECT_EQ(w.確定次數, 2);
  EXPECT_EQ(w.鍵盤.鍵盤目標, 0);
  EXPECT_EQ(w.鍵盤.計算符號, "");
}

TEST_F(計算鍵盤測試, ConfirmOnTheMultiBuyCountMovesOnToItsPrice) {
  platform::TextBox& 數 = 開啟(8, "");
  按鍵("3=");
  EXPECT_EQ(數.text(), "3");
  EXPECT_EQ(w.轉往次數, 1);
  EXPECT_EQ(w.確定次數, 0) << "the pad moved on instead of closing";
  EXPECT_TRUE(w.鍵盤.顯示中());
  EXPECT_EQ(w.鍵盤.鍵盤目標, 9);
  EXPECT_TRUE(w.多件價.hasFocus());
  // These keys already go to field 9, where 轉往下欄 returns false and the pad closes.
  按鍵("50=");
  EXPECT_EQ(w.多件價.text(), "50");
  EXPECT_EQ(w.確定次數, 1);

  // With the price filled the pad closes.
  開啟(8, "4");
  按鍵("=");
  EXPECT_EQ(w.轉往次數, 1);
  EXPECT_EQ(w.確定次數, 2);
  EXPECT_FALSE(w.鍵盤.顯示中());
}

TEST_F(計算鍵盤測試, ClearEmptiesTheLinkedField) {
  w.鍵盤.欄位表[4].連帶清除 = &w.多件價;  // the stock window's multi-buy count
  w.多件價.Text = "90";
  開啟(8, "3");
  按鍵("C");
  EXPECT_EQ(w.多件數.text(), "");
  EXPECT_EQ(w.多件價.text(), "");
  // Field 3 has no linked field, so clearing it leaves the price alone.
  開啟(3, "5");
  w.多件價.Text = "90";
  按鍵("C");
  EXPECT_EQ(w.多件價.text(), "90");
}

TEST_F(計算鍵盤測試, AKeyReleasedOutsideItStillActsAndAnyButtonActs) {
  platform::TextBox& b = 開啟(3);
  shoptest::mouseDown(w.鍵盤.數字按鈕(4));
  // The key that was pressed counts, not the one under the release: 4 is entered, 9 is not.
  shoptest::mouseUp(w.鍵盤.數字按鈕(9));
  EXPECT_EQ(b.text(), "4");
  shoptest::mouseDown(w.鍵盤.數字按鈕(6), platform::vbRightButton);
  shoptest::mouseUp(w.鍵盤.數字按鈕(6), platform::vbRightButton);
  EXPECT_EQ(b.text(), "46");
}

TEST_F(計算鍵盤測試, LooksFollowTheDesignTagsUntilTheFirstReset) {
  // Needs a pad on which no key has been released yet, since the first release sets every Tag to
  // 0.
  w.鍵盤.開啟(3, 1000, 1000);
  const platform::Color 亮 = platform::RGB(122, 144, 124), 暗 = platform::RGB(57, 68, 114);
  // Design Tags: only key 0 lights up; key 1 (Tag "1") takes the sunken look.
  shoptest::mouseMove(w.鍵盤.數字按鈕(7));
  EXPECT_TRUE(w.數字框.transientLayer().empty());
  shoptest::mouseMove(w.鍵盤.數字按鈕(0));
  auto ops = w.數字框.transientLayer();
  // One border is four lines, the first in the light colour and the second in the dark one.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].x1, 105);
  EXPECT_EQ(ops[0].y1, 1260);
  EXPECT_EQ(ops[0].x2, 480);
  EXPECT_EQ(ops[0].color, 亮);
  EXPECT_EQ(ops[1].color, 暗);
  shoptest::mouseDown(w.鍵盤.數字按鈕(1));
  // Four lines for key 0, still lit, and four for the sunken key 1.
  EXPECT_EQ(w.數字框.transientLayer().size(), 8u);
  shoptest::mouseUp(w.鍵盤.數字按鈕(1));
  for (int i = 0; i < 計算鍵盤::鍵數; ++i) EXPECT_EQ(w.鍵盤.數字按鈕(i).tag(), "0");
  EXPECT_EQ(w.數字框.transientLayer().size(), 8u) << "the sunken border stays after the release";

  // After the reset every key lights up; the background clears.
  shoptest::mouseMove(w.鍵盤.數字按鈕(17));
  // Four again: moving to key 17 replaced the eight lines instead of adding to them.
  ASSERT_EQ(w.數字框.transientLayer().size(), 4u);
  EXPECT_EQ(w.數字框.transientLayer()[0].x1, 1360);
  shoptest::mouseMove(w.數字框, 1800, 2100);
  EXPECT_TRUE(w.數字框.transientLayer().empty());
}

TEST(計算鍵盤設計, PadAndKeysAsDesigned) {
  shoptest::TestEnv env;
  計算視窗 w;
  EXPECT_FALSE(w.鍵盤.顯示中());
  EXPECT_EQ(w.數字框.width(), 1860);
  EXPECT_EQ(w.數字框.height(), 2130);
  // At 15 twips to the pixel, 1860 by 2130 is 124 by 142, so the picture fills the pad exactly.
  EXPECT_EQ(w.數字框.picture().widthPixels(), 124);
  EXPECT_EQ(w.數字框.picture().heightPixels(), 142);
  EXPECT_EQ(w.鍵盤.數字按鈕.Count(), 18);
  EXPECT_EQ(w.鍵盤.數字按鈕(10).height(), 1140);
  EXPECT_EQ(w.鍵盤.數字按鈕(13).toolTipText(), "清除");
  EXPECT_EQ(w.鍵盤.數字按鈕(17).toolTipText(), "除");
  // A design Tag need not match the key's index: key 11 has 9, key 10 has 10.
  EXPECT_EQ(w.鍵盤.數字按鈕(11).tag(), "9");
  EXPECT_EQ(w.鍵盤.數字按鈕(10).tag(), "10");
}

}  // namespace

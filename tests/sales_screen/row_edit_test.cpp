// Row editing: quantities and amounts typed or from the number pad, the
// negotiated mark, the tax switch, removing a row and clearing the table;
// the pricing of a row in the window.
#include "sales_screen/sale_fixture.h"
#include "support/records.h"

#include "ui_common/picture_store.h"

using namespace sales_test;

namespace {

class 編輯測試 : public 出售測試 {
 protected:
  void SetUp() override {
    出售測試::SetUp();
    寫入商品({
        {"A", "甲", "定價品", "", "120"},
        {"B", "甲", "稅品", "", "100", "70", "80", "5"},
        {"C", "甲", "多件品", "", "100", "", "90", "", "3", "250"},
        {"D", "甲", "便宜品", "", "50"},
        {"E", "甲", "高價品", "", "100000"},
    });
    開啟();
  }
  void 加(int 商品) { w->增加商品列(商品, false); }
  QString 金額(int r) const { return w->成交價(r).text(); }
  // Types into the box with its whole text selected, as the box has it
  // after getting the focus.
  void 輸入(platform::TextBox& b, const QString& text) {
    b.SetFocus();
    全選(b);
    shoptest::typeText(b, text);
  }
  static void 全選(platform::TextBox& b) {
    b.SelStart = 0;
    b.SelLength = b.text().size();
  }
  void 按鍵(std::initializer_list<int> 鍵) {
    for (int k : 鍵) shoptest::click(w->數字鍵盤.數字按鈕(k));
  }
};

TEST_F(編輯測試, EnterOnAQuantityPricesTheRow) {
  struct 例 {
    const char* 名稱;
    int 商品;
    const char* 輸入;
    const char* 數量;
    const char* 金額;
  };
  const 例 表[] = {
      {"an empty quantity becomes 1", 0, "\b\r", "1", "120"},
      {"0 becomes 1", 0, "0\r", "1", "120"},
      {"promotion price", 1, "3\r", "3", "240"},
      {"multi-buy with a remainder", 2, "7\r", "7", "590"},
      {"letters and the point are refused", 0, "2x.y\r", "2", "240"},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.名稱);
    w->清除表格_Click();
    加(c.商品);
    輸入(w->購買量(0), QString::fromUtf8(c.輸入));
    EXPECT_EQ(w->購買量(0).text(), QString::fromUtf8(c.數量));
    EXPECT_EQ(金額(0), QString::fromUtf8(c.金額));
    EXPECT_EQ(w->帳目表格.購買量[0], QString::fromUtf8(c.數量).toDouble()) << "the quantity priced is kept";
    EXPECT_EQ(w->帳目表格.成交價[0].text(), QString::fromUtf8(c.金額));
    EXPECT_TRUE(w->條碼編號.hasFocus()) << "back to the barcode field";
  }
}

TEST_F(編輯測試, WhatMoneyCannotHoldIsNotTaken) {
  // A quantity whose amount money cannot hold falls back to one unit:
  // 100000 x 9999999999 is beyond it.
  加(4);
  輸入(w->購買量(0), "9999999999\r");
  EXPECT_EQ(w->購買量(0).text(), "1");
  EXPECT_EQ(w->帳目表格.購買量[0], 1);
  EXPECT_EQ(金額(0), "100000");
  // Typed without Enter, it is priced at the checkout: the same.
  輸入(w->購買量(0), "9999999999");
  EXPECT_EQ(w->帳目表格.購買量[0], 9999999999.0);
  w->結算方式();
  EXPECT_EQ(w->帳目表格.購買量[0], 1);
  EXPECT_EQ(w->帳目表格.成交價[0].text(), "100000");
  EXPECT_EQ(w->累積金額.text(), "100000");
  // Nor is an amount beyond what money holds taken: the box shows what the
  // row holds, and the row still follows its prices.
  shoptest::click(w->成交價(0));
  輸入(w->成交價(0), QString(25, u'9') + "\r");
  EXPECT_EQ(金額(0), w->帳目表格.成交價[0].text());
  EXPECT_EQ(w->成交價(0).tag(), "0");
  w->結算方式();
  EXPECT_EQ(金額(0), "100000");
  // A quantity that can be priced is kept as typed.
  輸入(w->購買量(0), "9000000000\r");
  EXPECT_EQ(金額(0), "900000000000000");
}

TEST_F(編輯測試, AQuantityTypedWithoutEnterIsKeptButNotPriced) {
  加(0);
  加(3);
  輸入(w->購買量(0), "3");
  shoptest::pressKey(w->購買量(0), platform::vbKeyDown);
  EXPECT_EQ(w->帳目表格.購買量[0], 3);
  EXPECT_EQ(金額(0), "120");
  EXPECT_TRUE(w->購買量(1).hasFocus());
  shoptest::pressKey(w->購買量(1), platform::vbKeyDown);
  EXPECT_TRUE(w->購買量(1).hasFocus()) << "no row below";
  shoptest::pressKey(w->購買量(1), platform::vbKeyRight);
  EXPECT_TRUE(w->成交價(1).hasFocus());
  shoptest::pressKey(w->成交價(1), platform::vbKeyLeft);
  EXPECT_TRUE(w->購買量(1).hasFocus());
  shoptest::pressKey(w->購買量(1), platform::vbKeyLeft);
  EXPECT_TRUE(w->條碼編號.hasFocus());
}

// The row's quantity is what its box says, however the text got there:
// digits from the pad without 確定 are the row's quantity when the table is
// drawn again for the next goods, and what the checkout counts.
TEST_F(編輯測試, TheBoxIsTheRowsQuantityWithoutConfirming) {
  加(0);
  shoptest::click(w->購買量(0));
  全選(w->購買量(0));
  按鍵({4});
  EXPECT_EQ(w->帳目表格.購買量[0], 4);
  加(3);  // the table is drawn again
  EXPECT_EQ(w->購買量(0).text(), "4");
  EXPECT_EQ(w->帳目表格.購買量[0], 4);
  w->結算方式();
  EXPECT_EQ(w->交易數量.caption(), "5");
  EXPECT_EQ(金額(0), "480");
}

TEST_F(編輯測試, NegotiatedAmounts) {
  加(0);  // 120
  加(3);  // 50
  // Enter with the amount shown at the click: not negotiated.
  shoptest::click(w->成交價(0));
  輸入(w->成交價(0), "\r");
  EXPECT_EQ(w->成交價(0).tag(), "0");
  // 120 changed to 100: fixed, and a later quantity change keeps it.
  shoptest::click(w->成交價(0));
  輸入(w->成交價(0), "100\r");
  EXPECT_EQ(w->成交價(0).tag(), "1");
  EXPECT_EQ(w->帳目表格.成交價[0].text(), "100");
  輸入(w->購買量(0), "4\r");
  EXPECT_EQ(金額(0), "100");
  // A row reached with the arrows is compared with the amount remembered
  // at the last click: 50 differs from 100.
  shoptest::click(w->成交價(0));  // remembers 100
  shoptest::pressKey(w->成交價(0), platform::vbKeyDown);
  ASSERT_TRUE(w->成交價(1).hasFocus());
  輸入(w->成交價(1), "\r");
  EXPECT_EQ(w->成交價(1).tag(), "1") << "50 differs from the remembered 100";
  // Normalised text; an empty amount is 0.
  w->清除表格_Click();
  加(0);
  shoptest::click(w->成交價(0));
  輸入(w->成交價(0), "007.50\r");
  EXPECT_EQ(金額(0), "7.5");
  輸入(w->成交價(0), "1.2.3\r");
  EXPECT_EQ(金額(0), "1.2");
  輸入(w->成交價(0), "\b\r");
  EXPECT_EQ(金額(0), "0");
  EXPECT_EQ(w->成交價(0).tag(), "1");
  // Clearing ends the fixed amounts: a new row follows its prices.
  w->清除表格_Click();
  加(0);
  EXPECT_EQ(w->成交價(0).tag(), "0");
  輸入(w->購買量(0), "2\r");
  EXPECT_EQ(金額(0), "240");
}

TEST_F(編輯測試, TheTaxSwitch) {
  // With no rows only the picture changes.
  w->含稅選擇_Click();
  EXPECT_EQ(w->含稅狀況.Value, 1);
  EXPECT_EQ(w->含稅選擇.picture(), w->稅金圖(1).picture());
  w->含稅選擇_Click();
  EXPECT_EQ(w->含稅選擇.picture(), w->稅金圖(0).picture());

  加(1);  // 80 + 5 tax
  加(1);
  加(2);  // multi-buy: never taxed
  ASSERT_TRUE(w->含稅選擇.Visible);
  輸入(w->購買量(0), "3\r");
  shoptest::click(w->成交價(1));
  輸入(w->成交價(1), "70\r");  // fixed at 70
  輸入(w->購買量(2), "3\r");
  shoptest::click(w->含稅選擇);
  EXPECT_EQ(w->含稅狀況.Value, 1);
  EXPECT_EQ(金額(0), "255");
  EXPECT_EQ(金額(1), "70") << "a fixed amount is never repriced";
  EXPECT_EQ(金額(2), "250");
  // A double click flips the switch twice.
  shoptest::dblClick(w->含稅選擇);
  EXPECT_EQ(w->含稅狀況.Value, 1);
  shoptest::click(w->含稅選擇);
  EXPECT_EQ(金額(0), "240");
}

TEST_F(編輯測試, TheTaxSwitchRefreshesAnOpenCheckout) {
  加(1);  // 80, tax 5
  加(0);  // 120, no tax
  w->結算方式();
  ASSERT_TRUE(w->結算框.Visible);
  EXPECT_EQ(w->累積金額.text(), "200");
  w->含稅選擇_Click();
  EXPECT_EQ(金額(0), "85");
  EXPECT_EQ(w->累積金額.text(), "205") << "what is charged is what the rows add up to";
  w->結算框.Visible = false;
  w->含稅選擇_Click();
  EXPECT_EQ(金額(0), "80");
  EXPECT_FALSE(w->結算框.Visible) << "a closed checkout stays closed";
}

// A stored sale stays on the screen while its delivery note is previewed;
// until the reset, neither the tax switch nor the pad changes its rows.
TEST_F(編輯測試, AStoredSaleWaitingForItsResetIsNotEdited) {
  ds::列印記錄表[0] =
      shoptest::列印欄{.字體樣式 = "100", .標籤文字 = "客戶標籤", .標籤上 = "200", .標籤左 = "300"}.欄位();
  ds::列印記錄筆數 = 1;
  ds::列印記憶[0] = QStringLiteral("7");
  ds::售完列印旗標 = true;
  加(1);
  shoptest::click(w->購買量(0));  // the pad stays open through the checkout
  ASSERT_TRUE(w->數字框.Visible);
  w->結算方式();
  // No stock on file (told, the sale is stored all the same); the note is
  // wanted.
  env.answers({platform::vbOK, platform::vbYes});
  shoptest::typeText(w->實收金額, "1000\r");
  ASSERT_EQ(w->目前狀態(), 主視窗::狀態::出貨單預覽);
  ASSERT_EQ(w->帳目筆數, 1);
  w->含稅選擇_Click();
  EXPECT_EQ(w->含稅狀況.Value, 0);
  EXPECT_EQ(金額(0), "80");
  w->數字鍵盤.顯示(1000, 1000);
  按鍵({9, 10});
  EXPECT_EQ(w->購買量(0).text(), "1");
  EXPECT_EQ(金額(0), "80");
  EXPECT_EQ(w->帳目表格.購買量[0], 1);
}

TEST_F(編輯測試, MemberPriceMode) {
  加(1);
  w->計算方式(1).Value = true;
  w->含稅狀況.Value = 1;
  輸入(w->購買量(0), "3\r");
  EXPECT_EQ(金額(0), "210") << "member price, no tax";
  加(0);  // no member price: list price with tax rules
  輸入(w->購買量(1), "2\r");
  EXPECT_EQ(金額(1), "240");
}

TEST_F(編輯測試, RemovingRows) {
  // With stock on file the goods button works whenever no sale is open.
  ASSERT_TRUE(platform::replaceFile(ds::庫存商品檔, QByteArray()));
  重載();
  加(0);
  加(1);
  加(3);
  輸入(w->購買量(2), "2\r");
  shoptest::click(w->成交價(2));
  輸入(w->成交價(2), "99\r");  // row 2 fixed at 99
  shoptest::click(w->購買量(0));
  ASSERT_TRUE(w->數字框.Visible);
  w->移除商品_Click(1);
  EXPECT_FALSE(w->數字框.Visible) << "the pad is hidden on every removal";
  ASSERT_EQ(w->帳目筆數, 2);
  EXPECT_EQ(w->帳目表格.商品名稱[1], "便宜品");
  EXPECT_EQ(w->購買量(1).text(), "2");
  EXPECT_EQ(金額(1), "99");
  EXPECT_EQ(w->成交價(1).tag(), "1");
  EXPECT_EQ(w->成交價(2).tag(), "0");
  EXPECT_FALSE(w->購買量(2).Visible);
  EXPECT_EQ(w->帳目表格.商品名稱[2], "");
  加(0);
  EXPECT_EQ(w->帳目表格.購買量[2], 1);
  EXPECT_EQ(w->成交價(2).tag(), "0");

  // Removing the last rows: the sale is over, the tax switch stays shown.
  w->移除商品_Click(0);
  w->移除商品_Click(0);
  w->移除商品_Click(0);
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_TRUE(w->出售功能.Enabled);
  EXPECT_EQ(w->出售功能.picture().name(), "出售圖1");
  EXPECT_FALSE(w->清除表格.Visible);
  EXPECT_TRUE(w->含稅選擇.Visible);
  EXPECT_TRUE(w->出售表格.persistentLayer().empty());
}

TEST_F(編輯測試, ClearingTheTable) {
  加(1);
  加(0);
  w->含稅狀況.Value = 1;
  w->計算方式(1).Value = true;
  w->會員模式 = true;
  w->結算框.Visible = true;
  w->產品圖形.Visible = true;
  w->成交價_Click(0);
  ASSERT_TRUE(w->數字框.Visible);
  w->實收金額.Text = "500";
  ASSERT_FALSE(w->結算選擇(1).picture().isNull());
  w->清除表格_Click();
  EXPECT_EQ(w->帳目筆數, 0);
  EXPECT_EQ(w->實收金額.text(), "");
  EXPECT_TRUE(w->結算選擇(1).picture().isNull()) << "the checkout shows the list price again";
  EXPECT_FALSE(w->結算選擇(0).picture().isNull());
  EXPECT_FALSE(w->數字框.Visible);
  EXPECT_FALSE(w->產品圖形.Visible);
  EXPECT_EQ(w->含稅狀況.Value, 0);
  EXPECT_FALSE(w->含稅選擇.Visible);
  EXPECT_TRUE(w->計算方式(0).Value);
  EXPECT_FALSE(w->會員模式);
  EXPECT_FALSE(w->結算框.Visible);
  EXPECT_FALSE(w->查詢窗.Visible);
  EXPECT_FALSE(w->購買量(0).Visible);
  EXPECT_EQ(w->帳目表格.商品名稱[0], "");
  EXPECT_EQ(w->帳目表格.成交價[1].raw(), 0);
  EXPECT_TRUE(w->庫存功能.Enabled);
}

TEST_F(編輯測試, ThePadOnARow) {
  加(0);
  加(2);
  // Quantity: digits replace the selected text, the point does nothing,
  // 確定 prices and keeps the quantity.
  shoptest::click(w->購買量(1));
  全選(w->購買量(1));
  ASSERT_TRUE(w->數字框.Visible);
  EXPECT_EQ(w->數字框.left() + w->數字框.width() + 120, w->限制範圍.left() + w->購買量(1).left());
  EXPECT_EQ(w->數字框.top(), w->限制範圍.top() + w->購買量(1).top() - 800);
  按鍵({7, 11});
  EXPECT_EQ(w->購買量(1).text(), "7");
  按鍵({10});
  EXPECT_FALSE(w->數字框.Visible);
  EXPECT_EQ(金額(1), "590");
  EXPECT_EQ(w->帳目表格.購買量[1], 7);
  // 確定 on an empty quantity gives 1.
  shoptest::click(w->購買量(0));
  按鍵({13, 10});
  EXPECT_EQ(w->購買量(0).text(), "1");
  // Amount: backspace leaves the negotiated mark; retyping the same amount
  // leaves the row following its prices.
  shoptest::click(w->成交價(0));
  w->成交價(0).SelStart = 1;
  按鍵({12, 0, 10});
  EXPECT_EQ(金額(0), "120");
  EXPECT_EQ(w->成交價(0).tag(), "0");
  shoptest::click(w->成交價(0));
  w->成交價(0).SelStart = w->成交價(0).text().size();
  按鍵({11, 5, 10});
  EXPECT_EQ(金額(0), "120.5");
  EXPECT_EQ(w->成交價(0).tag(), "1");
  EXPECT_EQ(w->帳目表格.成交價[0].text(), "120.5");
  shoptest::click(w->成交價(0));
  按鍵({12});
  EXPECT_EQ(w->成交價(0).tag(), "1");
}

// A click that gives a box the focus selects its whole text, so the pad's
// digits replace it; a click in a box that has the focus keeps the caret.
TEST_F(編輯測試, ThePadReplacesTheTextOfABoxJustClicked) {
  加(0);
  加(3);
  shoptest::click(w->購買量(1));
  EXPECT_EQ(w->購買量(1).SelLength(), 1);
  按鍵({3, 10});
  EXPECT_EQ(w->購買量(1).text(), "3");
  EXPECT_EQ(金額(1), "150");
  shoptest::click(w->成交價(0));
  按鍵({9, 9, 10});
  EXPECT_EQ(金額(0), "99");
  EXPECT_EQ(w->成交價(0).tag(), "1");
  // From one box to the next by the mouse: the new one is selected too.
  shoptest::click(w->購買量(0));
  shoptest::click(w->購買量(1));
  按鍵({2});
  EXPECT_EQ(w->購買量(1).text(), "2");
  // Clicking again into the box that has the focus places the caret.
  shoptest::click(w->購買量(1));
  EXPECT_EQ(w->購買量(1).SelLength(), 0);
  按鍵({5, 10});
  EXPECT_EQ(w->購買量(1).text().size(), 2);
}

TEST_F(編輯測試, ThePadStaysInsideTheWindowNearTheBottom) {
  w->限制範圍.Height = 20000;
  for (int i = 0; i < 25; ++i) 加(3);
  w->購買量_Click(24);  // the row lies below the window's edge
  EXPECT_EQ(w->數字框.top(), w->Height - w->數字框.height() - 120);
}

}  // namespace

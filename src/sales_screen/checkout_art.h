#pragma once
// The checkout box's own pictures: the marked looks of its choices, the two
// choices of a monthly-customer sale, and the quick-amount buttons with their
// strips. Each is drawn when it is first shown, then shared.
#include <QString>

#include "platform/windows/picture.h"

namespace sales_screen::結帳圖 {

// A chosen choice laid over the grey label of the box's background
// (130 x 26 pixels): a red dot and the words in black. 文字 "現金交易",
// "月結記帳", "固定價" or "會員價".
platform::Picture 選中圖(const QString& 文字);
// The two choices of a monthly-customer sale (224 x 32 pixels): (0)
// 月結記帳, (1) 現金交易, marked or not.
platform::Picture 客戶結帳圖(int 索引, bool 選中);
// The quick-amount buttons: eleven a strip, 金額鈕寬 pixels wide, 33 high.
inline constexpr int 金額鈕寬(bool 人民幣) { return 人民幣 ? 52 : 53; }
// A quick-amount button: the function key and the amount, raised or
// pressed; the strips' own pictures are all their buttons pressed.
platform::Picture 金額鈕圖(int 索引, bool 人民幣, bool 凹 = false);
platform::Picture 金額條圖(bool 人民幣);
// The picture of the reprint box's page buttons (48 x 48 pixels): a printed
// delivery-note page.
platform::Picture 出貨單頁圖();
// The amount a quick-amount button adds (index 10 clears: 0).
double 快捷金額(int 索引, bool 人民幣);

}  // namespace sales_screen::結帳圖

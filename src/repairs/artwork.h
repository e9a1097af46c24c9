#pragma once
// The repair window's own pictures, drawn by the program: the three large
// buttons, the page arrows, the modify button, the calendar's background
// and edge, the hint strip's band and the boards' row background.
#include <QString>
#include <initializer_list>

#include "platform/windows/picture.h"
#include "ui_common/picture_button.h"

namespace repairs {
// "新增", "刪除", "查詢": 72 x 71 pixels, raised, pressed and grey.
ui_common::按鈕外觀 大鈕外觀(const QString& 名稱);
// The page arrows, 21 x 21: normal, lit, pressed.
ui_common::按鈕外觀 箭頭外觀(bool 向下);
// 修改圖(0) to (2), 21 x 21.
ui_common::按鈕外觀 修改外觀();
platform::Picture 日曆底圖();   // 208 x 178
platform::Picture 日曆邊圖();   // 5 x 178
platform::Picture 說明底圖();   // 1000 x 23
// A board's rows ground, w x h twips, with rules at the given x (twips)
// and every 300 twips down from 300.
platform::Picture 看板底圖(int w, int h, std::initializer_list<int> 直線);
platform::Picture 圓角圖(int 角);  // 6 x 6, corners 0 to 3
platform::Picture 儲存圖();      // the save buttons' icon, 24 x 24
}  // namespace repairs

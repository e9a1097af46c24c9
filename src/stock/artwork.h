#pragma once
// The stock window's own button pictures, drawn at start-up: the three mode
// icons (list, add, modify), the save and modify buttons' icons, and the
// faces of the query panel's picture buttons.
#include <QString>

#include "platform/windows/picture.h"
#include "ui_common/picture_button.h"

namespace stock {
// "顯示庫存", "增加庫存", "修改", "儲存".
platform::Picture 圖示(const QString& 名稱);
// A captioned button face of w x h pixels in its four looks (the two list
// modes at 109 x 23, the back button at 181 x 31).
ui_common::按鈕外觀 查詢鈕外觀(const QString& 文字, int w, int h);
}  // namespace stock

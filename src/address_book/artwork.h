#pragma once
// The address book's own pictures, drawn at first use: the looks of the add,
// modify and delete buttons (新增圖1, 新增圖2, 修改圖2, 修改灰, 刪除圖1,
// 刪除圖2, 刪除灰; 72 x 71 pixels: a person with a sign and a word) and the
// entry panel's background with its close mark.
#include <QString>

#include "platform/windows/picture.h"

namespace address_book {
platform::Picture 按鈕圖(const QString& 名稱);
// The panel's background, w x h pixels, the close mark at its top right
// (20 x 20 pixels at x = w - 34, y = 8).
platform::Picture 面板底圖(int w, int h);
}  // namespace address_book

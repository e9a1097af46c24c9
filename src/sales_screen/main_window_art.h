#pragma once
// The main window's own pictures: the sign, the title tabs and curved
// corners of its pop-up panels, the edges around the sale area, the hint
// strip's background and the password box. Each is drawn when it is first
// shown, then shared.
#include <QImage>
#include <QString>

#include "platform/windows/picture.h"

namespace sales_screen::主視窗圖 {

platform::Picture 招牌圖();
// The program's icon for the task bar: the sign's shop front, 32 x 32.
QImage 程式圖示();
// A title tab with its words, w x h pixels.
platform::Picture 標題圖(const QString& 文字, int w, int h);
// Curved corner (6 x 6 pixels): 1 top right, 2 bottom left, 3 bottom right.
platform::Picture 倒角圖(int 角);
// The edges around the sale area, by index of 清單陰影: 0 top (the handle),
// 1 bottom, 2 left, 3 right, 4 bottom-left, 5 bottom-right, 6 top-right.
platform::Picture 邊緣圖(int i);
platform::Picture 說明框底圖();
platform::Picture 解說底圖();
// The password box's background: a padlock on the left and the black field
// under the password text box.
platform::Picture 密碼窗底圖();

}  // namespace sales_screen::主視窗圖

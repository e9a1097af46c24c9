#pragma once
// The purchases window's own button faces, drawn at start-up: captioned
// rounded buttons of a given pixel size in their looks.
#include <QString>

#include "ui_common/picture_button.h"

namespace purchases {
// A captioned face of w x h pixels in its four looks, on a base colour
// (0x00BBGGRR).
ui_common::按鈕外觀 文字鈕外觀(const QString& 文字, int w, int h, unsigned 基色);
}  // namespace purchases

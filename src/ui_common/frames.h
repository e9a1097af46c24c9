#pragma once
// The frames borderless windows and pop-up panels draw on themselves.
#include "platform/windows/control.h"

namespace ui_common {

// 視窗邊框: four outlines inside the edge of a borderless window (or a box
// that looks like one), W and H its size in twips, drawn into its
// persistent layer.
void 視窗邊框(platform::Canvas& c, int W, int H);
// 彈出框線: the two outlines of a pop-up panel, drawn the same way.
void 彈出框線(platform::Canvas& c, int W, int H);

}  // namespace ui_common

#pragma once
// A page drawn at its design size, made to fit the printable area of the
// printer's paper (a drawing wider than a printer prints, a receipt or a
// table on a page of its own).
#include <vector>

#include "platform/windows/printer.h"

namespace ui_common {

// A drawing laid out at its design size, reaching from (左, 頂) to (右, 下),
// fitted to the printable area (可寬 x 可高 from the page's origin; 0 no
// limit): when it reaches past it, the whole of it (texts, lines, boxes) is
// drawn smaller about (左, 頂) at the one scale that fits both, the texts at
// the font size of that scale. Positions are rounded down to whole twips,
// so the right and bottom edges stay inside the area.
void 縮入可印範圍(std::vector<platform::PrintOp>& 內容, int 左, int 頂, int 右, int 下, int 可寬, int 可高);

}  // namespace ui_common

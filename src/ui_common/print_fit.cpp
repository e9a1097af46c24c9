#include "ui_common/print_fit.h"

#include <algorithm>
#include <cmath>

namespace ui_common {

using platform::PrintOp;

void 縮入可印範圍(std::vector<PrintOp>& 內容, int 左, int 頂, int 右, int 下, int 可寬, int 可高) {
  double 比 = 1;
  if (可寬 > 左 && 右 > 可寬) 比 = std::min(比, double(可寬 - 左) / (右 - 左));
  if (可高 > 頂 && 下 > 可高) 比 = std::min(比, double(可高 - 頂) / (下 - 頂));
  if (比 >= 1) return;
  const auto 縮X = [&](int v) { return 左 + static_cast<int>(std::floor((v - 左) * 比)); };
  const auto 縮Y = [&](int v) { return 頂 + static_cast<int>(std::floor((v - 頂) * 比)); };
  for (PrintOp& op : 內容) {
    op.x1 = 縮X(op.x1), op.y1 = 縮Y(op.y1);
    if (op.kind == PrintOp::Kind::Text) {
      op.font.size *= 比;
    } else {
      op.x2 = 縮X(op.x2), op.y2 = 縮Y(op.y2);
    }
  }
}

}  // namespace ui_common

#include "ui_common/chart_note.h"

#include <algorithm>

namespace ui_common {

void 標題旁附註(platform::Label& 附註, const platform::Control& 標題, int 右界, int 下界) {
  const int 左 = 標題.left() + 標題.width() + 120;
  附註.WordWrap = false;
  附註.AutoSize = true;  // one line, as wide as its text
  if (左 + 附註.width() > 右界) {
    附註.WordWrap = true;
    附註.Width = std::max(1, 右界 - 左);
    附註.AutoSize = true;  // as many lines as that width takes
  }
  const int 頂 = std::min(標題.top() + 標題.height(), 下界) - 附註.height();
  附註.Move(左, std::max(0, 頂));
}

}  // namespace ui_common

#pragma once
// A control's font given as the design tables give it: points, bold, and the
// face name (新細明體 unless another is named).
#include "platform/windows/font.h"

namespace ui_common {

inline platform::FontSetting 字型規格(double 點, bool 粗 = false, const char* 名 = "新細明體") {
  platform::FontSetting f;
  f.name = QString::fromUtf8(名);
  f.size = 點;
  f.bold = 粗;
  return f;
}

}  // namespace ui_common

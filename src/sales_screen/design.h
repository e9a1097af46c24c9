#pragma once
// Design values the parts of the main window share: its colours and the
// font of a design line.
#include "platform/windows/font.h"
#include "platform/windows/property.h"

namespace sales_screen::設計 {

inline constexpr platform::Color 視窗底色 = 0x00FFAB8E;  // RGB(142, 171, 255)
inline constexpr platform::Color 面板底色 = 0x00FFE3D4;
inline constexpr platform::Color 清單底色 = 0x006BC6FF;
inline constexpr platform::Color 提示紅 = 0x000000C0;

inline platform::FontSetting 字(const char* 名, double 大小, bool 粗 = false) {
  platform::FontSetting f;
  f.name = QString::fromUtf8(名);
  f.size = 大小;
  f.bold = 粗;
  return f;
}

}  // namespace sales_screen::設計

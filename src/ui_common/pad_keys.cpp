/*
 * Draws raised and sunken key edges as lines on the pad's picture box, with each key label's Tag
 * telling whether that key has been marked as hovered.
 */
#include "ui_common/pad_keys.h"

namespace ui_common::鍵面 {
namespace {

constexpr platform::Color k亮邊 = platform::RGB(122, 144, 124);
constexpr platform::Color k暗邊 = platform::RGB(57, 68, 114);

void 邊框(platform::PictureBox& 框, const platform::Label& k, bool 按下) {
  const int L = k.left(), T = k.top(), W = k.width(), H = k.height();
  // Raised and sunken differ only in which pair of sides gets the light colour.
  const platform::Color 上左 = 按下 ? k暗邊 : k亮邊;
  const platform::Color 下右 = 按下 ? k亮邊 : k暗邊;
  框.DrawWidth = 1;
  框.Line(L, T, L + W, T, 上左);
  框.Line(L + W, T, L + W, T + H, 下右);
  框.Line(L + W, T + H, L, T + H, 下右);
  框.Line(L, T + H, L, T, 上左);
}

}  // namespace

void 框滑過(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int 鍵數) {
  框.Cls();
  for (int i = 0; i < 鍵數; ++i) 鍵(i).Tag = "0";
}

void 鍵滑過(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int Index) {
  // Further moves over a marked key stop here, so nothing is redrawn.
  if (鍵(Index).tag() != "0") return;
  框.Cls();
  邊框(框, 鍵(Index), false);
  鍵(Index).Tag = "1";
}

void 鍵按下(platform::PictureBox& 框, platform::ControlArray<platform::Label>& 鍵, int Index) {
  if (鍵(Index).tag() != "1") return;
  邊框(框, 鍵(Index), true);
}

}  // namespace ui_common::鍵面

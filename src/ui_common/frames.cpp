#include "ui_common/frames.h"

#include "platform/windows/property.h"

namespace ui_common {
namespace {

// Draws into the persistent layer whatever the surface's AutoRedraw is, and
// leaves that setting as it was.
template <class Draw>
void persistent(platform::Canvas& c, Draw draw) {
  const bool was = c.AutoRedraw;
  c.AutoRedraw = true;
  draw();
  c.AutoRedraw = was;
}

}  // namespace

void 視窗邊框(platform::Canvas& c, int W, int H) {
  using platform::RGB;
  persistent(c, [&] {
    c.Box(0, 0, W - 15, H - 15, RGB(0, 19, 140));
    c.Box(15, 15, W - 30, H - 30, RGB(0, 29, 160));
    c.Box(30, 30, W - 45, H - 45, RGB(0, 61, 220));
    c.Box(45, 45, W - 60, H - 60, RGB(128, 128, 128));
  });
}

void 彈出框線(platform::Canvas& c, int W, int H) {
  using platform::RGB;
  persistent(c, [&] {
    c.Box(0, 0, W - 15, H - 15, RGB(0, 48, 166));
    c.Box(15, 15, W - 30, H - 30, RGB(128, 128, 255));
  });
}

}  // namespace ui_common

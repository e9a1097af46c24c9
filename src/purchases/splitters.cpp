// The four splitter strips: the month table panel 每月貨窗 and the purchase
// list panel 查檔案區 made wider and taller by dragging, the positions kept
// in settings entry 15 at every release and applied at the next load where
// they fit the window.
#include "data_store/settings.h"
#include "platform/core/values.h"
#include "purchases/purchases_window.h"
#include "ui_common/window_frame.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {
// The strips' design places (the lower limits of the stored positions).
constexpr int k高A = 8400, k高B = 8400, k寬A = 5640, k寬B = 11640;
// The narrowest month table and list panel a drag leaves.
constexpr int k月表最窄 = 5415, k清單最窄 = 5775;
constexpr int k月表左 = 240;
}  // namespace

// ---- Dragging --------------------------------------------------------------------------------

void 進貨商窗::寬調整A_MouseMove(int Button, int X) {
  const int W = Width;
  const bool 最窄 = 每月貨窗.width() <= k月表最窄;
  const bool 到邊 = 查檔案區.left() + 查檔案區.width() + 255 >= W;
  if (Button != vbLeftButton) return;
  寬調整A.Left = 寬調整A.left() + ui_common::分隔位移(X, 寬調整起點, 最窄, 到邊);
  // The upper limit first, the lower last: the month table never gets
  // narrower than its minimum, also on a window too narrow for both.
  if (寬調整A.left() + 寬調整A.width() + 查檔案區.width() + 255 > W)
    寬調整A.Left = W - (查檔案區.width() + 寬調整A.width() + 255);
  if (寬調整A.left() < k月表最窄 + k月表左) 寬調整A.Left = k月表最窄 + k月表左;
  跟隨寬調整A();
}

// The month table and its height strip end at the width strip; the list
// panel keeps its width and is pushed along.
void 進貨商窗::跟隨寬調整A() {
  每月貨窗.Width = 寬調整A.left() - k月表左;
  高調整A.Width = 每月貨窗.width() - 240;
  排列月捲軸();
  查檔案區.Left = 寬調整A.left() + 寬調整A.width();
  寬調整B.Left = 查檔案區.left() + 查檔案區.width();
  高調整B.Left = 查檔案區.left() + 120;
}

// The month table and the width strip end at the height strip.
void 進貨商窗::跟隨高調整A() {
  每月貨窗.Height = 高調整A.top() - 每月貨窗.top();
  寬調整A.Height = 每月貨窗.height();
  排列月捲軸();
}

void 進貨商窗::寬調整B_MouseMove(int Button, int X) {
  const int W = Width;
  const bool 最窄 = 查檔案區.width() <= k清單最窄;
  const bool 到邊 = 查檔案區.left() + 查檔案區.width() + 255 >= W;
  if (Button != vbLeftButton) return;
  寬調整B.Left = 寬調整B.left() + ui_common::分隔位移(X, 寬調整起點, 最窄, 到邊);
  if (寬調整B.left() + 寬調整B.width() > W) 寬調整B.Left = W - 寬調整B.width();
  查檔案區.Width = 寬調整B.left() - 查檔案區.left();
  if (查檔案區.width() < k清單最窄) {
    查檔案區.Width = k清單最窄;
    寬調整B.Left = 查檔案區.left() + k清單最窄;
  }
  // The lower strip and the list span the panel as it ends up.
  高調整B.Width = 查檔案區.width() - 240;
  進貨清單.Width = 查檔案區.width() - 240;
}

void 進貨商窗::高調整_MouseMove(Image& 條, int Button, int Y) {
  if (Button != vbLeftButton) return;
  const int H = Height;
  // The lower limit first, the upper last: a strip never reaches below
  // the window's bottom edge.
  條.Top = 條.top() + static_cast<int>(Y - 高調整起點);
  if (條.top() < k高A) 條.Top = k高A;
  if (條.top() + 條.height() > H) 條.Top = H - 條.height();
  if (&條 == &高調整A) {
    跟隨高調整A();
  } else {
    // The list follows at the release.
    查檔案區.Height = 條.top() - 查檔案區.top();
    寬調整B.Height = 查檔案區.height();
  }
}

void 進貨商窗::調整_MouseUp(Image& 條) {
  if (&條 == &高調整B) 排列清單();
  // A failed write is told by the writer; the strips stay where they are
  // and the entry in memory stays what the file holds.
  ds::變更設定項(ds::設定項::進貨分隔位置,
                 ui_common::分隔位置文字({高調整A.top(), 高調整B.top(), 寬調整A.left(), 寬調整B.left()}));
}

// ---- The stored positions --------------------------------------------------------------------------

void 進貨商窗::套用分隔位置() {
  const auto v = ui_common::讀取分隔位置(ds::設定值[ds::設定項::進貨分隔位置], 4);
  if (!v) return;
  const int W = Width, H = Height;
  const double 上A = (*v)[0], 上B = (*v)[1], 左A = (*v)[2], 左B = (*v)[3];
  // Each position applies on its own, only above its design place and only
  // where its strip (and a strip it pushes) lies inside the window at its
  // present size; a position saved on a larger window is left out.
  if (ui_common::分隔可套用(上A, k高A, 高調整A.height(), H, true)) {
    高調整A.Top = static_cast<int>(上A);
    跟隨高調整A();
  }
  if (ui_common::分隔可套用(上B, k高B, 高調整B.height(), H, true)) {
    高調整B.Top = static_cast<int>(上B);
    查檔案區.Height = 高調整B.top() - 查檔案區.top();
    寬調整B.Height = 查檔案區.height();
    排列清單();
  }
  if (ui_common::分隔可套用(左A, k寬A, 寬調整A.width() + 查檔案區.width() + 寬調整B.width(), W, true)) {
    寬調整A.Left = static_cast<int>(左A);
    跟隨寬調整A();
  }
  if (ui_common::分隔可套用(左B, k寬B, 寬調整B.width(), W, true) && 左B > 查檔案區.left() + 240) {
    寬調整B.Left = static_cast<int>(左B);
    查檔案區.Width = 寬調整B.left() - 查檔案區.left();
    高調整B.Width = 查檔案區.width() - 240;
    進貨清單.Width = 查檔案區.width() - 240;
  }
}

void 進貨商窗::連接分隔() {
  for (Image* p : {&寬調整A, &寬調整B}) {
    p->MousePointer = 9;  // left-right arrows
    p->onMouseDown = [this](int, int, int x, int) { 寬調整起點 = static_cast<float>(x); };
    p->onMouseUp = [this, p](int, int, int, int) { 調整_MouseUp(*p); };
  }
  寬調整A.onMouseMove = [this](int b, int, int x, int) { 寬調整A_MouseMove(b, x); };
  寬調整B.onMouseMove = [this](int b, int, int x, int) { 寬調整B_MouseMove(b, x); };
  for (Image* p : {&高調整A, &高調整B}) {
    p->MousePointer = 7;  // up-down arrows
    p->onMouseDown = [this](int, int, int, int y) { 高調整起點 = static_cast<float>(y); };
    p->onMouseMove = [this, p](int b, int, int, int y) { 高調整_MouseMove(*p, b, y); };
    p->onMouseUp = [this, p](int, int, int, int) { 調整_MouseUp(*p); };
  }
}

}  // namespace purchases

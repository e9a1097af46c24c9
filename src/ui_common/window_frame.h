#pragma once
// The window frame 視窗框架 and the frame parts every window of this program
// shares: centring, the frame drawings 視窗邊框 and 彈出框線, dragging a
// borderless window or a pop-up panel by its surface, the hint strip 說明框
// with its shadow, the drop shadow 面板陰影 of a panel, the three frame
// buttons in 關閉區域 with the window state kept in settings entry 13, a
// close by the window system running the window's exit, and the stored
// splitter positions.
//
// Each part is attached to the window's own controls (declared in the
// window under their own names); what differs between windows is told as
// parameters or as the window's own steps:
//
//   class 庫存管理 : public platform::Form {
//     platform::PictureBox 關閉區域{this, "關閉區域"};
//     platform::Image 離開視窗{&關閉區域, "離開視窗"};
//     ...
//     ui_common::視窗框架 框架{{*this, 關閉區域, &離開視窗, 放大視窗, 縮小視窗, &最大化設定}, 1};
//     ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
//   };
//   框架.排列功能位置 = [this] { 排列功能位置(); };
//   框架.離開 = [this] { ... };   // also when the window system closes it
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/timer.h"
#include "ui_common/picture_button.h"

namespace ui_common {

// ---- Screen and centring ----------------------------------------------------------

// The screen's size in pixels (its twips over the twips per pixel, both
// taken as whole numbers, integer division).
int 螢幕寬像素();
int 螢幕高像素();
// Places a window (or a panel, by the screen's size) in the middle of the
// screen.
void 置中(platform::Control& c);
// A window designed a little larger than the screen (an 800 x 600 screen
// is 12000 x 9000 twips) takes the screen's width or height, so that all
// of it lies on the screen; a smaller window keeps its size.
void 限於螢幕(platform::Control& c);
// A borderless panel placed at its design place, in its colour, shown or
// hidden.
void 面板(platform::PictureBox& p, int l, int t, int w, int h, platform::Color back, bool visible);

// ---- Frame drawings -------------------------------------------------------------------

// 視窗邊框: four outlines inside the edge of a borderless window (or a box
// that looks like one), W and H its size in twips, drawn into its
// persistent layer.
void 視窗邊框(platform::Canvas& c, int W, int H);
// 彈出框線: the two outlines of a pop-up panel, drawn the same way.
void 彈出框線(platform::Canvas& c, int W, int H);
// A window's drawing cleared and its 視窗邊框 drawn for its present size.
void 繪製視窗邊框(platform::Form& f);
// A panel's persistent image cleared and its 彈出框線 drawn for its present
// size; the panel then draws without AutoRedraw again.
void 繪製彈出框線(platform::PictureBox& 框);

// ---- Dragging by the surface ------------------------------------------------------------

// Where the last press on a dragging surface was, in twips relative to it.
// A window with several dragging surfaces may share one.
struct 按下點 {
  float X = 0, Y = 0;
};

// Drags 目標 (the window itself, or a panel) by 表面 (its surface, or
// another control on it): a press keeps the point, a move with the mouse
// button held moves 目標 by the pointer's travel since. Wires the surface's
// MouseDown and MouseMove; the window's own steps run after the drag's.
class 表面拖曳 {
 public:
  表面拖曳(platform::Control& 表面, platform::Control& 目標, 按下點* 共用點 = nullptr);
  表面拖曳(const 表面拖曳&) = delete;
  表面拖曳& operator=(const 表面拖曳&) = delete;

  // Which buttons drag: by default the left button alone.
  std::function<bool(int Button)> 可拖曳;
  std::function<void(int Button, int Shift, int X, int Y)> 按下, 移動;
  按下點& 點;

 private:
  platform::Control& 目標_;
  按下點 自有點_;
};

// ---- Hint strip ---------------------------------------------------------------------------

// The hint strip 說明框 at a window's bottom: the hint 操縱說明1 with its
// grey shadow 操縱說明2 15 twips right of and below it. Handlers set only
// 操縱說明1; its change copies the text into the shadow.
class 說明條 {
 public:
  說明條(platform::PictureBox& 說明框, platform::Image* 解說底圖, platform::Label& 說明1,
         platform::Label& 說明2);
  說明條(const 說明條&) = delete;
  說明條& operator=(const 說明條&) = delete;

  // The design values of the usual strip: the box at (40, top) 11955 x 345
  // on RGB(192,192,255) without a border, the band at 1440, 10515 wide,
  // stretched, the hint at 1560,75 in 新細明體 11.25 pt bold RGB(192,0,0) and
  // its shadow RGB(192,192,192), both transparent and sized to their text.
  void 標準設計(int top, const QString& 文字 = QString());
  // Along the bottom of a window W x H: top H - 390, width W - 90, the band
  // up to the strip's right end.
  void 隨視窗排列(int W, int H);

  platform::PictureBox& 說明框;
  platform::Image* 解說底圖;
  platform::Label& 說明1;
  platform::Label& 說明2;
};

// ---- Drop shadow of a panel -----------------------------------------------------------------

// 面板陰影: the seven pieces 陰影(0)..(6) along a panel's edges and corners:
// 0 top, 1 bottom, 2 left, 3 right, 4 bottom-left, 5 bottom-right, 6
// top-right. 隨頂邊 moves only the pieces that follow the panel's top (2, 3
// and 6: while a handle on the top edge is dragged, the bottom stays).
void 擺放面板陰影(platform::ControlArray<platform::Image>& 陰影, const platform::Control& 面板,
                  bool 隨頂邊 = false);
// The shadow placed and each piece shown in order 0 to 6, then the panel
// brought to the front and shown.
void 顯示面板(platform::ControlArray<platform::Image>& 陰影, platform::Control& 面板);

// ---- Frame buttons and the window state -----------------------------------------------------

class 視窗框架 {
 public:
  struct 控制項 {
    platform::Form& 視窗;
    platform::PictureBox& 關閉區域;
    platform::Image* 離開視窗;  // null: the window leaves by other means
    platform::Image& 放大視窗;
    platform::Image& 縮小視窗;
    platform::Timer* 最大化設定;  // the one-shot maximise timer (100 ms); null: none
  };
  // 狀態字位: the window's character (1 to 11) of 視窗狀態, settings entry 13;
  // 0: the window keeps no state there.
  視窗框架(控制項 c, int 狀態字位);
  視窗框架(const 視窗框架&) = delete;
  視窗框架& operator=(const 視窗框架&) = delete;

  // The window's layout procedure for its present size (排列功能位置).
  std::function<void()> 排列功能位置;
  // The window's exit. The close button runs it after its rest look is
  // back, and a close by the window system (its close box, Alt+F4, the task
  // bar) runs it too. Unset: the window system's close unloads the window.
  std::function<void()> 離開;
  // The buttons stand in a row (else in a column): on a 600-pixel-high
  // screen the minimise button then takes the maximise button's Left.
  bool 橫排 = false;
  // After the three buttons got their rest looks from a move over 關閉區域.
  std::function<void()> 區域經過;
  // A window that takes a size and place of its own when the maximise
  // button makes it normal again (unset: the window system's restore).
  std::function<void()> 還原大小;

  // The load-time sizing: the window's Tag is the screen width in pixels;
  // from 1024 pixels the window becomes 15000 x 10500 (height first); then
  // 排列功能位置; the maximise timer starts on a screen 600 pixels high and
  // when the window's character of 視窗狀態 is 2.
  void 載入大小();
  // The maximise step: on a 600-pixel-high screen the minimise button takes
  // the maximise button's place and that one hides; the window is
  // maximised and laid out. (The timer's own handler.)
  void 最大化設定_Timer();
  // The maximise button: maximised becomes normal, anything else
  // maximised; the new state is stored as the window's character of
  // 視窗狀態 and the settings are written; then 排列功能位置.
  void 切換最大化();
  // 視窗狀態 rebuilt as 11 digits with `狀態` at character `位`: every other
  // character kept where it is a digit, "0" where it is missing or is none.
  static QString 新視窗狀態(const QString& 舊, int 位, int 狀態);
  // Whether the window's character of 視窗狀態 asks for a maximised start.
  bool 存為最大化() const;

  platform::Form& 視窗;
  platform::PictureBox& 關閉區域;
  std::optional<圖片按鈕> 離開鈕;
  圖片按鈕 放大鈕;
  圖片按鈕 縮小鈕;

 private:
  platform::Timer* 最大化設定_;
  int 狀態字位_;
};

// ---- Splitters --------------------------------------------------------------------------------

// The stored positions of a window's splitters (settings entries 14 and
// 15): exactly 份數 blank-separated numbers, or nothing (an empty entry, a
// double blank, another count).
std::optional<std::vector<double>> 讀取分隔位置(const QString& 項, int 份數);
// The positions as stored: plain numbers joined by one blank.
QString 分隔位置文字(const std::vector<int>& 位置);
// Whether a stored strip position applies: above the design's lower limit
// (strictly), the strip (its length across, 條寬) inside its container of
// 容器長, and the panel beyond it keeping a positive size. With 可到邊 the
// strip may end exactly at the container's edge (where a drag can put it).
bool 分隔可套用(double 位置, int 下限, int 條寬, int 容器長, bool 可到邊 = false);
// How far a splitter bar follows the pointer: freely, only forward at its
// minimum, only back at its maximum (both: freely).
int 分隔位移(int 指標, float 起點, bool 到最小, bool 到最大);

}  // namespace ui_common

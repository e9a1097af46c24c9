#pragma once
// The toolbar of the print designers (標籤排列設計): one picture with the
// faces of its buttons (orientation, paper size, copies, save, load, the
// table's three switches, its text size and spacings, add and delete a
// label, and the label panel), transparent hot areas 1 to 15 over the faces
// that light up and give hints, the panels that slide out (orientation,
// paper size, copies) or unroll (the six save and load slots) on a 15 ms
// timer, and the bare toolbar that closes everything.
//
// The designer that holds it says what its choices do: 紙張調整 when a paper
// or an orientation is chosen, 列印預覽 when a table setting changes,
// 儲存 / 讀取 with the slot's arrangement number when a slot is clicked.
// The delivery-note designer's slots are 7 to 12, the statement designer's
// 1 to 6 (首號).
//
//   platform::PictureBox 紙張設定窗{&列印範圍, "紙張設定窗"};
//   ui_common::標籤排列設計 標籤{列印紙張, 紙張設定窗, 列印範圍, ui_common::出貨單標籤參數};
//   ui_common::設計工具列 工具{窗, 紙張設定窗, 標籤, 7};
#include <QString>
#include <functional>

#include "platform/windows/windows.h"
#include "ui_common/label_design.h"

namespace ui_common {

class 設計工具列 {
 public:
  設計工具列(platform::Form& 窗, platform::PictureBox& 紙張設定窗, 標籤排列設計& 標籤, int 首號);
  設計工具列(const 設計工具列&) = delete;
  設計工具列& operator=(const 設計工具列&) = delete;

  const int 首號;
  platform::PictureBox& 紙張設定窗;
  標籤排列設計& 標籤;

  platform::PictureBox 紙張選窗;
  platform::ControlArray<platform::Image> 紙張選圖;
  platform::PictureBox 大小選窗;
  platform::ControlArray<platform::OptionButton> 紙張大小;  // A4, A5, B5, 針
  platform::PictureBox 份數選窗;
  platform::TextBox 列印份數;
  platform::ControlArray<platform::CommandButton> 份數按鈕;
  platform::PictureBox 儲存選窗;
  platform::ControlArray<platform::OptionButton> 儲存選項;  // 首號 .. 首號 + 5
  platform::PictureBox 讀取選窗;
  platform::ControlArray<platform::OptionButton> 讀取選項;
  platform::ControlArray<platform::OptionButton> 列印方向;  // 直向, 橫向
  platform::CheckBox 表格狀態, 備註狀態, 總計狀態;
  platform::ControlArray<platform::Label> 設定標題;  // 表格線條, 備註欄位, 總計金額 beside the boxes
  platform::ControlArray<platform::Label> 設定顯字;
  platform::ComboBox 文字大小;
  platform::TextBox 標題距離, 上下距離, 左右距離;
  platform::Image 無效區;
  platform::ControlArray<platform::Image> 列印功能區;  // 1 to 15; 12-15 in the label panel
  platform::ControlArray<platform::Image> 關列印窗;    // (0) in the label panel, (1) on the toolbar
  platform::Timer 功能滑出;
  int 滑出碼 = 0;  // the panel 功能滑出 moves: 1 to 5, 0 none

  std::function<void(const QString&)> 提示;
  std::function<void()> 紙張調整;
  std::function<void()> 列印預覽;
  std::function<void(int 編號)> 儲存;
  std::function<void(int 編號)> 讀取;

  // Handlers.
  void 列印功能區_MouseDown(int Index);
  void 列印功能區_MouseMove(int Index);
  void 紙張設定窗_MouseMove();
  void 功能滑出_Timer();
  void 紙張選窗_MouseMove();
  void 紙張選圖_MouseMove(int Index);
  void 紙張選圖_MouseDown(int Index);
  void 份數按鈕_Click(int Index);
  void 狀態_Click(int 哪個);  // 0 表格狀態, 1 備註狀態, 2 總計狀態
  void 距離_KeyPress(platform::TextBox& 框, bool 先補零, int& KeyAscii);
  void 距離_KeyUp(platform::TextBox& 框);
  void 距離_MouseMove(platform::TextBox& 框);

  // Marks the arrangement last saved or loaded in both slot panels.
  void 選項顏色(int Index);
  // The toolbar's right end (the label panel and the close picture at its
  // place) in the room the page leaves it: at the design places where they
  // fit, else moved left just enough to end at 右界 (toolbar twips). A
  // panel that would then cover the label group's ＋增加 and －刪除 takes
  // its narrow form instead (標籤排列設計::文字選窗排列).
  void 右端至(int 右界);

 private:
  void 建立工具列();
  void 建立面板();
  void 設提示(const QString& s);
  void 排版();
  void 預覽();
};

}  // namespace ui_common

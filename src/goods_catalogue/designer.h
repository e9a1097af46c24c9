#pragma once
// The delivery-note designer: the page 列印範圍 over the goods window where
// the shop lays out the delivery note the till prints. Its parts:
//   designer_page.cpp     opening and closing, the paper at full scale, the
//                         scroll bars, the table anchor and the page-end line
//   designer_table.cpp    the table's settings and its preview
//   designer_toolbar.cpp  the toolbar's hot areas, slide-out panels and copies
//   designer_layouts.cpp  saving and loading arrangements 7 to 12
// The text labels, their panel and palette, and the records of an
// arrangement are the shared designer core (ui_common/label_design.h).
//
// The page lives in the goods window; the window's own controls that it
// uses (the page picture 列印範圍, the column panel 顯示設定窗 with its boxes
// 列印顯項, the scroll bars, the hint strip) are reached through 窗.
#include <QString>
#include <array>

#include "platform/windows/windows.h"
#include "ui_common/label_design.h"

namespace goods_catalogue {

class 出售設定;

class 出貨單設計頁 {
 public:
  explicit 出貨單設計頁(出售設定& 窗);
  出貨單設計頁(const 出貨單設計頁&) = delete;
  出貨單設計頁& operator=(const 出貨單設計頁&) = delete;

  // The window's design values for its part of the page (the column panel,
  // the scroll bars); called once by the window's constructor.
  void 建立();

  出售設定& 窗;

  // ---- The page ----
  platform::PictureBox 紙張設定窗;  // the toolbar
  platform::PictureBox 列印紙張;
  ui_common::標籤排列設計 標籤;
  platform::Image 列印位置;
  platform::Line 列印底線;
  platform::Image 指標;
  platform::Label 顯示標題;
  platform::Image 關閉列設;

  // ---- Toolbar ----
  platform::PictureBox 紙張選窗;
  platform::ControlArray<platform::Image> 紙張選圖;
  platform::PictureBox 大小選窗;
  platform::ControlArray<platform::OptionButton> 紙張大小;
  platform::PictureBox 份數選窗;
  platform::TextBox 列印份數;
  platform::ControlArray<platform::CommandButton> 份數按鈕;
  platform::PictureBox 儲存選窗;
  platform::ControlArray<platform::OptionButton> 儲存選項;
  platform::PictureBox 讀取選窗;
  platform::ControlArray<platform::OptionButton> 讀取選項;
  platform::ControlArray<platform::OptionButton> 列印方向;
  platform::CheckBox 表格狀態, 備註狀態, 總計狀態;
  platform::ControlArray<platform::Label> 設定顯字;
  platform::ComboBox 文字大小;
  platform::TextBox 標題距離, 上下距離, 左右距離;
  platform::Image 無效區;
  platform::ControlArray<platform::Image> 列印功能區;  // codes 1 to 15; 12-15 in the label panel
  platform::ControlArray<platform::Image> 關列印窗;    // (0) in the label panel, (1) on the toolbar
  platform::Timer 功能滑出;
  int 滑出碼 = 0;  // the panel 功能滑出 moves: 1 to 5, 0 none

  // ---- Preview state ----
  std::array<std::array<QString, 9>, 11> 預覽表{};
  int 預覽末欄 = -1;
  int 預覽列數 = 10;

  // ---- Page ----
  void 設定出貨單_Click();
  void 關列印窗_Click();
  void 紙張調整();
  void 捲軸狀態();
  void 捲軸上下_Change();
  void 捲軸左右_Change();
  void 指標_MouseDown(int X, int Y);
  void 指標_MouseMove(int Button, int Y);
  void 指標_MouseUp();
  void 列印位置_MouseDown(int X, int Y);
  void 列印位置_MouseMove(int Button, int X, int Y);
  void 列印位置_MouseUp(int Button);
  // What 關閉所有視窗 hides besides the page itself.
  void 頁面關閉();

  // ---- Table ----
  void 列印顯項_Click();
  void 寫入對帳資料();
  std::array<bool, 8> 選定欄位() const;  // the column boxes 列印顯項
  void 列印預覽();
  void 狀態_Click(int 哪個);  // 0 表格狀態, 1 備註狀態, 2 總計狀態
  void 距離_KeyPress(platform::TextBox& 框, bool 先補零, int& KeyAscii);
  void 距離_KeyUp(platform::TextBox& 框);
  void 距離_MouseMove(platform::TextBox& 框);

  // ---- Toolbar ----
  void 列印功能區_MouseDown(int Index);
  void 列印功能區_MouseMove(int Index);
  void 紙張設定窗_MouseMove();
  void 功能滑出_Timer();
  void 紙張選窗_MouseMove();
  void 紙張選圖_MouseMove(int Index);
  void 紙張選圖_MouseDown(int Index);
  void 份數按鈕_Click(int Index);

  // ---- Arrangements ----
  void 儲存選項_Click(int Index);
  void 讀取選項_Click(int Index);
  ui_common::排列頁面 目前頁面() const;

  // The paper's size for the chosen paper and orientation (width, height).
  std::pair<int, int> 紙張尺寸() const;
  int 紙張索引() const;  // the chosen 紙張大小, -1 none

 private:
  void 建立工具列();
  void 建立面板();
  void 提示(const QString& s);
  void 選項顏色(int Index);
  bool 捲動中_ = false;  // the layout sets the bars back: the paper stays
  bool 載入中_ = false;  // an arrangement is being applied: one layout at the end
  int 拖曳X_ = 0, 拖曳Y_ = 0;
};

}  // namespace goods_catalogue

#pragma once
// The designer's page (設計紙張頁): the paper picture at full scale in a
// scroll area, its size and orientation, the scroll bars, the table anchor
// 列印位置, the page-end line 列印底線 with its pointer 指標, the designer
// toolbar above the paper and the text labels on it, and the saving and
// loading of whole arrangements. The delivery-note designer of the goods
// window and the statement page of the monthly-settlement window are the
// same page; what differs is given as parameters and the steps the window
// adds around the page's own (its table preview above all).
//
//   ui_common::設計紙張頁 頁{窗, 列印範圍, 捲軸上下, 捲軸左右, 說明框,
//                            ui_common::對帳單標籤參數, 1};
//   頁.列印預覽 = [this] { 列印預覽(); };
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "platform/windows/windows.h"
#include "ui_common/designer_toolbar.h"
#include "ui_common/label_design.h"
#include "ui_common/print_fit.h"

namespace ui_common {

// Where the page ends on the paper for a table drawn at (左, 頂) rows: in
// portrait the page-end line, in landscape (where the line is not shown)
// 600 twips above the paper's bottom.
int 設計頁底(bool 直向, int 底線Y, int 紙高);

class 設計紙張頁 {
 public:
  設計紙張頁(platform::Form& 窗, platform::PictureBox& 列印範圍, platform::VScrollBar& 捲軸上下,
             platform::HScrollBar& 捲軸左右, platform::Control& 說明框, const 標籤設計參數& 參數,
             int 首號);
  設計紙張頁(const 設計紙張頁&) = delete;
  設計紙張頁& operator=(const 設計紙張頁&) = delete;

  platform::Form& 窗;
  platform::PictureBox& 列印範圍;
  platform::VScrollBar& 捲軸上下;
  platform::HScrollBar& 捲軸左右;
  platform::Control& 說明框;

  platform::PictureBox 紙張設定窗;  // the toolbar, at the top of 列印範圍
  platform::PictureBox 列印紙張;
  標籤排列設計 標籤;
  platform::Image 列印位置;
  platform::Line 列印底線;
  platform::Image 指標;
  設計工具列 工具;

  // What the window adds.
  std::function<void()> 列印預覽;                 // redraws the table on the paper
  std::function<void(const QString&)> 提示;       // the hint line
  std::function<bool()> 調整前;                   // before a layout: false skips it
  std::function<void()> 錨點按下, 錨點拖曳;       // around the anchor's press and drag
  std::function<void(int Button)> 錨點放開;       // default: 列印預覽
  std::function<void(int 編號)> 已載入;           // after an arrangement was applied
  QString 錨點提示 = QStringLiteral("按住滑鼠左鍵，托拉表格位置");
  // The scroll bars take their room from the area (the area narrows by the
  // vertical bar and shortens by the horizontal one).
  bool 捲軸讓位 = false;
  // Where the vertical bar begins (twips from the window's top; it then
  // ends above the hint strip); below 0 it keeps its own top and runs the
  // hint strip's top less 45 long.
  int 上下捲軸頂 = -1;
  // The window's own minimise / maximise / close buttons where the page
  // lies under them: they stay in front after every layout, the vertical
  // bar begins below them and the toolbar's right end stops short of them,
  // so the window can always be left.
  platform::Control* 視窗按鈕 = nullptr;

  // The chosen paper (0 A4, 1 A5, 2 B5, 3 dot-matrix; -1 none) and its size.
  int 紙張索引() const;
  std::pair<int, int> 紙張尺寸() const;
  bool 直向() const { return 工具.列印方向(0).value(); }
  // Where a page's rows end on the paper (the page-end line, or in
  // landscape 600 above the paper's bottom).
  int 頁底() const;

  void 紙張調整();
  void 捲軸狀態();
  void 捲軸上下_Change();
  void 捲軸左右_Change();
  void 指標_MouseDown(int X, int Y);
  void 指標_MouseMove(int Button, int Y);
  void 指標_MouseUp();
  void 列印位置_MouseDown(int X, int Y);
  void 列印位置_MouseMove(int Button, int X, int Y);

  // The page's settings as an arrangement stores them.
  排列頁面 目前頁面() const;
  // Saving and applying arrangement Index (the slot options' clicks).
  void 儲存選項_Click(int Index);
  void 讀取選項_Click(int Index);
  // Applies the page settings of an arrangement's first record: paper,
  // then orientation, the anchor, spacing, switches and text size, then one
  // layout.
  void 套用頁面(const std::array<QString, 17>& 首);
  bool 載入中() const { return 載入中_; }

 private:
  void 設提示(const QString& s);
  bool 捲動中_ = false;  // the layout sets the bars back: the paper stays
  bool 載入中_ = false;  // settings applied together: one layout at the end
};

}  // namespace ui_common

#pragma once
// The delivery-note designer: the page 列印範圍 over the goods window where
// the shop lays out the delivery note the till prints. Its parts:
//   designer_page.cpp     opening and closing, the column boxes and the
//                         table's preview
// The paper with its scroll bars, anchor and page-end line, the saving and
// loading of arrangements 7 to 12, the text labels with their panel and
// palette, and the toolbar with its panels are the designers' shared page
// (ui_common/designer_paper.h, label_design.h, designer_toolbar.h).
//
// The page lives in the goods window; the window's own controls that it
// uses (the page picture 列印範圍, the column panel 顯示設定窗 with its boxes
// 列印顯項, the scroll bars, the hint strip) are reached through 窗.
#include <QString>
#include <array>

#include "platform/windows/windows.h"
#include "ui_common/designer_paper.h"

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

  // ---- The page (the designers' shared page) and its controls by name ----
  ui_common::設計紙張頁 頁;
  platform::PictureBox& 紙張設定窗 = 頁.紙張設定窗;  // the toolbar
  platform::PictureBox& 列印紙張 = 頁.列印紙張;
  ui_common::標籤排列設計& 標籤 = 頁.標籤;
  platform::Image& 列印位置 = 頁.列印位置;
  platform::Line& 列印底線 = 頁.列印底線;
  platform::Image& 指標 = 頁.指標;
  platform::Label 顯示標題;
  platform::Image 關閉列設;

  // ---- Toolbar (the designers' shared toolbar) and its controls by name ----
  ui_common::設計工具列& 工具 = 頁.工具;
  platform::ControlArray<platform::OptionButton>& 紙張大小 = 工具.紙張大小;
  platform::ControlArray<platform::OptionButton>& 列印方向 = 工具.列印方向;
  platform::ControlArray<platform::OptionButton>& 儲存選項 = 工具.儲存選項;
  platform::ControlArray<platform::OptionButton>& 讀取選項 = 工具.讀取選項;
  platform::ControlArray<platform::Image>& 列印功能區 = 工具.列印功能區;
  platform::PictureBox& 儲存選窗 = 工具.儲存選窗;
  platform::PictureBox& 讀取選窗 = 工具.讀取選窗;
  platform::CheckBox& 表格狀態 = 工具.表格狀態;
  platform::CheckBox& 備註狀態 = 工具.備註狀態;
  platform::CheckBox& 總計狀態 = 工具.總計狀態;
  platform::ComboBox& 文字大小 = 工具.文字大小;
  platform::TextBox& 標題距離 = 工具.標題距離;
  platform::TextBox& 上下距離 = 工具.上下距離;
  platform::TextBox& 左右距離 = 工具.左右距離;

  // ---- Preview state ----
  std::array<std::array<QString, 9>, 11> 預覽表{};
  int 預覽末欄 = -1;
  int 預覽列數 = 10;

  // ---- Page ----
  void 設定出貨單_Click();
  void 關列印窗_Click();
  void 紙張調整() { 頁.紙張調整(); }
  void 捲軸狀態() { 頁.捲軸狀態(); }
  void 捲軸上下_Change() { 頁.捲軸上下_Change(); }
  void 捲軸左右_Change() { 頁.捲軸左右_Change(); }
  void 指標_MouseDown(int X, int Y) { 頁.指標_MouseDown(X, Y); }
  void 指標_MouseMove(int Button, int Y) { 頁.指標_MouseMove(Button, Y); }
  void 指標_MouseUp() { 頁.指標_MouseUp(); }
  void 列印位置_MouseDown(int X, int Y) { 頁.列印位置_MouseDown(X, Y); }
  void 列印位置_MouseMove(int Button, int X, int Y) { 頁.列印位置_MouseMove(Button, X, Y); }
  void 列印位置_MouseUp(int Button);
  // What 關閉所有視窗 hides besides the page itself.
  void 頁面關閉();

  // ---- Table ----
  void 列印顯項_Click();
  void 寫入對帳資料();
  std::array<bool, 8> 選定欄位() const;  // the column boxes 列印顯項
  void 列印預覽();
  // ---- Arrangements ----
  void 儲存選項_Click(int Index) { 頁.儲存選項_Click(Index); }
  void 讀取選項_Click(int Index) { 頁.讀取選項_Click(Index); }
  ui_common::排列頁面 目前頁面() const { return 頁.目前頁面(); }

  // The paper's size for the chosen paper and orientation (width, height).
  std::pair<int, int> 紙張尺寸() const { return 頁.紙張尺寸(); }
  int 紙張索引() const { return 頁.紙張索引(); }  // the chosen 紙張大小, -1 none

 private:
  void 提示(const QString& s);
};

}  // namespace goods_catalogue

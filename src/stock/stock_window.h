#pragma once
// The stock window 庫存管理: its frame (window buttons, hint strip, close
// pictures), the lot list with its column boxes, and the entry panel 增加
// with its pickers. One class; its sources are arranged by part of the
// window: stock_window.cpp (controls and their design values), frame.cpp,
// list.cpp, entry.cpp, pickers.cpp, save.cpp.
#include <memory>

#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "stock/artwork.h"
#include "stock/lots.h"
#include "stock/sheet_layout.h"
#include "ui_common/calc_pad.h"
#include "ui_common/date_picker.h"
#include "ui_common/history_list.h"
#include "ui_common/picture_button.h"
#include "ui_common/record_fill.h"
#include "ui_common/supplier_picker.h"
#include "ui_common/window_frame.h"

namespace stock {

class 庫存管理 : public platform::Form {
 public:
  庫存管理();

  // ---- Top row and frame --------------------------------------------------------
  platform::ControlArray<platform::OptionButton> 功能選項{this, "功能選項"};
  platform::CommandButton 刪除{this, "刪除"};
  platform::CommandButton 盤點列印{this, "盤點列印"};
  platform::CommandButton 庫存分析{this, "庫存分析"};
  // Reminder tables and totals of the start state (filled by the reports).
  platform::PictureBox 保質表窗{this, "保質表窗"};
  platform::PictureBox 數量表窗{this, "數量表窗"};
  platform::Label 總數量2{this, "總數量2"};
  platform::Label 總數量{this, "總數量"};
  platform::Label 總進貨2{this, "總進貨2"};
  platform::Label 總進貨{this, "總進貨"};
  platform::Shape 總計框{this, "線框"};
  platform::Line 數量線條{&數量表窗, "數量線條"};
  platform::Line 數量線條2{&數量表窗, "數量線條2"};
  platform::ControlArray<platform::Label> 排名庫存{&數量表窗, "排名庫存"};
  platform::ControlArray<platform::Label> 排名數量{&數量表窗, "排名數量"};
  platform::ControlArray<platform::CommandButton> 補貨按鈕{&數量表窗, "補貨按鈕"};
  platform::ControlArray<platform::Label> 排名種類{&保質表窗, "排名種類"};
  platform::ControlArray<platform::Label> 排名名稱{&保質表窗, "排名名稱"};
  platform::ControlArray<platform::Label> 排名期限{&保質表窗, "排名期限"};

  // ---- List panel -------------------------------------------------------------
  platform::PictureBox 選項框{this, "選項框"};
  platform::PictureBox 庫存清單窗{&選項框, "庫存清單窗"};
  // Quick-select lists above the lot list.
  platform::PictureBox 種類清單窗{&選項框, "種類清單窗"};
  platform::ControlArray<platform::OptionButton> 種類排法{&種類清單窗, "種類排法"};
  platform::ListBox 快選種類{&種類清單窗, "快選種類"};
  platform::PictureBox 名稱清單窗{&選項框, "名稱清單窗"};
  platform::ControlArray<platform::OptionButton> 名稱排法{&名稱清單窗, "名稱排法"};
  platform::ListBox 快選名稱{&名稱清單窗, "快選名稱"};
  platform::ControlArray<platform::Label> 排法標籤{&選項框, "排法標籤"};
  // Splitter bars between and beside the lists.
  platform::PictureBox 寬調整A{&選項框, "寬調整A"};
  platform::PictureBox 寬調整B{&選項框, "寬調整B"};
  platform::PictureBox 高調整A{&選項框, "高調整A"};
  platform::PictureBox 高調整B{&選項框, "高調整B"};
  float 分隔起點 = 0;
  platform::ControlArray<platform::CheckBox> 顯示選項{&庫存清單窗, "顯示選項"};
  platform::ListBox 查詢清單{&庫存清單窗, "查詢清單"};
  platform::CommandButton 庫存顯示鈕{&庫存清單窗, "庫存顯示鈕"};
  platform::Image 列印{&庫存清單窗, "列印"};
  platform::Image 轉至Excel{&庫存清單窗, "轉至Excel"};
  ui_common::圖片按鈕 Excel鈕{轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))};
  platform::Label 排列標籤{&庫存清單窗, "Label2"};
  platform::ControlArray<platform::OptionButton> 排列方式{&庫存清單窗, "排列方式"};
  // Query panel: its totals are the list's.
  platform::PictureBox 查詢視窗{&選項框, "查詢視窗"};
  platform::Label 花費共計{&查詢視窗, "花費共計"};
  platform::Label 數量共計{&查詢視窗, "數量共計"};
  platform::Image 返回{&查詢視窗, "返回"};
  ui_common::圖片按鈕 返回鈕{返回, 查詢鈕外觀(QStringLiteral("重新排列庫存清單"), 181, 31)};
  platform::ComboBox 查詢種類{&查詢視窗, "查詢種類"};
  platform::ComboBox 查詢名稱{&查詢視窗, "查詢名稱"};
  platform::ControlArray<platform::OptionButton> 選擇廠商{&查詢視窗, "選擇廠商"};
  platform::ComboBox 查詢廠商{&查詢視窗, "查詢廠商"};
  platform::ControlArray<platform::TextBox> 上下金額{&查詢視窗, "上下金額"};
  platform::ControlArray<platform::ComboBox> 查詢期{&查詢視窗, "查詢期"};
  platform::ControlArray<platform::ComboBox> 查保期{&查詢視窗, "查保期"};
  platform::ControlArray<platform::Label> 查詢標題{&查詢視窗, "查詢標題"};
  // Mode buttons and the incremental search, above the lists.
  // The active mode's button stays lit; the other is lit under the pointer.
  platform::Image 快速查詢{&選項框, "快速查詢"};
  platform::Image 詳細查詢{&選項框, "詳細查詢"};
  ui_common::圖片按鈕 快速鈕{快速查詢, 查詢鈕外觀(QStringLiteral("快速查詢"), 109, 23)};
  ui_common::圖片按鈕 詳細鈕{詳細查詢, 查詢鈕外觀(QStringLiteral("詳細查詢"), 109, 23)};
  platform::ControlArray<platform::TextBox> 查詢資料{&選項框, "查詢資料"};
  platform::ControlArray<platform::Label> 查詢資料標籤{&選項框, "查詢資料標籤"};
  platform::CommandButton 返回二{&庫存清單窗, "返回二"};

  // Panels of the reports, hidden by every mode switch.
  platform::PictureBox 列印範圍{this, "列印範圍"};
  platform::PictureBox 紙張設定窗{this, "紙張設定窗"};
  platform::ComboBox 盤點種類{&紙張設定窗, "盤點種類"};  // the stocktaking sheet's categories
  platform::PictureBox 列印設定窗{this, "列印設定窗"};
  // The stocktaking sheet's print page (sheet.cpp): paper, anchor, last-row
  // line with its handle, the print bar and the set-up panel.
  platform::PictureBox 列印紙張{&列印範圍, "列印紙張"};
  platform::Image 列印位置{&列印紙張, "列印位置"};
  platform::Line 列印底線{&列印紙張, "列印底線"};
  platform::Image 指標{&列印範圍, "指標"};
  platform::ControlArray<platform::Image> 列印功能{&列印設定窗, "列印功能"};
  platform::Image 列印本頁{&列印設定窗, "列印本頁"};
  platform::Image 上一頁{&列印設定窗, "上一頁"};
  platform::Image 下一頁{&列印設定窗, "下一頁"};
  platform::PictureBox 選項欄5{&紙張設定窗, "選項欄5"};
  platform::ControlArray<platform::OptionButton> 紙張大小{&選項欄5, "紙張大小"};
  platform::ControlArray<platform::OptionButton> 列印方向{&紙張設定窗, "列印方向"};
  platform::TextBox 列印份數{&紙張設定窗, "列印份數"};
  platform::ControlArray<platform::CommandButton> 份數按鈕{&紙張設定窗, "份數按鈕"};
  platform::ComboBox 文字大小{&紙張設定窗, "文字大小"};
  platform::CommandButton 種類排列紐{&紙張設定窗, "種類排列紐"};
  platform::CheckBox 頁尾列印{&紙張設定窗, "頁尾列印"};
  platform::ListBox 預設種類{&紙張設定窗, "預設種類"};
  platform::ListBox 列印種類{&紙張設定窗, "列印種類"};
  platform::CommandButton 取消排法{&紙張設定窗, "取消排法"};
  platform::ControlArray<platform::Label> 設定標籤{&紙張設定窗, "設定標籤"};
  platform::PictureBox 年庫存窗{this, "年庫存窗"};
  platform::ComboBox 分析年{&年庫存窗, "分析年"};
  platform::Label 計量標籤{&年庫存窗, "計量標籤"};
  platform::PictureBox Picture1{&年庫存窗, "Picture1"};
  platform::Image 色階圖{&Picture1, "色階圖"};
  platform::ControlArray<platform::Label> 字{&Picture1, "字"};
  platform::ControlArray<platform::Shape> 中間{&Picture1, "中間"};
  platform::ControlArray<platform::Shape> 收入劑量{&Picture1, "收入劑量"};
  platform::ControlArray<platform::Shape> 底座{&Picture1, "底座"};
  platform::ControlArray<platform::Label> 月收入{&Picture1, "月收入"};
  platform::ControlArray<platform::Label> 月數量{&Picture1, "月數量"};
  platform::ControlArray<platform::Label> 年標題{&Picture1, "年標題"};
  platform::PictureBox 補貨窗{this, "補貨窗"};
  platform::ControlArray<platform::OptionButton> 捕貨方式{&補貨窗, "捕貨方式"};
  platform::Image 關閉窗{&補貨窗, "關閉窗"};
  platform::Label Label6{&補貨窗, "Label6"};
  platform::TextBox 補貨數量{&補貨窗, "補貨數量"};
  platform::CommandButton 確定補數{&補貨窗, "確定補數"};
  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::HScrollBar 捲軸左右{this, "捲軸左右"};

  // ---- Entry panel ----------------------------------------------------------------
  platform::PictureBox 增加{this, "增加"};
  platform::Label 增加標題{&增加, "增加標題"};
  platform::ControlArray<platform::Shape> 框線{&增加, "框線"};
  platform::TextBox 物品類別{&增加, "物品類別"};
  platform::TextBox 商品名稱{&增加, "商品名稱"};
  platform::TextBox 規格名稱{&增加, "規格名稱"};
  platform::TextBox 條碼編號{&增加, "條碼編號"};
  platform::TextBox 進貨日期{&增加, "進貨日期"};
  platform::TextBox 進貨廠商{&增加, "進貨廠商"};
  platform::TextBox 進貨價{&增加, "進貨價"};
  platform::TextBox 庫存數量{&增加, "庫存數量"};
  platform::TextBox 不足提示量{&增加, "不足提示量"};
  platform::TextBox 生產日期{&增加, "生產日期"};
  platform::TextBox 保質期{&增加, "保質期"};
  platform::TextBox 備註{&增加, "備註"};
  platform::CommandButton 商品儲存{&增加, "商品儲存"};
  platform::CommandButton 商品修改{&增加, "商品修改"};
  platform::Image 清除表格{&增加, "清除表格"};
  platform::Image Image1{&增加, "Image1"};

  // Shelf life.
  platform::PictureBox 保質期限框{&增加, "保質期限框"};
  platform::TextBox 保期自訂{&保質期限框, "保期自訂"};
  platform::ControlArray<platform::OptionButton> 保期選擇{&保質期限框, "保期選擇"};
  platform::CheckBox 過期提醒{&保質期限框, "過期提醒"};

  // Date pickers (0 進貨日期, 1 生產日期).
  platform::ControlArray<platform::PictureBox> 日期選項{&增加, "日期選項"};
  platform::ControlArray<platform::ComboBox> 年{&增加, "年"};
  platform::ControlArray<platform::ComboBox> 月{&增加, "月"};
  platform::ControlArray<platform::ComboBox> 日{&增加, "日"};
  platform::ControlArray<platform::CommandButton> 今天{&增加, "今天"};
  ui_common::日期選項組 日期{日期選項, 年, 月, 日, 今天};
  // 取消日期 lies in 日期選項(1), which the picker makes in the constructor.
  std::unique_ptr<platform::Label> 取消日期框;
  platform::Label* 取消日期 = nullptr;

  // History drop-down.
  platform::PictureBox 歷史清單框{&增加, "歷史清單框"};
  ui_common::歷史清單 歷史{歷史清單框, 5340, true};
  platform::ListBox& 歷史清單 = 歷史.清單;
  platform::Label& 歷史寬度 = 歷史.歷史寬度;

  // Supplier picker.
  platform::PictureBox 廠商框{&增加, "廠商框"};
  platform::ControlArray<platform::OptionButton> 挑選廠商{&廠商框, "挑選廠商"};
  platform::ListBox 廠商清單{&廠商框, "廠商清單"};
  ui_common::廠商選單 廠商選擇{挑選廠商, 廠商清單, 歷史寬度};

  // Direct-sale panel (its save comes with the direct sale).
  platform::PictureBox 出售資料窗{&增加, "出售資料窗"};
  platform::TextBox 定價{&出售資料窗, "定價"};
  platform::TextBox 會員價{&出售資料窗, "會員價"};
  platform::TextBox 優惠價{&出售資料窗, "優惠價"};
  platform::TextBox 稅金{&出售資料窗, "稅金"};
  platform::TextBox 多件數{&出售資料窗, "多件數"};
  platform::TextBox 多件價{&出售資料窗, "多件價"};
  platform::CommandButton 直接出售{&出售資料窗, "直接出售"};

  // The calculator pad, over the panels.
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::計算鍵盤 鍵盤{數字框};

  // ---- Hint strip and window buttons ------------------------------------------------
  platform::PictureBox 說明框{this, "說明框"};
  platform::Image 解說底圖{&說明框, "解說底圖"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 離開視窗{&關閉區域, "離開視窗"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};

  // Arrays spanning the panels (declared after every container).
  platform::ControlArray<platform::Label> 標籤{&增加, "標籤"};
  platform::ControlArray<platform::Image> 關閉視窗{this, "關閉視窗"};
  // The panels' close pictures: lit under the pointer, sunken while pressed;
  // a panel's surface puts its rest look back.
  ui_common::圖片按鈕組 關閉組{關閉視窗, ui_common::按鈕外觀::圖庫(QStringLiteral("關閉"))};
  platform::ControlArray<platform::Label> 說明文字{this, "說明文字"};

  platform::Timer 讀取檔案{this, "讀取檔案"};
  platform::Timer 最大化設定{this, "最大化設定"};
  platform::Timer 恢復預設{this, "恢復預設"};
  platform::Timer 自動計算{this, "自動計算"};
  platform::Timer 查詢出售{this, "查詢出售"};

  // The frame: window buttons with entry 13, the hint strip, dragging.
  ui_common::視窗框架 框架{{*this, 關閉區域, &離開視窗, 放大視窗, 縮小視窗, &最大化設定}, 1};
  ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 拖曳{*this, *this};

  // ---- Form-level state -------------------------------------------------------------
  // The stocktaking sheet and its page state: the page on display starts at
  // 本頁首列 and ends at 本頁末列; 分頁起點[k] is where page k starts.
  盤點資料 盤點表格;
  int 本頁首列 = 0;
  int 本頁末列 = 0;
  int 頁碼 = 1;
  std::vector<int> 分頁起點{0, 1};
  int 拖曳X = 0, 拖曳Y = 0;
  顯示資料 顯示表;
  int 顯示筆數 = 0;
  int 選定列 = -1;
  // The slot of the chosen lot, captured when it was chosen: modify and
  // delete act on it whatever the list shows since. -1 when none.
  int 選定批 = -1;
  bool 新商品旗標 = false;
  bool 清單填寫中 = false;
  int& 日期選項序號 = 日期.索引;
  // The reset code the reset step reads when it fires (the timer's Tag):
  // "0" only hide the pop-ups, "1" empty the form, "2" show 商品修改.
  QString 恢復代碼 = QStringLiteral("0");
  // The pad's target field and running calculation live with the pad.
  int& 鍵盤目標 = 鍵盤.鍵盤目標;

  // ---- Frame (frame.cpp) ----------------------------------------------------------
  void Form_Load();
  void 排列功能位置();
  void 排列清單窗();
  void 離開視窗_MouseUp();
  void 關閉視窗_MouseDown(int Index);
  void 選項框_MouseMove();
  void 提示(const QString& 文字) { 操縱說明1.Caption = 文字; }

  // ---- List (list.cpp) ---------------------------------------------------------------
  void 讀取檔案_Timer();
  void 重新寫入();
  void 自動排列();
  欄選項 勾選狀態() const;
  void 顯示選項_Click(int Index);
  void 庫存顯示鈕_Click();
  void 查詢清單_Click();
  void 查詢清單_MouseUp(int x, int y);
  // The slot of the chosen lot (選定列's 庫存序號), -1 when none is chosen.
  int 選定序號() const;

  // ---- Entry panel (entry.cpp) -------------------------------------------------------
  void 功能選項_Click(int Index);
  void 功能選項_MouseMove(int Index);
  void 恢復預設_Timer();
  void 條碼編號_KeyPress(int& KeyAscii);
  // What a barcode's Enter copied from a lot into the new lot's fields: a
  // code typed on past it gives the fields back.
  ui_common::記錄填入 條碼填入;
  void 建檔流程();
  void 新舊商品查詢();
  void 隱藏彈出框(bool 連數字框);
  void 增加_Click();
  void 增加_MouseMove();
  void 清除表格_MouseDown();
  void 清除表格_MouseMove();
  void 物品類別_Change();
  void 商品名稱_Change();
  void 規格名稱_Change();
  void 進貨價_Change();
  void 物品類別_Click();
  void 商品名稱_Click();
  void 規格名稱_Click();
  void 進貨價_Click();
  void 庫存數量_Click();
  void 不足提示量_Click();
  void 數字欄_KeyPress(platform::TextBox& 框, int& KeyAscii);
  void 方向鍵(platform::Control& 框, int& KeyCode);
  void 開啟數字框(platform::TextBox& 框, int 目標);
  void 售價_Click(platform::TextBox& 框);
  void 數字框確定();
  void 放入批(int 序號, bool 範本);

  // ---- Pickers (pickers.cpp) -----------------------------------------------------------
  void 進貨日期_Click();
  void 生產日期_Click();
  void 顯示日期框();
  void 取消日期_MouseUp();
  void 保質期_Click();
  void 保期選擇_Click(int Index);
  void 保期自訂_KeyUp();
  void 過期提醒_Click();
  void 進貨廠商_Click();
  void 讀取通訊簿();
  void 廠商清單_Click();

  // ---- Save (save.cpp) -------------------------------------------------------------------
  void 商品儲存_Click();
  // The entry's texts cleaned of what a stored record cannot hold, before a
  // save, a change or a direct sale.
  void 清理輸入文字();
  // The purchase date, and the production date when given, are real days;
  // a wrong one gets its picker and the hint, and the answer is false
  // (entry.cpp).
  bool 日期正確();

  // ---- Modify, delete, restock, direct sale (changes_window.cpp) ------------------
  void 商品修改_Click();
  void 刪除_Click();
  void 刪除_MouseMove();
  void 查詢出售_Timer();
  // Opens the restock pop-up on a lot at a place (twips in the window).
  void 開啟補貨窗(int 序號, int 左, int 上);
  void 捕貨方式_Click(int Index);
  void 補貨數量_Change();
  void 確定補數_Click();
  void 售價變更();

  // ---- Reminders and totals (reminders_window.cpp) ----------------------------------
  void 自動計算_Timer();

  // ---- Stocktaking sheet and its print page (sheet.cpp, sheet_print.cpp) ----------
  void 盤點列印_Click();
  void 寫入盤點資料();
  void 盤點種類_Click();
  void 種類排列紐_Click();
  void 複製盤點種類();
  void 分頁重設();
  void 設下一頁(bool 可用);
  void 紙張調整();
  void 列印預覽();
  void 確定列印(bool 本頁);
  盤點版面 目前版面() const;
  void 列印功能_MouseUp(int Index);
  void 下一頁_MouseUp();
  void 上一頁_MouseUp();
  void 指標_MouseMove(int Button, int Y);
  void 列印位置_MouseMove(int Button, int X, int Y);
  void 捲軸上下_Change();

  // ---- Sorting and export (reports_window.cpp) ----------------------------------------
  void 排列方式_Click(int Index);
  void 庫存分析_Click();
  void 建立年分析();

  // ---- Queries (queries_window.cpp) -----------------------------------------------------
  void 寫入現有種類(int 模式);
  void 寫入現有規格();
  void 快選名稱_Click();
  void 查詢預設狀態();
  void 快速查詢_MouseUp();
  void 詳細查詢_MouseUp();
  void 載入查詢廠商();
  void 返回_MouseUp();
  void 查詢資料_Change(int Index);
  void 查詢種類_Click();
  void 查詢名稱_Click();
  void 查詢廠商_Click();
  void 上下金額_Change();
  void 查詢期_Click();
  void 查保期_Click();
  void 查詢(const QString& 記號, const std::function<bool(const 顯示列&)>& 符合);
  void 武裝返回();
  查詢狀態 查詢基;
  void 轉至Excel_MouseUp();
  void 補貨按鈕_Click(int k);
  void 補貨按鈕_MouseMove(int k);
  void 數量表窗_MouseMove();
  void 直接出售_Click();

 private:
  void 建立框架();
  void 建立清單();
  void 建立增加();
  void 建立挑選();
  void 連接();
  void 連接清單();
  void 連接增加();
  void 連接挑選();
  void 建立補貨窗();
  void 建立提醒();
  void 建立報表();
  void 建立查詢();
  void 建立快選();
  void 調整清單窗();
  void 分隔拖曳(platform::PictureBox& 條, int 指標);
  void 分隔放開(platform::PictureBox& 條);
  void 連接分隔();
  void 連接快選();
  void 連接查詢();
  void 連接報表();
  void 連接提醒();
  void 連接變更();
  void 建立盤點頁();
  void 連接盤點頁();
  // The entry panel's lot as typed.
  data_store::庫存批 面板批() const;
  // A lot's fields as the panel shows them for a modification (表單欄), and
  // the panel's as they stand (面板批's).
  static QStringList 表單欄(const data_store::庫存批& r);
  // After a refused modification (the stock table is the file as it last
  // read, or as it now reads after another program's change): the lot found
  // again and the panel shown over it, or the panel closed when the file no
  // longer holds it as chosen.
  void 修改被拒(const QStringList& 所打);
  // The lot as the panel was last filled from it for a modification, and
  // how many lots of the table were named as it then (its lot key).
  data_store::庫存批 修改原貌;
  int 修改同鍵數 = 1;
  bool 保期開啟中 = false;  // the shelf-life panel marks its option
  // The yearly panel's chart, made on the panel's first opening.
  void 建立年分析圖();
  bool 年分析圖已建 = false;
};

}  // namespace stock

#pragma once
// The repair window 維修視窗: the orders brought in for repair, received,
// marked repaired and collected. One class; its sources by part of the
// window: design.cpp (controls and their design values), life.cpp (load,
// reload, exit), boards.cpp, entry.cpp (reception, detail, modifying),
// history.cpp (collected orders, printing, export), receipt.cpp.
#include <QString>

#include "data_store/repair_orders.h"
#include "platform/windows/windows.h"
#include "repairs/artwork.h"
#include "repairs/calendar.h"
#include "ui_common/history_list.h"
#include "ui_common/number_pad.h"
#include "ui_common/picture_button.h"
#include "ui_common/window_frame.h"

namespace repairs {

class 維修視窗 : public platform::Form {
 public:
  維修視窗();

  // ---- Top row, info strip, exit ----------------------------------------------------
  platform::Image 新增維修{this, "新增維修"};
  platform::Image 刪除{this, "刪除"};
  platform::Image 修好查詢{this, "修好查詢"};
  ui_common::圖片按鈕 新增鈕;
  ui_common::圖片按鈕 刪除鈕;
  ui_common::圖片按鈕 查詢鈕;
  platform::ControlArray<platform::Shape> Shape2{this, "Shape2"};
  platform::ControlArray<platform::Label> 文字說明{this, "文字說明"};
  platform::ControlArray<platform::Label> 查詢{this, "查詢"};
  platform::Image 離開{this, "離開"};
  ui_common::圖片按鈕 離開鈕;

  // ---- Boards ------------------------------------------------------------------------------
  platform::PictureBox 維修窗A{this, "維修窗A"};
  platform::Image 已修區{&維修窗A, "已修區"};
  platform::Shape 亮起框{&維修窗A, "亮起框"};
  platform::ControlArray<platform::Label> 兌換字A{&維修窗A, "兌換字A"};
  platform::ControlArray<platform::Label> 兌換字B{&維修窗A, "兌換字B"};
  platform::ControlArray<platform::Label> 兌換字C{&維修窗A, "兌換字C"};
  platform::ControlArray<platform::Label> 兌換字D{&維修窗A, "兌換字D"};
  platform::ControlArray<platform::CommandButton> 確定取走{&維修窗A, "確定取走"};
  platform::PictureBox 維修窗B{this, "維修窗B"};
  platform::Image 送修區{&維修窗B, "送修區"};
  platform::Shape 位置框{&維修窗B, "位置框"};
  platform::ControlArray<platform::Label> 送修字A{&維修窗B, "送修字A"};
  platform::ControlArray<platform::TextBox> 送修字B{&維修窗B, "送修字B"};
  platform::ControlArray<platform::TextBox> 送修字C{&維修窗B, "送修字C"};
  platform::ControlArray<platform::Label> 送修字D{&維修窗B, "送修字D"};
  platform::ControlArray<platform::Label> 表頭A{&維修窗A, "表頭A"};
  platform::ControlArray<platform::Label> 表頭B{&維修窗B, "表頭B"};
  platform::ControlArray<platform::Shape> Shape4{this, "Shape4"};
  // The arrows sit above the export and print images (drawn first).
  platform::Image 轉至Excel{this, "轉至Excel"};
  platform::Image 列印清單{this, "列印清單"};
  ui_common::圖片按鈕 Excel鈕;
  ui_common::圖片按鈕 列印清單鈕;
  platform::PictureBox 修選窗A{this, "修選窗A"};
  platform::Image A窗下選{&修選窗A, "A窗下選"};
  platform::Image A窗上選{&修選窗A, "A窗上選"};
  platform::PictureBox 修選窗B{this, "修選窗B"};
  platform::Image B窗下選{&修選窗B, "B窗下選"};
  platform::Image B窗上選{&修選窗B, "B窗上選"};
  ui_common::圖片按鈕 A下鈕{A窗下選, 箭頭外觀(true)};
  ui_common::圖片按鈕 A上鈕{A窗上選, 箭頭外觀(false)};
  ui_common::圖片按鈕 B下鈕{B窗下選, 箭頭外觀(true)};
  ui_common::圖片按鈕 B上鈕{B窗上選, 箭頭外觀(false)};

  // ---- History list ------------------------------------------------------------------------
  platform::ListBox 維修資料清單{this, "維修資料清單"};
  platform::Label 清單寬度{this, "清單寬度"};
  platform::Image 關閉清單{this, "關閉清單"};

  // ---- Hint strip --------------------------------------------------------------------------
  platform::PictureBox 說明框{this, "說明框"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  ui_common::說明條 說明{說明框, nullptr, 操縱說明1, 操縱說明2};

  // ---- Entry and detail window -------------------------------------------------------------
  platform::PictureBox 新增維修窗{this, "新增維修窗"};
  platform::ControlArray<platform::Shape> Shape1{&新增維修窗, "Shape1"};
  platform::ControlArray<platform::Label> Label1{&新增維修窗, "Label1"};
  platform::TextBox 送修人{&新增維修窗, "送修人"};
  platform::TextBox 電話{&新增維修窗, "電話"};
  platform::TextBox 購買日期{&新增維修窗, "購買日期"};
  platform::TextBox 送修商品{&新增維修窗, "送修商品"};
  platform::TextBox 商品金額{&新增維修窗, "商品金額"};
  platform::TextBox 故障現象{&新增維修窗, "故障現象"};
  platform::TextBox 備註{&新增維修窗, "備註"};
  platform::TextBox 登記日期{&新增維修窗, "登記日期"};
  platform::TextBox 修好日期{&新增維修窗, "修好日期"};
  platform::TextBox 維修費{&新增維修窗, "維修費"};
  platform::TextBox 手續費{&新增維修窗, "手續費"};
  platform::TextBox 修理位置{&新增維修窗, "修理位置"};
  platform::CommandButton 新增儲存{&新增維修窗, "新增儲存"};
  platform::CommandButton 儲存修改{&新增維修窗, "儲存修改"};
  platform::CommandButton 修好儲存{&新增維修窗, "修好儲存"};
  platform::Image 修改{&新增維修窗, "修改"};
  platform::Image 關閉新增{&新增維修窗, "關閉新增"};
  platform::Image 列印鈕{&新增維修窗, "列印鈕"};
  ui_common::圖片按鈕 修改鈕;
  ui_common::圖片按鈕 關閉新增鈕;
  ui_common::圖片按鈕 列印鈕鈕;
  platform::Label 維修總額{&新增維修窗, "維修總額"};
  platform::ControlArray<platform::Image> 圓角{&新增維修窗, "圓角"};

  // ---- Receipt page --------------------------------------------------------------------------
  platform::PictureBox 列印紙張{this, "列印紙張"};
  platform::Shape 框架{&列印紙張, "框架"};
  platform::ControlArray<platform::Line> 框線{&列印紙張, "框線"};
  platform::ControlArray<platform::Label> 格式標籤{&列印紙張, "格式標籤"};
  platform::TextBox 列印備註{&列印紙張, "列印備註"};
  platform::TextBox 規定說明{&列印紙張, "規定說明"};
  platform::Image 關閉功能{&列印紙張, "關閉功能"};
  platform::TextBox 修改區{&列印紙張, "修改區"};
  platform::CommandButton 儲存標籤{&列印紙張, "儲存標籤"};
  platform::CommandButton 列印簽收單{&列印紙張, "列印簽收單"};

  // ---- Pop-ups -------------------------------------------------------------------------------
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::數字鍵盤 鍵盤{數字框};
  platform::PictureBox 日期框{this, "日期框"};
  月曆 日曆{日期框};
  platform::PictureBox 歷史清單框{this, "歷史清單框"};
  ui_common::歷史清單 歷史{歷史清單框, 5340, false};

  platform::Timer 讀取會員資料{this, "讀取會員資料"};
  platform::Timer 自動排列{this, "自動排列"};

  // ---- Form-level data -----------------------------------------------------------------------
  data_store::維修檔 維修表;  // 維修記錄表 and the file's state
  int 維修筆數() const { return static_cast<int>(維修表.記錄.size()); }
  // Stores the orders as they are to be (畫面, see 儲存維修記錄), then the
  // completion message when stored, and the reload that shows the file. A
  // file that could not be read, or a write that failed, leaves the window
  // as it is, the change on screen for the next press (照舊).
  data_store::存檔結果 儲存訂單(const std::vector<data_store::維修記錄>& 畫面, const QString& 訊息, const QString& 標題, int 圖示);
  // Whether a save's outcome left the file and the window as they were:
  // the order chosen, the form and its buttons stay for the same press.
  static bool 照舊(data_store::存檔結果 r) {
    return r == data_store::存檔結果::無法讀取 || r == data_store::存檔結果::失敗;
  }
  // The headings as the receipt page showed them (the file's, or the
  // page's own texts when the file gave none): what their save starts from.
  data_store::所讀<data_store::簽收單格式> 簽收單基準;
  // The page's shop headings and terms as they stand, and set from 格式.
  data_store::簽收單格式 顯示簽收單格式();
  void 填入簽收單格式(const data_store::簽收單格式& 格式);
  int 選定維修 = 0;
  QString 鍵盤目標;
  std::vector<int> 清單序號;
  bool 新單已存 = false;  // the new order on screen was stored

  // ---- Steps ---------------------------------------------------------------------------------
  void Form_Load();
  void 讀取會員資料_Timer();
  void 離開_Click();
  void Form_MouseMove();

  void 寫入表格();
  void 填入看板(bool 送修, int 跳過);
  // Empties a board's rows from `起` on.
  void 清空送修列(int 起 = 0);
  void 清空修好列(int 起 = 0);
  void 顯示訂單欄(int 欄數);
  void 取接修欄(data_store::維修記錄& o) const;
  void 取修好欄(data_store::維修記錄& o) const;
  int 取走列(int Index) const;
  void 顯示修好資訊(int r);
  void 續查看板(bool 送修);
  void 清空看板();
  void 顯示看板();
  void 送修區_MouseMove(int Y);
  void 已修區_MouseMove(int Y);
  void 送修字B_Click(int Index);
  void 兌換字_Click(int Index);
  void 確定取走_Click(int Index);
  void 確定取走_MouseMove(int Index);

  void 新增維修_MouseUp();
  void 繪製資料表();
  void 可否儲存();
  void 可否修好();
  void 計算總額();
  void 新增儲存_Click();
  void 關閉新增_MouseUp();
  void 修好商品資料();
  void 顯示訂單窗(int 修改方式);
  void 修好儲存_Click();
  void 修改_MouseUp();
  void 儲存修改_Click();
  void 刪除_Click();
  void 關閉彈出(bool 鍵盤, bool 日期, bool 清單);
  void 開啟鍵盤(platform::TextBox& 欄, const QString& 目標, const QString& 提示);
  void 開啟日期(platform::TextBox& 欄, int 目標, const QString& 提示);
  void 寫入歷史選取(const QString& 選);

  void 自動排列_Timer();
  void 維修資料清單_Click();
  void 維修資料清單_DblClick();
  void 關閉清單_MouseMove();
  void 列印清單_MouseUp();
  void 轉至Excel_MouseUp();
  QString 匯出文字() const;

  void 列印鈕_MouseUp();
  void 格式標籤_Click(int Index);
  void 修改區_Change();
  void 儲存標籤_Click();
  void 列印簽收單_Click();

 private:
  void 設計主畫面();
  void 設計看板();
  void 設計輸入窗();
  void 設計列印紙張();
  void 連接事件();
  void 設刪除(bool 可用);
  void 載入損壞處理();
  void 離開看板(bool 送修);
  void 復原箭頭(bool 送修);
  void 設定鍵規則();
};

}  // namespace repairs

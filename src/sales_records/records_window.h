#pragma once
// The records window 查詢記錄: past sales from the month files. One class;
// its sources are arranged by part of the window: design.cpp (controls and
// their design values), frame.cpp (mode switch, options, scroll bars, exit),
// daily.cpp (the daily window), transactions.cpp (a day's transactions,
// paging and the ╳ labels), file_query.cpp (the file query and its list),
// delete_return.cpp (the pop-up, deleting and returning), pictures.cpp.
#include <optional>

#include "data_store/returns.h"
#include "platform/windows/windows.h"
#include "sales_records/records.h"
#include "sales_records/statistics.h"
#include "ui_common/picture_button.h"

namespace sales_records {

// Fills a list with aligned lines (the list hidden meanwhile, shown again
// when it was): the same entries and events as emptying it and adding
// every line.
void 填入對齊清單(platform::ListBox& 清單, const 對齊清單& 行們);

// A figure's label drawn at 字級 where its caption fits 寬 twips, else
// smaller until it does.
void 縮至寬(platform::Label& l, double 字級, int 寬);

class 查詢記錄 : public platform::Form {
 public:
  查詢記錄();

  // ---- Frame (frame.cpp) -------------------------------------------------------------
  platform::ComboBox 查詢功能{this, "查詢功能"};
  platform::Image 統計分析{this, "統計分析"};
  platform::PictureBox 不列入功能{this, "不列入功能"};
  platform::CheckBox 不列入計算{&不列入功能, "不列入計算"};
  platform::ControlArray<platform::Image> 不列入圖{&不列入功能, "不列入圖"};
  platform::PictureBox 字型設定{this, "字型設定"};
  platform::ComboBox 文字大小{&字型設定, "文字大小"};
  platform::Image 列印{this, "列印"};
  platform::Image 取消{this, "取消"};

  // The work area of the drawn modes.
  platform::PictureBox 列印範圍{this, "列印範圍"};
  platform::Image 區域圖{&列印範圍, "區域圖"};
  // The per-transaction bar.
  platform::PictureBox 每筆查法{&列印範圍, "每筆查法"};
  platform::ComboBox 每筆年份{&每筆查法, "每筆年份"};
  platform::ComboBox 每筆月份{&每筆查法, "每筆月份"};
  platform::ComboBox 每筆日期{&每筆查法, "每筆日期"};
  platform::ControlArray<platform::Image> 哪天紐{&每筆查法, "哪天紐"};
  platform::Label 共計筆數{&每筆查法, "共計筆數"};
  platform::Label 查無提示{&每筆查法, "查無提示"};
  platform::ControlArray<platform::Image> 筆數按鈕{&每筆查法, "筆數按鈕"};
  platform::Label 顯示筆數{&每筆查法, "顯示筆數"};
  // The bars of the statistics modes (built with the statistics).
  platform::PictureBox 已售查法{&列印範圍, "已售查法"};
  platform::PictureBox 每天功能{&列印範圍, "每天功能"};
  // The drawn table with its ╳ labels.
  platform::PictureBox 統計表格{&列印範圍, "統計表格"};
  platform::Label 長度記錄{&統計表格, "長度記錄"};
  platform::ControlArray<platform::Label> 移除商品{&統計表格, "移除商品"};
  // The delete-or-return pop-up.
  platform::PictureBox 刪除或退貨{&列印範圍, "刪除或退貨"};
  platform::Image 確定刪除{&刪除或退貨, "確定刪除"};
  platform::Image 確定退貨{&刪除或退貨, "確定退貨"};
  platform::Label 按鈕說明{&刪除或退貨, "按鈕說明"};
  platform::Label 關閉窗{&刪除或退貨, "關閉窗"};

  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::HScrollBar 捲軸左右{this, "捲軸左右"};
  platform::PictureBox 統計分析窗{this, "統計分析窗"};

  // ---- File query (file_query.cpp) -------------------------------------------------
  platform::PictureBox 查詢視窗{this, "查詢視窗"};
  platform::Image 色階{&查詢視窗, "色階"};
  platform::ListBox 檔案清單{&查詢視窗, "檔案清單"};
  platform::ControlArray<platform::Label> 查詢選項{&查詢視窗, "查詢選項"};
  platform::ComboBox 詳細查年{&查詢視窗, "詳細查年"};
  platform::ComboBox 查詢日{&查詢視窗, "查詢日"};
  platform::ListBox List1{&查詢視窗, "List1"};
  platform::ControlArray<platform::CheckBox> 顯示選項{&查詢視窗, "顯示選項"};
  platform::ListBox 紀錄清單{&查詢視窗, "紀錄清單"};
  platform::Label Label3{&查詢視窗, "Label3"};
  platform::CommandButton 退貨按鈕{&查詢視窗, "退貨按鈕"};
  platform::ControlArray<platform::CommandButton> 查詢按鈕{&查詢視窗, "查詢按鈕"};
  platform::CommandButton 返回{&查詢視窗, "返回"};
  platform::CommandButton 列印清單{&查詢視窗, "列印清單"};
  platform::CommandButton 刪除清單{&查詢視窗, "刪除清單"};
  platform::Timer 讀取查詢檔案{this, "讀取查詢檔案"};
  platform::Timer 整年讀取{this, "整年讀取"};
  platform::Timer 自動並排{this, "自動並排"};
  platform::Timer 陣列自動排列{this, "陣列自動排列"};

  // ---- Daily window (daily.cpp) -----------------------------------------------------
  platform::PictureBox 日交易窗{this, "日交易窗"};
  platform::ComboBox 每日查詢年{&日交易窗, "每日查詢年"};
  platform::Image 全部月份圖{&日交易窗, "全部月份圖"};
  platform::ControlArray<platform::Image> 顯示月份{&日交易窗, "顯示月份"};
  platform::PictureBox 遮蓋月份{&日交易窗, "遮蓋月份"};
  platform::Image 全部日期圖{&日交易窗, "全部日期圖"};
  platform::ControlArray<platform::Image> 顯示日期{&日交易窗, "顯示日期"};
  platform::PictureBox 遮蓋日期{&日交易窗, "遮蓋日期"};
  platform::Shape 顯示框{&日交易窗, "顯示框"};
  platform::ControlArray<platform::CheckBox> 清單選項{&日交易窗, "清單選項"};
  platform::ComboBox 每日種類查詢{&日交易窗, "每日種類查詢"};
  platform::ControlArray<platform::OptionButton> 每日查法{&日交易窗, "每日查法"};
  platform::ListBox 交易清單{&日交易窗, "交易清單"};
  platform::Image 關閉日窗{&日交易窗, "關閉日窗"};
  platform::Image 轉至Excel{&日交易窗, "轉至Excel"};

  platform::ListBox 共用清單{this, "共用清單"};
  platform::Label 花費共計{this, "花費共計"};
  platform::Label 花費共計2{this, "花費共計2"};
  platform::Timer 視窗調整{this, "視窗調整"};
  platform::Timer 每筆讀取{this, "每筆讀取"};

  // ---- Statistics (statistics_window.cpp) --------------------------------------------
  // The goods statistics bar, the month labels of its table, its caption
  // and its profit chart.
  platform::ComboBox 查詢年份{&已售查法, "查詢年份"};
  platform::ComboBox 分類清單{&已售查法, "分類清單"};
  platform::ComboBox 商品清單{&已售查法, "商品清單"};
  platform::Timer 出售讀取{this, "出售讀取"};
  platform::ControlArray<platform::Label> 月份文字{&統計表格, "月份文字"};
  platform::Label 分析內容說明{&列印範圍, "分析內容說明"};
  // Under the monthly income table: the months its totals leave out.
  platform::Label 收入表附註{&列印範圍, "收入表附註"};
  platform::PictureBox 走勢圖{&列印範圍, "走勢圖"};
  platform::ControlArray<platform::Label> 走勢金額{&走勢圖, "走勢金額"};
  platform::ControlArray<platform::Label> 月份{&走勢圖, "月份"};
  platform::ControlArray<platform::Shape> 金額點{&走勢圖, "金額點"};
  platform::Label 無法統計{&走勢圖, "無法統計"};
  // The monthly income panel and its shape buttons.
  platform::ComboBox 每天年份{&每天功能, "每天年份"};
  platform::ComboBox 每天月份{&每天功能, "每天月份"};
  platform::Image 每月直表{&每天功能, "每月直表"};
  platform::Image 每月橫表{&每天功能, "每月橫表"};
  platform::Timer 查詢檔案{this, "查詢檔案"};
  // The print page of the monthly income tables: the paper, its anchor, the
  // print bar (選項欄(3)), the options panel (選項欄(4)) with its paper frame
  // (選項欄(5)).
  platform::PictureBox 列印紙張{&列印範圍, "列印紙張"};
  platform::Image 列印位置{&列印紙張, "列印位置"};
  platform::PictureBox 選項欄3{this, "選項欄3"};
  platform::PictureBox 選項欄4{&列印範圍, "選項欄4"};
  platform::PictureBox 選項欄5{&選項欄4, "選項欄5"};
  platform::ControlArray<platform::Image> 列印功能{&選項欄3, "列印功能"};
  platform::ControlArray<platform::OptionButton> 列印方向{&選項欄4, "列印方向"};
  platform::ControlArray<platform::OptionButton> 紙張大小{&選項欄5, "紙張大小"};
  platform::TextBox 列印份數{&選項欄4, "列印份數"};
  platform::ControlArray<platform::CommandButton> 份數按鈕{&選項欄4, "份數按鈕"};
  // The yearly income and expense analysis on 統計分析窗.
  platform::ComboBox 分析年{&統計分析窗, "分析年"};
  platform::CommandButton 儲存分析{&統計分析窗, "儲存分析"};
  // Under the income rows: the months the year's totals leave out.
  platform::Label 分析附註{&統計分析窗, "分析附註"};
  platform::PictureBox Picture1{&統計分析窗, "Picture1"};
  platform::PictureBox 扣支區{&統計分析窗, "扣支區"};
  platform::ControlArray<platform::Label> 月收入{&Picture1, "月收入"};
  platform::ControlArray<platform::Label> 月成本{&Picture1, "月成本"};
  platform::ControlArray<platform::Label> 月利潤{&Picture1, "月利潤"};
  platform::ControlArray<platform::TextBox> 月進額{&扣支區, "月進額"};
  platform::ControlArray<platform::TextBox> 月水電{&扣支區, "月水電"};
  platform::ControlArray<platform::TextBox> 月薪資{&扣支區, "月薪資"};
  platform::ControlArray<platform::TextBox> 月自訂A{&扣支區, "月自訂A"};
  platform::ControlArray<platform::TextBox> 月自訂B{&扣支區, "月自訂B"};
  platform::ControlArray<platform::TextBox> 月自訂C{&扣支區, "月自訂C"};
  platform::ControlArray<platform::TextBox> 月自訂D{&扣支區, "月自訂D"};
  platform::ControlArray<platform::TextBox> 月自訂E{&扣支區, "月自訂E"};
  platform::ControlArray<platform::Label> 自訂標籤{&扣支區, "自訂標籤"};
  platform::ControlArray<platform::Label> 剩餘共計A{&扣支區, "剩餘共計A"};
  platform::ControlArray<platform::Label> 月支出{&扣支區, "月支出"};
  platform::ControlArray<platform::Label> 月餘額{&扣支區, "月餘額"};
  platform::TextBox 標籤修改{&扣支區, "標籤修改"};
  // Headings of both areas (months 1 to 12 above the income chart, 14 to
  // 25 above the balance chart; the rows' and totals' names).
  platform::ControlArray<platform::Label> 字{&Picture1, "字"};
  platform::ControlArray<platform::Label> 分析標籤{&Picture1, "標籤"};
  // Looks of the exit, of the statistics' print button (greyed while a
  // monthly run has no table to print yet) and of the export button.
  ui_common::圖片按鈕 取消鈕;
  ui_common::圖片按鈕 列印鈕;
  ui_common::圖片按鈕 Excel鈕{轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))};

  // ---- Form-level state --------------------------------------------------------------
  // The file query: the last read (its kind, heads and total; its lines are
  // read straight into 顯示表 and not kept twice), and what the list shows
  // (the read or a narrowing of it). 讀取年 / 讀取月 name the read (月 0 for
  // a year).
  查詢表 讀取表;
  // Shared with the list that shows it (its lines are built from it).
  std::shared_ptr<const 查詢表> 顯示表 = std::make_shared<const 查詢表>();
  int 讀取年 = 0, 讀取月 = 0;
  // The daily window's listing (its export uses it).
  std::shared_ptr<const 每日清單> 日清單 = std::make_shared<const 每日清單>();
  // The day's transactions as read, with the month they were read from.
  每日交易 交易;
  std::vector<int> 顯示行號;  // the day's line shown on each drawn row
  // The chosen sales line: its file, record number and fields as read.
  std::optional<data_store::列出出售記錄> 選取;

  // ---- Frame (frame.cpp) ---------------------------------------------------------------
  void Form_Load();
  void 視窗調整_Timer();
  void 查詢功能_Click();
  void 不列入計算_Click();
  void 不列入圖_MouseUp(int Index);
  void 文字大小_Click();
  void 捲軸分析();
  void 捲軸上下_Change();
  void 捲軸左右_Change();
  void 取消_Click();
  void 清除選取();

  // ---- Daily window (daily.cpp) -----------------------------------------------------------
  void 重置遮掩月份(int m);
  void 重置遮掩日期(int d);
  void 讀取本月出售資料(int 年, int 月);
  void 轉至Excel_MouseUp();
  void 每日查詢年_Click();

  // ---- Transactions (transactions.cpp) ----------------------------------------------------
  void 每筆年份_Click();
  void 每筆月份_Click();
  void 每筆日期_Click();
  void 日期分析();
  void 哪天紐_Click(int Index);
  void 每筆讀取_Timer();
  void 今天出售記錄();
  void 筆數按鈕_Click(int Index);
  void 移除商品_MouseUp(int Index);
  void 統計表格_MouseMove();

  // ---- File query (file_query.cpp) ---------------------------------------------------------
  void 建立檔案清單();
  void 檔案清單_Click();
  void 詳細查年_Click();
  void 讀取查詢檔案_Timer();
  void 記下讀取();
  void 顯示讀取(std::shared_ptr<const 查詢表> 表);
  void 整年讀取_Timer();
  void 天數查詢();
  void 查詢日_Click();
  void 預設狀態();
  void 返回_Click();
  void 列印清單_Click();
  void 列印範圍_Click();
  bool 選定月份檔();
  void 紀錄清單_Click();
  void 查詢按鈕_Click(int Index);
  void 顯示選項_Click(int Index);
  void 勾選有資料欄();
  void 排列清單();  // 自動並排 and 陣列自動排列: lays out 顯示表
  void 報告讀取損壞(const 讀取狀態& st);

  // ---- Statistics (statistics_window.cpp) ------------------------------------------------
  商品統計條件 統計條件;   // the goods statistics' last run
  商品統計結果 商品表;
  收入統計結果 收入表;
  void 建立統計();
  void 連接統計();
  void 統計模式開啟(const QString& 模式);
  void 查詢年份_Click();
  void 分類清單_Click();
  void 商品清單_Click();
  void 月份文字_MouseUp(int Index);
  void 出售讀取_Timer();
  void 繪出統計();
  void 繪走勢圖();
  void 每天年份_Click();
  void 查詢檔案_Timer();
  void 繪出表格();
  void 繪出直排表格();
  void 報告統計(統計狀態 狀態, int 年, int 月);
  // The print page (statistics_print.cpp).
  int 拖曳X = 0, 拖曳Y = 0;
  void 建立列印頁();
  void 連接列印頁();
  void 列印_Click();
  void 紙張調整();
  void 列印功能_MouseUp(int Index);
  void 列印位置_MouseMove(int Button, int X, int Y);
  void 統計預覽();   // 列印預覽 or 列印豎覽, by the shape on show
  void 統計列印();   // 確定列印 or 確定直向列印
  // The yearly analysis (statistics_analysis.cpp).
  bool 統計載入完成 = false;
  int 修改月份 = 1;
  QString 載入年份;  // the year text the rows were loaded for (the save files them under it)
  // The analysis file as read when the shown rows were made from it (see
  // 讀取收支分析): what the save works the user's change out from.
  data_store::所讀<收支記錄> 收支基準;
  std::array<int, 13> 收入頂{}, 剩餘頂{};  // the bars' cap tops by month
  void 建立分析();
  void 連接分析();
  void 載入統計();
  void 儲存分析_Click();
  void 顯示收入表附註();
  void 呼叫計算();
  void 數字入欄();
  void 餘額劑量();
  void 畫收入圖();
  platform::TextBox& 收支格(int 列, int 月);  // row 1 to 8, month 1 to 12
  收支表 目前收支();
  void 顯示收支(const 收支表& 列);  // the rows shown, then recalculated

  // ---- Delete and return (delete_return.cpp) ------------------------------------------------
  void 確定刪除_Click();
  void 退貨按鈕_Click();
  void 刪退後更新();
  void 按鈕說明文字(bool 退貨);

 private:
  void 建立框架();
  void 建立每筆();
  void 建立查詢視窗();
  void 建立日交易窗();
  void 連接();
  bool 查詢中 = false;
  bool 已排列 = false;  // the list shows a layout: a column box lays it out again  // a query button is narrowing: the boxes lay nothing out
};

}  // namespace sales_records

#pragma once
// The monthly-settlement window 月結視窗: the customers who buy on account,
// their year statements and received amounts, the year analysis of the
// unreceived months, a month's transactions of a customer, and the printed
// statement with its designer. One class; its sources are arranged by part
// of the window:
//   design.cpp          controls of the register, statement, analysis and
//                       transaction panels with their design values, wiring
//   frame.cpp           start, layout, window buttons, tabs, hint strip,
//                       exports, exit
//   customers.cpp       the customer register: list, entry, add, modify,
//                       delete
//   statement.cpp       the year statement and its save
//   analysis.cpp        the year analysis of unreceived months
//   transactions.cpp    a month's transactions of a customer
//   print_options.cpp   spacing boxes, palette, selection, settings bar close
//   statement_print*.cpp  the statement print page, its designer, the
//                       delete-or-return box of a listed transaction
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "data_store/monthly_customers.h"
#include "data_store/returns.h"
#include "monthly_accounts/statement.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "ui_common/picture_button.h"
#include "ui_common/record_fill.h"
#include "ui_common/window_frame.h"

namespace monthly_accounts {

// A row of the transaction table: cells as the month file holds them.
struct 交易列 {
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 出售金額, 數量, 交易日期, 結帳狀況, 記錄序號;
};

// A listed row: the ten shown cells (empty while the column is switched
// off), then the line's number in its month file.
enum 顯示欄 { 欄條碼, 欄類別, 欄名稱, 欄規格, 欄交易價, 欄數量, 欄總計, 欄交易日期, 欄結帳狀況, 欄累積, 欄記錄序號 };
using 顯示列 = std::array<QString, 11>;

class 月結視窗 : public platform::Form {
 public:
  月結視窗();

  // ==== Frame (frame.cpp) ==================================================================
  platform::Image 客戶圖亮{this, "客戶圖亮"};
  platform::Image 客戶圖暗{this, "客戶圖暗"};
  platform::Image 客戶功能{this, "客戶功能"};
  platform::Image 結帳圖亮{this, "結帳圖亮"};
  platform::Image 結帳圖暗{this, "結帳圖暗"};
  platform::Image 結帳設定{this, "結帳設定"};
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 離開視窗{&關閉區域, "離開視窗"};
  platform::Timer 最大化設定{this, "最大化設定"};
  platform::PictureBox 說明框{this, "說明框"};
  platform::Image 解說底圖{&說明框, "解說底圖"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::Label 總項數2{&說明框, "總項數2"};
  platform::Label 總項數{&說明框, "總項數"};
  platform::TextBox 轉換區{this, "轉換區"};
  platform::TextBox 隔離{this, "隔離"};

  // ==== Year analysis (analysis.cpp) ======================================================
  platform::ComboBox 年月結表{this, "年月結表"};
  platform::Label 計量標籤{this, "計量標籤"};
  platform::PictureBox 查詢視窗{this, "查詢視窗"};
  platform::Label 分析附註{this, "分析附註"};  // the months the year analysis leaves out
  platform::Image 色階圖{&查詢視窗, "色階圖"};
  platform::ControlArray<platform::Label> 字{&查詢視窗, "字"};
  platform::ControlArray<platform::Image> 中間{&查詢視窗, "中間"};
  platform::ControlArray<platform::Image> 收入劑量{&查詢視窗, "收入劑量"};
  platform::ControlArray<platform::Image> 底座{&查詢視窗, "底座"};
  platform::ControlArray<platform::Label> 月收入{&查詢視窗, "月收入"};
  platform::PictureBox 未結帳窗{this, "未結帳窗"};
  platform::Label Label2{&未結帳窗, "Label2"};
  platform::ListBox 未結客戶清單{&未結帳窗, "未結客戶清單"};

  // ==== Customer register (customers.cpp) ================================================
  platform::PictureBox 新增客戶窗{this, "新增客戶窗"};
  platform::TextBox 客戶名稱{&新增客戶窗, "客戶名稱"};
  platform::TextBox 電話一{&新增客戶窗, "電話一"};
  platform::TextBox 電話二{&新增客戶窗, "電話二"};
  platform::TextBox 傳真{&新增客戶窗, "傳真"};
  platform::TextBox 地址{&新增客戶窗, "地址"};
  platform::TextBox 備註{&新增客戶窗, "備註"};
  platform::ControlArray<platform::Label> 標籤{&新增客戶窗, "標籤"};
  platform::ControlArray<platform::Shape> 線框{&新增客戶窗, "線框"};
  platform::CommandButton 預設清除{&新增客戶窗, "預設清除"};
  platform::CommandButton 客戶儲存{&新增客戶窗, "客戶儲存"};
  platform::CommandButton 客戶修改{&新增客戶窗, "客戶修改"};
  platform::CommandButton 刪除{&新增客戶窗, "刪除"};
  platform::ListBox 現有客戶清單{&新增客戶窗, "現有客戶清單"};
  platform::Label 清單寬度{&新增客戶窗, "清單寬度"};
  platform::Timer 讀取客戶資料{this, "讀取客戶資料"};
  platform::Image 關閉新增{&新增客戶窗, "關閉新增"};

  // ==== Statement (statement.cpp) =========================================================
  platform::PictureBox 結帳窗A{this, "結帳窗A"};
  platform::ControlArray<platform::ComboBox> 查詢選項{&結帳窗A, "查詢選項"};
  platform::CommandButton 儲存結帳{&結帳窗A, "儲存結帳"};
  platform::Image 關閉結帳{&結帳窗A, "關閉結帳"};
  platform::PictureBox 結帳窗B{this, "結帳窗B"};
  platform::Label 預設範圍{&結帳窗B, "預設範圍"};
  platform::ControlArray<platform::Label> 月標籤{&結帳窗B, "月標籤"};
  platform::ControlArray<platform::Label> 取量表{&結帳窗B, "取量表"};
  platform::ControlArray<platform::Label> 未結表{&結帳窗B, "未結表"};
  platform::ControlArray<platform::CheckBox> 未收選{&結帳窗B, "未收選"};
  platform::ControlArray<platform::CheckBox> 已收選{&結帳窗B, "已收選"};
  platform::Label 未收次數{&結帳窗B, "未收次數"};
  platform::Label 已收次數{&結帳窗B, "已收次數"};
  platform::ControlArray<platform::TextBox> 已收表{&結帳窗B, "已收表"};
  platform::Label 已收表籤{&結帳窗B, "已收表籤"};
  platform::ControlArray<platform::Label> 狀晃標籤{&結帳窗B, "狀晃標籤"};
  platform::ControlArray<platform::Label> 購買表{&結帳窗B, "購買表"};
  platform::ControlArray<platform::Label> 收現表{&結帳窗B, "收現表"};
  platform::ControlArray<platform::Label> 月共計{&結帳窗B, "月共計"};
  platform::ControlArray<platform::Shape> 結帳線框{&結帳窗B, "結帳線框"};
  // Beside the statement's total row: the months its totals leave out.
  platform::Label 對帳附註{this, "對帳附註"};

  // ==== A month's transactions (transactions.cpp) =========================================
  platform::Frame 取或資料窗{this, "取或資料窗"};
  platform::ControlArray<platform::OptionButton> 交易方式{&取或資料窗, "交易方式"};
  platform::ControlArray<platform::CheckBox> 顯示選項{&取或資料窗, "顯示選項"};
  platform::ListBox 取貨清單{&取或資料窗, "取貨清單"};

  // ==== Statement print page and designer, delete-or-return box (statement_print*.cpp) ====
  // The print area, its bars and the column panel are the window's; the
  // page with its paper, strip, toolbar, labels and arrangements is the
  // statement page (statement.h, on the designers' shared page), its
  // controls reached here by their names.
  platform::PictureBox 列印範圍{this, "列印範圍"};
  platform::PictureBox 顯示設定窗{&列印範圍, "顯示設定窗"};
  platform::ControlArray<platform::CheckBox> 列印顯項{&顯示設定窗, "列印顯項"};
  platform::Image 關閉列設{&顯示設定窗, "關閉列設"};
  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::HScrollBar 捲軸左右{this, "捲軸左右"};
  對帳單頁 對帳單{*this, 列印範圍, 捲軸上下, 捲軸左右, 說明框};
  platform::PictureBox& 列印紙張 = 對帳單.列印紙張;
  platform::Image& 列印位置 = 對帳單.列印位置;
  platform::Line& 列印底線 = 對帳單.列印底線;
  platform::Image& 指標 = 對帳單.指標;
  platform::ControlArray<platform::Label>& 標籤文字 = 對帳單.標籤文字;
  platform::PictureBox& 色彩選項 = 對帳單.標籤.色彩選項;
  platform::PictureBox& 列印功能窗 = 對帳單.列印功能窗;
  platform::ControlArray<platform::Image>& 列印功能 = 對帳單.列印功能;
  platform::Image& 列印本頁 = 對帳單.列印本頁;
  platform::Image& 上一頁 = 對帳單.上一頁;
  platform::Image& 下一頁 = 對帳單.下一頁;
  platform::PictureBox& 紙張設定窗 = 對帳單.紙張設定窗;
  platform::TextBox& 標題距離 = 對帳單.標題距離;
  platform::TextBox& 上下距離 = 對帳單.上下距離;
  platform::TextBox& 左右距離 = 對帳單.左右距離;
  platform::TextBox& 點選 = 對帳單.點選;
  platform::PictureBox& 文字選窗 = 對帳單.標籤.文字選窗;
  platform::ComboBox& 字型 = 對帳單.標籤.字型;
  platform::ComboBox& 大小 = 對帳單.標籤.大小;
  platform::TextBox& 文字輸入區 = 對帳單.標籤.文字輸入區;
  platform::PictureBox& 選色 = 對帳單.標籤.選色;
  platform::ControlArray<platform::Image>& 列印功能區 = 對帳單.列印功能區;
  platform::ControlArray<platform::Image>& 關列印窗 = 對帳單.工具.關列印窗;
  // The delete-or-return box of a listed transaction.
  platform::PictureBox 刪除或退貨{&取或資料窗, "刪除或退貨"};
  platform::Image 確定刪除{&刪除或退貨, "確定刪除"};
  platform::Image 確定退貨{&刪除或退貨, "確定退貨"};
  platform::Label 關閉窗{&刪除或退貨, "關閉窗"};
  platform::Label 按鈕說明{&刪除或退貨, "按鈕說明"};

  // ==== Arrays spanning panels (declared after every container) ==========================
  // 列印鈕(0) on the customer panel, (1) on the transaction frame;
  // 轉至Excel(0) and (1) likewise.
  platform::ControlArray<platform::Image> 列印鈕{this, "列印鈕"};
  platform::ControlArray<platform::Image> 轉至Excel{this, "轉至Excel"};
  ui_common::圖片按鈕組 Excel組{轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))};

  // The frame: window buttons with character 5 of entry 13, the hint strip,
  // dragging by the free surface.
  ui_common::視窗框架 框架{{*this, 關閉區域, &離開視窗, 放大視窗, 縮小視窗, &最大化設定}, 5};
  ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 拖曳{*this, *this};

  // ==== Form-level state ==================================================================
  // The customer table as loaded (values without trailing blanks), its
  // count, and what the reader saw of the file.
  std::vector<data_store::月結客戶記錄> 月結客戶表;
  int 月結客戶筆數 = 0;
  data_store::月結客戶檔內容 客戶檔狀態;  // 記錄 moved into 月結客戶表; the flags and the kept tail
  // The slot of the customer chosen in the list; -1 while none.
  int 選定客戶 = -1;
  // What choosing that customer put into the entry fields: a name typed on
  // past it makes the entry a new customer again, without its details.
  ui_common::記錄填入 客戶填入;
  bool 放開客戶中 = false;  // the list's choice cleared, the entry kept

  // The statement on show: whose and which year, captured when it was
  // computed; the save, the transaction list and the print use them.
  bool 結算就緒 = false;
  QString 結算客戶, 結算年份;
  // The year and customer of each line of 未結客戶清單 (line 0, the
  // header, empty), so that a click needs not parse the line's text.
  std::vector<std::pair<QString, QString>> 未收清單列;
  // The settlement files found unreadable while this window is open (each
  // reported once).
  std::vector<QString> 已報告損壞;

  // The statement's sums of each month (1 to 12) as its month files gave
  // them, with each file's stamp as it stood before its read (a file not
  // there: no stamp). Held while the statement on show was read from all
  // twelve: the recomputation after a listed line was deleted or taken back
  // reads again only the files whose stamp changed since.
  struct 月合計 {
    double 取量 = 0, 未結 = 0, 購買 = 0, 收現 = 0;
    // A line of the customer's: on account (its 結帳狀況 "未結帳") or paid.
    void 加(bool 未結帳, double 金額) {
      if (未結帳) {
        取量 += 1;
        未結 += 金額;
      } else {
        購買 += 1;
        收現 += 金額;
      }
    }
  };
  std::array<月合計, 13> 結算合計{};
  std::array<platform::FileStamp, 13> 月檔戳{};
  bool 合計可用 = false;
  // The months of the statement on show whose file is there but could not
  // be read: their cells say so, its totals leave them out (with a note),
  // and a save reads them again first.
  std::vector<int> 未讀月份;
  // The settlement file as the statement on show read it (結算年表 of its
  // year: the months' rows found by 結算月列, every other record of the
  // file kept; for a file not read, the twelve months as shown in its place):
  // the save stores the months ticked or typed since (月已動) over the file
  // as it is then.
  data_store::所讀<data_store::結算記錄> 結算基準;
  std::array<bool, 13> 月已動{};

  // A month's transactions and the listed rows (the header row last).
  std::vector<交易列> 交易表;
  int 交易筆數 = 0;
  int 交易月份 = 0;
  // The customer and the year 交易表 was read for (with 交易月份, its file),
  // and that file's stamp as it stood before the read.
  QString 交易客戶, 交易年份;
  platform::FileStamp 交易檔戳;
  std::vector<顯示列> 交易顯示表;
  int 交易顯示筆數 = 0;

  // ==== Frame (frame.cpp) ================================================================
  void Form_Load();
  void 排列功能位置();
  void 離開視窗_MouseUp();
  void 客戶功能_Click();
  void 關閉新增_Click();
  void 轉至Excel_MouseUp(int Index);
  QString 客戶清單匯出文字() const;
  QString 交易匯出文字() const;
  void 分頁鈕經過(bool 客戶鈕);
  void 視窗背景經過();
  void 提示(const QString& 文字) { 操縱說明1.Caption = 文字; }
  // The customer list to the list-printing page (subject 2).
  void 列印客戶清單();

  // ==== Customer register (customers.cpp) ================================================
  void 讀取客戶資料_Timer();
  void 自動排列客戶();
  void 客戶名稱_Change();
  void 現有客戶清單_Click();
  void 預設清除_Click();
  void 客戶儲存_Click();
  void 客戶修改_Click();
  void 刪除_Click();
  void 欄位_KeyPress(platform::TextBox& 欄, int& KeyAscii);
  void 清空欄位();
  void 放開選定客戶();
  bool 報告客戶檔損壞();
  // The customer file read whole, made the list (no customer chosen).
  void 採用客戶檔(data_store::月結客戶檔內容 讀);
  // The list as the user changed it (畫面: one customer added, changed or
  // left out) saved over the file as it is now; true when stored. Refused
  // for a conflict, the list shows the file as it is now; every refusal is
  // told.
  bool 客戶存檔(data_store::月結客戶寫法 寫法, const std::vector<data_store::月結客戶記錄>& 畫面);

  // ==== Statement (statement.cpp) =========================================================
  void 結帳設定_Click();
  void 查詢選項_Click(int Index);
  // 查詢選項_Click's computation; without 讀取月檔 the month sums are the
  // ones held (結算合計), for the statement on show.
  void 計算對帳單(bool 讀取月檔);
  void 結算預設狀態();
  // The settlement file into 結算基準 (a damaged one offered its mend; one
  // that could not be read added to 未讀).
  void 讀取結算記錄(std::vector<platform::ReadStatus>& 未讀);
  // The month sums of the year (結算合計, 未讀月份); the files that could
  // not be read added to 未讀. False when a damaged file stopped it.
  bool 讀取出售記錄(std::vector<platform::ReadStatus>& 未讀);
  // The grid from 結算基準 and 結算合計 (after 結算預設狀態).
  void 放入對帳單();
  // 結算基準's months of the year on the grid.
  void 放入結算記錄();
  // The grid shown again from 結算基準 and the sums held, the months ticked
  // or typed since the statement was computed kept as they are.
  void 重填對帳單();
  // The statement on show picked again: its files read again, the months
  // ticked or typed since kept as they are.
  void 重讀對帳單();
  // Each month's received mark and amount of a 結算年表 of the statement's
  // year (its rows of the statement only), as one text per month (index 1
  // to 12).
  QStringList 結算月狀態(const std::vector<data_store::結算記錄>& 記錄) const;
  // The months not read read again (a save's first step). False, told,
  // while one still cannot be read.
  bool 重讀未讀月份();
  bool 月未讀(int m) const;
  // 對帳附註 for the statement on show (shown with its panel).
  void 顯示對帳附註();
  // Month m's sums of the statement's customer from its file (結算合計,
  // 月檔戳); false when the file was found damaged (told and repaired).
  // `讀取`, when given, gets what the month file's read came to.
  bool 讀取月合計(int m, platform::ReadStatus* 讀取 = nullptr);
  void 放入月合計(int m);
  // The sums of the listed month's lines, as 讀取出售記錄 sums its file.
  月合計 交易表合計() const;
  void 共計加工();
  void 已收表_KeyPress(int Index, int& KeyAscii);
  void 已收表_Change(int Index);
  void 已收選_Click(int Index);
  void 未收選_Click(int Index);
  void 儲存結帳_Click();

  // ==== Year analysis (analysis.cpp) ======================================================
  // Files that are there but could not be read are added to 未讀檔案 when
  // given (the caller tells them with its own), else told here. A month
  // file not read shows data_store::未讀格 and is named by 分析附註.
  void 讀取整年分析(std::vector<platform::ReadStatus>* 未讀檔案 = nullptr);
  void 年月結表_Click();
  // 分析附註 beside the chart's title 計量標籤, within the window's width.
  void 放分析附註();

  // ==== A month's transactions (transactions.cpp) =========================================
  void 月共計_MouseMove(int Index);
  void 月共計_MouseDown(int Index);
  // False when the month's file was not read (missing, or told as unreadable).
  bool 讀取交易資料(int month);
  // The customer's lines of a month file into 交易表 (with 交易檔戳); false
  // when the file is not there.
  bool 讀入交易表(int 年, const QString& 客戶, int month);
  // The month listed read again from the file it was read from and listed
  // anew (emptied when none of the customer's lines is left).
  void 重列交易();
  // 取貨清單 made anew from every line of 交易表 (emptied when it has none).
  void 列出交易表();
  void 排列交易資料(int filter);
  // 排列交易資料 without showing the panel.
  void 填入交易清單(int filter);
  void 交易方式_Click(int Index);
  void 顯示選項_Click(int Index);
  int 目前篩選() const;
  void 關閉結帳_Click();

  // ==== Print options (print_options.cpp) =================================================
  void 距離_MouseMove(platform::TextBox& 框);
  void 距離_KeyPress(platform::TextBox& 框, int& KeyAscii);
  void 距離_KeyUp(platform::TextBox& 框);
  void 色彩選項_MouseUp(int X, int Y);
  void 點選_Change();
  void 文字選窗_MouseMove();
  void 關列印窗_Click(int Index);
  void 列印顯項_Click(int Index);

  // ==== Statement print half (statement_print*.cpp) ======================================
  void 建立列印頁();
  void 連接列印頁();
  void 捲軸狀態();
  void 列印預覽();
  void 列印鈕_MouseUp(int Index);
  void 未結客戶清單_Click();
  void 取貨清單_Click();
  void 取貨清單_MouseMove();
  void 刪除或退貨_MouseMove();
  void 確定刪除_Click();
  void 確定退貨_Click();
  // The chosen line deleted (退貨 false) or taken back, after its question.
  void 確定刪退(bool 退貨);
  // After the line was deleted or taken back: the list and the statement.
  // 清單如檔: the list's file was as listed right before the action;
  // 改後戳: its stamp right after the action wrote it.
  void 刪退後重算(const data_store::列出出售記錄& 行, bool 清單如檔, const platform::FileStamp& 改後戳);
  void 按鈕說明文字(bool 退貨);
  // The listed transaction chosen in 取貨清單, captured from its month
  // file when it was clicked; nothing while none (D6).
  int 選中交易 = -1;
  std::optional<data_store::列出出售記錄> 選中行;
  void 清除選中交易();

 private:
  void 建立框架();
  void 建立分析();
  void 建立客戶窗();
  void 建立結帳窗();
  void 建立交易窗();
  void 建立列印選項();
  void 連接();
  void 連接客戶();
  void 連接結帳();
  void 連接交易();
  void 連接列印選項();
};

}  // namespace monthly_accounts

#pragma once
// The purchases window 進貨商窗: a supplier's delivery entered in a grid and
// saved as purchase records and new stock lots; the stock lots given their
// supplier; the year and month purchase tables with the supplier payments
// and the purchase list of a year. One class; its sources are arranged by
// part of the window: purchases_window.cpp (controls and their design
// values), frame.cpp (load, layout, window state, close pictures, exit),
// suppliers.cpp (the supplier picker, the supplier's goods, the
// stock-supplier panel), grid.cpp (the entry grid and its pop-ups),
// pad_dates.cpp (the calculator pad and the date picker on the grid),
// save.cpp (saving the grid), and the tables' own sources.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data_store/purchase_changes.h"
#include "data_store/purchase_sums.h"
#include "platform/core/values.h"
#include "platform/windows/windows.h"
#include "ui_common/calc_pad.h"
#include "ui_common/date_picker.h"
#include "ui_common/drawn_table.h"
#include "ui_common/picture_button.h"
#include "ui_common/supplier_picker.h"
#include "ui_common/window_frame.h"

namespace purchases {

// Columns of a grid row (表格內容); 15 is the low-stock level, never drawn.
inline constexpr int 表格欄數 = 16;
inline constexpr int 表格最多列 = 999;  // the heading row counted
using 表格列 = std::array<QString, 表格欄數>;

// The pop-up choices' captions (settlement, reminder): the chosen one red,
// the other grey.
inline constexpr platform::Color k選中字色 = platform::RGB(255, 0, 0);
inline constexpr platform::Color k未選字色 = platform::RGB(128, 128, 128);

// A scroll bar's maximum for the part of a drawn table beyond its frame:
// whole steps of 每格 twips (rounded half to even), 0 when nothing overhangs.
int 捲動範圍(int 超出, double 每格);

class 進貨商窗 : public platform::Form {
 public:
  進貨商窗();

  // ---- Frame and window buttons ----------------------------------------------------
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::ComboBox 文字大小{this, "文字大小"};
  platform::Image 新增進貨鈕{this, "新增進貨鈕"};
  platform::Image 查詢庫存{this, "查詢庫存"};
  platform::Timer 最大化設定{this, "最大化設定"};

  // ---- Year table, month table, purchase list (the purchase tables) ------------------
  // The panels and the controls the frame and the save reach; the tables'
  // own sources fill them.
  platform::PictureBox 年進貨表上{this, "年進貨表上"};
  platform::ComboBox 查詢年份{&年進貨表上, "查詢年份"};
  platform::ComboBox 合作廠商{&年進貨表上, "合作廠商"};
  platform::PictureBox 年進貨表下{this, "年進貨表下"};
  platform::PictureBox 每月貨窗{this, "每月貨窗"};
  platform::ControlArray<platform::Label> 查詢月份{&每月貨窗, "查詢月份"};
  platform::PictureBox 月限制區{&每月貨窗, "月限制區"};
  platform::PictureBox 月進貨表{&月限制區, "月進貨表"};
  platform::VScrollBar 月上下捲軸{&每月貨窗, "月上下捲軸"};
  platform::HScrollBar 月左右捲軸{&每月貨窗, "月左右捲軸"};
  platform::PictureBox 查檔案區{this, "查檔案區"};
  platform::ComboBox 清單年份{&查檔案區, "清單年份"};
  platform::ComboBox 清單月份{&查檔案區, "清單月份"};
  platform::ComboBox 清單客戶{&查檔案區, "清單客戶"};
  platform::ComboBox 結算選項{&查檔案區, "結算選項"};
  platform::Image 預設鈕{&查檔案區, "預設鈕"};
  platform::Image 列印鈕{&查檔案區, "列印鈕"};
  platform::Image 刪除鈕{&查檔案區, "刪除鈕"};
  platform::Image 修改鈕{&查檔案區, "修改鈕"};
  platform::ListBox 進貨清單{&查檔案區, "進貨清單"};
  platform::PictureBox 修改窗{&查檔案區, "修改窗"};
  // The splitters.
  platform::Image 高調整A{this, "高調整A"};
  platform::Image 高調整B{this, "高調整B"};
  platform::Image 寬調整A{this, "寬調整A"};
  platform::Image 寬調整B{this, "寬調整B"};

  // ---- Purchase entry panel ----------------------------------------------------------
  platform::PictureBox 新進貨窗{this, "新進貨窗"};
  platform::TextBox 進貨廠商2{&新進貨窗, "進貨廠商2"};
  platform::Label 進貨廠商2標題{&新進貨窗, "進貨廠商2標題"};
  platform::ListBox 供貨清單{&新進貨窗, "供貨清單"};
  platform::Label 清單寬度{&新進貨窗, "清單寬度"};
  platform::PictureBox 限制範圍{&新進貨窗, "限制範圍"};
  platform::PictureBox 出售表格{&限制範圍, "出售表格"};
  platform::Label 長度記錄{&出售表格, "長度記錄"};
  platform::PictureBox 修改框{&出售表格, "修改框"};
  platform::TextBox 修改區{&修改框, "修改區"};
  platform::VScrollBar 捲軸上下{&新進貨窗, "捲軸上下"};
  platform::HScrollBar 捲軸左右{&新進貨窗, "捲軸左右"};
  platform::Image 清除表格{&新進貨窗, "清除表格"};
  ui_common::圖片按鈕 清除鈕{清除表格, 清除外觀()};
  platform::Image 進貨儲存_遮{&新進貨窗, "進貨儲存_遮"};
  platform::Image 進貨儲存{&新進貨窗, "進貨儲存"};
  platform::Image Image4{&新進貨窗, "Image4"};
  platform::Picture 進貨儲存面;
  platform::Picture 修改確定面;  // the confirm's resting look
  // Pop-ups of the grid, in front of it inside the viewport.
  platform::PictureBox 結算窗{&限制範圍, "結算窗"};
  platform::ControlArray<platform::OptionButton> 結算方式{&結算窗, "結算方式"};
  platform::PictureBox 提醒窗{&限制範圍, "提醒窗"};
  platform::ControlArray<platform::OptionButton> 提醒方式{&提醒窗, "提醒方式"};
  platform::PictureBox 保質期限框{&限制範圍, "保質期限框"};
  platform::ControlArray<platform::OptionButton> 保期選擇{&保質期限框, "保期選擇"};
  // The date picker (one, index 0).
  platform::ControlArray<platform::PictureBox> 日期選項{&限制範圍, "日期選項"};
  platform::ControlArray<platform::ComboBox> 年選項{&限制範圍, "年選項"};
  platform::ControlArray<platform::ComboBox> 月選項{&限制範圍, "月選項"};
  platform::ControlArray<platform::ComboBox> 日選項{&限制範圍, "日選項"};
  platform::ControlArray<platform::CommandButton> 今天{&限制範圍, "今天"};
  ui_common::日期選項組 日期{日期選項, 年選項, 月選項, 日選項, 今天};
  // 功能標籤 lies in 日期選項(0), which the picker makes in the constructor.
  std::unique_ptr<platform::Label> 功能標籤框;
  platform::Label* 功能標籤 = nullptr;

  // ---- Stock-supplier panel -------------------------------------------------------------
  platform::PictureBox 修改排列窗{this, "修改排列窗"};
  platform::ListBox 未確認庫存{&修改排列窗, "未確認庫存"};
  platform::ListBox 確認庫存{&修改排列窗, "確認庫存"};
  platform::Label 排列寬度{&修改排列窗, "排列寬度"};  // measures the lots' keys
  platform::PictureBox 廠商選框{&修改排列窗, "廠商選框"};
  platform::TextBox 進貨廠商{&廠商選框, "進貨廠商"};
  platform::Image 重新排列{&廠商選框, "重新排列"};
  ui_common::圖片按鈕 重新排列鈕{重新排列, 清除外觀()};
  platform::Image Image6{&廠商選框, "Image6"};
  platform::Image 儲存庫存廠商{&廠商選框, "儲存庫存廠商"};
  platform::Image 儲存灰{&廠商選框, "儲存灰"};
  platform::Picture 儲存庫存廠商面;

  // ---- Supplier picker and the pad, on the window -------------------------------------------
  platform::PictureBox 廠商框{this, "廠商框"};
  platform::ControlArray<platform::OptionButton> 挑選廠商{&廠商框, "挑選廠商"};
  platform::ListBox 廠商清單{&廠商框, "廠商清單"};
  platform::Label 歷史寬度{&廠商框, "歷史寬度"};
  ui_common::廠商選單 廠商選擇{挑選廠商, 廠商清單, 歷史寬度};
  platform::PictureBox 數字框{this, "數字框"};
  ui_common::計算鍵盤 鍵盤{數字框};

  // Arrays spanning the panels (declared after every container).
  platform::ControlArray<platform::Label> 標籤{this, "標籤"};
  platform::ControlArray<platform::Image> 關閉視窗{this, "關閉視窗"};
  ui_common::圖片按鈕組 關閉組{關閉視窗, ui_common::按鈕外觀::圖庫(QStringLiteral("關閉"))};
  platform::ControlArray<platform::Image> 轉至Excel{this, "轉至Excel"};

  // The frame: window buttons with entry 13 (character 6), dragging.
  ui_common::視窗框架 框架{{*this, 關閉區域, nullptr, 放大視窗, 縮小視窗, &最大化設定}, 6};
  ui_common::表面拖曳 拖曳{*this, *this};

  // ---- Form-level state -------------------------------------------------------------------
  // The entry grid: row 0 the headings, rows 1 to 表格列數 - 1 the purchases.
  std::vector<表格列> 表格內容 = std::vector<表格列>(表格最多列 + 1);
  int 表格列數 = 1;
  std::array<int, 2> 選定格{0, 0};  // (0) column, (1) row
  std::array<int, 2> 指向格{0, 0};
  std::array<int, 16> 欄界位置{};
  std::vector<int> 列界位置 = std::vector<int>(表格最多列 + 1, 0);
  // The pad's target and running calculation live with the pad.
  int& 鍵盤目標 = 鍵盤.鍵盤目標;
  // The month table's rows in use (0 until a month was shown).
  int 月表列數 = 0;
  // The shelf-life pop-up being set from its cell: marking runs the choice.
  bool 保期開啟中 = false;

  // ---- Frame (frame.cpp) -----------------------------------------------------------------
  void Form_Load();
  void 排列功能位置();
  void 文字大小_Click();
  void 關閉視窗_Click(int Index);
  void 關閉區域_MouseMove();
  void 離開();
  void 新增進貨鈕_MouseUp();

  // ---- Suppliers (suppliers.cpp) ----------------------------------------------------------
  void 讀取通訊簿();
  void 廠商清單_Click();
  void 進貨廠商2_Change();
  void 供貨清單_MouseUp();
  void 供貨清單_MouseMove();
  void 收起供貨清單();
  void 查詢庫存_Click();
  void 未確認庫存_Click();
  void 確認庫存_Click();
  void 儲存庫存廠商_MouseUp();
  void 連接廠商();

  // ---- Entry grid (grid.cpp) --------------------------------------------------------------
  void 今天出售記錄();
  // The look both drawn tables of the window share: rows of height h, the
  // row bands of settings entry 3, grey rules, `全寬` twips wide.
  static ui_common::表格樣式 進貨表格樣式(int h, int 全寬);
  void 隱藏彈出框();
  void 出售表格_MouseMove(int X, int Y);
  void 出售表格_MouseUp();
  void 修改區_KeyPress(int& KeyAscii);
  // The editor's text stored in its cell, as Enter does (false: no editor open).
  bool 存入修改區();
  static platform::Holds 欄內容(int k);
  void 保期選擇_Click(int Index);
  void 提醒方式_Click(int Index);
  void 結算方式_Click(int Index);
  void 清除表格_Click();
  void 捲軸上下_Change();
  void 捲軸左右_Change();
  void 刪除列(int r);
  void 開啟選擇窗(platform::PictureBox& 窗, platform::ControlArray<platform::OptionButton>& 選項, int 選);
  void 寫入標題();
  void 連接進貨窗();

  // ---- Pad and dates on the grid (pad_dates.cpp) --------------------------------------------
  void 開啟數字框();
  void 數字框確定();
  void 開啟日期選項(int 欄);
  void 日期寫入格();
  void 日期選項後();
  void 連接鍵盤日期();

  // ---- Save (save.cpp) -----------------------------------------------------------------------
  void 進貨儲存_MouseUp();

  // ---- The purchase list's chosen line, shared by the delete and the edit window ----------------
  // What a click on a line of 進貨清單 captured: the year the list was read
  // for, the line's month file, its line in that file (0-based) and the
  // purchase as listed (fields 1 to 9). Every rebuild of the list clears it.
  struct 選定進貨記錄 {
    int 年 = 0;
    int 月 = 0;
    int 行 = -1;
    data_store::進貨記錄 記錄;
  };
  std::optional<選定進貨記錄> 選定進貨;
  // The month file of 清單年 as the list showed it (its read and its lines,
  // fields 1 to 9, in file order): what a change of one of its lines is
  // worked out from.
  data_store::所讀<data_store::進貨記錄> 清單月檔(int 月) const;
  // Forgets the chosen line: disables 刪除鈕 and 修改鈕 (their grey looks)
  // and closes 修改窗 with the pad it opened. Run by every rebuild of the list.
  void 清除選定();
  // After a purchase line was removed or changed in the month file of 月:
  // the year table, the list read again, and the month table when it shows 月.
  // With 已寫: the records and bytes the change wrote to that file, taken
  // as its read while it is still the file written (戳記: as the write
  // left it).
  struct 已寫月檔 {
    std::vector<data_store::進貨記錄> 記錄;
    QByteArray 位元組;
    platform::FileStamp 戳記;
  };
  void 進貨變更後更新(int 月, std::optional<已寫月檔> 已寫 = std::nullopt);
  // The edit window (edit_window.cpp): fills 修改窗 with the chosen line and shows it.
  void 修改鈕_MouseUp();

  // ---- The purchase edit window 修改窗 (edit_window.cpp) --------------------------------------
  platform::Label 改廠商{&修改窗, "改廠商"};
  platform::Label 改種類{&修改窗, "改種類"};
  platform::Label 改名稱{&修改窗, "改名稱"};
  platform::Label 改規格{&修改窗, "改規格"};
  platform::ComboBox 改日期{&修改窗, "改日期"};
  platform::TextBox 改進價{&修改窗, "改進價"};
  platform::TextBox 改數量{&修改窗, "改數量"};
  platform::Label 改金額{&修改窗, "改金額"};
  platform::ControlArray<platform::OptionButton> 改結法{&修改窗, "改結法"};
  // The confirm place, top to bottom: the cover, the button, its pressed look.
  platform::Image 可以修改{&修改窗, "可以修改"};
  platform::Image 修改確定{&修改窗, "修改確定"};
  platform::Image Image3{&修改窗, "Image3"};
  // The line the open edit window shows: what 修改鈕 was pressed for, and
  // its month file as the list showed it then.
  std::optional<選定進貨記錄> 修改對象;
  data_store::所讀<data_store::進貨記錄> 修改基準;
  void 改日期_KeyDown(int& KeyCode);
  void 改日期_KeyPress(int& KeyAscii);
  void 改數字_KeyPress(platform::TextBox& 框, int& KeyAscii);
  void 改數字_GotFocus(platform::TextBox& 框);
  void 改數字_Click(platform::TextBox& 框);
  void 改數字_Change(platform::TextBox& 框);
  void 修改確定_MouseDown();
  void 修改確定_MouseUp();
  void 建立修改窗();
  void 連接修改窗();

  // ---- Splitters (splitters.cpp) -------------------------------------------------------------
  float 寬調整起點 = 0;
  float 高調整起點 = 0;
  void 寬調整A_MouseMove(int Button, int X);
  void 寬調整B_MouseMove(int Button, int X);
  void 高調整_MouseMove(platform::Image& 條, int Button, int Y);
  void 調整_MouseUp(platform::Image& 條);
  // What follows the month table's strips, dragged or set from a stored
  // position.
  void 跟隨寬調整A();
  void 跟隨高調整A();
  // The month table's viewport and scroll bars for the panel's present size
  // (month_table.cpp).
  void 排列月捲軸();
  void 連接分隔();

  // ---- Files that could not be read (frame.cpp) ----------------------------------------------
  // The reads of one action of the user (the load, a year chosen, a change
  // stored) note each file that is there but could not be read; while a
  // 讀取告知 lives they are gathered, and the outermost one tells them all
  // in one message when it ends. A read with none living tells at once.
  class 讀取告知 {
   public:
    explicit 讀取告知(進貨商窗& w) : w_(w) { ++w_.讀取告知層; }
    ~讀取告知();
    讀取告知(const 讀取告知&) = delete;
    讀取告知& operator=(const 讀取告知&) = delete;

   private:
    進貨商窗& w_;
  };
  int 讀取告知層 = 0;
  // The files whose reads failed, gathered for that one message.
  std::vector<platform::ReadStatus> 待告知未讀;
  // A read's outcome: a failed one is kept to be told (once per file).
  void 記下讀取(const platform::ReadStatus& 讀取);
  void 記下讀取(const std::array<data_store::進貨摘要, 13>& 各月);

  // ---- Purchase tables (their own sources; no-ops until they come) ---------------------------
  void 讀取年資料();
  void 讀取合作廠商();
  void 查詢月份_Click(int Index);
  void 清單年份_Click();
  void 套用分隔位置();  // splitters.cpp
  void 本月出售記錄();

  // ---- Month table and supplier payments (month_table.cpp) ---------------------------------
  // The paired boxes of a supplier row, by row: only the rows in the
  // viewport have theirs (made as a row scrolls into view, unloaded as it
  // leaves); the ticks of every row are kept in 已結勾 and 未結勾.
  platform::ControlArray<platform::CheckBox> 未結選{&月進貨表, "未結選"};
  platform::ControlArray<platform::CheckBox> 已結選{&月進貨表, "已結選"};
  // Row 0 the headings; rows 1.. one supplier each (name, quantity, on
  // account, cash, empty).
  std::vector<QStringList> 月表內容;
  // Per row of 月表內容 (row 0 unused): the 已結 and 未結 ticks (0 or 1).
  std::vector<char> 已結勾, 未結勾;
  int 月表行高 = 0;  // the drawn month table's row height (twips; 0 before a drawing)
  // The boxes of the rows in the viewport made (and shown with their
  // row's ticks), those of every other row unloaded.
  void 排列結款框();
  // The row's boxes, when made, showing its ticks in their colours.
  void 套用結款框(int 列);
  void 放置結款框(int 列);
  int 月表月份 = 0;
  int 月表年 = 0;  // the year the month table was built for; its payments go there
  // The payment records of the year in 查詢年份, in file order, and that
  // year (0: none read).
  std::vector<data_store::結款記錄> 結款表;
  int 結款年 = 0;
  // What the read 結款表 came from came to (a read that failed keeps the
  // records read before, and says so here), and whether it was damaged.
  platform::ReadStatus 結款讀取;
  bool 結款損壞 = false;
  bool 結款設定中 = false;  // the boxes set by the program, not by a click
  // The year named by a "2026年" text (four digits and 年), else 0.
  static int 年份數字(const QString& 文字);
  // Val of a payment record's month or state (the one or two digits they
  // are written as read straight).
  static double 結款數值(const QString& 文字);
  // The month table of these purchase lines: suppliers in order of first
  // appearance (exact names; an empty one is counted nowhere) with their
  // quantity, on-account and cash totals.
  static std::vector<QStringList> 建立月表(const std::vector<data_store::進貨記錄>& 記錄);
  static std::vector<QStringList> 建立月表(const data_store::進貨摘要& 月);
  void 讀取結款記錄();
  void 結款選_Click(int 列, bool 已結);
  void 顯示結款狀態(int 列, bool 已結);
  void 查詢月份_MouseMove(int Index);
  void 每月貨窗_MouseMove();
  void 連接月表();

  // ---- Year table and partner suppliers (year_table.cpp) -----------------------------------
  platform::ControlArray<platform::Label> 月標籤{&年進貨表下, "月標籤"};
  platform::ControlArray<platform::Label> 進貨數量{&年進貨表下, "進貨數量"};
  platform::ControlArray<platform::Label> 月結費用{&年進貨表下, "月結費用"};
  platform::ControlArray<platform::Label> 現金費用{&年進貨表下, "現金費用"};
  platform::ControlArray<platform::Label> 已結費用{&年進貨表下, "已結費用"};
  platform::ControlArray<platform::Label> 未結費用{&年進貨表下, "未結費用"};
  platform::ControlArray<platform::Label> 上下共計{&年進貨表下, "上下共計"};
  // Under the total row: the months the year's figures leave out.
  platform::Label 年表附註{&年進貨表下, "年表附註"};
  bool 廠商設定中 = false;
  // A year's texts by row (quantity, on account, cash, paid, unpaid, on
  // account plus cash) and column (1 to 12 the months, 13 the year), of all
  // suppliers (廠商 empty: sums as money) or of one (plain number sums),
  // from the year's month files as read (index 1 to 12; those that could
  // not be read count nothing and show data_store::未讀格).
  using 年表文字 = std::array<std::array<QString, 14>, 6>;
  using 各月摘要 = std::array<data_store::進貨摘要, 13>;
  static 年表文字 計算年表(const 各月摘要& 各月, const std::vector<data_store::結款記錄>& 結款, const QString& 廠商);
  static 各月摘要 讀取各月摘要(int 年);
  // The table shown, with the note of the months of 各月 it leaves out.
  void 顯示年表(const 年表文字& 表, const 各月摘要& 各月);
  // The year table of every supplier from 結款表 as it stands (讀取年資料
  // reads the payment file first). `沿用各月`: the month files the table
  // was last summed from are taken again where they are still the same
  // files (a payment changes none of them); the others are read.
  void 顯示全部廠商年表(bool 沿用各月 = false);
  int 年表年 = 0;  // the year 年表各月 was read for (0: none)
  各月摘要 年表各月;
  void 建立年表標籤();
  void 查詢年份_Click();
  void 合作廠商_Click();

  // ---- Purchase list of a year (purchase_list.cpp, list_actions.cpp, exports.cpp) -----------
  // A row of the list: fields 1 to 9 of a purchase line, then the month of
  // its file and its 0-based line in that file, as texts.
  using 清單列 = std::array<QString, 11>;
  // A row of 進貨記錄表 as the list and the filters hold it: a filter picks
  // rows, it copies no text. Valid until 進貨記錄表 is read again, which
  // empties 顯示表 and 查詢底表 first.
  struct 列參照 {
    const 清單列* 列 = nullptr;
    const QString& operator[](size_t i) const { return (*列)[i]; }
  };
  // The year read, month 1 to 12, each file in line order; the list's lines
  // share it while they are shown.
  std::shared_ptr<std::vector<清單列>> 進貨記錄表 = std::make_shared<std::vector<清單列>>();
  std::vector<列參照> 顯示表;      // the rows listed
  std::vector<列參照> 查詢底表;    // the rows the filter kind applied last starts from
  // Per row of 顯示表: the running sum of 金額 from row 0, computed once per
  // fill; the list, its print and its export show these texts.
  std::vector<QString> 累積金額;
  QString 查詢標記, 定型標記;  // "★" month, "▓" supplier, "▲" settlement
  int 清單年 = 0;              // the year 進貨記錄表 was read for (0: none)
  // Per month 1 to 12: what the read of its file for the list came to, and
  // whether it stopped at damage.
  std::array<platform::ReadStatus, 13> 清單讀取{};
  std::array<bool, 13> 清單損壞{};
  bool 清單設定中 = false;     // the filter boxes set by the program, not chosen
  static ui_common::按鈕外觀 刪除外觀();
  static ui_common::按鈕外觀 修改外觀();
  ui_common::圖片按鈕 預設外觀鈕{預設鈕, 清除外觀()};
  ui_common::圖片按鈕 列印外觀鈕{列印鈕, ui_common::按鈕外觀::圖庫(QStringLiteral("列印"))};
  ui_common::圖片按鈕 刪除外觀鈕{刪除鈕, 刪除外觀()};
  ui_common::圖片按鈕 修改外觀鈕{修改鈕, 修改外觀()};
  ui_common::圖片按鈕組 Excel組{轉至Excel, ui_common::按鈕外觀::圖庫(QStringLiteral("Excel"))};
  // The running sums of these amounts (the leading number of each text).
  static std::vector<QString> 計算累積金額(const std::vector<清單列>& 列);
  static std::vector<QString> 計算累積金額(const std::vector<列參照>& 列);
  // Empties 進貨記錄表 (and the rows listed from it).
  void 清空進貨記錄表();
  // Reads the year 清單年 into 進貨記錄表; false when a month file is there
  // but could not be read (noted, its lines not listed).
  bool 讀取進貨記錄();
  void 交易廠商();
  void 清單月份_Click();
  void 清單客戶_Click();
  void 結算選項_Click();
  // The steps the three filters share: the rows of 查詢底表 whose column 欄
  // equals the box's text (by numeric value with 按數值) are listed.
  void 篩選清單(platform::ComboBox& 盒, const QString& 標記, int 欄, bool 按數值);
  void 查詢定型();
  void 自動排列();
  void 進貨清單_Click();
  void 刪除鈕_MouseUp();
  void 列印鈕_MouseUp();
  void 預設鈕_MouseUp();
  void 查檔案區_MouseMove();
  // The three exports: 0 the year table, 1 the month table, 2 the list.
  // The text, or nothing where the guard refuses.
  std::optional<QString> 匯出文字(int Index) const;
  void 轉至Excel_MouseUp(int Index);
  void 建立清單區();
  // The list's height follows its panel's (600 less): at the release of the
  // panel's height strip, at a stored position applied, at a font size.
  void 排列清單();
  void 連接清單();

 private:
  static ui_common::按鈕外觀 清除外觀();
  void 建立框架();
  void 建立表格區();
  void 建立進貨窗();
  void 建立彈出框();
  void 建立排列窗();
  void 建立廠商框();
  void 連接();
};

}  // namespace purchases

#pragma once
// 主視窗: the program's start window and cashier screen. One class; its
// sources follow the parts of the window, each with its design values, its
// wiring and its behaviour:
//   main_window.cpp      the window itself, its timers, the order its parts
//                        are made and wired in
//   startup.cpp          start-up: load step, second start step, beginner hint,
//                        states
//   layout.cpp           frame: 繪製主視窗, window buttons, hint strip, the drag
//                        hints
//   hub.cpp              hub: the top row's buttons 功能按鈕, close pictures
//   lock.cpp             lock: the password box and Shift+Esc
//   reload.cpp           the reload 資料重載 and the points discount rows
//   pick_lists.cpp       goods input: the input box and the pick-list panels;
//   goods_input.cpp        the list mode and the goods list 出售清單;
//   barcode.cpp            the barcode field; picture_grid.cpp the picture mode
//   low_stock.cpp        the low-stock hint on the hint line
//   sale_table.cpp       sale table: the area and its handle, its rows and their
//                        drawing
//   row_edit.cpp         the rows' quantity and amount boxes, the number pad,
//                        the tax switch, removing and clearing, 金額計算
//   checkout.cpp         checkout box; checkout_finish.cpp storing the sale and
//                        the reset
//   members.cpp          member row and the member lookup
//   reprint_box.cpp      the delivery note printed and the reprint box
//   returns_box.cpp      returns box; returns_finish.cpp giving a line back
// Without the window: pricing.h, finished_sale.h, points.h (rules and files),
// main_window_art.h and checkout_art.h (its pictures).
//
// Where two descriptions of this window name one thing differently, these
// names are used: 計算列 (also called 計價列), 會員模式 (會員旗標), 打折優惠表 /
// 打折筆數 (折扣表 / 折扣筆數), 結帳總額 (結算總額), 月結記帳旗標 (未結帳旗標),
// 啟動密碼 (登入密碼), 按下位置 (滑鼠X / 滑鼠Y).
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data_store/returns.h"
#include "platform/windows/windows.h"
#include "sales_screen/pricing.h"
#include "ui_common/delivery_note_layout.h"
#include "ui_common/number_pad.h"
#include "ui_common/picture_button.h"
#include "ui_common/record_fill.h"
#include "ui_common/window_frame.h"

namespace sales_screen {

class 主視窗 : public platform::Form {
 public:
  主視窗();
  ~主視窗() override;

  // ---- States -----------------------------------------------------------------
  enum class 狀態 { 啟動中, 密碼鎖定, 出售待命, 交易進行中, 結帳中, 出貨單預覽, 子視窗開啟, 版本升級中 };
  // Read off the window as it is now (which boxes are shown, rows, flags).
  狀態 目前狀態() const;

  // ---- Timers (all off in the design) ---------------------------------------------
  platform::Timer 調整視窗大小{this, "調整視窗大小"};  // 250 ms one-shot: second start step
  platform::Timer 讀取檔案{this, "讀取檔案"};          // 150 ms one-shot: 資料重載
  platform::Timer 新手提示{this, "新手提示"};          // 300 ms: beginner hint
  platform::Timer 安全保護{this, "安全保護"};          // 350 ms: Shift+Esc lock
  platform::Timer 庫存不足提示{this, "庫存不足提示"};  // 250 ms one-shot: low-stock list
  platform::Timer 切換文字{this, "切換文字"};          // 2500 ms: next low-stock entry
  platform::Timer 提示閃爍{this, "提示閃爍"};          // 200 ms: hint colour pulse

  // ---- Top row: sign, hub buttons, window buttons ------------------------------------
  platform::Image 招牌{this, "招牌"};
  platform::Image 庫存功能{this, "庫存功能"};
  platform::Image 出售功能{this, "出售功能"};
  platform::Image 會員功能{this, "會員功能"};
  platform::Image 維修功能{this, "維修功能"};
  platform::Image 月結功能{this, "月結功能"};
  platform::Image 進商功能{this, "進商功能"};
  platform::Image 通訊功能{this, "通訊功能"};
  platform::Image 記錄查詢{this, "記錄查詢"};
  platform::Image 系統功能{this, "系統功能"};
  platform::Shape 新手閃爍{this, "新手閃爍"};
  platform::PictureBox 關閉區域{this, "關閉區域"};
  platform::Image 放大視窗{&關閉區域, "放大視窗"};
  platform::Image 縮小視窗{&關閉區域, "縮小視窗"};
  platform::Image 產品圖形{this, "產品圖形"};

  // ---- Goods input box and pick lists ---------------------------------------------
  platform::PictureBox 種類清單框{this, "種類清單框"};
  platform::ControlArray<platform::Image> 種類倒角{&種類清單框, "種類倒角"};
  platform::ControlArray<platform::OptionButton> 商品輸入方式{&種類清單框, "商品輸入方式"};
  platform::ControlArray<platform::Label> 標籤{&種類清單框, "標籤"};
  platform::Shape 文字框{&種類清單框, "文字框"};
  platform::TextBox 條碼編號{&種類清單框, "條碼編號"};
  platform::ListBox 分類清單{&種類清單框, "分類清單"};
  platform::PictureBox 圖形範圍{&種類清單框, "圖形範圍"};
  platform::VScrollBar 上下捲軸{this, "上下捲軸"};
  platform::PictureBox 商品清單框{this, "商品清單框"};
  platform::ControlArray<platform::Image> 名稱倒角{&商品清單框, "名稱倒角"};
  platform::ListBox 商品清單{&商品清單框, "商品清單"};
  platform::Label 清單長度{&商品清單框, "清單長度"};
  platform::PictureBox 規格清單框{this, "規格清單框"};
  platform::PictureBox 出售清單框{this, "出售清單框"};
  // (0)..(3) in 規格清單框, (4)..(7) in 出售清單框.
  platform::ControlArray<platform::Image> 規格倒角{&規格清單框, "規格倒角"};
  platform::ListBox 規格清單{&規格清單框, "規格清單"};
  platform::ListBox 出售清單{&出售清單框, "出售清單"};

  // ---- Sale area ------------------------------------------------------------------
  platform::Image 含稅選擇{this, "含稅選擇"};
  platform::PictureBox 限制範圍{this, "限制範圍"};
  platform::PictureBox 出售表格{&限制範圍, "出售表格"};
  platform::Label 長度記錄{&出售表格, "長度記錄"};
  platform::Image 清除表格{&出售表格, "清除表格"};
  platform::ControlArray<platform::Image> 退換貨鈕{&出售表格, "退換貨鈕"};
  platform::VScrollBar 捲軸上下{this, "捲軸上下"};
  platform::ControlArray<platform::Image> 清單陰影{this, "清單陰影"};

  // ---- Hint strip -----------------------------------------------------------------
  platform::PictureBox 說明框{this, "說明框"};
  platform::Image 解說底圖{&說明框, "解說底圖"};
  platform::Label 操縱說明2{&說明框, "操縱說明2"};  // the grey shadow, below
  platform::Label 操縱說明1{&說明框, "操縱說明1"};
  platform::Label 進貨價{&說明框, "進貨價"};

  // ---- Pop-up boxes (their contents come with the checkout, returns,
  // delivery note and number pad) -----------------------------------------------------
  platform::PictureBox 結算框{this, "結算框"};
  platform::PictureBox 金額選窗{&結算框, "金額選窗"};
  platform::ControlArray<platform::OptionButton> 金額切換{&金額選窗, "金額切換"};
  platform::TextBox 兌點金額{&結算框, "兌點金額"};
  platform::PictureBox 查詢窗{this, "查詢窗"};
  platform::PictureBox 退換貨窗{this, "退換貨窗"};
  platform::PictureBox 出貨測試單{this, "出貨測試單"};
  platform::PictureBox 重新列印窗{this, "重新列印窗"};
  platform::Image Image1{&重新列印窗, "Image1"};
  platform::ControlArray<platform::CommandButton> 重新列印{&重新列印窗, "重新列印"};
  platform::PictureBox 數字框{this, "數字框"};
  // The close pictures: (0) in 關閉區域, (1) in 結算框, (3) in 重新列印窗,
  // (4) in 退換貨窗 (declared after the boxes that hold them).
  platform::ControlArray<platform::Image> 關閉視窗{&關閉區域, "關閉視窗"};

  // ---- Password box -----------------------------------------------------------------
  platform::PictureBox 登入密碼窗{this, "登入密碼窗"};
  platform::ControlArray<platform::Label> Label2{&登入密碼窗, "Label2"};
  platform::TextBox 輸入密碼{&登入密碼窗, "輸入密碼"};
  platform::CommandButton 顯示{&登入密碼窗, "顯示"};
  platform::CommandButton ComEND{&登入密碼窗, "ComEND"};

  // ---- Window kit parts on the controls above -----------------------------------------
  // The window buttons (this window keeps no state in settings entry 13: the
  // start-up sizes it), the close pictures, the hint strip, the clear
  // button and the hub buttons, and the drags by the window's surface, the
  // reprint box, the checkout box and the password box (one press point).
  ui_common::按下點 按下位置;
  ui_common::視窗框架 框架{{*this, 關閉區域, nullptr, 放大視窗, 縮小視窗, nullptr}, 0};
  ui_common::圖片按鈕組 關閉鈕{關閉視窗, ui_common::按鈕外觀::圖庫(QStringLiteral("關閉"))};
  ui_common::說明條 說明{說明框, &解說底圖, 操縱說明1, 操縱說明2};
  ui_common::表面拖曳 視窗拖曳{*this, *this, &按下位置};
  ui_common::表面拖曳 重印窗拖曳{重新列印窗, 重新列印窗, &按下位置};
  ui_common::表面拖曳 結算框拖曳{結算框, 結算框, &按下位置};
  ui_common::表面拖曳 密碼窗拖曳{登入密碼窗, *this, &按下位置};
  ui_common::圖片按鈕 清除鈕{清除表格, 清除表格外觀()};
  // By position k - 1; made with the hub buttons' own pictures.
  std::array<std::unique_ptr<ui_common::圖片按鈕>, 9> 功能鈕;

  static ui_common::按鈕外觀 清除表格外觀();

  // ---- Form-level values ------------------------------------------------------------
  QString 啟動密碼;                  // start-up password in clear text, "" = none
  int 帳目筆數 = 0;                  // rows of the sale table (filled by goods input)
  bool 會員模式 = false;             // the checkout's member row is open
  // Discount offers of the points programme: (0, n) points needed, (1, n) digits.
  std::array<std::array<QString, 17>, 2> 打折優惠表{};
  int 打折筆數 = 0;
  // Low-stock hint entries and their count.
  std::vector<QString> 不足提示表;
  int 不足提示筆數 = 0;
  int 重印頁碼 = 0;  // delivery note page to print again, 0 = whole note
  // What the original kept in the Tags of two timers: the rotation position
  // of 切換文字 and the pulse step of 提示閃爍 ("0" = inert).
  QString 切換文字Tag = QStringLiteral("0");
  QString 提示閃爍Tag = QStringLiteral("0");

  // ---- Start-up (startup.cpp) ---------------------------------------------------------
  void Form_Load();
  void 調整視窗大小_Timer();
  void 新手提示_Timer();
  void Form_Click();

  // ---- Layout (layout.cpp) --------------------------------------------------------------
  void 繪製主視窗();
  // The hints on the window's surface, after its drag.
  void Form_MouseMove(int Button, int Shift, int X, int Y);
  void Form_MouseUp(int Button, int Shift, int X, int Y);
  // The window system gave the window another size (a maximise or restore
  // takes effect a moment after the state is set): laid out again.
  void Form_Resize();

  // ---- Hub (hub.cpp) ---------------------------------------------------------------------
  // The nine hub buttons in their order: 1 庫存功能 ... 8 記錄查詢, 9 系統功能.
  platform::Image& 功能按鈕(int k);
  void 按鈕位置排列();
  void 建立功能鈕();
  void 功能按鈕_MouseUp(int k);
  // While the sale table has rows: the six buttons of a sale in progress
  // grey and disabled (true), or back to normal and enabled (false).
  void 功能按鈕灰化(bool 灰);
  void 關閉視窗_MouseUp(int Index);
  // The settings window's unlock of the restriction: all buttons shown.
  void 解除功能限制();

  // ---- Password lock (lock.cpp) -----------------------------------------------------------
  void 安全保護_Timer();
  void 輸入密碼_Change();
  void 顯示_Click();
  void ComEND_Click();
  // Shrinks the window to the password box and shows it.
  void 顯示密碼窗();
  // Shows again the windows the lock hid.
  void 恢復鎖定隱藏視窗();

  // ---- Reload (reload.cpp) ------------------------------------------------------------------
  void 讀取檔案_Timer();  // 資料重載
  void 讀取點數折扣();
  // A notice that comes while the till faces the user (after a reload, from
  // a timer) is shown on the hint line, where the scanner's keys cannot
  // close it, and again once the next scanned row is added; elsewhere it is
  // a message. True when the till took it.
  bool 收銀台通知(const QString& 通知);
  bool 收銀台在前() const;
  // A notice a scan, a pick or a reload met while a sale may be open: on
  // the hint line, or held for it while another window is in front; never
  // a box (see till_notices.h for its short form).
  void 收銀台提示(const QString& 通知);
  QString 待顯通知_;
  QString 未讀通知_;  // the hint of the goods read a scan found failed, while it fails
  // The sale table is full.
  static inline const QString 滿列提示 =
      QStringLiteral("帳目表格只能記錄 99 項商品資料，請先結帳，再繼續其他商品輸入");

  // ---- Goods input box and pick lists (pick_lists.cpp) ------------------------------------------
  void 重排種類框();
  void 重繪種類框();
  void 重排商品框();
  void 重排規格框();
  // The goods-name and variant panels: beside the panel to their left (at
  // 左), fitted to their list, framed, shown on top, with their hint.
  void 排出清單框(platform::PictureBox& 框, platform::ListBox& 清單,
                  platform::ControlArray<platform::Image>& 倒角, int 左, const QString& 提示);
  void 顯示出售清單();
  void 種類清單框_MouseMove(int Button, int Shift, int X, int Y);
  void 商品輸入方式_Click(int Index);

  // ---- Low-stock hint (low_stock.cpp) ---------------------------------------------------------
  void 庫存不足提示_Timer();
  void 切換文字_Timer();
  void 提示閃爍_Timer();
  void 停止庫存提示();
  void 商品清單框_MouseMove();
  void 規格清單框_MouseMove();

  // ---- Routines of the sale, declared here so the parts above can call them
  // (結算方式, 金額切換_Click: checkout.cpp; 恢復出售預設: checkout_finish.cpp;
  // 圖形模式排列, 出售排列: the goods input). -------------------------------------------
  void 結算方式();
  void 恢復出售預設();
  void 金額切換_Click(int Index);
  void 圖形模式排列();
  void 出售排列();

  // ---- Goods input, sale table, row editing, pricing ---------------------------------
  // goods_input.cpp  pick lists of the list mode, the goods list 出售清單 and the
  //                  one step that adds a goods row; barcode.cpp  the barcode field;
  //                  picture_grid.cpp  the picture mode; sale_table.cpp  the sale
  //                  table 今天出售記錄 and the mouse on the sale area; row_edit.cpp
  //                  quantities, amounts, the number pad, tax switch, removal and
  //                  clearing, and 金額計算 (its rules, with 多件優待計算's, are in
  //                  pricing.h). Each with its controls' design values and wiring.
  platform::PictureBox 顯示區{&圖形範圍, "顯示區"};  // the picture grid, scrolled inside 圖形範圍
  // Picture cells; (0) is the hidden template the run-time cells are made from.
  platform::ControlArray<platform::Image> 圖形框{&顯示區, "圖形框"};
  // Row controls of the sale table, one of each per row slot (0 to 100).
  platform::ControlArray<platform::Label> 移除商品{&出售表格, "移除商品"};
  platform::ControlArray<platform::TextBox> 購買量{&出售表格, "購買量"};
  // The amount box's Tag is the row's negotiated mark: "0" the amount follows
  // the prices, "1" the user fixed it.
  platform::ControlArray<platform::TextBox> 成交價{&出售表格, "成交價"};
  platform::CheckBox 含稅狀況{this, "含稅狀況"};                    // tax switch: 0 off, 1 on
  platform::ControlArray<platform::Image> 稅金圖{this, "稅金圖"};  // looks of 含稅選擇: (0) off, (1) on
  // Price mode of the checkout box: (0) list price, (1) member price.
  platform::ControlArray<platform::OptionButton> 計算方式{&結算框, "計算方式"};
  ui_common::數字鍵盤 數字鍵盤{數字框};

  // The sale table 帳目表格: column[r] is row r's value. Slots 帳目筆數 to 99
  // are empty; slot 99 takes a 100th row only for the moment it is refused.
  struct 帳目表格型 {
    static constexpr int 列數 = 100;
    std::array<int, 列數 + 1> 商品序號{};  // slot of the goods item in 出售商品表
    std::array<QString, 列數> 條碼編號, 物品類別, 商品名稱, 規格名稱, 圖檔名稱, 出售日期;
    std::array<platform::Currency, 列數> 出售成本{}, 成交價{};
    std::array<sales_screen::價格組, 列數> 價格{};
    // Quantities keep their decimals. The one record of a row's quantity:
    // its box 購買量(r) is where it is edited, and each change of the box
    // is written here (購買量_Change); everything else reads it here.
    std::array<double, 列數> 購買量{};
    void 清除列(int r);
    void 移列(int 從, int 到);
  } 帳目表格;
  int 計算列 = 0;                  // the row 金額計算 prices next
  platform::Currency 預設單價;     // unit price the row being added starts with
  int 鍵盤目標 = 0;                // the pad edits 1 購買量(鍵盤列), 2 成交價(鍵盤列)
  int 鍵盤列 = 0;
  platform::Currency 原成交價;     // amount shown when an amount box was last clicked
  // The goods list: lines of (類別, 名稱, 規格, 定價, 會員價, 優惠價, 稅金,
  // multi-buy text, goods slot), the header after the last goods line.
  std::vector<std::array<QString, 9>> 出售清單表;
  int 出售清單筆數 = 0;
  int 點選序號 = 0;                // goods slot of the line or picture just clicked

  // Design and wiring: picture_grid.cpp, sale_table.cpp, row_edit.cpp (the
  // row boxes, the tax switch, the pad), goods_input.cpp, barcode.cpp.
  void 設計圖形格();
  void 設計帳目列();
  void 設計含稅選擇();
  void 連接商品清單();
  void 連接條碼();
  void 連接圖形格();
  void 連接出售表格();
  void 連接帳目列();
  // Goods input (goods_input.cpp)
  bool 增加商品列(int 商品, bool 顯示圖形);  // adds a row and redraws; false when refused
  // The goods table as its file is now: read again when another program
  // wrote the file since it was read. True when it was read again. A read
  // that fails (the file cannot be read, or is damaged: no repair in the
  // middle of a sale) keeps the table read before and is told once.
  bool 商品表隨檔();
  void 商品輸入方式_MouseUp(int Index);
  void 分類清單_MouseUp();
  void 商品清單_MouseUp();
  void 規格清單_MouseUp();
  void 清單_KeyPress(int& KeyAscii);  // Enter in any of the three lists
  void 出售清單_Click();
  // Barcode (barcode.cpp)
  void 條碼編號_KeyPress(int& KeyAscii);
  void 條碼編號_KeyUp(int& KeyCode, int Shift);
  void 條碼編號_GotFocus();
  void 條碼編號_Change();
  // Picture grid (picture_grid.cpp)
  void 上下捲軸_Change();
  void 圖形框_Click(int Index);
  // Sale table (sale_table.cpp); the handle on the area's top edge
  void 今天出售記錄();
  void 清單陰影_MouseDown(int Index, int Button, int Shift, int X, int Y);
  void 清單陰影_MouseMove(int Index, int Button, int Shift, int X, int Y);
  void 出售表格_MouseDown(int Button);
  void 出售表格_MouseMove();
  void 限制範圍_MouseMove();
  void 捲軸上下_Change();
  // Row editing (row_edit.cpp)
  void 金額計算();
  void 購買量_Click(int r);
  void 成交價_Click(int r);
  void 購買量_KeyPress(int r, int& KeyAscii);
  void 成交價_KeyPress(int r, int& KeyAscii);
  void 購買量_KeyUp(int r, int& KeyCode, int Shift);
  void 購買量_Change(int r);
  void 成交價_KeyUp(int r, int& KeyCode, int Shift);
  void 成交價_MouseMove(int r);
  void 移除商品_Click(int r);
  void 含稅選擇_Click();
  void 含稅狀況_Click();
  void 清除表格_Click();
  void 數字框_確定();

  // ---- checkout, members, storing a sale, delivery note -------------------------------
  // checkout.cpp         the checkout box: design and wiring, 結算方式, payment kind,
  //                      price mode, quick amounts, cash and change, completion,
  //                      closing, Form_KeyDown;
  // members.cpp          the member row and lookup panel: design and wiring, lookup
  //                      lists, 讀取會員, picking, 打折計算;
  // checkout_finish.cpp  儲存交易資料 and the reset 恢復出售預設;
  // reprint_box.cpp      列印出貨單 and the reprint box: design, wiring, page buttons.
  // The storing, the points and the note's layout themselves work without the
  // window: finished_sale.h, points.h, ui_common/delivery_note_layout.h.
  platform::ControlArray<platform::Image> 收費選擇{&結算框, "收費選擇"};  // (0) cash, (1) monthly account
  platform::PictureBox 收費方式框{&結算框, "收費方式框"};                  // hidden holder
  platform::ControlArray<platform::OptionButton> 收費方式{&收費方式框, "收費方式"};
  platform::ControlArray<platform::Image> 結算選擇{&結算框, "結算選擇"};  // (0) list, (1) member price
  platform::Label 交易數量2{&結算框, "交易數量2"};  // the white shadow, below
  platform::Label 交易數量{&結算框, "交易數量"};
  platform::TextBox 累積金額{&結算框, "累積金額"};
  platform::TextBox 實收金額{&結算框, "實收金額"};
  platform::TextBox 找零金額{&結算框, "找零金額"};
  platform::PictureBox 台幣{&結算框, "台幣"};
  platform::PictureBox 人民幣{&結算框, "人民幣"};
  platform::ControlArray<platform::Image> 金額選擇TW{&台幣, "金額選擇TW"};
  platform::ControlArray<platform::Image> 金額選擇CN{&人民幣, "金額選擇CN"};
  // The quick amounts as picture buttons: each its own raised and pressed
  // face; the amount is added on release.
  ui_common::圖片按鈕組 金額鈕TW{金額選擇TW, {}};
  ui_common::圖片按鈕組 金額鈕CN{金額選擇CN, {}};
  platform::ListBox 月結客戶{&結算框, "月結客戶"};
  platform::ControlArray<platform::Image> 客戶結帳{&結算框, "客戶結帳"};  // (0) 月結記帳, (1) 現金交易
  // The member row, below 5505 in the box.
  platform::Label 會員提示{&結算框, "會員提示"};
  platform::Label 卡號{&結算框, "卡號"};
  platform::Label 姓名{&結算框, "姓名"};
  platform::Label 電話{&結算框, "電話"};
  platform::Label 累積消費{&結算框, "累積消費"};
  platform::TextBox 會員卡號{&結算框, "會員卡號"};  // Tag: record number of the picked member
  platform::TextBox 會員姓名{&結算框, "會員姓名"};
  platform::TextBox 會員電話{&結算框, "會員電話"};
  platform::TextBox 消費金額{&結算框, "消費金額"};
  platform::Label 累積點數{&結算框, "累積點數"};  // Tag: the points
  platform::Label 已兌換點{&結算框, "已兌換點"};
  platform::Label 享有折扣{&結算框, "享有折扣"};  // Tag: the discount digits, "0" none
  platform::Label 打折前金額{&結算框, "打折前金額"};
  platform::PictureBox Picture1{&結算框, "Picture1"};
  platform::Image 關閉會員1{&Picture1, "關閉會員1"};
  platform::Image 關閉會員2{&Picture1, "關閉會員2"};
  platform::Image 關閉會員3{&Picture1, "關閉會員3"};
  // The lookup lists, one in front of the other; entry i of each is member i.
  platform::ListBox 會卡清單{&查詢窗, "會卡清單"};  // item data: record number
  platform::ListBox 姓名清單{&查詢窗, "姓名清單"};  // item data: redeemed points
  platform::ListBox 電話清單{&查詢窗, "電話清單"};  // item data: spending

  platform::Currency 結帳總額;     // the total before a points discount
  bool 月結記帳旗標 = false;       // a monthly-customer sale goes on account
  // The member picked from the lists (-1 none) and what the lists showed
  // for it; the storing checks the member file still has it there.
  int 選定會員 = -1;
  QString 選定卡號, 選定姓名, 選定電話;

  // Design and wiring: checkout.cpp (the box's contents), members.cpp (the
  // member row and the lookup lists).
  void 建立結帳控制項();
  void 連接結帳事件();
  void 設計會員列();
  void 連接會員列();
  // Checkout box (checkout.cpp)
  void Form_KeyDown(int& KeyCode, int Shift);
  void 收費選擇_Click(int Index);
  void 收費選擇_MouseMove(int Index);
  void 收費方式_Click(int Index);
  void 結算選擇_Click(int Index);
  void 結算選擇_MouseMove(int Index);
  void 計算方式_Click(int Index);
  void 金額切換_MouseMove();
  void 金額選擇_MouseUp(bool 人民幣, int Index);
  void 實收金額_KeyUp(int& KeyCode, int Shift);
  void 實收金額_Change();
  void 實收金額_KeyPress(int& KeyAscii);
  void 結算框_Click();
  void 結帳輸入焦點();
  void 結算框_MouseDown(int Button, int Shift, int X, int Y);
  void 結算框_MouseMove(int Button, int Shift, int X, int Y);
  void 客戶結帳_Click(int Index);
  void 月結客戶_DblClick();
  void 月結客戶_KeyPress(int& KeyAscii);
  void 交易數量_Change();
  void 關閉會員1_MouseMove();
  void 關閉會員2_MouseDown();
  void 關閉會員3_MouseMove();
  // Members (members.cpp)
  void 讀取會員();
  void 打折計算();
  void 會員卡號_KeyPress(int& KeyAscii);
  void 會員姓名_KeyPress(int& KeyAscii);
  void 會員電話_KeyPress(int& KeyAscii);
  // A box of the member row clicked, entered, or a key released in it, and
  // an entry of a lookup list picked: 0 card number, 1 name, 2 phone.
  void 會員框_Click(int 框);
  void 會員框_GotFocus(int 框);
  void 會員框_KeyUp(int 框);
  void 會員清單_Click(int 框);
  // What picking a member put into the member boxes: the name typed on past
  // the member's lets the member go (the sale is then a new member's, as
  // typed).
  ui_common::記錄填入 會員填入;
  void 會員姓名_Change();
  // Storing and reset (checkout_finish.cpp)
  void 儲存交易資料();
  // Delivery note and the reprint box (reprint_box.cpp)
  void 列印出貨單();
  void 重新列印_Click(int Index);
  void 關閉重新列印窗();
  // A key while the reprint box is open (in the barcode field, or at the
  // window itself): Esc closes the box, a scanned code closes it and starts
  // the next sale.
  void 重印時按下(int& KeyCode, int Shift);
  bool 重印時按鍵(int& KeyAscii, bool 在條碼欄);
  void 設定商品輸入(bool 可用);

 private:
  // The rows' amounts before and after the points discount, while one is
  // applied, so that it is never applied twice.
  struct 折扣列 {
    int 商品序號;
    platform::Currency 原價, 折後;
  };
  std::vector<折扣列> 折扣前金額_;
  bool 交易已儲存_ = false;      // the sale is stored: nothing completes it again until the reset
  ui_common::出貨資料 出貨內容_;     // the stored sale, for its delivery note
  platform::ListBox& 會員清單(int 框);
  platform::TextBox& 會員框(int 框);
  void 計算找零();
  void 還原折扣();
  void 繪製結算框框線(platform::PictureBox& 框);
  // The hint line for the goods-input mode (the focus to the barcode field
  // in the barcode mode), when nothing of a sale asks for the cashier.
  void 完成提示();
  // The hint of the sale table: the goods last added, Enter to check out.
  QString 表格提示() const;
  void 重印提示();

 private:
  struct 圖形格 {  // what a picture cell shows: its goods item when built
    int 商品;
    QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 圖檔名稱;
    bool operator==(const 圖形格&) const = default;
  };
  std::vector<圖形格> 圖形格表;  // by cell index - 1
  int 圖形捲動單位 = 1700;
  std::vector<圖形格> 目前圖形格() const;
  void 建立圖形格();
  void 隱藏清單與結帳框();
  void 確認數量(int r);
  bool 確認金額(int r);
  void 捲軸復位();
  void 開啟數字框(int 目標, platform::TextBox& 框, int r);
  void 列出商品(const char* 種類);
  void 移到(platform::ControlArray<platform::TextBox>& 框, int r);

 private:
  void 建立控制項();
  void 連接事件();
  // Each part's design values and wiring, in its own source: the top row
  // (hub.cpp), the window buttons, the hint strip and the sale area's
  // handle (layout.cpp), the goods input box (pick_lists.cpp), the sale area
  // (sale_table.cpp), the frames of the checkout box (checkout.cpp), the
  // member lookup (members.cpp) and the returns box (returns_box.cpp), the
  // reprint box (reprint_box.cpp), the number pad's box (row_edit.cpp) and
  // the password box (lock.cpp).
  void 設計功能列();
  void 設計視窗框();
  void 設計商品輸入框();
  void 設計出售區();
  void 設計說明框();
  void 設計結算框外框();
  void 設計查詢窗外框();
  void 設計退換貨窗外框();
  void 設計重新列印窗();
  void 設計數字框();
  void 設計密碼窗();
  void 連接視窗框();
  void 連接功能列();
  void 連接商品輸入框();
  void 連接密碼窗();
  void 連接重新列印窗();
  // Corner pictures (1) top right, (2) bottom left, (3) bottom right of a box.
  static void 擺放倒角(platform::PictureBox& 框, platform::ControlArray<platform::Image>& 角);
  void 繪製主視窗框線();
  void 圖形面板隨行();

  bool 啟動步驟中_ = true;     // from the load step (or an unlock) to the end of the second start step
  bool 版本升級中_ = false;    // the data upgrade window has the program
  bool 已載入_ = false;        // the goods and stock were loaded once this run
  QStringList 已告知未讀_;     // the goods reads a scan found failed, told (file and reason)
  // At the start: the goods, stock or settings file that is there but could
  // not be read is told in one message and the program ends (a till cannot
  // sell without them); nothing was written. Returns when every one read.
  void 無法讀取就結束(const std::vector<platform::ReadStatus>& 未讀);
  int 排版寬_ = 0, 排版高_ = 0;  // the size 繪製主視窗 laid the window out for
  // Windows hidden by the lock, shown again after the right password.
  std::vector<platform::Form*> 鎖定時隱藏_;

 public:
  // ---- returns and exchanges ------------------------------------------------------------
  // returns_box.cpp     the returns box 退換貨窗: design values and wiring, the past
  //                     lines of the goods rung up (近期交易表), the pick, the refund,
  //                     the exchange amount and the difference;
  // returns_finish.cpp  確定退貨_Click and 確定換貨_Click. Giving the line back
  //                     itself (month file, sold counts, stock) is the data store's
  //                     退回出售記錄 (data_store/returns.h), shared with the other
  //                     windows that take sales back.
  platform::ControlArray<platform::Image> 退貨圖{this, "退貨圖"};  // looks of 退換貨鈕(0): (0) normal, (1) pressed
  platform::ControlArray<platform::Image> 換貨圖{this, "換貨圖"};  // looks of 退換貨鈕(1)
  // 退換貨鈕 as picture buttons: at rest (0), pressed (1) of its own looks.
  ui_common::圖片按鈕組 退換鈕{退換貨鈕, {}};
  platform::ControlArray<platform::OptionButton> 近期選項{&退換貨窗, "近期選項"};  // 七天 本月 三個月 今年 去年
  platform::Label 點選提示{&退換貨窗, "點選提示"};
  platform::ListBox 歷史清單{&退換貨窗, "歷史清單"};
  platform::PictureBox 退貨資料區{&退換貨窗, "退貨資料區"};
  platform::ControlArray<platform::Label> 退標籤{&退貨資料區, "退標籤"};
  platform::TextBox 退貨數量{&退貨資料區, "退貨數量"};
  platform::TextBox 退款金額{&退貨資料區, "退款金額"};
  platform::ControlArray<platform::OptionButton> 退選價格{&退貨資料區, "退選價格"};  // Tag: unit price
  platform::PictureBox 換貨資料區{&退換貨窗, "換貨資料區"};
  platform::ControlArray<platform::Label> 換標籤{&換貨資料區, "換標籤"};
  platform::TextBox 換貨數量{&換貨資料區, "換貨數量"};
  platform::TextBox 換款金額{&換貨資料區, "換款金額"};
  platform::ControlArray<platform::OptionButton> 換選價格{&換貨資料區, "換選價格"};  // Tag: unit price
  // (0), (1), (10), (11) in 退貨資料區; (12), (13) in 換貨資料區.
  platform::ControlArray<platform::Label> 退換標籤{&退貨資料區, "退換標籤"};
  platform::Image 補收圖{&退換貨窗, "補收圖"};
  platform::Image 歸還圖{&退換貨窗, "歸還圖"};
  platform::Label 收補金額{&退換貨窗, "收補金額"};
  platform::Label 退還金額{&退換貨窗, "退還金額"};
  platform::CommandButton 確定換貨{&退換貨窗, "確定換貨"};
  platform::CommandButton 確定退貨{&退換貨窗, "確定退貨"};

  // A past line of the goods rung up: the cells the list shows, and where
  // it was read from (its month file, record number and the whole line,
  // which must still be there when it is given back).
  struct 近期交易 {
    QString 出售日期, 條碼編號, 物品類別, 商品名稱, 規格名稱, 數量, 出售金額, 記錄序號;
    data_store::列出出售記錄 來源;
  };
  std::vector<近期交易> 近期交易表;  // the lines found, in reading order
  int 近期交易筆數 = 0;
  int 近期選定 = -1;                 // the row picked, -1 none
  int 選定記錄序號 = -1;             // its record number in its month file
  // The goods given out in an exchange: row 1 of the sale table when the
  // box was opened for the exchange (what the box shows is what is stored).
  struct 換出品項 {
    QString 條碼編號, 物品類別, 商品名稱, 規格名稱;
    platform::Currency 出售成本;
  };
  std::optional<換出品項> 換出品;

  void 建立退換貨控制項();
  void 連接退換貨事件();
  // The box (returns_box.cpp)
  void 退換貨鈕_Click(int Index);
  // Adds a month's lines of the goods being returned; a month file that is
  // there but cannot be read adds none and is given back to be told.
  platform::ReadStatus 載入出售資料(int 年, int 月);  // the month file's read
  void 近期選項_MouseUp(int Index);
  void 歷史清單_MouseUp();
  void 歷史清單_MouseMove();
  void 退換貨窗_MouseMove();
  void 退選價格_MouseUp(int Index);
  void 退貨數量_KeyUp();
  void 退款金額_KeyUp();
  void 換選價格_MouseUp(int Index);
  void 換貨數量_KeyUp();
  void 退換數字_KeyPress(int& KeyAscii, bool 小數點);
  void 計算差價();
  // Storing (returns_finish.cpp)
  void 確定退貨_Click();
  void 確定換貨_Click();

 private:
  void 重設退貨欄位();
  void 退款重算(bool 檢查數量);
  void 換款重算();
};

}  // namespace sales_screen

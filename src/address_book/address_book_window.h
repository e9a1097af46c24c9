#pragma once
// The address book E_1: suppliers, customers and services listed as
// column-aligned lines (newest first), a category filter and three prefix
// searches above the list, ten column boxes, the export to the clipboard
// and the print page; the entry panel adds, modifies and deletes entries.
// One class; its sources by part of the window: window.cpp (controls, start,
// frame, exit), list.cpp (loading, filter, searches, list, export, print),
// entry.cpp (the entry panel and the writes).
#include <memory>
#include <optional>
#include <vector>

#include "address_book/logic.h"
#include "data_store/address_book.h"
#include "platform/windows/windows.h"
#include "ui_common/aligned_list.h"
#include "ui_common/picture_button.h"
#include "ui_common/window_frame.h"

namespace address_book {

class E_1 : public platform::Form {
 public:
  E_1();

  // ---- Entry buttons (top left) ---------------------------------------------------
  platform::Image 新增話簿{this, "新增話簿"};
  platform::Image 修改話簿{this, "修改話簿"};
  platform::Image 刪除{this, "刪除"};
  // The mode: (0) add, (1) modify; both off while the list is shown.
  platform::ControlArray<platform::OptionButton> 功能選項{this, "功能選項"};

  // ---- Search strip ------------------------------------------------------------------
  platform::PictureBox 查詢功能窗{this, "查詢功能窗"};
  platform::ControlArray<platform::Label> 文字說明{&查詢功能窗, "文字說明"};
  platform::ControlArray<platform::OptionButton> 文字尋找{&查詢功能窗, "文字尋找"};
  platform::ControlArray<platform::TextBox> 查詢B{&查詢功能窗, "查詢B"};
  platform::Image 轉至Excel{&查詢功能窗, "轉至Excel"};
  platform::Image 清除表格{&查詢功能窗, "清除表格"};

  // ---- List ---------------------------------------------------------------------------
  platform::PictureBox 顯示選項窗2{this, "顯示選項窗2"};
  platform::ControlArray<platform::CheckBox> 顯示選項B{&顯示選項窗2, "顯示選項B"};
  platform::ListBox 話簿清單2{this, "話簿清單2"};
  platform::Label 清單寬度{this, "清單寬度"};
  platform::Label 修改說明{this, "修改說明"};
  platform::Image 列印{this, "列印"};
  platform::Image 離開{this, "離開"};

  // ---- Entry panel ----------------------------------------------------------------------
  platform::PictureBox 新增話簿窗2{this, "新增話簿窗2"};
  platform::Label 分類說明{&新增話簿窗2, "分類說明"};
  platform::ControlArray<platform::OptionButton> 類別{&新增話簿窗2, "類別"};
  platform::ControlArray<platform::Label> 欄位說明{&新增話簿窗2, "欄位說明"};
  platform::TextBox 公司名稱{&新增話簿窗2, "公司名稱"};
  platform::TextBox 服務項目{&新增話簿窗2, "服務項目"};
  platform::TextBox 姓名{&新增話簿窗2, "姓名"};
  platform::TextBox 電話{&新增話簿窗2, "電話"};
  platform::TextBox 傳真{&新增話簿窗2, "傳真"};
  platform::TextBox 地址2{&新增話簿窗2, "地址2"};
  platform::TextBox 網址{&新增話簿窗2, "網址"};
  platform::TextBox 信箱2{&新增話簿窗2, "信箱2"};
  platform::TextBox 備註2{&新增話簿窗2, "備註2"};
  platform::CommandButton 話簿儲存2{&新增話簿窗2, "話簿儲存2"};
  platform::CommandButton 話簿修改2{&新增話簿窗2, "話簿修改2"};
  platform::ControlArray<platform::Label> 關閉新增窗{&新增話簿窗2, "關閉新增窗"};

  platform::Timer 讀電話簿資料{this, "讀電話簿資料"};
  platform::Timer 自動排列{this, "自動排列"};

  // ---- Data ----------------------------------------------------------------------------
  // The loaded book: the first 3000 entries (slot = record number) and what
  // lies beyond them. The window's one read of the book: a save puts the
  // user's change on the book as it reads now, and this becomes the book
  // as it then is. A load that fails keeps the entries read before, marked
  // not read.
  data_store::通訊簿內容 通訊簿表;
  // The listed rows as record numbers, in table order (the list shows them
  // from the last to the first); the base the searches filter.
  std::vector<int> 顯示表, 查詢底表;
  bool 清單完成 = false;
  bool 載入中 = false;
  // The chosen entry (a click on its line) and the entry open in the modify
  // panel: its record number and the record as it was read.
  std::optional<選定記錄> 選定;
  std::optional<選定記錄> 修改項;
  QString 新增類別;

  // ---- Procedures and handlers -----------------------------------------------------
  void Form_Load();
  void 離開_Click();
  void 讀電話簿資料_Timer();
  bool 採用通訊簿(data_store::通訊簿內容 書);
  void 文字尋找_Click(int Index);
  void 重新寫入();
  void 查詢定型();
  void 查詢B_Change(int Index);
  void 查詢B_Click(int Index);
  void 自動排列_Timer();
  // Builds the list from 顯示表; with 沿用原行, a line showing a record the
  // list shows now continues that record's line.
  void 排列清單(bool 沿用原行);
  void 顯示選項B_Click(int Index);
  void 轉至Excel_MouseUp();
  void 列印_Click();
  void 話簿清單2_MouseDown();
  void 清除表格_MouseDown();

  void 功能選項_Click(int Index);
  void 新增話簿_Click();
  void 新增預設值();
  void 類別_Click(int Index);
  void 可否存檔();
  void 話簿儲存2_Click();
  void 話簿修改2_Click();
  void 話簿清單2_Click();
  void 話簿清單2_DblClick();
  void 刪除_Click();
  void 關閉新增窗_Click(int Index);

  // The nine text boxes of the panel, in the order of their fields.
  std::vector<platform::TextBox*> 輸入框() { return {&公司名稱, &服務項目, &姓名, &電話, &傳真, &地址2, &網址, &信箱2, &備註2}; }
  // The column choice as ten "0"/"1" and entry 18 as it is saved.
  QString 欄位選擇() const;
  // The listed table as the export gives it.
  QString 匯出文字() const;
  // The data row a line of the list shows (-1: the heading or no line).
  int 清單列號(int 行號) const;

 private:
  void 設計();
  void 連接();
  void 儲存顯示選項();
  void 清除選定();
  void 回到清單();
  // The panel's entry as a record (category and the nine texts).
  data_store::通訊記錄 面板記錄() const;
  // Whether the entry noted at the choice is still at its place in the
  // book as the window holds it; if not, it is told and the list shows the
  // book as it is.
  bool 仍是所選(const 選定記錄& 項);
  // After a save refused because the book changed: back to the list, which
  // shows the book as the save found it.
  void 已重讀();
  // Lists the book the window holds (the choice voided).
  void 顯示通訊簿();
  bool 新增電話簿(const std::optional<選定記錄>& 取代);
  void 刪除電話簿完成();

  ui_common::表面拖曳 拖曳{*this, *this};
  std::unique_ptr<ui_common::圖片按鈕> 離開鈕, 清除鈕, Excel鈕, 列印鈕, 刪除鈕;
  ui_common::自動排列 清單表{QStringList()};
  std::vector<int> 清單列;  // the rows the list was built from
  bool 清空查詢中 = false;
};

}  // namespace address_book

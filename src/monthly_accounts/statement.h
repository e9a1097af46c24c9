#pragma once
// The statement print page of the monthly-settlement window: the statement
// of the listed transactions of one customer and month, laid out on a
// paper picture at full scale, page by page with the headings on every
// page, printed in the same layout with the shop's text labels, and the
// designer (the designers' shared page: toolbar, labels, arrangements 1 to
// 6 remembered in 列印記憶(1)). Its parts:
//   statement_page.cpp   the page's controls, opening and closing, the
//                        strip's buttons, the page buttons
//   statement_table.cpp  the statement table, its pages' layout, the
//                        preview and the printing
// The page lives in the window; what it reads of the window (the listed
// transactions, the column boxes, the statement's customer, the hint line)
// is handed in as functions, so that the page is tried on its own too.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/windows/windows.h"
#include "ui_common/delivery_note_layout.h"
#include "ui_common/designer_paper.h"
#include "ui_common/print_fit.h"
#include "ui_common/print_page.h"

namespace monthly_accounts {

class 對帳單頁 {
 public:
  對帳單頁(platform::Form& 窗, platform::PictureBox& 列印範圍, platform::VScrollBar& 捲軸上下,
           platform::HScrollBar& 捲軸左右, platform::Control& 說明框);
  對帳單頁(const 對帳單頁&) = delete;
  對帳單頁& operator=(const 對帳單頁&) = delete;

  platform::Form& 窗;
  platform::PictureBox& 列印範圍;

  // ---- What the window hands in ----
  std::function<int()> 交易顯示筆數;                  // transactions listed
  std::function<QString(int 列, int 欄)> 交易顯示格;  // 交易顯示表 (row, column 0-9)
  std::function<bool(int 欄)> 顯示欄;                 // 顯示選項(欄) ticked
  std::function<QString()> 客戶;                      // the statement's customer
  std::function<void(const QString&)> 提示;           // the hint line

  // ---- The designers' shared page and its controls by name ----
  ui_common::設計紙張頁 頁;
  platform::PictureBox& 紙張設定窗 = 頁.紙張設定窗;
  platform::PictureBox& 列印紙張 = 頁.列印紙張;
  ui_common::標籤排列設計& 標籤 = 頁.標籤;
  platform::Image& 列印位置 = 頁.列印位置;
  platform::Line& 列印底線 = 頁.列印底線;
  platform::Image& 指標 = 頁.指標;
  ui_common::設計工具列& 工具 = 頁.工具;
  platform::ControlArray<platform::Label>& 標籤文字 = 標籤.標籤文字;
  platform::ControlArray<platform::OptionButton>& 紙張大小 = 工具.紙張大小;
  platform::ControlArray<platform::OptionButton>& 列印方向 = 工具.列印方向;
  platform::ControlArray<platform::OptionButton>& 儲存選項 = 工具.儲存選項;
  platform::ControlArray<platform::OptionButton>& 讀取選項 = 工具.讀取選項;
  platform::ControlArray<platform::Image>& 列印功能區 = 工具.列印功能區;
  platform::CheckBox& 表格狀態 = 工具.表格狀態;
  platform::CheckBox& 備註狀態 = 工具.備註狀態;
  platform::CheckBox& 總計狀態 = 工具.總計狀態;
  platform::ComboBox& 文字大小 = 工具.文字大小;
  platform::TextBox& 列印份數 = 工具.列印份數;
  platform::TextBox& 標題距離 = 工具.標題距離;
  platform::TextBox& 上下距離 = 工具.上下距離;
  platform::TextBox& 左右距離 = 工具.左右距離;
  platform::TextBox& 點選 = 標籤.點選;
  int& 標籤數量 = 標籤.標籤數;
  std::array<int, ui_common::標籤排列設計::對齊點數>& 對齊左 = 標籤.對齊點X;
  std::array<int, ui_common::標籤排列設計::對齊點數>& 對齊上 = 標籤.對齊點Y;
  int& 拖曳起點X = 標籤.拖曳起點X;
  int& 拖曳起點Y = 標籤.拖曳起點Y;

  // ---- The strip of the print page ----
  platform::PictureBox 列印功能窗;
  platform::ControlArray<platform::Image> 列印功能;  // 1 print all, 2 designer, 3 close
  platform::Image 列印本頁;
  platform::Image 上一頁;
  platform::Image 下一頁;

  // ---- The statement table and its pages ----
  // Row 0 the headings, row r the transaction listed in row r - 1; only the
  // ticked columns, packed from column 0. Every later page's first row is
  // overwritten with the headings while it is shown or printed.
  std::vector<std::array<QString, 11>> 對帳資料表;
  int 對帳末列 = 0;
  int 對帳末欄 = -1;  // -1: no column ticked
  int 本頁起始列 = 0;
  int 下頁起始列 = 0;
  std::vector<int> 頁起始列{0, 1};  // page n begins at 頁起始列[n]; grows
  int 頁碼() const;                  // the page shown (下一頁.Tag)

  // ---- Procedures ----
  void 寫入對帳資料();
  void 寫入頁面資料();
  void 列印預覽();
  void 確定列印();
  void 紙張調整();
  // The table's settings as the toolbar gives them, its anchor where it
  // stands on the paper picture.
  ui_common::出貨表格式 表格格式() const;
  // Where the table stands on the design and the line that ends its pages.
  ui_common::表格版位 表格位置() const;
  // Lays the page from row 本頁起始列 out with its table where 法 places it
  // and its rows ending at 法's line and sheet (法.紙, above 0 when the page
  // is laid out for a sheet, shown or printed: the printable height in the
  // page's own twips); 下頁起始列 becomes its last row. True when rows of
  // the table remain after it.
  bool 排列本頁(ui_common::列印頁& 頁面, const ui_common::表格排法& 法);
  // The labels in use as they print: font, colour, place and caption.
  void 排列標籤(ui_common::列印頁& 頁面) const;
  // The page from row 本頁起始列 as it prints on the printable area 紙:
  // labels and table, drawn smaller as a whole where they reach past it,
  // the rows ended where they stay on the sheet at that scale.
  struct 紙上頁 {
    bool 有下頁 = false;  // rows of the table remain after it
    double 比 = 1;        // the scale it is drawn at
    ui_common::表格排法 法;  // where its table stood and its rows ended
    size_t 標籤數 = 0;    // its first operations, the labels
  };
  紙上頁 排列紙上頁(ui_common::列印頁& 頁面, const platform::PageGeometry& 紙,
                  ui_common::列法 分頁 = ui_common::列法::依規則);
  // The pages from row 本頁起始列 on as they print on 紙 (the first alone
  // with 只一頁), each next page's headings written over the row that ended
  // the one before, the table's rows paged as 分頁 says.
  std::vector<ui_common::列印頁> 排列紙上各頁(const platform::PageGeometry& 紙, bool 只一頁, ui_common::列法 分頁);
  // 表格位置 with the whole statement's sheets on 紙 counted for the rule
  // (the pages' state kept as it was).
  ui_common::表格版位 表格位置於(const platform::PageGeometry& 紙);
  // The printable area of the queue's paper in the orientation chosen.
  platform::PageGeometry 紙上範圍();

  // ---- Handlers ----
  // 列印鈕(1): opens the page on page 1 with the remembered arrangement;
  // nothing when no transaction is listed.
  void 開啟(int 清單行數);
  void 列印功能_MouseUp(int Index);
  void 列印本頁_MouseUp();
  void 上一頁_MouseUp();
  void 下一頁_MouseUp();
  void 關列印窗_Click();
  // Hides the page with its bars, toolbar and palette.
  void 關閉();

 private:
  void 設提示(const QString& s);
  void 設下一頁(bool 有下頁);
  void 設上一頁(bool 可用, int 圖);  // 圖: 0 normal, 1 greyed after a drag, 3 first page
  // Draws the page from 本頁起始列 with the rows its printed sheet holds.
  void 顯示本頁();
  // The columns of the page starting at row 首 (headings, then the rows),
  // the remark column added when asked.
  // The columns of rows 首 to 末 (末 capped at 對帳末列).
  std::vector<QStringList> 本頁欄(int 首, int 末, bool 備註) const;
  // The list columns ticked now, in order.
  std::vector<int> 勾選欄() const;
  // Rows after the first that hold the headings (a page's first row shown
  // or printed), so that paging puts back those alone, and the ticked
  // columns the table was built with.
  std::vector<int> 標題列;
  std::vector<int> 對帳欄序;
};

}  // namespace monthly_accounts

// The delivery note of the stored sale: printed whole after the sale, or one
// page again from the reprint box 重新列印窗.
#include "platform/core/services.h"
#include "sales_screen/main_window.h"

using namespace platform;
using namespace sales_screen;

void 主視窗::列印出貨單() {
  // The hidden surface holds the page last drawn; the window's height is
  // the page length of a paper without one.
  出貨測試單.Move(45, 45, Width, Height);
  const ui_common::出貨單 單 = ui_common::排列出貨單(出貨內容_, 出貨測試單.Height);
  const bool 重印 = 重新列印窗.visible();
  if (!單.有格式) {
    MsgBox(QStringLiteral("找不到出貨單的列印格式，無法列印出貨單\r\n"
                          "請先至 [出售功能] 的出貨單設定中，設計並儲存出貨單格式"),
           vbExclamation, QStringLiteral("列印提示"));
    // After a sale there is nothing to print again: the screen starts afresh.
    if (!重印) 恢復出售預設();
    return;
  }
  const Result r = ui_common::列印頁面(單.頁, 重印頁碼);
  const int 最後頁 = 重印頁碼 > 0 ? std::min(重印頁碼, static_cast<int>(單.頁.size())) : static_cast<int>(單.頁.size());
  出貨測試單.AutoRedraw = true;
  出貨測試單.Cls();
  ui_common::繪出(出貨測試單, 單.頁[static_cast<size_t>(最後頁 - 1)]);
  if (!r) MsgBox(QStringLiteral("出貨單列印失敗：") + r.error, vbCritical, QStringLiteral("錯誤提示"));

  // The sale stays on the screen, untouchable, until the reprint box is
  // closed; a page button for each of the first six pages.
  結算框.Visible = false;
  查詢窗.Visible = false;
  種類清單框.Enabled = false;
  限制範圍.Enabled = false;
  for (int p = 1; p <= std::min(6, static_cast<int>(單.頁.size())); ++p) {
    重新列印(p).Visible = true;
    重新列印(p).Tag = QString::number(單.頁[static_cast<size_t>(p - 1)].首列 + 1);
  }
  重新列印窗.Visible = true;
  重新列印窗.ZOrder(0);
}

void 主視窗::重新列印_Click(int Index) {
  重印頁碼 = Index;
  列印出貨單();
}

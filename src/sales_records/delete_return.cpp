// Deleting a past sales line or taking it back as a return, from the file
// query's buttons or the pop-up of a drawn transaction, and the refresh of
// the list that opened it.
#include "platform/core/values.h"
#include "sales_records/records_window.h"

namespace sales_records {

using namespace platform;

void 查詢記錄::按鈕說明文字(bool 退貨) {
  if (!選取) return;
  const QString 品名 = 選取->記錄.商品名稱;
  if (!退貨)
    按鈕說明.Caption = QStringLiteral("刪除記錄\r\n\r\n會將 ") + 品名 + QStringLiteral(" 交易記錄刪除");
  else
    按鈕說明.Caption = QStringLiteral("進行退貨 (會員請至，會員功能進行退貨)\r\n\r\n會將 ") + 品名 +
                       QStringLiteral(" 交易記錄刪除\r\n購買數量 ") + 選取->記錄.數量 +
                       QStringLiteral(" 將退回庫存數量中");
}

void 查詢記錄::刪退後更新() {
  const QString 模式 = 查詢功能.text();
  if (模式 == u"檔案查詢") {
    返回_Click();
  } else if (模式 == u"每筆交易查詢") {
    每筆日期_Click();
  }
}

void 查詢記錄::確定刪除_Click() {
  if (!選取) {
    刪除或退貨.Visible = false;
    return;
  }
  const data_store::列出出售記錄 行 = *選取;
  if (MsgBox(QStringLiteral("確定要將 ") + 行.記錄.商品名稱 +
                 QStringLiteral(" 的交易資料進行刪除動作嗎 ?\r\n刪除後，此交易記錄將會取消，庫存量不會增加回數量"),
             vbYesNo, QStringLiteral("刪除資料")) == vbYes) {
    // The store checks that the line is still the one listed; when it is
    // not, it says so and the list is read again all the same. A month file
    // that could not be read was told and is not read again at once.
    const 動作結果 r = 刪除記錄(行);
    清除選取();
    if (r != 動作結果::檔案無法讀取) 刪退後更新();
  }
  刪除或退貨.Visible = false;
}

void 查詢記錄::退貨按鈕_Click() {
  if (!選取) return;
  const data_store::列出出售記錄 行 = *選取;
  if (MsgBox(QStringLiteral("確定要將 ") + 行.記錄.商品名稱 +
                 QStringLiteral(" 的交易資料進行退貨動作嗎 ?\r\n退貨後，此交易記錄將會刪除，庫存量將會增加回數量"),
             vbYesNo, QStringLiteral("刪除資料")) == vbYes) {
    const 動作結果 r = 退回記錄(行);
    清除選取();
    if (r == 動作結果::檔案無法讀取) return;  // told; the list stays as it was
  }
  刪退後更新();
}

}  // namespace sales_records

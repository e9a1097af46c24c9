// Saving a new lot from the entry panel.
#include "data_store/text.h"
#include "platform/core/dates.h"
#include "stock/stock_window.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

void 庫存管理::清理輸入文字() {
  for (TextBox* t : {&條碼編號, &物品類別, &商品名稱, &規格名稱, &進貨廠商, &備註, &保質期})
    if (!t->text().isEmpty()) t->Text = ds::清除特殊字元(t->text());
}

void 庫存管理::商品儲存_Click() {
  // The same check that offers the button decides, right before writing:
  // a value edited without Enter is checked like one entered with it.
  建檔流程();
  if (!商品儲存.visible() || !功能選項(1).value()) return;
  清理輸入文字();
  if (!日期正確()) return;
  // Cleaning may have emptied a required name: check once more.
  建檔流程();
  if (!商品儲存.visible()) return;

  ds::庫存批 新批;
  新批.條碼編號 = 條碼編號.text();
  新批.物品類別 = 物品類別.text();
  新批.商品名稱 = 商品名稱.text();
  新批.規格名稱 = 規格名稱.text();
  新批.進貨日期 = 進貨日期.text();
  新批.進貨價 = 進貨價.text();
  新批.庫存數量 = 庫存數量.text();
  新批.不足提示量 = 不足提示量.text();
  新批.生產日期 = 生產日期.text();
  新批.保質期 = 保質期.text();
  新批.過期提醒 = 過期提醒.value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
  新批.進貨廠商 = 進貨廠商.text();
  新批.備註 = 備註.text();

  switch (存入新批(新批)) {
    case 存檔結果::容量已滿:
      return;
    case 存檔結果::寫入失敗:
      // The store said why; the form keeps what was typed, and the table
      // is read again from the file it could not change.
      讀取檔案.Enabled = true;
      return;
    case 存檔結果::完成:
      break;
  }
  // The stored lot cannot be stored a second time by a stray Enter.
  商品儲存.Visible = false;
  MsgBox(QStringLiteral("完成資料紀錄"), vbInformation, QStringLiteral("完成提示"));
  恢復代碼 = "1";
  恢復預設.Enabled = true;
  查詢清單.Clear();
  讀取檔案.Enabled = true;
  功能選項(0).Enabled = true;
}

}  // namespace stock

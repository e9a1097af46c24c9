// Storing what the returns box set up: a return (確定退貨) or an exchange
// (確定換貨) of the line picked. The line, the sold counts and the stock are
// changed by the data store's 退回出售記錄, which every window that takes
// sales back shares; here are the questions, the messages and the reset of
// the sales screen around it.
#include "data_store/returns.h"
#include "platform/core/values.h"
#include "sales_screen/main_window.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

namespace {

const QString 錯誤標題 = QStringLiteral("錯誤提示");

// Yes only: Esc or the close box of a question changes nothing.
bool 同意(const QString& 問題, const QString& 標題) {
  return MsgBox(問題, vbYesNo + vbQuestion, 標題) == vbYes;
}

// More pieces or money back than the line holds is refused before anything
// is asked.
bool 超過(double q, double Q, Currency r, Currency A) {
  if (q > Q) {
    MsgBox(QStringLiteral("錯誤提示! 退貨數量 大於 購買數量"), vbInformation, 錯誤標題);
    return true;
  }
  if (r > A) {
    MsgBox(QStringLiteral("錯誤提示! 退款金額 大於 收款金額"), vbInformation, 錯誤標題);
    return true;
  }
  return false;
}

}  // namespace

void 主視窗::確定退貨_Click() {
  if (近期選定 < 0 || 近期選定 >= 近期交易筆數) return;
  const 近期交易 t = 近期交易表[static_cast<size_t>(近期選定)];
  const double Q = Val(t.數量), q = Val(退貨數量.text());
  const Currency A = Currency::fromText(t.出售金額), r = Currency::fromText(退款金額.text());
  if (超過(q, Q, r, A)) return;
  if (!同意(QStringLiteral("確定將【 ") + t.出售日期 + u' ' + t.商品名稱 +
                QStringLiteral(" 】的交易資料進行退貨 ?\r\n退貨後，此交易記錄將會刪除，庫存 將退回 該數量"),
            QStringLiteral("刪除資料")))
    return;
  if ((Q != q || A != r) &&
      !同意(QStringLiteral("發現 退貨前後資料 不同 是否 只是要進行 交易修改動作 ?"), QStringLiteral("刪除資料")))
    return;

  ds::退貨內容 內容;
  內容.行 = t.來源;
  內容.退貨數量 = q;
  內容.退款金額 = r;
  const ds::退貨結果 結果 = ds::退回出售記錄(內容);
  if (結果.狀態 == ds::退貨狀態::記錄已變更) {
    退換貨鈕_Click(0);  // the file changed since it was listed: list it again
    return;
  }
  if (結果.狀態 != ds::退貨狀態::完成) return;  // told; nothing changed
  MsgBox(QStringLiteral("完成 退貨記錄"), vbInformation, QStringLiteral("完成提示"));
  讀取檔案.Enabled = true;
  退換貨窗.Visible = false;
  清除表格_Click();
}

void 主視窗::確定換貨_Click() {
  if (近期選定 < 0 || 近期選定 >= 近期交易筆數 || !換出品) return;
  const 近期交易 t = 近期交易表[static_cast<size_t>(近期選定)];
  const 換出品項 換 = *換出品;
  const double Q = Val(t.數量), q = Val(退貨數量.text());
  const Currency A = Currency::fromText(t.出售金額), r = Currency::fromText(退款金額.text());
  if (超過(q, Q, r, A)) return;
  if (!同意(QStringLiteral("確定將【 ") + t.商品名稱 + QStringLiteral(" 】換成【 ") + 換.商品名稱 +
                QStringLiteral(" 】的交易資料嗎 ?\r\n交換後，此交易記錄將會進行修改，數量不同將會 退回 庫存數量"),
            QStringLiteral("修改資料")))
    return;

  ds::退貨內容 內容;
  內容.行 = t.來源;
  內容.退貨數量 = q;
  內容.退款金額 = r;
  內容.換貨 = ds::換出商品{換.條碼編號, 換.物品類別, 換.商品名稱, 換.規格名稱, 換.出售成本,
                          Currency::fromText(換款金額.text()), Val(換貨數量.text())};
  const ds::退貨結果 結果 = ds::退回出售記錄(內容);
  if (結果.狀態 == ds::退貨狀態::記錄已變更) {
    退換貨鈕_Click(1);
    return;
  }
  if (結果.狀態 != ds::退貨狀態::完成) return;
  MsgBox(QStringLiteral("完成 換貨記錄"), vbInformation, QStringLiteral("完成提示"));
  讀取檔案.Enabled = true;
  退換貨窗.Visible = false;
  清除表格_Click();
}

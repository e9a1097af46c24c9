// Storing the sale of the checkout box (儲存交易資料) and bringing the sale
// screen back to an empty sale (恢復出售預設).
#include "data_store/data_store.h"
#include "platform/core/values.h"
#include "sales_screen/checkout_art.h"
#include "sales_screen/main_window.h"
#include "sales_screen/finished_sale.h"

using namespace platform;
using namespace sales_screen;
namespace ds = data_store;

void 主視窗::儲存交易資料() {
  // A sale is stored once, and only with rows.
  if (交易已儲存_ || 帳目筆數 == 0) return;
  sales_screen::交易輸入 in;
  for (int r = 0; r < 帳目筆數; ++r) {
    sales_screen::出售列 row;
    row.商品序號 = 帳目表格.商品序號[r];
    row.條碼編號 = 帳目表格.條碼編號[r];
    row.物品類別 = 帳目表格.物品類別[r];
    row.商品名稱 = 帳目表格.商品名稱[r];
    row.規格名稱 = 帳目表格.規格名稱[r];
    row.圖檔名稱 = 帳目表格.圖檔名稱[r];
    row.出售日期 = 帳目表格.出售日期[r];
    row.出售成本 = 帳目表格.出售成本[r];
    row.成交價 = 帳目表格.成交價[r];
    row.購買量 = 帳目表格.購買量[r];
    in.累積金額 += row.成交價;
    in.列.push_back(std::move(row));
  }
  in.月結 = 收費方式(1).value();
  in.記帳 = 月結記帳旗標;
  if (月結客戶.ListIndex != -1) in.月結客戶 = 月結客戶.List(月結客戶.ListIndex);
  if (會員模式) {
    sales_screen::會員輸入 m;
    m.卡號 = 會員卡號.text();
    m.姓名 = 會員姓名.text();
    m.電話 = 會員電話.text();
    m.記錄序號 = 選定會員;
    m.列出卡號 = 選定卡號;
    m.列出姓名 = 選定姓名;
    m.列出電話 = 選定電話;
    in.會員 = m;
  }

  const sales_screen::已存交易 t = sales_screen::儲存交易(in);
  if (t.結果 == sales_screen::儲存結果::會員已變更) {
    // The member file changed since the lists were filled: fill them again.
    讀取會員();
    查詢窗.Visible = true;
    return;
  }
  if (t.結果 != sales_screen::儲存結果::完成) {
    // Told; the box stays open, and shows no change as if the sale were
    // paid and stored: the next press of the same key stores it.
    if (t.結果 == sales_screen::儲存結果::失敗) {
      找零金額.Text = QString();
      操縱說明1.Caption = QStringLiteral("交易資料沒有儲存：修復檔案之後，按 [Enter] 再結帳一次即可儲存");
    }
    return;
  }

  交易已儲存_ = true;
  // What is true now, beside the box that says the sale was stored: the
  // change of the cash received (a refusal before had cleared it), and no
  // word of a sale not stored.
  if (!in.月結) 計算找零();
  操縱說明1.Caption = QStringLiteral("完成交易資料記錄");
  // Every file read whole at this store: no notice of one is true now.
  待顯通知_.clear();
  未讀通知_.clear();
  已告知未讀_.clear();
  出貨內容_ = ui_common::出貨資料{};
  for (const sales_screen::出售列& r : in.列)
    出貨內容_.列.push_back({r.條碼編號, r.商品名稱, r.規格名稱, r.購買量, r.成交價});
  if (in.月結) 出貨內容_.客戶 = in.月結客戶;
  出貨內容_.會員銷售 = in.會員.has_value();
  出貨內容_.會員卡號 = t.會員卡號;
  出貨內容_.會員姓名 = t.會員姓名;

  if (ds::售完列印旗標) {
    const int 答 = MsgBox(QStringLiteral("完成交易資料記錄，是否列印出貨單?"), vbYesNo | vbQuestion,
                          QStringLiteral("列印提示"));
    ds::暫存字串 = QString::number(答);
    if (答 == vbYes) {
      重印頁碼 = 0;
      列印出貨單();
    } else {
      恢復出售預設();
    }
  } else {
    MsgBox(QStringLiteral("完成交易資料記錄"), vbOKOnly, QStringLiteral("完成提示"));
    恢復出售預設();
  }
  完成提示();
  讀取檔案.Enabled = true;
}

// After a stored sale, a cleared table or a mode switch: the mode's hint.
void 主視窗::完成提示() {
  // While the delivery note's reprint box is open, its own hint holds.
  if (重新列印窗.visible()) {
    重印提示();
    return;
  }
  if (商品輸入方式(0).value()) {
    操縱說明1.Caption = QStringLiteral("請使用 條碼槍 輸入要出售的商品條碼，增加出售商品");
    if (條碼編號.visible() && 條碼編號.enabled()) 條碼編號.SetFocus();
  } else if (商品輸入方式(1).value()) {
    操縱說明1.Caption = QStringLiteral("請選擇清單中要出售的 商品分類");
  } else if (商品輸入方式(2).value()) {
    操縱說明1.Caption = QStringLiteral("請選擇 圖形中要出售的 商品");
  }
}

void 主視窗::恢復出售預設() {
  // The rows, the table surface, the checkout and lookup boxes, the price
  // mode, the tax switch, the product picture, the hub buttons and the
  // table's header buttons go back as clearing the table does.
  清除表格_Click();
  for (int r = 0; r <= 帳目表格型::列數; ++r) 購買量(r).Text = QString();
  實收金額.Text = QStringLiteral("0");
  結算選擇(0).Picture = 結帳圖::選中圖(QStringLiteral("固定價"));
  結算選擇(1).Picture = Picture();
  折扣前金額_.clear();
  交易已儲存_ = false;
  設定商品輸入(true);
  限制範圍.Enabled = true;
  if (商品輸入方式(0).value() && 條碼編號.visible()) 條碼編號.SetFocus();
}

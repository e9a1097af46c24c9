// The entry panel's pickers: the two date pickers, the shelf-life panel,
// the supplier picker and the history drop-down.
#include <algorithm>
#include <memory>

#include "data_store/address_book.h"
#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "stock/stock_window.h"
#include "ui_common/frames.h"
#include "ui_common/history_list.h"
#include "ui_common/picture_store.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

namespace {

void 框起(PictureBox& p) {
  p.Cls();
  ui_common::彈出框線(p, p.width(), p.height());
}
}  // namespace

// ---- Date pickers --------------------------------------------------------------------

void 庫存管理::進貨日期_Click() {
  提示(QStringLiteral("請輸入 進貨日期"));
  隱藏彈出框(true);
  日期選項序號 = 0;
  顯示日期框();
}

void 庫存管理::生產日期_Click() {
  提示(QStringLiteral("請輸入 生產日期"));
  隱藏彈出框(true);
  日期選項序號 = 1;
  顯示日期框();
}

void 庫存管理::顯示日期框() { 日期.顯示日期框(); }

void 庫存管理::取消日期_MouseUp() {
  生產日期.Text = QString();
  保質期.Text = QString();
  過期提醒.Value = 0;
  日期選項(1).Visible = false;
}

// ---- Shelf life ------------------------------------------------------------------------

void 庫存管理::保質期_Click() {
  日期.隱藏全部();
  數字框.Visible = false;
  歷史清單框.Visible = false;
  const QString t = 保質期.text();
  if (!t.isEmpty()) {
    int 選 = -1;
    for (int i = 0; i < 12; ++i)
      if (t == QString::fromUtf8(保期文字[static_cast<size_t>(i)])) 選 = i;
    if (選 >= 0) {
      // Marking the option shows the field's period; it is no new choice.
      保期開啟中 = true;
      保期選擇(選).Value = true;
      保期開啟中 = false;
      if (選 == 11) 過期提醒.Value = 0;
    } else {
      保期自訂.Text = numberText(Val(t));
    }
  } else {
    保期自訂.Text = QString();
    for (int i = 0; i < 12; ++i) 保期選擇(i).Value = false;
  }
  保質期限框.ZOrder(0);
  保質期限框.Visible = true;
  保質期.SetFocus();
  提示(QStringLiteral("請選擇 商品保質期限"));
}

void 庫存管理::保期選擇_Click(int Index) {
  if (保期開啟中) return;
  保質期.Text = QString::fromUtf8(保期文字[static_cast<size_t>(Index)]);
  if (保期選擇(11).value()) 過期提醒.Value = 0;
  保質期限框.Visible = false;
  建檔流程();
}

void 庫存管理::保期自訂_KeyUp() { 保質期.Text = 保期自訂.text() + QStringLiteral("天"); }

void 庫存管理::過期提醒_Click() {
  // A period without end has nothing to remind of.
  if (保期選擇(11).value() && 過期提醒.value() != 0) 過期提醒.Value = 0;
}

// ---- Supplier picker ---------------------------------------------------------------------

void 庫存管理::進貨廠商_Click() {
  提示(QStringLiteral("若在庫存商品記錄進貨廠商，可查詢該廠商的庫存商品有哪些，若無需要可不用輸入 (建議使用)"));
  讀取通訊簿();
}

void 庫存管理::讀取通訊簿() {
  // The names sorted, as the list shows them.
  const ds::通訊簿名單& 書 = 廠商選擇.填入(true);
  廠商選擇.加寬(廠商框);
  框起(廠商框);
  廠商框.ZOrder(0);
  廠商框.Visible = true;
  // A damaged address book lists what was read before the damage.
  ui_common::廠商選單::報告損壞(書);
}

void 庫存管理::廠商清單_Click() {
  if (廠商清單.listIndex() < 0) return;
  const QString t = 廠商清單.text();
  if (ui_common::廠商選單::是提示行(t)) return;
  進貨廠商.Text = t;
  提示(QString());
  廠商框.Visible = false;
}

void 庫存管理::連接挑選() {
  進貨日期.onClick = [this] { 進貨日期_Click(); };
  生產日期.onClick = [this] { 生產日期_Click(); };
  // The date, shelf-life and supplier fields are filled by their pickers only.
  for (TextBox* t : {&進貨日期, &生產日期, &保質期}) {
    t->onKeyPress = [this, t](int& k) {
      if (k == 13) {
        if (t == &進貨日期) 進貨日期_Click();
        else if (t == &生產日期) 生產日期_Click();
        else 保質期_Click();
      }
      k = 0;
    };
  }
  日期.完成 = [this] { 建檔流程(); };
  日期.今天後 = [this](int) {
    if (進貨價.text().isEmpty())
      進貨價_Click();
    else if (庫存數量.text().isEmpty())
      庫存數量_Click();
  };
  取消日期->onMouseUp = [this](int, int, int, int) { 取消日期_MouseUp(); };
  取消日期->onMouseDown = [this](int, int, int, int) { 取消日期->ForeColor = Color(0x00000080); };
  取消日期->onMouseMove = [this](int, int, int, int) { 取消日期->ForeColor = Color(0x000000FF); };
  for (int i : {0, 1}) {
    日期選項(i).onMouseMove = [this](int, int, int, int) {
      取消日期->ForeColor = Color(0x00000080);
      關閉組.復原(4);
    };
  }

  保質期.onClick = [this] { 保質期_Click(); };
  保質期.onChange = [this] { 建檔流程(); };
  保期選擇.onClick = [this](int i) { 保期選擇_Click(i); };
  // The custom shelf life is a number of days: digits only.
  保期自訂.onKeyPress = [](int& k) {
    if (!(k == 8 || (k >= '0' && k <= '9'))) k = 0;
  };
  保期自訂.onKeyUp = [this](int&, int) { 保期自訂_KeyUp(); };
  過期提醒.onClick = [this] { 過期提醒_Click(); };

  進貨廠商.onClick = [this] { 進貨廠商_Click(); };
  進貨廠商.onKeyDown = [](int& k, int) { k = 0; };
  進貨廠商.onKeyPress = [](int& k) { k = 0; };
  挑選廠商.onClick = [this](int) { 讀取通訊簿(); };
  廠商清單.onClick = [this] { 廠商清單_Click(); };

  // The history drop-down: the stock lots' names, sorted, each text once;
  // the variants of the category and name in the boxes.
  歷史.欄位 = {&物品類別, &商品名稱, &規格名稱};
  歷史.筆數 = [] { return ds::庫存商品筆數; };
  歷史.品名 = [](int i) -> const ds::品名& { return std::as_const(ds::庫存品名表)[i]; };
  歷史.規格比對類別 = true;
  歷史.上緣 = {1080, 1080, 1080};
  歷史.提示 = {QStringLiteral("若有相同的、種類請選擇、新增種類請輸入"), QStringLiteral("若有相同的、名稱請選擇、新增名稱請輸入"),
               QStringLiteral("若有相同的、規格請選擇、新增規格請輸入")};
  歷史.寫提示 = [this](const QString& t) { 提示(t); };
  歷史.無值也提示 = false;
  歷史.依原文清空 = true;
}

}  // namespace stock

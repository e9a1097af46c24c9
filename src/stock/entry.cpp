// The modes and the entry panel 增加: the mode switch, the reset step, the
// barcode lookup, the fields' change, click, key and arrow handling, and the
// entry guidance that decides the save and modify buttons.
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

#include "data_store/goods_stock.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/picture_store.h"

namespace stock {

using namespace platform;
namespace ds = data_store;

namespace {

const QString k條碼提示 =
    QStringLiteral("若有條碼槍，直接刷入商品編號，出售時自動查詢記錄中的商品記錄檔案，若無可不用輸入 (建議使用)");

// A character a stored text may hold: no double quote (the file format
// cannot carry it), no Ctrl+V as a character, and only what code page 950
// can store (pasted text arrives here character by character too).
bool 可存字(int k) {
  if (k == 34 || k == 22) return false;
  if (k < 128) return true;
  return k <= 0xFFFF && cp950::canEncode(QChar(k));
}

// A date of the program's own form: longer than 8 characters and a real day.
bool 有效日期(const QString& t) { return t.size() > 8 && parseDate(t).has_value(); }

bool 空白(const QString& t) { return t.isEmpty() || t == u" "; }

// Whether the number a text begins with lies beyond what a double holds
// (its value would read as 0, which the entry must not take for it).
bool 超出範圍(const QString& t) {
  static const QRegularExpression 數(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  const QRegularExpressionMatch m = 數.match(t);
  if (!m.hasMatch()) return false;
  return std::isinf(std::strtod(m.captured(0).trimmed().toLatin1().constData(), nullptr));
}

}  // namespace

// ---- Modes -------------------------------------------------------------------------

void 庫存管理::功能選項_Click(int) {
  // Another tab: a copy made in the last one is the form's own now.
  條碼填入.忘記();
  補貨窗.Visible = false;
  選項框.Visible = false;
  列印.Enabled = false;
  列印.Picture = ui_common::圖庫::圖(QStringLiteral("列印_灰"));
  保質表窗.Visible = false;
  數量表窗.Visible = false;
  查詢視窗.Visible = false;
  列印範圍.Visible = false;
  列印設定窗.Visible = false;
  紙張設定窗.Visible = false;
  查詢清單.Visible = false;
  增加.Visible = false;
  刪除.Enabled = false;
  年庫存窗.Visible = false;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  保質期限框.Visible = false;
  日期.隱藏全部();
  數字框.Visible = false;
  歷史清單框.Visible = false;
  商品儲存.Visible = false;
  商品修改.Visible = false;
  恢復代碼 = "0";

  if (功能選項(0).value()) {
    快速查詢_MouseUp();  // the list mode leaves the detailed queries
    if (查詢清單.listCount() == 0) 自動排列();
    查詢清單.Visible = true;
    查詢清單.ZOrder(0);  // over the column boxes
    選項框.Visible = true;
  } else if (功能選項(1).value()) {
    增加.Visible = true;
    條碼編號.SetFocus();
    const int i = 查詢清單.listIndex();
    if (i < 0) {
      恢復代碼 = "1";
    } else if (i > 0 && 選定序號() >= 0) {
      放入批(選定序號(), true);
    }
    功能選項(2).Enabled = false;
    恢復預設.Enabled = true;
  } else if (功能選項(2).value()) {
    恢復代碼 = "2";
    增加.Visible = true;
    條碼編號.SetFocus();
    if (選定序號() >= 0) 放入批(選定序號(), false);
    恢復預設.Enabled = true;
  }
}

// The chosen lot into the panel: as a template for a new lot (both dates
// and the reminder cleared) or whole for a modification.
void 庫存管理::放入批(int 序號, bool 範本) {
  const ds::庫存批 r = std::as_const(ds::庫存商品表)[序號];
  if (!範本) {
    修改原貌 = r;
    // Lots alike in everything that names them are told apart by their
    // other fields after a refusal.
    const ds::鍵欄 鍵 = ds::批鍵(r);
    修改同鍵數 = 0;
    for (int i = 0; i < ds::庫存商品筆數; ++i)
      if (ds::批鍵(std::as_const(ds::庫存商品表)[i]) == 鍵) ++修改同鍵數;
  }
  條碼編號.Text = r.條碼編號;
  物品類別.Text = r.物品類別;
  商品名稱.Text = r.商品名稱;
  規格名稱.Text = r.規格名稱;
  進貨日期.Text = 範本 ? QString() : r.進貨日期;
  進貨價.Text = r.進貨價;
  庫存數量.Text = r.庫存數量;
  不足提示量.Text = r.不足提示量;
  if (範本) {
    生產日期.Text = QString();
    保質期.Text = r.保質期;
    過期提醒.Value = 0;
    備註.Text = r.備註;
    進貨廠商.Text = r.進貨廠商;
  } else {
    生產日期.Text = r.生產日期;
    保質期.Text = r.保質期;
    過期提醒.Value = r.過期提醒 == u"1" ? 1 : 0;
    備註.Text = r.備註;
    進貨廠商.Text = r.進貨廠商;
  }
}

void 庫存管理::功能選項_MouseMove(int Index) {
  switch (Index) {
    case 0: 提示(QStringLiteral("點擊此紐 顯示庫存清單資料")); break;
    case 1: 提示(QStringLiteral("點擊此紐 新增庫存資料")); break;
    case 2: {
      const int s = 選定序號();
      const QString 名 = s >= 0 ? std::as_const(ds::庫存商品表)[s].商品名稱 : QString();
      提示(QStringLiteral("點擊此紐 進行 (") + 名 + QStringLiteral(") 資料修改"));
      break;
    }
    default: break;
  }
}

void 庫存管理::恢復預設_Timer() {
  數字框.Visible = false;
  商品修改.Visible = false;
  保質期限框.Visible = false;
  日期.隱藏全部();
  歷史清單框.Visible = false;
  const QString code = 恢復代碼;
  if (code == u"1") {
    for (TextBox* t : {&條碼編號, &物品類別, &商品名稱, &規格名稱, &進貨日期, &進貨價, &庫存數量}) t->Text = QString();
    標籤(3).Caption = QStringLiteral("庫存數量");
    for (TextBox* t : {&不足提示量, &生產日期, &保質期}) t->Text = QString();
    過期提醒.Value = 0;
    for (int i = 0; i <= 10; ++i) 保期選擇(i).Value = false;
    for (TextBox* t : {&備註, &定價, &會員價, &優惠價, &稅金, &多件數, &多件價}) t->Text = QString();
    直接出售.Visible = false;
    進貨廠商.Text = QString();
    if (增加.visible()) 條碼編號.SetFocus();
    提示(k條碼提示);
    商品儲存.Visible = false;
    商品修改.Visible = false;
  } else if (code == u"2") {
    商品修改.Visible = true;
  }
  恢復預設.Enabled = false;
}

// ---- Barcode lookup ------------------------------------------------------------------

void 庫存管理::條碼編號_KeyPress(int& KeyAscii) {
  if (!可存字(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13 || !功能選項(1).value() || 條碼編號.text().isEmpty()) return;
  const QString code = 條碼編號.text();
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    if (std::as_const(ds::庫存商品表)[i].條碼編號 != code) continue;
    // A copy: the fields' handlers below run while it is read.
    const ds::庫存批 r = std::as_const(ds::庫存商品表)[i];
    // The lowest slot with the code; today is the new purchase date. The
    // code field, which the user types in, already holds the code.
    條碼填入.填入(r.條碼編號, {{&物品類別, r.物品類別},
                               {&商品名稱, r.商品名稱},
                               {&規格名稱, r.規格名稱},
                               {&進貨價, r.進貨價},
                               {&庫存數量, r.庫存數量},
                               {&不足提示量, r.不足提示量},
                               {&生產日期, r.生產日期},
                               {&保質期, r.保質期},
                               {&進貨廠商, r.進貨廠商},
                               {&備註, r.備註}});
    進貨日期.Text = dateText(today());
    過期提醒.Value = r.過期提醒 == u"1" ? 1 : 0;
    break;
  }
  建檔流程();
}

// ---- Entry guidance -----------------------------------------------------------------

void 庫存管理::建檔流程() {
  歷史清單框.Visible = false;
  if (功能選項(1).value()) 商品儲存.Visible = true;
  if (功能選項(2).value()) 商品修改.Visible = true;
  auto 隱藏鈕 = [this] {
    商品儲存.Visible = false;
    商品修改.Visible = false;
  };

  // Numbers are rewritten as their value. A number beyond what a double can
  // hold stays as typed, and the entry is not complete.
  QString 過大提示;
  const std::pair<TextBox*, const char*> 數欄[] = {
      {&進貨價, "請輸入 進貨價"},
      {&庫存數量, "請輸入 庫存數量"},
      {&不足提示量, "請輸入 安全提示數量 (當庫存數量少於 此設定 將會自動出現提示) 沒輸入表示不提醒"}};
  for (auto [框, 說明] : 數欄) {
    if (框->text().isEmpty()) continue;
    if (超出範圍(框->text())) {
      if (過大提示.isEmpty()) 過大提示 = QString::fromUtf8(說明);
      continue;
    }
    // Only a text that changes is written back, so the caret stays where
    // the typing goes on; a rewritten number leaves the caret at its end.
    const QString 值 = numberText(Val(框->text()));
    if (值 != 框->text()) {
      框->Text = 值;
      框->SelStart = static_cast<int>(值.size());
    }
  }

  const std::pair<TextBox*, const char*> 必填[] = {{&物品類別, "請輸入庫存品 種類"},
                                                   {&商品名稱, "請輸入庫存品 名稱"},
                                                   {&進貨日期, "請輸入 進貨日期"},
                                                   {&進貨價, "請輸入 進貨價"},
                                                   {&庫存數量, "請輸入 庫存數量"}};
  bool 缺 = false;
  for (auto [框, 說明] : 必填) {
    if (!框->text().isEmpty()) continue;
    隱藏鈕();
    提示(QString::fromUtf8(說明));
    缺 = true;
    break;
  }
  if (!缺 && !過大提示.isEmpty()) {
    隱藏鈕();
    提示(過大提示);
    缺 = true;
  }
  if (!缺 && 生產日期.text().isEmpty() != 保質期.text().isEmpty()) {
    if (生產日期.text().isEmpty())
      生產日期_Click();
    else
      保質期_Click();
    隱藏鈕();
  }
  if ((商品儲存.visible() || 商品修改.visible()) && !日期正確()) 隱藏鈕();
  if (商品儲存.visible() || 商品修改.visible()) 提示(QStringLiteral("資料正確可進行儲存"));
  出售資料窗.Visible = 新商品旗標 && 商品儲存.visible();
}

void 庫存管理::新舊商品查詢() {
  新商品旗標 = ds::找庫存批(物品類別.text() + 商品名稱.text() + 規格名稱.text()) < 0;
  if (!新商品旗標 && 出售資料窗.visible()) 出售資料窗.Visible = false;
  if (新商品旗標 && !出售資料窗.visible()) 出售資料窗.Visible = true;
}

// ---- Fields --------------------------------------------------------------------------

void 庫存管理::物品類別_Change() {
  歷史清單框.Visible = false;
  if (物品類別.text().isEmpty()) {
    商品名稱.Text = QString();
    規格名稱.Text = QString();
  }
  建檔流程();
}

void 庫存管理::商品名稱_Change() {
  歷史清單框.Visible = false;
  if (商品名稱.text().isEmpty()) 規格名稱.Text = QString();
  新舊商品查詢();
  建檔流程();
}

void 庫存管理::規格名稱_Change() {
  歷史清單框.Visible = false;
  新舊商品查詢();
}

void 庫存管理::進貨價_Change() {
  // A trailing point waits for the decimals.
  if (!進貨價.text().endsWith(u'.')) 建檔流程();
}

void 庫存管理::隱藏彈出框(bool 連數字框) {
  保質期限框.Visible = false;
  日期.隱藏全部();
  歷史清單框.Visible = false;
  if (連數字框) 數字框.Visible = false;
}

void 庫存管理::物品類別_Click() {
  隱藏彈出框(true);
  物品類別.Tag = 物品類別.text();
  歷史.開啟(1);
}

void 庫存管理::商品名稱_Click() {
  隱藏彈出框(true);
  商品名稱.Tag = 商品名稱.text();
  if (!空白(物品類別.text())) {
    歷史.開啟(2);
  } else {
    歷史.開啟(1);
    物品類別.SetFocus();
  }
}

void 庫存管理::規格名稱_Click() {
  隱藏彈出框(true);
  規格名稱.Tag = 規格名稱.text();
  if (空白(物品類別.text())) {
    歷史.開啟(1);
    物品類別.SetFocus();
  } else if (空白(商品名稱.text())) {
    歷史.開啟(2);
  } else {
    歷史.開啟(3);
  }
}

void 庫存管理::開啟數字框(TextBox& 框, int 目標) {
  框.SetFocus();
  鍵盤.開啟(目標, 框.left() + 增加.left() - 360, 框.top() + 增加.top() + 360);
}

// The prices of the direct-sale panel open the pad at their own places.
void 庫存管理::售價_Click(TextBox& 框) {
  struct 位 {
    TextBox* 框;
    int 代碼, left, top;
    QString 提示;
  };
  const 位 表[] = {
      {&定價, 6, 360, 6840, QStringLiteral("請輸入 出售價")},
      {&會員價, 7, 1560, 6840, QStringLiteral("注意! 會員價需要比，定價，優惠價，多件優待價，還要便宜，若無不需要輸入")},
      {&優惠價, 8, 2760, 6840,
       QStringLiteral("注意! 商品沒有優惠活動時請勿輸入，若輸入優惠價，結算時將會依照此金額結算")},
      {&稅金, 9, 3960, 6840,
       QStringLiteral("若出售商品需要加入稅金計算，請單獨輸入，稅金金額，以便結帳時，選擇加入或不加入，稅金計算")},
      {&多件數, 10, 2280, 6720, QStringLiteral("請輸入 須購買多少數量才有優惠")},
      {&多件價, 11, 3600, 6720, QStringLiteral("請輸入 購買 ") + 多件數.text() + QStringLiteral("件 優惠金額")}};
  TextBox* t = &框;
  // The bundle price waits for its count.
  if (t == &多件價 && 多件數.text().isEmpty()) t = &多件數;
  隱藏彈出框(false);
  for (const 位& p : 表) {
    if (p.框 != t) continue;
    t->SetFocus();
    提示(p.提示);
    鍵盤.開啟(p.代碼, p.left, p.top);
  }
}

// After 確定 closed the pad: the entry check, then on to the first required
// field still empty, while the entry panel is on screen.
void 庫存管理::數字框確定() {
  if (鍵盤目標 == 4 || 鍵盤目標 == 5) return;  // a price bound of the queries
  建檔流程();
  if (!增加.visible()) return;
  if (進貨日期.text().isEmpty())
    進貨日期_Click();
  else if (進貨價.text().isEmpty())
    進貨價_Click();
  else if (庫存數量.text().isEmpty())
    庫存數量_Click();
}

void 庫存管理::進貨價_Click() {
  隱藏彈出框(false);
  提示(QStringLiteral("請輸入 進貨價 金額"));
  開啟數字框(進貨價, 1);
}

void 庫存管理::庫存數量_Click() {
  隱藏彈出框(false);
  提示(QStringLiteral("請輸入 庫存數量"));
  開啟數字框(庫存數量, 2);
}

void 庫存管理::不足提示量_Click() {
  隱藏彈出框(false);
  提示(QStringLiteral("請輸入 安全提示數量 (當庫存數量少於 此設定 將會自動出現提示) 沒輸入表示不提醒"));
  開啟數字框(不足提示量, 3);
}

// The numeric boxes: digits (and the point in the price), Enter leads on.
void 庫存管理::數字欄_KeyPress(TextBox& 框, int& KeyAscii) {
  數字框.Visible = false;
  const bool 可點 = &框 == &進貨價;
  const int k = KeyAscii;
  const bool 通過 = k == 13 || k == 8 || k == 9 || k == 27 || (k >= '0' && k <= '9') || (可點 && k == '.');
  if (!通過) {
    KeyAscii = 0;
    return;
  }
  if (k != 13) return;
  auto 按鈕 = [this] {
    if (商品儲存.visible())
      商品儲存.SetFocus();
    else if (商品修改.visible())
      商品修改.SetFocus();
  };
  if (&框 == &進貨價) {
    if (庫存數量.text().isEmpty())
      庫存數量.SetFocus();
    else
      按鈕();
  } else if (&框 == &庫存數量) {
    if (進貨價.text().isEmpty())
      進貨價.SetFocus();
    else
      按鈕();
  } else {
    if (進貨價.text().isEmpty())
      進貨價.SetFocus();
    else if (庫存數量.text().isEmpty())
      庫存數量.SetFocus();
    else
      按鈕();
  }
}

// Arrow keys move between the panel's fields.
void 庫存管理::方向鍵(Control& 框, int& KeyCode) {
  struct 移動 {
    Control* 從;
    Control *上, *下, *左, *右;
  };
  const 移動 表[] = {
      {&物品類別, nullptr, &條碼編號, nullptr, &商品名稱},
      {&商品名稱, nullptr, &進貨日期, &物品類別, &規格名稱},
      {&規格名稱, nullptr, &庫存數量, &商品名稱, nullptr},
      {&條碼編號, &物品類別, &生產日期, nullptr, &進貨日期},
      {&進貨日期, &商品名稱, &保質期, &條碼編號, &進貨價},
      {&進貨價, &商品名稱, &保質期, &進貨日期, &庫存數量},
      {&庫存數量, &規格名稱, &保質期, &進貨價, &不足提示量},
      {&不足提示量, &規格名稱, &保質期, &庫存數量, nullptr},
      {&生產日期, &條碼編號, &備註, nullptr, &保質期},
      {&保質期, &進貨日期, &備註, &生產日期, nullptr},
      {&備註, &生產日期, nullptr, nullptr, &保質期},
      {&商品儲存, &不足提示量, &備註, &保質期, nullptr},
      {&商品修改, &不足提示量, &備註, &保質期, nullptr},
  };
  for (const 移動& m : 表) {
    if (m.從 != &框) continue;
    Control* to = KeyCode == vbKeyUp ? m.上 : KeyCode == vbKeyDown ? m.下 : KeyCode == vbKeyLeft ? m.左
                : KeyCode == vbKeyRight ? m.右 : nullptr;
    if (to) {
      to->SetFocus();
      KeyCode = 0;
    }
    return;
  }
}

void 庫存管理::增加_Click() {
  提示(QString());
  隱藏彈出框(true);
}

void 庫存管理::增加_MouseMove() {
  關閉組.復原(1);
  if (清除表格.tag() == u"1") {
    清除表格.Tag = "0";
    清除表格.Picture = ui_common::圖庫::圖(QStringLiteral("取消圖"), 0);
  }
}

void 庫存管理::清除表格_MouseDown() {
  清除表格.Picture = ui_common::圖庫::圖(QStringLiteral("取消圖"), 2);
  恢復代碼 = "1";
  恢復預設.Enabled = true;
}

void 庫存管理::清除表格_MouseMove() {
  if (清除表格.tag() != u"0") return;
  清除表格.Picture = ui_common::圖庫::圖(QStringLiteral("取消圖"), 1);
  清除表格.Tag = "1";
}

void 庫存管理::連接增加() {
  功能選項.onClick = [this](int i) { 功能選項_Click(i); };
  功能選項.onMouseMove = [this](int i, int, int, int, int) { 功能選項_MouseMove(i); };
  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };
  條碼編號.onChange = [this] { 條碼填入.名稱為(條碼編號.text()); };
  物品類別.onChange = [this] { 物品類別_Change(); };
  商品名稱.onChange = [this] { 商品名稱_Change(); };
  規格名稱.onChange = [this] { 規格名稱_Change(); };
  進貨價.onChange = [this] { 進貨價_Change(); };
  庫存數量.onChange = [this] { 建檔流程(); };
  物品類別.onClick = [this] { 物品類別_Click(); };
  商品名稱.onClick = [this] { 商品名稱_Click(); };
  規格名稱.onClick = [this] { 規格名稱_Click(); };
  條碼編號.onClick = [this] {
    隱藏彈出框(true);
    提示(k條碼提示);
  };
  進貨價.onClick = [this] { 進貨價_Click(); };
  庫存數量.onClick = [this] { 庫存數量_Click(); };
  不足提示量.onClick = [this] { 不足提示量_Click(); };
  備註.onClick = [this] {
    隱藏彈出框(true);
    提示(QStringLiteral("對此庫存需要注意的問題記錄"));
  };
  // Names and remarks: any storable character; Enter leads on.
  for (TextBox* t : {&物品類別, &商品名稱, &規格名稱, &備註}) {
    t->onKeyPress = [this, t](int& k) {
      if (!可存字(k)) {
        k = 0;
        return;
      }
      if (k != 13) return;
      if (t == &物品類別 && !物品類別.text().isEmpty()) 商品名稱.SetFocus();
      if (t == &商品名稱 && 進貨日期.text().isEmpty()) 進貨日期_Click();
    };
  }
  for (TextBox* t : {&進貨價, &庫存數量, &不足提示量})
    t->onKeyPress = [this, t](int& k) { 數字欄_KeyPress(*t, k); };
  for (Control* c : std::initializer_list<Control*>{&物品類別, &商品名稱, &規格名稱, &條碼編號, &進貨日期, &進貨價,
                                                    &庫存數量, &不足提示量, &生產日期, &保質期, &備註, &商品儲存,
                                                    &商品修改})
    c->onKeyDown = [this, c](int& code, int) { 方向鍵(*c, code); };
  // Every box but the supplier selects its whole text when it gets the focus.
  for (TextBox* t : {&物品類別, &商品名稱, &規格名稱, &條碼編號, &進貨日期, &進貨價, &庫存數量, &不足提示量,
                     &生產日期, &保質期, &備註}) {
    t->onGotFocus = [t] {
      t->SelStart = 0;
      t->SelLength = static_cast<int>(t->text().size());
    };
  }
  增加.onClick = [this] { 增加_Click(); };
  增加.onMouseMove = [this](int, int, int, int) { 增加_MouseMove(); };
  清除表格.onMouseDown = [this](int, int, int, int) { 清除表格_MouseDown(); };
  清除表格.onMouseMove = [this](int, int, int, int) { 清除表格_MouseMove(); };
  清除表格.onMouseUp = [this](int, int, int, int) { 清除表格.Picture = ui_common::圖庫::圖(QStringLiteral("取消圖"), 1); };
  商品儲存.onClick = [this] { 商品儲存_Click(); };
  for (TextBox* t : {&定價, &會員價, &優惠價, &稅金, &多件數, &多件價}) t->onClick = [this, t] { 售價_Click(*t); };

  // The calculator pad: its fields by target code, in the order of its
  // cleanup pass.
  using 整理 = ui_common::計算鍵盤::整理;
  鍵盤.欄位表 = {{1, &進貨價, true, 整理::金額},     {2, &庫存數量, false, 整理::整數全文},
                 {3, &不足提示量, false, 整理::整數全文}, {6, &定價, true, 整理::金額},
                 {7, &會員價, true, 整理::金額},     {8, &優惠價, true, 整理::金額},
                 {9, &稅金, true, 整理::金額},       {10, &多件數, false, 整理::金額, &多件價},
                 {11, &多件價, true, 整理::金額}};
  // The query panel's price bounds (made with the panel, before this).
  鍵盤.欄位表.push_back({4, &上下金額(0), true, 整理::金額});
  鍵盤.欄位表.push_back({5, &上下金額(1), true, 整理::金額});
  鍵盤.轉往下欄 = [this] {
    if (鍵盤目標 == 10 && Val(多件數.text()) > 0 && 多件價.text().isEmpty()) {
      售價_Click(多件價);
      return true;
    }
    return false;
  };
  鍵盤.確定 = [this] { 數字框確定(); };
  // The direct-sale prices are stored texts too.
  for (TextBox* t : {&定價, &會員價, &優惠價, &稅金, &多件數, &多件價})
    t->onKeyPress = [](int& k) {
      if (!可存字(k)) k = 0;
    };
}

bool 庫存管理::日期正確() {
  if (!有效日期(進貨日期.text())) {
    進貨日期_Click();
    提示(QStringLiteral("進貨日期 輸入錯誤"));
    return false;
  }
  if (!生產日期.text().isEmpty() && !有效日期(生產日期.text())) {
    生產日期_Click();
    提示(QStringLiteral("生產日期 輸入錯誤"));
    return false;
  }
  return true;
}

}  // namespace stock

// The entry window: receiving a new order, the detail views of an order,
// marking it repaired, modifying it and deleting it; the fields' keys and
// the pop-ups they open.
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "repairs/repair_texts.h"
#include "repairs/repair_window.h"

using namespace platform;

namespace repairs {

namespace {

// A character a stored field may hold: no double quote (the file's quoted
// fields cannot carry one) and only what code page 950 can store.
bool 可存字元(int k) {
  if (k < 32) return true;
  return k != 34 && k <= 0xFFFF && cp950::canEncode(QChar(static_cast<char16_t>(k)));
}

bool 數字(int k) { return k >= '0' && k <= '9'; }
bool 控制鍵(int k) { return k == 13 || k == 8 || k == 9 || k == 27; }

void 全選(TextBox& t) {
  t.SelStart = 0;
  t.SelLength = t.text().size();
}

const QString 容量訊息 = QStringLiteral("非常抱歉! 非常抱歉! 維修記錄只能讀取 999 項維修資料，現在讀取資料已滿");

}  // namespace

void 維修視窗::設定鍵規則() {
  // Reception fields and the repair location: no double quote, no Ctrl+V,
  // nothing code page 950 cannot hold.
  for (TextBox* t : {&送修人, &電話, &送修商品, &故障現象, &備註, &修理位置}) {
    t->onKeyPress = [this, t](int& k) {
      if (k == 22 || !可存字元(k)) {
        k = 0;
        return;
      }
      if (k != 13) return;
      if (t == &送修人) {
        k = 0;
        電話.SetFocus();
      } else if (t == &電話) {
        k = 0;
        購買日期.SetFocus();
      } else if (t == &送修商品) {
        k = 0;
        if (商品金額.text().isEmpty()) 商品金額.SetFocus();
      } else if (t == &故障現象) {
        k = 0;
        if (新增儲存.visible() && 新增儲存.enabled()) 新增儲存.SetFocus();
      } else if (t == &修理位置) {
        k = 0;
      }
    };
  }
  // The receipt's headings and terms are stored too (pasting is fine: the
  // pasted characters pass here one by one).
  for (TextBox* t : {&修改區, &規定說明})
    t->onKeyPress = [](int& k) {
      if (!可存字元(k)) k = 0;
    };
  for (TextBox* t : {&送修人, &電話, &送修商品, &商品金額, &故障現象, &備註, &維修費})
    t->onGotFocus = [t] { 全選(*t); };
  商品金額.onKeyPress = [](int& k) {
    if (!數字(k) && k != '.' && !控制鍵(k)) k = 0;
  };
  維修費.onKeyPress = [this](int& k) {
    鍵盤.隱藏();
    if (!數字(k) && !控制鍵(k)) k = 0;
  };
  手續費.onKeyPress = [this](int& k) {
    鍵盤.隱藏();
    if (!可存字元(k)) k = 0;
  };
  for (TextBox* t : {&送修人, &電話, &送修商品, &故障現象}) t->onChange = [this] { 可否儲存(); };
  for (TextBox* t : {&修好日期, &修理位置}) t->onChange = [this] { 可否修好(); };
  for (TextBox* t : {&維修費, &手續費}) t->onChange = [this] { 計算總額(); };

  // Clicks: what closes, then the hint, or the pop-up the field opens.
  struct 點擊 {
    TextBox& 欄;
    bool 關鍵盤, 關日期, 關清單;
    const char* 提示;
  };
  const 點擊 提示欄[] = {
      {送修人, true, true, true, "請輸入: 維修人姓名，以便聯絡"},
      {電話, true, true, true, "請輸入: 聯繫電話，商品維修好後可方便聯繫"},
      {故障現象, true, true, true, "請輸入: 故障現象以便查詢"},
      {備註, true, true, true, "請輸入: 備註資料 (不需要可不輸入)"},
  };
  for (const 點擊& c : 提示欄)
    c.欄.onClick = [this, c] {
      關閉彈出(c.關鍵盤, c.關日期, c.關清單);
      操縱說明1.Caption = QString::fromUtf8(c.提示);
    };
  struct 開日期 {
    TextBox& 欄;
    int 目標;
    bool 關清單;
    const char* 提示;
  };
  for (const 開日期& c : {開日期{購買日期, 1, true, "請輸入: 購買日期 (不需要可不輸入)"},
                          開日期{登記日期, 2, false, "送修日期是依，件檔日期自動建立的，若無錯誤不需要修改"},
                          開日期{修好日期, 3, false, "請輸入: 修好日期 以便查詢未取走日期"}})
    c.欄.onClick = [this, c] {
      關閉彈出(true, false, c.關清單);
      開啟日期(c.欄, c.目標, QString::fromUtf8(c.提示));
    };
  struct 開鍵盤 {
    TextBox& 欄;
    const char* 目標;
    const char* 提示;
  };
  for (const 開鍵盤& c : {開鍵盤{商品金額, "2", "請輸入: 商品金額 (不需要可不輸入)"}, 開鍵盤{維修費, "3", "請輸入維修金額費用"},
                          開鍵盤{手續費, "4", "請輸入維修手續費用"}})
    c.欄.onClick = [this, c] {
      // The item's price also closes the picker; the fees leave it.
      關閉彈出(false, true, &c.欄 == &商品金額);
      開啟鍵盤(c.欄, QString::fromUtf8(c.目標), QString::fromUtf8(c.提示));
    };
  送修商品.onClick = [this] {
    關閉彈出(true, true, false);
    歷史清單框.Tag = QString();
    歷史.清單.Tag = "1";
    歷史.寫入歷史清單();
  };
  修理位置.onClick = [this] { 關閉彈出(true, true, false); };
}

void 維修視窗::關閉彈出(bool 鍵, bool 日期, bool 清單) {
  if (鍵) 鍵盤.隱藏();
  if (日期) 日曆.隱藏();
  if (清單) 歷史.隱藏();
}

void 維修視窗::開啟鍵盤(TextBox& 欄, const QString& 目標, const QString& 提示) {
  操縱說明1.Caption = 提示;
  鍵盤目標 = 目標;
  鍵盤.顯示(欄.left() + 新增維修窗.left() - 360, 欄.top() + 新增維修窗.top() + 欄.height() + 120);
}

void 維修視窗::開啟日期(TextBox& 欄, int 目標, const QString& 提示) {
  操縱說明1.Caption = 提示;
  日曆.開啟(目標, 欄.left() + 新增維修窗.left() - 240, 欄.top() + 新增維修窗.top() + 欄.height() + 120);
}

void 維修視窗::寫入歷史選取(const QString& 選) {
  歷史清單框.Tag = 選;
  const int 層 = 歷史.清單.tag().toInt();
  if (層 > 1) 送修商品.SelText = QStringLiteral("_");
  送修商品.SelText = 選;
  歷史.清單.Tag = QString::number(層 + 1);
  歷史.寫入歷史清單();
}

// ---- New order --------------------------------------------------------------------------

void 維修視窗::新增維修_MouseUp() {
  維修資料清單.Visible = false;
  關閉清單.Visible = false;
  新增儲存.Visible = false;
  儲存修改.Visible = false;
  修改.Visible = false;
  for (Control* c : std::initializer_list<Control*>{&維修窗A, &修選窗A, &維修窗B, &修選窗B}) c->Visible = false;
  for (TextBox* t : {&送修人, &電話, &購買日期, &送修商品, &商品金額, &故障現象, &備註, &登記日期}) t->Enabled = true;
  設刪除(false);
  新增鈕.設外觀(ui_common::外觀::凹);
  for (TextBox* t : {&送修人, &電話, &購買日期, &送修商品, &商品金額, &故障現象, &備註}) t->Text = QString();
  登記日期.Text = dateText(today());
  for (TextBox* t : {&修好日期, &維修費, &手續費, &修理位置}) t->Text = QString();
  計算總額();
  操縱說明1.Caption = QStringLiteral("請輸入 維修基本資料");
  新增維修窗.Height = 3560;
  繪製資料表();
  新單已存 = false;
  可否儲存();
  新增儲存.ZOrder(0);
  新增儲存.Visible = true;
}

void 維修視窗::繪製資料表() {
  for (Control* c : std::initializer_list<Control*>{&維修窗A, &修選窗A, &維修窗B, &修選窗B}) c->Visible = false;
  ui_common::繪製彈出框線(新增維修窗);
  圓角(2).Top = 新增維修窗.height() - 圓角(2).height();
  圓角(3).Top = 新增維修窗.height() - 圓角(3).height();
  新增維修窗.Visible = true;
}

void 維修視窗::可否儲存() {
  新增儲存.Enabled = false;
  儲存修改.Enabled = false;
  if (!送修人.text().isEmpty() && !電話.text().isEmpty() && !送修商品.text().isEmpty() && !故障現象.text().isEmpty()) {
    // A new order stored once is not stored again from the same view.
    新增儲存.Enabled = !新單已存;
    儲存修改.Enabled = true;
  }
}

void 維修視窗::可否修好() { 修好儲存.Enabled = !修理位置.text().isEmpty() && !修好日期.text().isEmpty(); }

void 維修視窗::計算總額() { 維修總額.Caption = QStringLiteral("總金額 : ") + 費用合計(維修費.text(), 手續費.text()); }

// Fields 2 to 8 of an order as typed.
void 維修視窗::取接修欄(data_store::維修記錄& o) const {
  o.送修人 = 送修人.text();
  o.電話 = 電話.text();
  o.購買日期 = 購買日期.text();
  o.送修商品 = 送修商品.text();
  o.商品金額 = 商品金額.text();
  o.故障現象 = 故障現象.text();
  o.備註 = 備註.text();
}

void 維修視窗::取修好欄(data_store::維修記錄& o) const {
  o.修好日期 = 修好日期.text();
  o.維修費 = 費用文字(維修費.text());
  o.手續費 = 費用文字(手續費.text());
  o.修理位置 = 修理位置.text();
}

void 維修視窗::新增儲存_Click() {
  關閉彈出(true, true, true);
  if (新單已存) return;
  if (送修人.text().isEmpty()) {
    MsgBox(QStringLiteral("送修人姓名一定要輸入"), vbCritical, QStringLiteral("錯誤提示"));
    return;
  }
  if (電話.text().isEmpty()) {
    MsgBox(QStringLiteral("聯絡電話一定要輸入"), vbCritical, QStringLiteral("錯誤提示"));
    return;
  }
  // The save checks what enables it: all four required fields.
  if (送修商品.text().isEmpty() || 故障現象.text().isEmpty()) {
    可否儲存();
    操縱說明1.Caption = 送修商品.text().isEmpty() ? QStringLiteral("請輸入: 送修商品") : QStringLiteral("請輸入: 故障現象以便查詢");
    return;
  }
  data_store::維修記錄 r;
  r.維修狀態 = QStringLiteral("0");
  取接修欄(r);
  r.登記日期 = 登記日期.text();
  if (!data_store::附加維修記錄(r, 容量訊息)) return;
  新單已存 = true;
  新增儲存.Enabled = false;
  MsgBox(QStringLiteral("完成新增維修客戶資料"), vbInformation, QStringLiteral("完成提示"));
  新增鈕.設外觀(ui_common::外觀::凸);
  讀取會員資料.Enabled = true;
}

void 維修視窗::關閉新增_MouseUp() {
  關閉彈出(true, true, true);
  新增鈕.設外觀(ui_common::外觀::凸);
  顯示看板();
  新增維修窗.Visible = false;
  設刪除(false);
}

// ---- Existing orders ------------------------------------------------------------------------

void 維修視窗::修好商品資料() {
  if (選定維修 < 0 || 選定維修 >= 維修筆數()) return;
  顯示訂單欄(12);
  計算總額();
  新增儲存.Visible = false;
  修好儲存.Visible = false;
  儲存修改.Visible = false;
  顯示訂單窗(2);
}

// The entry window over the boards showing the chosen order; the modify
// button keeps the order's state plus one (1 in repair: a modify opens the
// reception fields; 2 repaired: all of them).
void 維修視窗::顯示訂單窗(int 修改方式) {
  修改.Tag = QString::number(修改方式);
  修改.Visible = true;
  新增維修窗.ZOrder(0);
  新增維修窗.Height = 5370;
  繪製資料表();
  設刪除(true);
}

void 維修視窗::顯示訂單欄(int 欄數) {
  const data_store::維修記錄& o = 維修表.記錄[static_cast<size_t>(選定維修)];
  const QString* 值[] = {&o.送修人, &o.電話, &o.購買日期, &o.送修商品, &o.商品金額, &o.故障現象,
                         &o.備註,   &o.登記日期, &o.修好日期, &o.維修費, &o.手續費, &o.修理位置};
  TextBox* 欄[] = {&送修人, &電話, &購買日期, &送修商品, &商品金額, &故障現象, &備註, &登記日期, &修好日期, &維修費, &手續費, &修理位置};
  for (int i = 0; i < 欄數; ++i) {
    欄[i]->Text = *值[i];
    欄[i]->Enabled = false;
  }
}

void 維修視窗::修好儲存_Click() {
  關閉彈出(true, true, false);
  if (選定維修 < 0 || 選定維修 >= 維修筆數()) return;
  // The save checks what enables it.
  if (修理位置.text().isEmpty() || 修好日期.text().isEmpty()) {
    可否修好();
    return;
  }
  std::vector<data_store::維修記錄> 畫面 = 維修表.記錄;
  data_store::維修記錄& o = 畫面[static_cast<size_t>(選定維修)];
  o.維修狀態 = QStringLiteral("1");
  取修好欄(o);
  if (!照舊(儲存訂單(畫面, QStringLiteral("完成商品維修完成記錄"), QStringLiteral("完成提示"), vbInformation)))
    設刪除(false);
}

void 維修視窗::修改_MouseUp() {
  const int tag = 修改.tag().toInt();
  if (tag == 1) {
    for (TextBox* t : {&送修人, &電話, &購買日期, &送修商品, &商品金額, &故障現象, &備註, &登記日期}) t->Enabled = true;
    新增維修窗.Height = 3560;
    繪製資料表();
  } else if (tag == 2 || tag == 3) {
    for (TextBox* t : {&送修人, &電話, &購買日期, &送修商品, &商品金額, &故障現象, &備註, &登記日期, &修好日期,
                       &維修費, &手續費, &修理位置})
      t->Enabled = true;
  }
  儲存修改.ZOrder(0);
  儲存修改.Visible = true;
  儲存修改.Enabled = true;
}

void 維修視窗::儲存修改_Click() {
  關閉彈出(true, true, true);
  if (選定維修 < 0 || 選定維修 >= 維修筆數()) return;
  // The save checks what enables it: the four required fields.
  if (送修人.text().isEmpty() || 電話.text().isEmpty() || 送修商品.text().isEmpty() || 故障現象.text().isEmpty()) {
    可否儲存();
    操縱說明1.Caption = QStringLiteral("送修人、聯絡電話、送修商品、故障現象 一定要輸入");
    return;
  }
  const int tag = 修改.tag().toInt();
  std::vector<data_store::維修記錄> 畫面 = 維修表.記錄;
  data_store::維修記錄& o = 畫面[static_cast<size_t>(選定維修)];
  if (tag >= 1 && tag <= 3) {
    o.維修狀態 = QString::number(tag - 1);
    取接修欄(o);
    if (tag >= 2) {
      o.登記日期 = 登記日期.text();
      取修好欄(o);
    }
  }
  儲存訂單(畫面, QStringLiteral("完成修改記錄"), QStringLiteral("完成修改提示"), vbInformation);
}

void 維修視窗::刪除_Click() {
  if (!刪除.enabled()) return;
  const int k = 選定維修;
  if (k < 0 || k >= 維修筆數()) return;
  const int 答 = MsgBox(QStringLiteral("確定刪除 ") + 維修表.記錄[static_cast<size_t>(k)].送修商品 +
                            QStringLiteral(" 的維修資料嗎 ?"),
                        vbQuestion | vbYesNo, QStringLiteral("刪除資料"));
  if (答 != vbYes) return;
  std::vector<data_store::維修記錄> 畫面 = 維修表.記錄;
  畫面.erase(畫面.begin() + k);
  if (照舊(儲存訂單(畫面, QStringLiteral("完成資料移除"), QStringLiteral("刪除完成提示"), vbInformation))) return;
  設刪除(false);
  新增維修窗.Visible = false;
}

}  // namespace repairs

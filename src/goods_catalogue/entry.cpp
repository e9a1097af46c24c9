// The entry form 建立表 of the add and modify panel: its boxes and buttons,
// the three tabs, the deferred step that blanks or prepares the form, the
// entry check that tidies the numbers and decides whether 儲存 or 修改 is
// offered, the barcode lookup, and the boxes' own handlers (selection on
// focus, arrow keys, key filters, hints, the calculator pad and the history
// drop-down).
#include "data_store/store.h"
#include "data_store/text.h"
#include "goods_catalogue/catalogue_window.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

namespace {

const QString k條碼提示 = QStringLiteral(
    "若您有條碼槍，直接刷入商品編號，會自動查詢記錄中已有的商品記錄檔案，若無可不用輸入 (建議使用)");

bool 空白(const QString& s) { return ui_common::歷史清單::空白(s); }

// Keys of the number boxes: digits, the point where the box takes one, and
// Enter, Backspace, Tab and Esc.
bool 數字鍵(int k, bool 小數點) {
  return (k >= '0' && k <= '9') || (小數點 && k == '.') || k == 13 || k == 8 || k == 9 || k == 27;
}

// A stored text box takes no double quote and nothing code page 950 cannot
// hold, typed or pasted.
using data_store::可存字元;

}  // namespace

void 出售設定::建立輸入表() {
  增加.BorderStyle = 0;
  增加.BackColor = RGB(192, 210, 255);
  增加.Visible = false;
  增加.Move(240, 1560, 11625, 7170);
  查詢文字.Move(120, 120, 2175, 255);
  查詢文字.Caption = QStringLiteral("顯示指定 種類");
  查詢文字.BackStyle = 0;
  查詢種類.Move(120, 390, 2175, 315);
  查詢種類.Text = QStringLiteral("選擇庫存 種類");
  查詢名稱.Move(120, 720, 2175, 300);
  查詢名稱.Text = QStringLiteral("選擇庫存 名稱");
  查詢名稱.Visible = false;
  庫存清單.Move(2400, 120, 8655, 2055);
  庫存清單.Font = FontSetting{.name = QStringLiteral("細明體"), .size = 11.25};
  庫存清單.ForeColor = RGB(0, 122, 185);
  庫存清單.BackColor = RGB(212, 255, 212);
  圖形.Move(11160, 840, 345, 1785);
  圖形.Stretch = true;
  圖形.Visible = false;

  建立表.Move(120, 2355, 11340, 4695);
  建立表.BorderStyle = 0;
  建立表.BackColor = RGB(226, 234, 255);

  // Boxes: place, size, font size, length, number box, input method off.
  struct 框 {
    TextBox* b;
    const char* 標題;
    int x, y, w, h;
    double 字;
    int 長;
  };
  const 框 框表[] = {
      {&條碼編號, "條碼編號", 4950, 840, 2295, 240, 12, 50},
      {&物品類別, "出售商品分類", 7470, 840, 1935, 240, 12, 50},
      {&商品名稱, "出售商品名稱", 4980, 1500, 3135, 240, 12, 50},
      {&規格名稱, "制定規格", 8340, 1500, 2775, 240, 12, 50},
      {&定價, "定價", 4950, 2160, 975, 240, 12, 10},
      {&會員價, "會員價", 6150, 2160, 975, 240, 12, 10},
      {&優惠價, "優惠價", 7350, 2160, 975, 240, 12, 10},
      {&稅金, "稅金", 8580, 2160, 855, 240, 12, 10},
      {&多件數, "多件優待價 :", 5460, 2820, 615, 240, 12, 15},
      {&多件價, "", 6420, 2820, 975, 240, 12, 25},
      {&備註, "備註", 5520, 3270, 5175, 195, 9.75, 150},
      {&圖檔名稱, "", 5040, 4050, 3495, 240, 9.75, 100},
      {&出售期限, "出售期限", 7980, 2820, 1815, 240, 12, 25},
  };
  int 標號 = 0;
  for (const 框& f : 框表) {
    TextBox& b = *f.b;
    b.Move(f.x, f.y, f.w, f.h);
    b.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = f.字};
    b.MaxLength = f.長;
    b.Alignment = 2;
    b.BorderStyle = 0;
    b.BackColor = vbWhite;
    // A framed white field with curved corners.
    Shape& s = 輸入框線.add(標號);
    s.ShapeType = 4;
    s.Move(f.x - 60, f.y - 45, f.w + 120, f.h + 90);
    s.BorderColor = RGB(72, 115, 255);
    s.FillStyle = 0;
    s.FillColor = vbWhite;
    if (*f.標題 && f.b != &多件數) {
      Label& l = 標籤.add(標號);
      // The remark's caption stands before its box (the row above is full).
      if (f.b == &備註) l.Move(f.x - 540, f.y - 15);
      else l.Move(f.x, f.y - 330);
      l.AutoSize = true;
      l.BackStyle = 0;
      l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
      l.ForeColor = RGB(0, 0, 128);
      l.Caption = QString::fromUtf8(f.標題);
    }
    ++標號;
  }
  for (TextBox* b : {&條碼編號, &定價, &會員價, &優惠價, &稅金, &多件數, &多件價, &賣出數量}) b->IMEMode = 3;
  條碼編號.setHolds(Holds::Barcode);
  for (TextBox* b : {&物品類別, &商品名稱, &規格名稱, &備註, &圖檔名稱}) b->setHolds(Holds::Words);
  for (TextBox* b : {&定價, &會員價, &優惠價, &稅金, &多件價}) b->setHolds(Holds::Amount);
  多件數.setHolds(Holds::Quantity);
  賣出數量.setHolds(Holds::Quantity);
  出售期限.setHolds(Holds::Date);
  查詢種類.setHolds(Holds::Words);
  查詢名稱.setHolds(Holds::Words);
  多件數.ForeColor = RGB(192, 0, 0);
  多件價.ForeColor = RGB(192, 0, 0);
  備註.Alignment = 0;
  圖檔名稱.Locked = true;
  // The sale deadline is not shown: nothing of the window uses it. Its date
  // picker lists the years from 2006 through next year.
  出售期限.Visible = false;
  ui_common::日期選項位置 日期位置;
  日期位置.left = 240;
  日期位置.top = 3240;
  日期位置.月停用 = true;
  日期.加入(1, 日期位置, &出售期限);
  日期.填入年份(1, 2006, platform::today().year + 1, false);
  日期.完成 = [this] { 建檔流程(); };
  輸入框線(12).Visible = false;
  標籤(12).Visible = false;
  for (TextBox* b : {&定價, &會員價, &優惠價, &稅金, &多件數, &多件價, &賣出數量}) b->Tag = "0";

  // The multi-buy row: 單件 price 元, [count] 件 [price] 元.
  單件價格.Move(5010, 2850);
  單件價格.AutoSize = true;
  單件價格.BackStyle = 0;
  單件價格.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  單件價格.ForeColor = RGB(192, 0, 0);
  單件價格.Caption = QStringLiteral("單件元");
  標籤.add(20).Move(5010, 2540);  // above the multi-buy row
  標籤(20).AutoSize = true;
  標籤(20).BackStyle = 0;
  標籤(20).Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
  標籤(20).ForeColor = RGB(0, 0, 128);
  標籤(20).Caption = QStringLiteral("多件優待價 :");
  輸入框線(8).Visible = false;
  輸入框線(9).Visible = false;
  for (int i = 0; i < 2; ++i) {
    Shape& s = 多件框.add(i);
    s.ShapeType = 4;
    s.Move(i == 0 ? 5400 : 6360, 2775, i == 0 ? 735 : 1095, 330);
    s.BorderColor = RGB(72, 115, 255);
    s.FillStyle = 0;
    s.FillColor = vbWhite;
    Label& l = 件標籤.add(i);
    l.Move(i == 0 ? 6135 : 7470, 2850);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.ForeColor = RGB(192, 0, 0);
    l.Caption = i == 0 ? QStringLiteral("件") : QStringLiteral("元");
  }
  多件數.ZOrder(0);
  多件價.ZOrder(0);
  單件價格.onChange = [this] { 單件價格_Change(); };
  // The row starts laid out after the design caption, as after any other.
  單件價格_Change();

  // The sold quantity, in its own small panel (shown with a stored good).
  賣出改窗.Move(9600, 1920, 1035, 510);
  賣出改窗.BorderStyle = 0;
  賣出改窗.BackColor = RGB(226, 234, 255);
  賣出改窗.Visible = false;
  賣出標題.Move(30, 0);
  賣出標題.AutoSize = true;
  賣出標題.BackStyle = 0;
  賣出標題.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
  賣出標題.ForeColor = RGB(0, 0, 128);
  賣出標題.Caption = QStringLiteral("賣出數量");
  賣出數量.Move(30, 240, 975, 240);
  賣出數量.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12};
  賣出數量.MaxLength = 20;
  賣出數量.Alignment = 2;

  // Buttons.
  struct 鈕 {
    CommandButton* b;
    int x;
    const char* 字;
  };
  for (const 鈕& b : {鈕{&預設清除, 8760, "清除"}, 鈕{&商品儲存, 9600, "儲存"}, 鈕{&商品修改, 9600, "修改"},
                      鈕{&商品取消, 10440, "取消"}}) {
    b.b->Move(b.x, 3720, 735, 855);
    b.b->Caption = QString::fromUtf8(b.字);
    b.b->Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75};
  }
  商品儲存.Visible = false;
  商品修改.Visible = false;
  商品修改.ToolTipText = QStringLiteral("完成以上輸入後按下修改");
  恢復預設.Interval = 100;
  恢復模式 = "0";
  恢復預設.onTimer = [this] { 恢復預設_Timer(); };
  預設清除.onClick = [this] {
    恢復模式 = "1";
    恢復預設.Enabled = true;
  };
  商品儲存.onClick = [this] { 商品儲存_Click(); };
  商品修改.onClick = [this] { 商品修改_Click(); };
  商品取消.onClick = [this] { 商品取消_Click(); };

  // The calculator pad and its seven fields.
  using 整理 = ui_common::計算鍵盤::整理;
  鍵盤.欄位表 = {
      {3, &定價, true, 整理::金額},        {5, &會員價, true, 整理::金額},
      {6, &優惠價, true, 整理::金額},      {7, &賣出數量, false, 整理::整數全文},
      {8, &多件數, false, 整理::整數},     {9, &多件價, true, 整理::金額全文},
      {10, &稅金, true, 整理::金額全文},
  };
  鍵盤.轉往下欄 = [this] {
    if (鍵盤.鍵盤目標 != 8 || !多件價.text().isEmpty()) return false;
    多件價_Click();
    return true;
  };
  鍵盤.確定 = [this] { 建檔流程(); };

  // The history drop-down under the category, name and variant boxes.
  歷史.欄位 = {&物品類別, &商品名稱, &規格名稱};
  歷史.筆數 = [] { return ds::出售商品筆數; };
  歷史.品名 = [](int i) -> const ds::品名& { return std::as_const(ds::出售品名表)[i]; };
  歷史.上緣 = {1200, 1920, 1920};
  歷史.提示 = {QStringLiteral("新增出售種類請輸入、若有相同的、出售種類請選擇"),
               QStringLiteral("新增出售名稱請輸入、若有相同的、出售名稱請選擇"),
               QStringLiteral("新增出售規格請輸入、若有相同的、出售規格請選擇")};
  歷史.寫提示 = [this](const QString& s) { 設提示(s); };

  // ---- Field handlers ----
  TextBox* const 全部框[] = {&條碼編號, &物品類別, &商品名稱, &規格名稱, &定價, &會員價, &優惠價,
                             &稅金, &多件數, &多件價, &備註, &圖檔名稱, &賣出數量, &出售期限};
  for (TextBox* b : 全部框)
    b->onGotFocus = [b] {
      b->SelStart = 0;
      b->SelLength = b->text().size();
    };

  // Arrow keys: up, down, left, right (null: the box's own handling).
  struct 方向 {
    TextBox* b;
    TextBox *上, *下, *左, *右;
  };
  const 方向 方向表[] = {
      {&條碼編號, nullptr, &商品名稱, nullptr, &物品類別},
      {&物品類別, nullptr, &規格名稱, &條碼編號, nullptr},
      {&商品名稱, &條碼編號, &定價, nullptr, &規格名稱},
      {&規格名稱, &物品類別, &稅金, &商品名稱, nullptr},
      {&定價, &商品名稱, &多件數, nullptr, &會員價},
      {&會員價, &商品名稱, &多件價, &定價, &優惠價},
      {&優惠價, &商品名稱, &多件價, &會員價, &稅金},
      {&稅金, &規格名稱, &多件價, &優惠價, &賣出數量},
      {&賣出數量, &規格名稱, &多件價, &稅金, nullptr},
      {&多件數, &定價, &備註, nullptr, &多件價},
      {&多件價, &會員價, &備註, &多件數, &優惠價},
      {&備註, &多件數, nullptr, nullptr, &多件價},
      {&出售期限, &稅金, &備註, &多件價, nullptr},
  };
  for (const 方向& d : 方向表) {
    const 方向 m = d;
    m.b->onKeyDown = [this, m](int& KeyCode, int) {
      TextBox* to = KeyCode == vbKeyUp ? m.上 : KeyCode == vbKeyDown ? m.下 : KeyCode == vbKeyLeft ? m.左
                  : KeyCode == vbKeyRight ? m.右 : nullptr;
      if (!to) return;
      // Right in the tax box reaches the sold quantity only while it is shown.
      if (to == &賣出數量 && !賣出改窗.visible()) return;
      to->SetFocus();
    };
  }

  // Typed keys.
  條碼編號.onKeyPress = [this](int& k) { 條碼編號_KeyPress(k); };
  條碼編號.onChange = [this] { 條碼編號_Change(); };
  auto 文字框鍵 = [this](TextBox& b, TextBox* 下一) {
    b.onKeyPress = [下一](int& k) {
      if (k == 22 || !可存字元(k)) {
        k = 0;
        return;
      }
      if (k == 13 && 下一) 下一->SetFocus();
    };
  };
  文字框鍵(物品類別, &商品名稱);
  文字框鍵(商品名稱, &規格名稱);
  文字框鍵(規格名稱, &定價);
  備註.onKeyPress = [](int& k) {
    if (!可存字元(k)) k = 0;
  };
  出售期限.onKeyPress = [](int& k) { k = 0; };
  定價.onKeyPress = [this](int& k) {
    if (!數字鍵(k, true)) {
      k = 0;
      return;
    }
    if (k == 13) {
      if (商品儲存.visible()) 商品儲存.SetFocus();
      else if (商品修改.visible()) 商品修改.SetFocus();
    }
  };
  for (TextBox* b : {&會員價, &優惠價, &稅金, &多件價, &賣出數量, &多件數}) {
    const bool 小數點 = b != &賣出數量 && b != &多件數;
    b->onKeyPress = [this, 小數點](int& k) {
      if (!數字鍵(k, 小數點)) {
        k = 0;
        return;
      }
      if (k == 13) 建檔流程();
    };
  }

  // Clicks.
  auto 藏 = [this](bool 含鍵盤) {
    日期.隱藏全部();
    if (含鍵盤) 鍵盤.隱藏();
  };
  條碼編號.onClick = [this, 藏] {
    藏(true);
    設提示(k條碼提示);
  };
  物品類別.onClick = [this, 藏] {
    藏(true);
    歷史.開啟(1);
  };
  商品名稱.onClick = [this, 藏] {
    藏(true);
    if (!空白(物品類別.text())) {
      歷史.開啟(2);
    } else {
      歷史.開啟(1);
      物品類別.SetFocus();
    }
  };
  規格名稱.onClick = [this, 藏] {
    藏(true);
    if (!空白(物品類別.text()) && !空白(商品名稱.text())) {
      歷史.開啟(3);
    } else if (!空白(物品類別.text())) {
      歷史.開啟(2);
    } else {
      歷史.開啟(1);
      物品類別.SetFocus();
    }
  };
  定價.onClick = [this] { 開啟鍵盤(定價, 3, QStringLiteral("請輸入 出售價")); };
  會員價.onClick = [this] {
    開啟鍵盤(會員價, 5, QStringLiteral("注意! 會員價需要比，定價，優惠價，多件優待價，還要便宜，若無不需要輸入"));
  };
  優惠價.onClick = [this] {
    開啟鍵盤(優惠價, 6,
             QStringLiteral("注意! 商品沒有優惠活動時請勿輸入，若輸入優惠價，結算時將會依照此金額結算"));
  };
  稅金.onClick = [this] {
    開啟鍵盤(稅金, 10,
             QStringLiteral("若出售商品需要加入稅金計算，請單獨輸入，稅金金額，以便結帳時，選擇加入或不加入，"
                            "稅金計算"));
  };
  賣出數量.onClick = [this] { 開啟鍵盤(賣出數量, 7, QStringLiteral("請輸入要修改的 賣出數量")); };
  多件數.onClick = [this] { 多件數_Click(); };
  多件價.onClick = [this] { 多件價_Click(); };
  出售期限.onClick = [this, 藏] {
    藏(true);
    日期.索引 = 1;
    日期.顯示日期框();
  };
  備註.onClick = [this, 藏] {
    藏(true);
    設提示(QStringLiteral("對此商品需要注意的問題記錄"));
  };

  // Changes.
  物品類別.onChange = [this] {
    歷史.隱藏();
    if (物品類別.text().isEmpty()) {
      商品名稱.Text = QString();
      規格名稱.Text = QString();
    }
    建檔流程();
  };
  商品名稱.onChange = [this] {
    歷史.隱藏();
    if (商品名稱.text().isEmpty()) 規格名稱.Text = QString();
    建檔流程();
  };
  規格名稱.onChange = [this] { 歷史.隱藏(); };
  定價.onChange = [this] {
    單件價格.Caption = QStringLiteral("單件") + 定價.text() + QStringLiteral("元");
    if (!定價.text().endsWith(u'.')) 建檔流程();
  };
}

void 出售設定::開啟鍵盤(TextBox& 框, int 代碼, const QString& 提示) {
  日期.隱藏全部();
  框.SetFocus();
  設提示(提示);
  int left = 增加.left() + 建立表.left() - 360;
  int top = 增加.top() + 建立表.top() + 360;
  if (&框 == &賣出數量) {
    left += 賣出改窗.left();
    top += 賣出改窗.top() + 賣出數量.top();
  } else {
    left += 框.left();
    top += 框.top();
  }
  鍵盤.開啟(代碼, left, top);
}

void 出售設定::多件數_Click() { 開啟鍵盤(多件數, 8, QStringLiteral("請輸入 須購買多少數量才有優惠")); }

void 出售設定::多件價_Click() {
  if (多件數.text().isEmpty()) {
    多件數_Click();
    return;
  }
  開啟鍵盤(多件價, 9, QStringLiteral("請輸入 購買 ") + 多件數.text() + QStringLiteral("件 優惠金額"));
}

// ---- Tabs ----------------------------------------------------------------------------

void 出售設定::功能選項_Click(int) {
  // Another tab: a copy made in the last one is the form's own now.
  條碼填入.忘記();
  關閉所有視窗();
  列印.Enabled = false;
  歷史.隱藏();
  刪除.Enabled = false;
  圖形.Visible = false;
  圖形.Picture = platform::Picture();
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  賣出改窗.Visible = false;
  日期.隱藏全部();
  鍵盤.隱藏();
  操縱說明1.Visible = false;
  操縱說明2.Visible = false;

  if (功能選項(0).value()) {
    if (查詢清單.listCount() == 0) {
      讀取檔案.Enabled = true;
    } else {
      列印.Enabled = true;
      繪製清單窗();
    }
  } else if (功能選項(1).value()) {
    商品儲存.ZOrder(0);
    操縱說明1.Visible = true;
    操縱說明2.Visible = true;
    if (查詢清單.listIndex() <= 0) {
      恢復模式 = "1";
    } else {
      寫入修改資料();
      // A copy of a stored good starts unsold.
      賣出數量.Text = QString();
      賣出改窗.Visible = false;
      恢復模式 = "3";
    }
    功能選項(2).Enabled = false;
    if (查詢種類.listCount() > 0) 查詢種類.Visible = true;
    繪製增加窗();
    恢復預設.Enabled = true;
  } else if (功能選項(2).value()) {
    商品修改.ZOrder(0);
    恢復模式 = "2";
    繪製增加窗();
    操縱說明1.Visible = true;
    操縱說明2.Visible = true;
    寫入修改資料();
    恢復預設.Enabled = true;
  }
}

void 出售設定::恢復預設_Timer() {
  恢復預設.Enabled = false;
  鍵盤.隱藏();
  商品修改.Visible = false;
  日期.隱藏全部();
  const QString 模式 = 恢復模式;
  if (模式 == "1") {
    for (TextBox* b : {&條碼編號, &物品類別, &商品名稱, &規格名稱, &賣出數量, &定價, &稅金, &會員價,
                       &優惠價, &多件數, &多件價, &出售期限, &圖檔名稱, &備註})
      b->Text = QString();
    圖形.Picture = platform::Picture();
    for (int k = 0; k < 15; ++k) {
      for (Label* l : {&移除商品(k), &庫存材料(k), &庫存進價(k), &庫存量(k)}) {
        l->Tag = QString();
        if (l != &移除商品(k)) l->Caption = QString();
      }
      移除商品(k).Visible = false;
    }
    材料旗標 = false;
    共計售量.Caption = QStringLiteral("共計數量 0");
    出售成本.Caption = QStringLiteral("共計成本 0");
    if (增加.visible()) 條碼編號.SetFocus();
    設提示(k條碼提示);
    商品儲存.Visible = false;
  } else if (模式 == "2") {
    商品修改.Visible = true;
  }
}

// ---- Entry check -----------------------------------------------------------------------
// Tidies the number boxes and tests every rule in one run; 儲存 or 修改 is
// offered only when all pass. True when the good may be written.

void 出售設定::建檔流程() {
  if (功能選項(1).value()) 商品儲存.Visible = true;
  if (功能選項(2).value()) 商品修改.Visible = true;
  for (TextBox* b : {&定價, &會員價, &優惠價, &多件數, &多件價, &稅金}) {
    const QString t = b->text();
    if (t.isEmpty()) continue;
    const QString n = numberText(Val(t));
    if (n == t) continue;
    // Typing goes on at the end of the tidied number.
    b->Text = n;
    b->SelStart = n.size();
  }

  auto 停止 = [this](const QString& 提示) {
    商品儲存.Visible = false;
    商品修改.Visible = false;
    if (!提示.isEmpty()) 設提示(提示);
  };
  if (物品類別.text().isEmpty()) return 停止(QStringLiteral("請輸入出售品 種類"));
  if (商品名稱.text().isEmpty()) return 停止(QStringLiteral("請輸入出售品 名稱"));
  if (定價.text().isEmpty()) return 停止(QStringLiteral("請輸入出售 定價"));
  if (優惠價.text() == "0") 優惠價.Text = QString();
  if (多件數.text() == "0") {
    停止(QString());
    多件數.Text = QString();
    return 多件數_Click();
  }
  if (多件價.text() == "0") {
    停止(QString());
    多件價.Text = QString();
    return 多件價_Click();
  }
  if (!多件數.text().isEmpty() && 多件價.text().isEmpty()) {
    停止(QString());
    return 多件價_Click();
  }
  if (!多件價.text().isEmpty() && 多件數.text().isEmpty()) {
    停止(QString());
    return 多件數_Click();
  }
  if (多件數.text() == "1") {
    MsgBox(QStringLiteral("優惠數量需購買數件以上才能設定，若只有一件，請輸入 [優惠價] 即可"), vbCritical,
           QStringLiteral("優惠數量問題"));
    多件數.Text = QString();
    多件價.Text = QString();
  }
  if (!材料旗標) return 停止(QStringLiteral("請點擊 庫存清單二下 插入，要出售的商品"));
  if (商品儲存.visible() || 商品修改.visible()) 設提示(QStringLiteral("資料正確可進行儲存"));
}

// ---- Barcode lookup ----------------------------------------------------------------------

void 出售設定::條碼編號_KeyPress(int& KeyAscii) {
  if (KeyAscii == 22 || !可存字元(KeyAscii)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii != 13 || 條碼編號.text().isEmpty() || !功能選項(1).value()) return;
  const QString 碼 = 條碼編號.text();
  for (int i = 0; i < ds::出售商品筆數; ++i) {
    if (std::as_const(ds::出售商品表)[i].條碼編號 == 碼) {
      選定商品 = i;
      條碼填入.開始({&物品類別, &商品名稱, &規格名稱, &定價, &會員價, &優惠價, &稅金, &多件數, &多件價, &備註,
                     &圖檔名稱});
      寫入修改資料();
      條碼填入.完成(碼);
      條碼填入連結.clear();
      for (int k = 0; k < 15; ++k) 條碼填入連結 << 庫存量(k).tag();
      // A copy of a stored good starts unsold.
      賣出數量.Text = QString();
      賣出改窗.Visible = false;
      break;
    }
  }
  建檔流程();
}

void 出售設定::條碼編號_Change() {
  if (!條碼填入.名稱為(條碼編號.text())) return;
  // The stock links the copy brought, where the user left them, go too.
  for (int k = 0; k < 15 && k < 條碼填入連結.size(); ++k) {
    if (條碼填入連結[k].isEmpty() || 庫存量(k).tag() != 條碼填入連結[k]) continue;
    for (Label* l : {&移除商品(k), &庫存材料(k), &庫存進價(k), &庫存量(k)}) {
      l->Tag = QString();
      if (l != &移除商品(k)) l->Caption = QString();
    }
    移除商品(k).Visible = false;
  }
  條碼填入連結.clear();
  查詢出售成本();
  建檔流程();
}

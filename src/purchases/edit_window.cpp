// The purchase edit window 修改窗: the chosen purchase's day, price,
// quantity and settlement changed, the record rewritten in its month file
// and, when the user agrees, the stock lot the purchase made corrected with
// it, both files as one action.
#include "data_store/files.h"
#include "data_store/purchase_changes.h"
#include "platform/core/cp950.h"
#include "platform/core/dates.h"
#include "platform/core/services.h"
#include "platform/core/values.h"
#include "purchases/artwork.h"
#include "purchases/purchases_window.h"
#include "ui_common/font_setting.h"
#include "ui_common/window_frame.h"

namespace purchases {

using namespace platform;
namespace ds = data_store;

namespace {
constexpr Color k白字 = RGB(255, 255, 255);
constexpr Color k黃底 = RGB(255, 255, 128);
constexpr Color k底色 = RGB(0, 0, 128);

// The month a purchase's date names; a date that is no date takes the
// month of the file the line was read from.
int 記錄月份(const 進貨商窗::選定進貨記錄& 選) {
  if (const auto d = parseDate(選.記錄.進貨日期)) return d->month;
  return 選.月;
}
}  // namespace

void 進貨商窗::建立修改窗() {
  ui_common::面板(修改窗, 1440, 720, 4005, 2655, k底色, false);
  const auto 字 = ui_common::字型規格(11.25, false, "新細明體");
  auto 標 = [&](Label& l, int left, int top) {
    l.Move(left, top, 0, 0);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.ForeColor = k白字;
    l.Font = 字;
  };
  標(改廠商, 120, 120);
  標(改種類, 120, 420);
  標(改名稱, 120, 720);
  標(改規格, 120, 1020);
  標(改金額, 120, 1980);
  const struct {
    int i, left, top;
    const char* 文字;
  } 標籤們[] = {{5, 120, 1335, "進貨日期"}, {9, 120, 1680, "進貨價"}, {10, 1920, 1680, "數量"}, {13, 120, 2280, "結算法"}};
  for (const auto& t : 標籤們) {
    Label& l = 標籤.add(t.i, &修改窗);
    標(l, t.left, t.top);
    l.Caption = QString::fromUtf8(t.文字);
  }
  改日期.Move(1080, 1290, 735, 300);
  改日期.BackColor = k黃底;
  改日期.Font = 字;
  改進價.Move(840, 1680, 975, 240);
  改數量.Move(2400, 1680, 735, 240);
  改日期.setHolds(Holds::Date);
  改進價.setHolds(Holds::Amount);
  改數量.setHolds(Holds::Quantity);
  for (TextBox* t : {&改進價, &改數量}) {
    t->Alignment = 2;
    t->MaxLength = 9;
    t->BackColor = k黃底;
    t->Font = 字;
    t->BorderStyle = 0;
  }
  const char* 結法[] = {"月結", "現金"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = 改結法.add(i);
    o.Move(i == 0 ? 840 : 1560, 2295, i == 0 ? 720 : 780, 240);
    o.Caption = QString::fromUtf8(結法[i]);
    o.ForeColor = RGB(255, 255, 0);
    o.BackColor = k底色;
    o.Font = 字;
  }
  Image& 關6 = 關閉視窗.add(6, &修改窗);
  關6.Move(3540, 120, 315, 315);
  // The confirm place: the grey cover on top, the button, its pressed look.
  const ui_common::按鈕外觀 面 = 文字鈕外觀(QStringLiteral("確定修改"), 96, 29, 0x0080D080);
  for (Image* i : {&Image3, &修改確定, &可以修改}) {
    i->Move(2400, 2070, 1440, 435);
    i->ZOrder(0);
  }
  Image3.Picture = 面.圖(ui_common::外觀::凹);
  修改確定面 = 面.圖(ui_common::外觀::凸);
  修改確定.Picture = 修改確定面;
  可以修改.Picture = 面.圖(ui_common::外觀::灰);
}

// ---- Opening ---------------------------------------------------------------------------------

void 進貨商窗::修改鈕_MouseUp() {
  if (!修改鈕.enabled() || !選定進貨) return;
  修改對象 = 選定進貨;
  修改基準 = 清單月檔(修改對象->月);
  const ds::進貨記錄& R = 修改對象->記錄;
  改日期.Clear();
  const int M = 記錄月份(*修改對象);
  const int D = daysInMonth(修改對象->年, M);
  for (int d = 1; d <= D; ++d) 改日期.AddItem(QString::number(d) + QStringLiteral("日"));
  改廠商.Caption = QStringLiteral("廠商：") + R.進貨廠商;
  // A stored date that is no date shows the first day, a day the user can
  // see and change; any other shows its own day.
  const auto 日 = parseDate(R.進貨日期);
  改日期.ListIndex = 日 && 日->day <= D ? 日->day - 1 : 0;
  改種類.Caption = QStringLiteral("分類：") + R.種類;
  改名稱.Caption = QStringLiteral("名稱：") + R.名稱;
  改規格.Caption = QStringLiteral("規格：") + R.規格;
  改進價.Text = R.進貨價;
  改數量.Text = R.進貨量;
  改金額.Caption = QStringLiteral("共計金額：") + R.金額;
  改金額.Tag = numberText(Val(R.金額));
  改結法(R.結算方式 == u"現金" ? 1 : 0).Value = true;
  修改確定.Visible = true;
  修改窗.ZOrder(0);
  修改窗.Visible = true;
}

// ---- Keys, focus, the pad and the total ----------------------------------------------------------

void 進貨商窗::改日期_KeyDown(int& KeyCode) { KeyCode = 0; }
void 進貨商窗::改日期_KeyPress(int& KeyAscii) { KeyAscii = 0; }

void 進貨商窗::改數字_KeyPress(TextBox& 框, int& KeyAscii) {
  鍵盤.隱藏();
  const int k = KeyAscii;
  const bool 可 = k == 13 || k == 8 || k == 9 || k == 27 || (k >= '0' && k <= '9') || (k == '.' && &框 == &改進價);
  if (!可) KeyAscii = 0;
}

void 進貨商窗::改數字_GotFocus(TextBox& 框) {
  框.SelStart = 0;
  框.SelLength = 框.text().size();
}

void 進貨商窗::改數字_Click(TextBox& 框) {
  // Below the edit window, so that the total and the settlement stay in
  // sight, as far as the window's height allows.
  const int left = 修改窗.left() + 查檔案區.left() + 框.left() - 480;
  int top = 查檔案區.top() + 修改窗.top() + 修改窗.height() + 15;
  if (top + 數字框.height() > Height) top = std::max(0, Height - 數字框.height() - 60);
  鍵盤.開啟(&框 == &改進價 ? 2 : 3, left, top);
}

void 進貨商窗::改數字_Change(TextBox& 框) {
  if (框.text().isEmpty()) return;
  // The confirm is offered only while both numbers are above 0 (the last
  // box changed alone would let a negative price through).
  可以修改.Visible = !(Val(改進價.text()) > 0 && Val(改數量.text()) > 0);
  const double 總 = Val(改進價.text()) * Val(改數量.text());
  改金額.Caption = QStringLiteral("共計金額：") + numberText(總);
  改金額.Tag = numberText(總);
}

// ---- Confirming --------------------------------------------------------------------------------

// Pressed, the button shows the pressed look itself: it stays shown, so it
// is the control that gets the release.
void 進貨商窗::修改確定_MouseDown() { 修改確定.Picture = Image3.picture(); }

void 進貨商窗::修改確定_MouseUp() {
  修改確定.Picture = 修改確定面;
  if (!修改對象) return;
  if (Val(改進價.text()) == 0) {
    MsgBox(QStringLiteral("進價金額 不能等於 0"), vbInformation, QStringLiteral("提示"));
    改進價.Text = QStringLiteral("0");
    return;
  }
  if (Val(改數量.text()) == 0) {
    MsgBox(QStringLiteral("進貨數量 不能等於 0"), vbInformation, QStringLiteral("提示"));
    改數量.Text = QStringLiteral("0");
    return;
  }
  // Tidied: the price to four decimals (half to even), the quantity as its number.
  const double 價 = Val(改進價.text());
  const Currency 價錢 = Currency::fromDouble(價);
  改進價.Text = std::abs(價) < 9e14 ? 價錢.text() : numberText(價);
  改數量.Text = numberText(Val(改數量.text()));

  const 選定進貨記錄 選 = *修改對象;
  const int m = 選.月;
  const QString N = QString::number(選.年) + QStringLiteral("年") + QString::number(記錄月份(選)) +
                    QStringLiteral("月") + 改日期.text();
  ds::進貨記錄 新 = 選.記錄;
  新.進貨日期 = N;
  新.進貨價 = numberText(Val(改進價.text()));
  新.進貨量 = numberText(Val(改數量.text()));
  新.金額 = numberText(Val(改金額.Tag));
  新.結算方式 = 改結法(1).value() ? QStringLiteral("現金") : QStringLiteral("月結");

  // The change is worked out over the month file as it is now first: where
  // another program changed that line since the list was read, nothing is
  // stored and the list shows the file again.
  ds::待存變更<ds::進貨記錄> 月檔;
  const ds::存檔結果 查 = ds::準備改寫進貨記錄(修改基準, 選.年, m, 選.行, 新, 月檔);
  if (查 != ds::存檔結果::已儲存) {
    // A month file that cannot be read now changed nothing: the change
    // stays in the window to store once the file reads again. A damaged
    // one is listed again, with its mend offered; the year and month
    // tables show the file as it is now too.
    if (查 != ds::存檔結果::衝突 && 查 != ds::存檔結果::損壞) return;
    進貨變更後更新(m, std::nullopt);
    return;
  }

  const QString 鍵 = 選.記錄.種類 + 選.記錄.名稱 + 選.記錄.規格;
  const int 答 = MsgBox(QStringLiteral("修改進貨資料時，是否一併修改 ") + 鍵 + QStringLiteral(" 庫存的數量 ?"),
                        vbYesNo | vbQuestion, QStringLiteral("修改庫存提示"));
  int s = -1;
  if (答 == vbYes) {
    s = ds::找進貨庫存批(選.記錄);
    if (s < 0)
      MsgBox(QStringLiteral("找不到 進貨時的庫存品，無法進行修改\r\n若進貨庫存有進行出售了將無法進行修改，需手動到庫存功能中進行修改"),
             vbExclamation, QStringLiteral("提示"));
  }

  if (s >= 0) ds::選定序號 = s;
  const QByteArray 內容 = 月檔.改寫.內容;
  const ds::存檔結果 存 = ds::儲存進貨修改(修改基準, 選.年, m, 選.行, 新, std::move(月檔), s, N, 改進價.text(),
                                          改數量.text());
  // Told by the writer. Worked out again over a month file another program
  // wrote meanwhile and refused there: listed again, as above. Otherwise
  // both files as they were, the window open with the change to make again
  // (a month file changed since its read here is read again by the next
  // press, which checks the line anew).
  if (存 == ds::存檔結果::衝突 || 存 == ds::存檔結果::損壞) 進貨變更後更新(m, std::nullopt);
  if (存 != ds::存檔結果::已儲存) return;
  修改窗.Visible = false;
  鍵盤.隱藏();
  清除選定();
  修改對象.reset();
  // The lines written are the file's read: every text came from a read of
  // a month file but the date put together here, which then has to be
  // stored as it is.
  std::optional<已寫月檔> 已寫;
  if (platform::cp950::canEncode(N)) 已寫 = 已寫月檔{std::exchange(修改基準.記錄, {}), 內容, 修改基準.讀取.stamp};
  修改基準 = {};
  進貨變更後更新(m, std::move(已寫));
}

void 進貨商窗::連接修改窗() {
  鍵盤.欄位表.push_back({2, &改進價, true, ui_common::計算鍵盤::整理::金額});
  鍵盤.欄位表.push_back({3, &改數量, false, ui_common::計算鍵盤::整理::整數});
  改日期.onKeyDown = [this](int& k, int) { 改日期_KeyDown(k); };
  改日期.onKeyPress = [this](int& k) { 改日期_KeyPress(k); };
  for (TextBox* t : {&改進價, &改數量}) {
    t->onKeyPress = [this, t](int& k) { 改數字_KeyPress(*t, k); };
    t->onGotFocus = [this, t] { 改數字_GotFocus(*t); };
    t->onClick = [this, t] { 改數字_Click(*t); };
    t->onChange = [this, t] { 改數字_Change(*t); };
  }
  修改確定.onMouseDown = [this](int, int, int, int) { 修改確定_MouseDown(); };
  修改確定.onMouseUp = [this](int, int, int, int) { 修改確定_MouseUp(); };
}

}  // namespace purchases

// The query panel: the two list modes, the six queries over the listed
// lots, their reset and the back buttons, and the incremental search.
#include <unordered_set>

#include "data_store/address_book.h"
#include "platform/core/dates.h"
#include "platform/core/text_hash.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/font_setting.h"

namespace stock {

using namespace platform;
using ui_common::字型規格;
namespace ds = data_store;

namespace {

const QString k請選種類 = QStringLiteral("請選擇要查詢的 種類");
const QString k請先種類 = QStringLiteral("請先選擇   種類↑");
const QString k請選廠商 = QStringLiteral("請選擇要查詢的 廠商");
// The year boxes offer this year through the current one.
constexpr int k首年 = 2005;

// A date of three combos: none when a combo shows its prompt; 有 is false
// then. A date given that forms no calendar date is 有 but empty.
struct 給定日期 {
  bool 有 = false;
  std::optional<Date> 日;
};
// 基 is the index of the year box, with month and day in the next two: 10 reads boxes 10 to 12 (the
// lower bound), 20 reads 20 to 22 (the upper). One box still on its prompt is enough to make the
// whole bound count as not given.
給定日期 讀日期(ControlArray<ComboBox>& c, int 基) {
  const QString y = c(基).text(), m = c(基 + 1).text(), d = c(基 + 2).text();
  if (y == u"年" || m == u"月" || d == u"日") return {};
  return {true, 組合日期(y, m, d)};
}

}  // namespace

// Fills the control arrays under the indexes the handlers rely on, so an index changed here must
// change there too.
void 庫存管理::建立查詢() {
  查詢視窗.Move(0, 1320, 2775, 6735);
  查詢視窗.BackColor = Color(0x00FFEFE6);
  查詢視窗.Visible = false;
  返回.Move(0, 0, 2715, 465);
  返回.ToolTipText = QStringLiteral("重新排列庫存清單");
  返回鈕.灰化(true);  // armed by a query or a sort
  struct 標 {
    const char* 文字;
    int 上;
  };
  const 標 標題[] = {{"種類查詢", 600}, {"名稱查詢", 1230}, {"廠商查詢", 1800}, {"進貨價 範圍", 2820},
                     {"進貨日期 範圍", 3870}, {"生產日期 範圍", 5070}};
  int k = 0;
  for (const 標& t : 標題) {
    Label& l = 查詢標題.add(k++);
    l.Move(105, t.上, 2535, 225);
    l.Caption = QString::fromUtf8(t.文字);
    l.BackStyle = 0;
    l.Font = 字型規格(9.75, true);
  }
  查詢種類.Move(105, 840, 2535, 315);
  查詢名稱.Move(105, 1470, 2535, 315);
  const char* 廠[] = {"廠商", "客戶", "服務"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& b = 選擇廠商.add(i);
    b.Move(540 + 690 * i, 2040, 700, 195);
    b.Caption = QString::fromUtf8(廠[i]);
    b.BackColor = 查詢視窗.BackColor;
  }
  選擇廠商(0).Value = true;
  查詢廠商.Move(105, 2280, 2535, 315);
  for (int i = 0; i < 2; ++i) {
    TextBox& t = 上下金額.add(i);
    t.Move(630, 3090 + 300 * i, 945, 240);
    // 0 stands for no bound in 金額在內, so both boxes start without a limit.
    t.Text = QStringLiteral("0");
    t.Alignment = 2;
    t.Font = 字型規格(12, true);
    t.IMEMode = 3;
    t.setHolds(Holds::Amount);
  }
  const int 本年 = today().year;
  for (ControlArray<ComboBox>* a : {&查詢期, &查保期}) {
    const int 上 = a == &查詢期 ? 4110 : 5310;
    // 段 10 is the lower bound's row and 20 the upper's, 360 twips below; 段 + j picks year, month
    // or day. 查保期(21) is thus the upper month box, at top 5310 + 360 = 5670.
    for (int 段 : {10, 20}) {
      for (int j = 0; j < 3; ++j) {
        ComboBox& c = a->add(段 + j);
        // The year box holds "2026年" whole beside its arrow; month and day
        // follow it with a small gap.
        c.Move(j == 0 ? 120 : j == 1 ? 1065 : 1815, 上 + (段 == 20 ? 360 : 0), j == 0 ? 900 : 705, 315);
        if (j == 0)
          for (int y = k首年; y <= 本年; ++y) c.AddItem(QString::number(y) + u'年');
        if (j == 1)
          for (int m = 1; m <= 12; ++m) c.AddItem(QString::number(m) + u'月');
        if (j == 2)
          for (int d = 1; d <= 31; ++d) c.AddItem(QString::number(d) + u'日');
        c.Text = j == 0 ? QStringLiteral("年") : j == 1 ? QStringLiteral("月") : QStringLiteral("日");
        c.setHolds(Holds::Date);
      }
    }
  }
  花費共計.Move(0, 6240);
  數量共計.Move(0, 6480);
  花費共計.ForeColor = Color(0x000000C0);
  數量共計.ForeColor = Color(0x00C00000);

  快速查詢.Move(6480, 180, 1635, 345);
  // The two Tags hold the list mode, "1" on the mode in use; 詳細查詢_MouseUp reads its own to ignore
  // a repeated click.
  快速查詢.Tag = "1";
  快速鈕.設外觀(ui_common::外觀::亮);
  詳細查詢.Move(6480, 600, 1635, 345);
  詳細查詢.Tag = "0";
  for (ui_common::圖片按鈕* b : {&快速鈕, &詳細鈕}) {
    b->鈕.MousePointer = vbHandPointer;
    b->放開後 = ui_common::外觀::亮;
  }
  const char* 搜[] = {"條碼", "名稱"};
  for (int i = 0; i < 2; ++i) {
    Label& l = 查詢資料標籤.add(i);
    l.Move(8280, 240 + 420 * i, 600, 255);
    l.Caption = QString::fromUtf8(搜[i]);
    l.BackStyle = 0;
    TextBox& t = 查詢資料.add(i);
    t.Move(8910, 270 + 420 * i, 1695, 255);
    t.Alignment = 2;
  }
  查詢資料(0).MaxLength = 50;
  查詢資料(0).IMEMode = 3;  // the barcode search
  查詢資料(0).setHolds(Holds::Barcode);
  查詢資料(1).setHolds(Holds::Words);
  for (ComboBox* c : {&查詢種類, &查詢名稱, &查詢廠商}) c->setHolds(Holds::Words);
  返回二.Move(5760, 0, 1095, 300);
  返回二.Caption = QStringLiteral("重新排列");
  返回二.Visible = false;
}

void 庫存管理::查詢預設狀態() {
  // The base mark becomes "OK", which no query uses, so the next query of any kind takes its base
  // anew from the rows then listed.
  查詢基.預設();
  // Setting the price boxes is no price query.
  auto h = 上下金額.onChange;
  // Detached for both assignments: with bounds 100 and 500, setting the first to 0 would still
  // leave 500 and run a query up to 500, replacing the table and arming the back buttons.
  上下金額.onChange = nullptr;
  上下金額(0).Text = QStringLiteral("0");
  上下金額(1).Text = QStringLiteral("0");
  上下金額.onChange = h;
  const QString 年 = QString::number(today().year) + u'年';
  // Only the purchase dates start with a year filled in. Month and day keep their prompts, so 讀日期
  // still sees no bound until all three are chosen.
  for (ControlArray<ComboBox>* a : {&查詢期, &查保期})
    for (int 段 : {10, 20}) {
      (*a)(段).Text = a == &查詢期 ? 年 : QStringLiteral("年");
      (*a)(段 + 1).Text = QStringLiteral("月");
      (*a)(段 + 2).Text = QStringLiteral("日");
    }
  查詢種類.Text = k請選種類;
  查詢名稱.Clear();
  查詢名稱.Text = k請先種類;
  查詢廠商.Text = k請選廠商;
}

void 庫存管理::快速查詢_MouseUp() {
  數字框.Visible = false;
  快速查詢.Tag = "1";
  詳細查詢.Tag = "0";
  快速鈕.設外觀(ui_common::外觀::亮);
  詳細鈕.復原();
  查詢視窗.Visible = false;
  查詢清單.Visible = true;
  選項框.Visible = true;
  排列清單窗();
}

void 庫存管理::詳細查詢_MouseUp() {
  // A second click would otherwise reset the query fields and lose the choices made.
  if (詳細查詢.tag() == u"1") return;
  數字框.Visible = false;
  快速查詢.Tag = "0";
  詳細查詢.Tag = "1";
  詳細鈕.設外觀(ui_common::外觀::亮);
  快速鈕.復原();
  查詢預設狀態();
  排列清單窗();
  查詢視窗.ZOrder(0);
  查詢視窗.Visible = true;
  查詢清單.Visible = true;
  選項框.Visible = true;
  if (ds::庫存商品筆數 > 0) {
    查詢種類.Clear();
    查詢名稱.Clear();
    // The set holds views of the table's own texts, so the stock names must not change while the
    // loop runs. Categories are listed once each, in slot order of their first lot.
    std::unordered_set<QStringView, platform::TextHash> 已有;
    for (int i = 0; i < ds::庫存商品筆數; ++i) {
      const QString& c = std::as_const(ds::庫存品名表)[i].物品類別;
      if (已有.insert(QStringView(c)).second) 查詢種類.AddItem(c);
    }
    查詢種類.Text = k請選種類;
    查詢名稱.Text = k請先種類;
  }
  載入查詢廠商();
}

void 庫存管理::載入查詢廠商() {
  查詢廠商.Clear();
  const ds::通訊簿內容 書 = ds::讀取通訊簿();
  if (書.讀取.absent()) return;
  // A book that is there but cannot be read is told, not shown as empty.
  if (書.讀取.unreadable()) {
    ds::報告無法讀取({書.讀取});
    return;
  }
  // The kinds as the address book is asked for them, in the order of the option buttons; the third
  // differs from its button's caption, "服務".
  const char* 種類[] = {"廠商", "客戶", "服務業"};
  QString 類;
  for (int i = 0; i < 3; ++i)
    if (選擇廠商(i).value()) 類 = QString::fromUtf8(種類[i]);
  // A damaged book gives the names read before the damage.
  for (const QString& 名 : 廠商名稱(書, 類)) 查詢廠商.AddItem(名);
  if (查詢廠商.listCount() == 0) 查詢廠商.AddItem(QStringLiteral("查無廠商資料"));
  查詢廠商.Text = k請選廠商;
}

void 庫存管理::武裝返回() {
  返回鈕.灰化(false);
  返回二.Visible = true;
}

// Undoes queries and sorts alike. The base marks are reset too, so the next query filters the rows
// listed after this and not the earlier base.
void 庫存管理::返回_MouseUp() {
  數字框.Visible = false;
  查詢預設狀態();
  重新寫入();
  返回鈕.灰化(true);
  返回二.Visible = false;
  自動排列();
}

// Every query handler ends here. 記號 tells the kinds apart: the same mark again filters the same
// base, while another mark narrows what is listed. A category query followed by a price query
// searches only that category's rows; changing the price again still starts from those rows.
void 庫存管理::查詢(const QString& 記號, const std::function<bool(const 顯示列&)>& 符合) {
  執行查詢(查詢基, 顯示表, 記號, 符合);
  // Kept in step with the table, as 查詢資料_Change uses it both as loop limit and to work out list
  // lines.
  顯示筆數 = static_cast<int>(顯示表.列.size());
  花費共計.Tag = 顯示表.花費共計;
  數量共計.Tag = 顯示表.數量共計;
  武裝返回();
  自動排列();
}

void 庫存管理::查詢種類_Click() {
  數字框.Visible = false;
  const QString 類 = 查詢種類.text();
  if (ds::庫存商品筆數 > 0) {
    查詢名稱.Clear();
    for (int i = 0; i < ds::庫存商品筆數; ++i) {
      const ds::品名& p = std::as_const(ds::庫存品名表)[i];
      // One entry per lot, so a name held by two lots of the category appears twice.
      if (p.物品類別 == 類) 查詢名稱.AddItem(p.商品名稱);
    }
    查詢名稱.Text = QStringLiteral("請選擇要查詢的 名稱");
  }
  if (類.isEmpty() || 類 == k請選種類) return;
  // Capturing by reference is enough, since 執行查詢 calls the test before it returns and does not
  // keep it.
  查詢(QStringLiteral("◆"), [&類](const 顯示列& r) { return r[欄物品類別] == 類; });
}

void 庫存管理::查詢名稱_Click() {
  數字框.Visible = false;
  const QString 名 = 查詢名稱.text();
  if (名.isEmpty()) return;
  // The name alone is compared. The category counts only through the base, when a category query
  // has already narrowed the rows.
  查詢(QStringLiteral("●"), [&名](const 顯示列& r) { return r[欄商品名稱] == 名; });
}

void 庫存管理::查詢廠商_Click() {
  數字框.Visible = false;
  const QString 名 = 查詢廠商.text();
  if (名.isEmpty() || 名 == k請選廠商) return;
  查詢(QStringLiteral("▓"), [&名](const 顯示列& r) { return r[欄進貨廠商] == 名; });
}

void 庫存管理::上下金額_Change() {
  const double 下 = Val(上下金額(0).text()), 上 = Val(上下金額(1).text());
  // With both bounds 0 nothing runs and the listed rows stay as they are. One bound is enough: 0
  // and 500 lists prices up to 500.
  if (下 == 0 && 上 == 0) return;
  查詢(QStringLiteral("▲"), [下, 上](const 顯示列& r) { return 金額在內(r, 下, 上); });
}

void 庫存管理::查詢期_Click() {
  數字框.Visible = false;
  const 給定日期 起 = 讀日期(查詢期, 10), 迄 = 讀日期(查詢期, 20);
  if (!起.有 && !迄.有) return;
  if ((起.有 && !起.日) || (迄.有 && !迄.日)) return;  // no calendar date: nothing runs
  // A bound not given has an empty 日, which 日期在內 treats as open: with only 2009年 5月 3日 as the
  // lower bound, every later date matches too.
  查詢(QStringLiteral("★"), [&](const 顯示列& r) { return 日期在內(r, 欄進貨日期, 起.日, 迄.日); });
}

void 庫存管理::查保期_Click() {
  數字框.Visible = false;
  const 給定日期 起 = 讀日期(查保期, 10), 迄 = 讀日期(查保期, 20);
  if (!起.有 && !迄.有) return;
  if ((起.有 && !起.日) || (迄.有 && !迄.日)) return;
  // The dates compared are production dates; no expiry date is worked out here.
  查詢(QStringLiteral("□"), [&](const 顯示列& r) { return 日期在內(r, 欄生產日期, 起.日, 迄.日); });
}

void 庫存管理::查詢資料_Change(int Index) {
  const QString t = 查詢資料(Index).text();
  if (t.isEmpty()) {
    查詢清單.ListIndex = -1;
    return;
  }
  const size_t 欄 = Index == 0 ? 欄條碼編號 : 欄商品名稱;
  for (int a = 0; a < 顯示筆數; ++a)
    if (顯示表.列[static_cast<size_t>(a)][欄].startsWith(t)) {
      // Only a drawn list has the line.
      if (顯示筆數 - a < 查詢清單.listCount()) 查詢清單.ListIndex = 顯示筆數 - a;
      return;
    }
}

void 庫存管理::連接查詢() {
  快速鈕.放開 = [this] { 快速查詢_MouseUp(); };
  詳細鈕.放開 = [this] { 詳細查詢_MouseUp(); };
  返回鈕.放開 = [this] { 返回_MouseUp(); };
  返回二.onClick = [this] { 返回_MouseUp(); };
  選擇廠商.onClick = [this](int) { 載入查詢廠商(); };
  查詢種類.onClick = [this] { 查詢種類_Click(); };
  查詢名稱.onClick = [this] { 查詢名稱_Click(); };
  查詢廠商.onClick = [this] { 查詢廠商_Click(); };
  查詢期.onClick = [this](int) { 查詢期_Click(); };
  查保期.onClick = [this](int) { 查保期_Click(); };
  上下金額.onChange = [this](int) { 上下金額_Change(); };
  上下金額.onKeyPress = [](int, int& k) {
    // Only digits and the control keys Backspace, Tab, Enter and Escape pass, so a typed bound is
    // a whole number without sign or point.
    if (!(k >= '0' && k <= '9') && k != 13 && k != 8 && k != 9 && k != 27) k = 0;
  };
  上下金額.onGotFocus = [this](int i) {
    // Selects the whole text, so that typing replaces the "0" instead of adding to it.
    上下金額(i).SelStart = 0;
    上下金額(i).SelLength = static_cast<int>(上下金額(i).text().size());
  };
  查詢資料.onChange = [this](int i) { 查詢資料_Change(i); };
  // The pad edits a bound; each edit runs the price query.
  上下金額.onClick = [this](int i) { 鍵盤.開啟(i + 4, 1920, 4200); };
}

}  // namespace stock

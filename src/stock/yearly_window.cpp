// The yearly analysis panel: month sums of one year as labels and bars.
#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "stock/stock_window.h"
#include "ui_common/picture_store.h"
#include "ui_common/font_setting.h"

namespace stock {

using namespace platform;
using ui_common::字型規格;
namespace ds = data_store;

namespace {
constexpr int k柱底 = 2235;  // the cap's top when a month has no bar
constexpr int k首年 = 2007;
}  // namespace

// Only the panel's fixed parts are set up here. The year list, the drawn frame and the chart wait
// for 庫存分析_Click.
void 庫存管理::建立年分析() {
  年庫存窗.Move(240, 1440, 10815, 3975);
  年庫存窗.BackColor = Color(0x00D4FFD4);
  分析年.Move(240, 165, 1155, 360);
  分析年.setHolds(Holds::Date);
  分析年.Font = 字型規格(12, true);
  分析年.ForeColor = Color(0x00800000);
  分析年.BackColor = Color(0x00C0E0FF);
  計量標籤.Move(1440, 210, 3000, 300);
  計量標籤.Caption = QStringLiteral("庫存 數量 金額");
  計量標籤.Font = 字型規格(12, true);
  計量標籤.ForeColor = Color(0x00800000);
  計量標籤.BackStyle = 0;
  // The array's usual parent is the window, so the panel is passed as this element's parent.
  // Element 5 has to exist before 關閉組 sets its look.
  Image& 關 = 關閉視窗.add(5, &年庫存窗);
  關.Move(10320, 180, 315, 315);
  關.Stretch = true;
  關閉組.設外觀(5, ui_common::外觀::凸);
  Picture1.Move(240, 720, 10455, 3135);
  Picture1.BorderStyle = 0;
  Picture1.BackColor = 年庫存窗.BackColor;
  // The chart's labels and bars (some eighty controls) are made when the
  // panel is first opened.
}

// Adds control array elements by index, so it must run only once. The flag set here and tested in
// 庫存分析_Click sees to that.
void 庫存管理::建立年分析圖() {
  年分析圖已建 = true;
  色階圖.Move(720, 0, 8895, 2490);
  色階圖.Stretch = true;
  色階圖.Picture = ui_common::圖庫::圖(QStringLiteral("分析色階圖"));
  for (int k = 1; k <= 12; ++k) {
    const int x = 1080 + 720 * (k - 1);
    Label& h = 字.add(k);
    h.Move(x + 60, 90, 600, 255);
    h.Caption = k < 10 ? QString::number(k) + QStringLiteral(" 月") : QString::number(k) + u'月';
    h.Font = 字型規格(9.75, true);
    h.ForeColor = Color(0x00808080);
    h.BackStyle = 0;
    Shape& 身 = 中間.add(k);
    // The body starts with no height. 庫存分析_Click gives it a place and height from the month's bar
    // before the panel is shown.
    身.Move(x, 3480, 465, 0);
    Shape& 頂 = 收入劑量.add(k);
    頂.Move(x, k柱底, 465, 105);
    Shape& 腳 = 底座.add(k);
    腳.Move(x, 2340, 450, 90);
    for (Shape* s : {&身, &頂, &腳}) {
      s->FillStyle = 0;
      s->BorderColor = Color(0x00565699);
    }
    身.FillColor = Color(0x00FF8040);
    頂.FillColor = Color(0x00C04000);
    腳.FillColor = Color(0x00808080);
  }
  // Element 0 holds the year's total and stands right of December: month 12 is at 1080 + 720 * 11
  // = 9000, the total at 9720.
  for (int k = 0; k <= 12; ++k) {
    const int x = k == 0 ? 9720 : 1080 + 720 * (k - 1);
    Label& a = 月收入.add(k);
    Label& q = 月數量.add(k);
    a.Move(x, 2550, k == 0 ? 720 : 690, 240);
    q.Move(x, 2835, k == 0 ? 720 : 690, 240);
    for (Label* l : {&a, &q}) {
      l->Alignment = k == 0 ? 1 : 2;
      l->BackStyle = 0;
      l->Font = 字型規格(9.75, k == 0);
      l->Caption = QStringLiteral("0");
    }
    a.ForeColor = k == 0 ? Color(0x000000C0) : k % 2 ? Color(0x00C00000) : Color(0x00C000C0);
    q.ForeColor = Color(0x000000C0);
  }
  const struct {
    const char* 文字;
    int 左, 上;
  } 標[] = {{"庫存金額", 0, 2550}, {"庫存數量", 0, 2835}, {"共計", 9960, 2280}};
  for (int i = 0; i < 3; ++i) {
    Label& l = 年標題.add(i);
    l.Move(標[i].左, 標[i].上, 1000, 240);
    l.Caption = QString::fromUtf8(標[i].文字);
    l.BackStyle = 0;
  }
}

void 庫存管理::庫存分析_Click() {
  補貨窗.Visible = false;
  // This must come before the labels and shapes are used below, since they don't exist until the
  // chart is built.
  if (!年分析圖已建) 建立年分析圖();
  // An empty list marks the first opening. Later openings skip this block and so keep the year
  // already chosen.
  if (分析年.listCount() == 0) {
    const int 本年 = today().year;
    for (int y = k首年; y <= 本年; ++y) 分析年.AddItem(QString::number(y) + u'年');
    分析年.Text = QString::number(本年) + u'年';
    // The panel's frame, drawn once.
    年庫存窗.AutoRedraw = true;
    const int W = 年庫存窗.width(), H = 年庫存窗.height();
    const Color 色[] = {RGB(0, 19, 140), RGB(0, 29, 160), RGB(0, 61, 220), RGB(128, 128, 128)};
    // Each turn moves the box 15 twips further in on all sides, giving four nested outlines.
    for (int i = 0; i < 4; ++i) 年庫存窗.Box(15 * i, 15 * i, W - 15 * (i + 1), H - 15 * (i + 1), 色[i]);
  }
  // Val reads the leading digits and stops at 年, so "2024年" gives 2024. The sums are taken afresh
  // from the lots on each call.
  const 年分析資料 r = 年分析(static_cast<int>(Val(分析年.text())));
  月收入(0).Caption = numberText(r.金額[0]);
  月數量(0).Caption = numberText(r.數量[0]);
  for (int k = 1; k <= 12; ++k) {
    const size_t m = static_cast<size_t>(k);
    月收入(k).Caption = numberText(r.金額[m]);
    月數量(k).Caption = numberText(r.數量[m]);
    // The cap rises by the bar's height and the body fills the gap down to the foot at 2340. For a
    // bar of 1000 the cap's top is 1235, the body starts at 1340 and is 1000 high. With no bar the
    // cap rests on the foot and the body's height is 0.
    收入劑量(k).Top = k柱底 - r.柱高[m];
    中間(k).Top = 收入劑量(k).top() + 收入劑量(k).height();
    中間(k).Height = std::max(0, 2340 - 中間(k).top());
  }
  年庫存窗.Visible = true;
  年庫存窗.ZOrder(0);
}

}  // namespace stock

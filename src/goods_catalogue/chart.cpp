// The yearly sales chart: income, cost and profit of every month of a year
// from its month sales files, with a bar per month in proportion to the
// month's income, and the year's totals.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "platform/core/dates.h"
#include "ui_common/chart_note.h"
#include "ui_common/frames.h"

using namespace platform;
using namespace goods_catalogue;

namespace {

// The bar's pieces: cap (31 x 7), body (31 x 1), foot (30 x 6).
Picture 長條圖(int w, int h, int 部) {
  // The sideways gradient, dark at both edges and lightest at 0.4 of the width, makes the flat
  // piece look round. Piece 2 takes the grey-blue tone and the others the orange one, and only
  // piece 0 gets the light line along its top edge.
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, w, 0);
  const QColor 色 = 部 == 2 ? QColor(90, 90, 110) : QColor(230, 90, 60);
  g.setColorAt(0, 色.darker(140));
  g.setColorAt(0.4, 色.lighter(130));
  g.setColorAt(1, 色.darker(160));
  p.fillRect(0, 0, w, h, g);
  if (部 == 0) {
    p.setPen(色.lighter(160));
    p.drawLine(0, 0, w - 1, 0);
  }
  return Picture(img, QStringLiteral("長條"));
}

// Colours are written blue, green, red from the high byte down, so 0x00C00000 is blue and
// 0x000000C0 is red.
const Color k藍 = 0x00C00000, k紅 = 0x000000C0, k綠 = 0x00008000;

}  // namespace

// Lays out the hidden year panel. In the control arrays, indices 1 to 12 are the months. Index 0
// holds the hidden bar pieces whose pictures 出售分析_Click copies to the months, and its three amount
// labels stay visible as the year's totals.
void 出售設定::建立年分析窗() {
  年分析窗.Move(240, 1560, 10815, 4335);
  年分析窗.BorderStyle = 0;
  年分析窗.BackColor = 0x00D4FFD4;
  年分析窗.AutoRedraw = true;
  年分析窗.Visible = false;
  分析年.Move(240, 255, 1155, 360);
  分析年.Style = 2;
  分析年.Text = QStringLiteral("2009年");
  分析年.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
  分析年.ForeColor = 0x000000C0;
  分析年.BackColor = 0x00C0FFFF;
  分析年.onClick = [this] { 出售分析_Click(); };
  計量標籤.Move(1440, 300);
  計量標籤.AutoSize = true;
  計量標籤.BackStyle = 0;
  計量標籤.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 12, .bold = true};
  計量標籤.ForeColor = 0x000000C0;
  計量標籤.Caption = QStringLiteral("收入 成本 利潤 金額");
  查詢視窗.Move(240, 720, 10455, 3375);
  查詢視窗.BorderStyle = 0;
  查詢視窗.BackColor = 0x00D4FFD4;
  色階圖.Move(720, 0, 8895, 2490);
  色階圖.Stretch = true;

  // The first three captions head the rows at the left and share their tops with the amounts below
  // (2550, 2835, 3120). The fourth stands at 9960, over the totals column.
  const char* 列名[] = {"收入金額", "進貨成本", "所獲利潤", "共計"};
  const int 列上[] = {2550, 2835, 3120, 2280};
  for (int i = 0; i < 4; ++i) {
    Label& l = 圖表標題.add(i);
    l.Move(i == 3 ? 9960 : 60, 列上[i]);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
    l.Caption = QString::fromUtf8(列名[i]);
  }
  const int 線y[] = {2760, 3050, 3360};
  for (int i = 0; i < 3; ++i) {
    platform::Line& ln = 圖表線.add(i);
    ln.X1 = 0;
    ln.X2 = 10455;
    ln.Y1 = 線y[i];
    ln.Y2 = 線y[i];
    ln.BorderColor = 0x00FFC0C0;
  }

  const platform::Picture 頂 = 長條圖(31, 7, 0), 身 = 長條圖(31, 1, 1), 座 = 長條圖(30, 6, 2);
  for (int m = 0; m <= 12; ++m) {
    // Months stand 720 apart: January at 1080, December at 1080 + 720 * 11 = 9000. The totals
    // column follows at 10200.
    const int x = m == 0 ? 10200 : 1080 + 720 * (m - 1);
    Label& 月字 = 字.add(m);
    月字.Move(x + 60, 90);
    月字.AutoSize = true;
    月字.BackStyle = 0;
    月字.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
    月字.Caption = m == 0 ? QStringLiteral("0月") : m < 10 ? QString::number(m) + QStringLiteral(" 月")
                                                           : QString::number(m) + QStringLiteral("月");
    Image& 腳 = 底座.add(m);
    腳.Move(x, 2340, 450, 90);
    腳.Stretch = true;
    腳.Picture = 座;
    Image& 中 = 中間.add(m);
    中.Move(x, 2340, 465, 0);
    中.Stretch = true;
    中.Picture = 身;
    Image& 蓋 = 收入劑量.add(m);
    // The cap's top 2235 plus its height 105 is 2340, the top of the foot, so an empty bar is a
    // cap resting on its foot with a body of height 0.
    蓋.Move(x, 2235, 465, 105);
    蓋.Stretch = true;
    蓋.Picture = 頂;
    for (Image* i : {&腳, &中, &蓋}) i->Visible = m != 0;
    月字.Visible = m != 0;
    struct 數 {
      ControlArray<Label>* a;
      int top;
      Color c;
    };
    // Income captions alternate, blue for odd months and red for even ones, which tells neighbours
    // apart. Index 0 counts as even, so the income total is red.
    for (const 數& d : {數{&月收入, 2550, m % 2 ? k藍 : k紅}, 數{&月成本, 2835, k綠}, 數{&月利潤, 3120, k紅}}) {
      Label& l = d.a->add(m);
      l.Move(x, d.top);
      l.AutoSize = true;
      l.BackStyle = 0;
      l.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9};
      l.ForeColor = d.c;
      l.Caption = QStringLiteral("0");
    }
  }
  未讀附註.BackStyle = 0;
  未讀附註.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 10, .bold = true};
  未讀附註.ForeColor = k紅;
  未讀附註.Visible = false;
}

// Reads the chosen year and redraws the chart in two passes: the first fills the captions and
// finds the totals and the largest income, the second scales the bars, which needs that largest
// income.
void 出售設定::出售分析_Click() {
  // Filling the year list sets its text, and a click raised by that must not start a second run
  // inside this one.
  if (填入分析年_) return;
  月收入(0).Caption = QStringLiteral("0");
  月成本(0).Caption = QStringLiteral("0");
  月利潤(0).Caption = QStringLiteral("0");
  for (int m = 1; m <= 12; ++m) {
    收入劑量(m).Picture = 收入劑量(0).picture();
    中間(m).Picture = 中間(0).picture();
    底座(m).Picture = 底座(0).picture();
    月收入(m).Caption = QStringLiteral("0");
    月成本(m).Caption = QStringLiteral("0");
    月利潤(m).Caption = QStringLiteral("0");
  }
  // Only the first run fills the list and picks the current year; later runs keep the user's
  // choice.
  if (分析年.listCount() == 0) {
    const int 今年 = platform::today().year;
    填入分析年_ = true;
    for (int y = 2007; y <= 今年; ++y) 分析年.AddItem(QString::number(y) + QStringLiteral("年"));
    分析年.Text = QString::number(今年) + QStringLiteral("年");
    填入分析年_ = false;
    年分析窗.Cls();
    ui_common::視窗邊框(年分析窗, 年分析窗.width(), 年分析窗.height());
  }
  // Only a year written as four digits and 年 names the files.
  const QString 年字 = 分析年.text();
  // The length is tested first, so begin() + 4 stays within the text. "2009年" passes; "209年" has
  // four characters and fails.
  const bool 有年 = 年字.size() == 5 && 年字.endsWith(u'年') &&
                    std::all_of(年字.begin(), 年字.begin() + 4, [](QChar c) { return c >= u'0' && c <= u'9'; });
  const int 年 = 有年 ? 年字.left(4).toInt() : 0;
  const goods_catalogue::年度銷售 y = 有年 ? goods_catalogue::讀取年度銷售(年) : goods_catalogue::年度銷售{};
  if (y.損壞月) {
    // The answer is not looked at: repair follows once the message is closed. The run then ends
    // without showing the panel, and the year is read again only by another click.
    MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"),
           vbExclamation, QStringLiteral("檔案需修復提示"));
    data_store::修復出售記錄(年, y.損壞月);
    return;
  }
  data_store::報告無法讀取(y.未讀月份);
  // A month not read is no month of 0: it says so, and the totals' note on
  // the chart names it until the year reads whole.
  未讀附註.Caption = y.合計附註;
  ui_common::標題旁附註(未讀附註, 計量標籤, 年分析窗.width() - 120, 查詢視窗.top());
  未讀附註.Visible = !y.合計附註.isEmpty();
  Currency 最大, 總收, 總本, 總利;
  for (int m = 1; m <= 12; ++m) {
    收入劑量(m).Top = 2235;
    // The body may still have the height of the year shown before, so it is parked above the
    // visible area until the second pass places it.
    中間(m).Top = -3000;
    const Currency 收 = y.收入[static_cast<size_t>(m)], 本 = y.成本[static_cast<size_t>(m)];
    // An unread month shows the mark in place of its three amounts, though its values still pass
    // through the sums below.
    const bool 未讀 = std::find(y.未讀月.begin(), y.未讀月.end(), m) != y.未讀月.end();
    月成本(m).Caption = 未讀 ? data_store::未讀格 : 本.text();
    月收入(m).Caption = 未讀 ? data_store::未讀格 : 收.text();
    總本 += 本;
    總收 += 收;
    月利潤(m).Caption = 未讀 ? data_store::未讀格 : (收 - 本).text();
    總利 += 收 - 本;
    if (收 > 最大) 最大 = 收;
  }
  月成本(0).Caption = 總本.text();
  月收入(0).Caption = 總收.text();
  月利潤(0).Caption = 總利.text();
  // With no income above zero there is nothing to scale by, and the bars stay empty.
  if (最大 > Currency()) {
    for (int m = 1; m <= 12; ++m) {
      收入劑量(m).Top = goods_catalogue::長條頂(最大, y.收入[static_cast<size_t>(m)]);
      // The body fills the gap between cap and foot. A cap top of 1000 gives 1000 + 105 = 1105,
      // and a body height of 2340 - 1105 = 1235.
      const int 上 = 收入劑量(m).top() + 收入劑量(m).height();
      中間(m).Move(中間(m).left(), 上, 中間(m).width(), 2340 - 上);
    }
  }
  年分析窗.ZOrder(0);
  年分析窗.Visible = true;
}

/*
 * Builds a fold-out calendar and turns clicks on it into a date text. The text of 選擇日期 is the only
 * store of the current date: the pick handlers parse it, change one part and put it back, and 排列日期
 * lays the grid out from it, so the text has to be set first. A day pick or 今天 then goes through
 * 寫入 to the callback, with the target that 開啟 stored. Label tags remember the marked year and
 * month, which lets the mouse-move handlers undo hover colours without losing the marks.
 */
#include "repairs/calendar.h"

#include "platform/core/dates.h"
#include "platform/core/values.h"
#include "repairs/artwork.h"

using namespace platform;

namespace repairs {

namespace {
const Color 深藍 = RGB(0, 0, 128);
const Color 黃 = RGB(255, 255, 0);
// The caption itself marks a year entry as the paging entry: 年字_MouseUp compares captions with
// this text, not indexes.
const QString 翻頁 = QStringLiteral("↓↓↓");

// Reads the number in front of 年, so "2016年" gives 2016.
int 年份(const QString& caption) { return static_cast<int>(Val(caption)); }
}  // namespace

月曆::月曆(PictureBox& 框)
    : 日期框(框),
      日期底圖(&框, "日期底圖"),
      日期處(&框, "日期處"),
      日期邊(&框, "日期邊"),
      選擇日期(&框, "選擇日期"),
      關閉日期(&框, "關閉日期"),
      星期字(&框, "星期字"),
      日期字(&框, "日期字"),
      今天(&框, "今天"),
      年字(&框, "年字"),
      月字(&框, "月字") {
  // The folded width 2175 is the edge strip's left 2100 plus its width 75; 移動邊 computes the same
  // sum, so these values change together.
  日期框.Move(0, 6720, 收起寬, 2670);
  日期框.BorderStyle = 0;
  日期框.BackColor = RGB(128, 128, 255);
  日期框.Visible = false;
  日期底圖.Move(0, 0, 3120, 2670);
  日期底圖.Stretch = true;
  日期底圖.Picture = 日曆底圖();
  日期邊.Move(2100, 0, 75, 2670);
  日期邊.Stretch = true;
  日期邊.Picture = 日曆邊圖();
  日期處.Move(0, 0, 255, 255);
  日期處.FillStyle = 0;
  日期處.FillColor = 黃;
  日期處.BorderColor = 黃;
  選擇日期.Move(120, 180, 1740, 255);
  選擇日期.Locked = true;
  選擇日期.setHolds(platform::Holds::Date);
  選擇日期.Alignment = 2;
  選擇日期.BorderStyle = 0;
  選擇日期.Font = FontSetting{QStringLiteral("新細明體"), 11.25, true};
  選擇日期.ForeColor = 黃;
  選擇日期.BackColor = RGB(96, 113, 191);
  選擇日期.TabStop = false;
  關閉日期.Move(1920, 90, 195, 180);
  關閉日期.Caption = QStringLiteral("╳");
  關閉日期.Font = FontSetting{QStringLiteral("新細明體"), 9, true};
  關閉日期.ForeColor = RGB(128, 0, 0);
  關閉日期.BackStyle = 0;
  const char* 星期[] = {"日", "一", "二", "三", "四", "五", "六"};
  for (int i = 0; i < 7; ++i) {
    Label& l = 星期字.add(i);
    l.Move(240 + 240 * i, 600, 210, 195);
    l.Caption = QString::fromUtf8(星期[i]);
    l.Font = FontSetting{QStringLiteral("新細明體"), 9.75, true};
    l.ForeColor = vbWindowText;
    l.BackStyle = 0;
  }
  // 37 cells cover the worst case: a 31-day month starting on a Saturday fills cells 6 to 36.
  for (int i = 0; i < 格數; ++i) {
    Label& l = 日期字.add(i);
    // Wide enough for two digits in the screen's font.
    l.Move(240 + 240 * (i % 7), 960 + 240 * (i / 7), 240, 195);
    l.Font = FontSetting{QStringLiteral("新細明體"), 9.75};
    const int col = i % 7;
    l.ForeColor = col == 0 ? RGB(255, 0, 0) : col == 6 ? RGB(0, 128, 0) : RGB(64, 64, 64);
    l.Alignment = 2;
    l.BackStyle = 0;
    l.Visible = false;
  }
  今天.Move(1200, 2310, 480, 195);
  今天.Caption = QStringLiteral("今 天");
  今天.Font = FontSetting{QStringLiteral("新細明體"), 9.75, true};
  今天.ForeColor = 深藍;
  今天.BackStyle = 0;
  // Both lists count from 1, so a month's index is the month number and 月字_MouseUp can use it
  // directly.
  for (int i = 1; i <= 12; ++i) {
    Label& y = 年字.add(i);
    // The year list begins where the folded calendar ends: folded, no
    // sliver of a year shows at its edge.
    y.Move(收起寬, 90 + 210 * (i - 1), 540, 180);
    y.Caption = i <= 11 ? QStringLiteral("%1年").arg(2004 + i) : 翻頁;
    // Tag "0" means unmarked and "1" marked; the hover handlers recolour only entries tagged "0".
    y.Tag = "0";
    y.ForeColor = 深藍;
    y.BackStyle = 0;
    y.FontSize = 8;
    Label& m = 月字.add(i);
    m.Move(2730, 90 + 210 * (i - 1), 390, 180);
    m.Caption = (i <= 9 ? QStringLiteral(" ") : QString()) + QStringLiteral("%1月").arg(i);
    m.Tag = "0";
    m.ForeColor = 深藍;
    m.BackStyle = 0;
    m.FontSize = 8;
  }

  今天.onClick = [this] { 今天_Click(); };
  今天.onMouseMove = [this](int, int, int, int) { 今天_MouseMove(); };
  日期字.onClick = [this](int i) { 日期字_Click(i); };
  年字.onMouseUp = [this](int i, int, int, int, int) { 年字_MouseUp(i); };
  月字.onMouseUp = [this](int i, int, int, int, int) { 月字_MouseUp(i); };
  年字.onMouseMove = [this](int i, int, int, int, int) { 年字_MouseMove(i); };
  月字.onMouseMove = [this](int i, int, int, int, int) { 月字_MouseMove(i); };
  關閉日期.onClick = [this] { 關閉日期_Click(); };
  關閉日期.onMouseMove = [this](int, int, int, int) { 關閉日期_MouseMove(); };
  日期邊.onMouseMove = [this](int, int, int, int) { 日期邊_MouseMove(); };
  日期底圖.onMouseMove = [this](int, int, int X, int) { 日期底圖_MouseMove(X); };
  日期框.onMouseMove = [this](int, int, int X, int) { 日期底圖_MouseMove(X); };
}

void 月曆::載入() {
  日期框.AutoRedraw = true;
  日期框.PaintPicture(日期底圖.picture(), 0, 0, 日期底圖.width(), 日期底圖.height());
  今天_Click();
}

// The chosen date is not touched here, so the calendar opens on the date it last held, not on the
// field's own.
void 月曆::開啟(int 目標, int left, int top) {
  日期目標 = 目標;
  日期框.Move(left, top);
  日期框.ZOrder(0);
  日期框.Visible = true;
}

void 月曆::全部取消(ControlArray<Label>& 清單) {
  for (int i = 1; i <= 12; ++i) {
    清單(i).Tag = "0";
    清單(i).ForeColor = 深藍;
  }
}

// Only adds a mark; callers run 全部取消 first to keep a single one in the list.
void 月曆::標記(ControlArray<Label>& 清單, int Index) {
  清單(Index).Tag = "1";
  清單(Index).ForeColor = 黃;
}

// Target 0 or an unset callback makes this a no-op, which is what lets 載入 run 今天_Click without
// writing.
void 月曆::寫入() {
  if (日期目標 >= 1 && 日期目標 <= 3 && 寫入目標) 寫入目標(日期目標, 選擇日期.text());
}

void 月曆::今天_Click() {
  全部取消(年字);
  全部取消(月字);
  for (int i = 1; i <= 10; ++i) 年字(i).Caption = QStringLiteral("%1年").arg(2004 + i);
  const Date d = today();
  標記(月字, d.month);
  // The year is found by comparing captions; if the list shows no such entry, no year is marked.
  const QString 今年 = QStringLiteral("%1年").arg(d.year);
  for (int i = 1; i <= 12; ++i)
    if (年字(i).caption() == 今年) 標記(年字, i);
  選擇日期.Text = dateText(d);
  排列日期();
  寫入();
  隱藏();
}

// Reads the digit count from the cell's caption, so the caption must be set beforehand. Day 7 in
// cell 9 has its label at 720, 1200, so the marker goes to 645, 1170; a two-digit day there would
// give 690.
void 月曆::放置選擇(int 格) {
  const Label& c = 日期字(格);
  const int 日 = c.caption().toInt();
  日期處.Move(c.left() - (日 >= 10 ? 30 : 75), c.top() - 30);
}

// F is the cell of the 1st and L that of the last day. A 30-day month starting on a Wednesday has
// F = 3 and L = 32, so cell 3 shows 1 and cell 32 shows 30. This needs weekday to count from
// Sunday as 0, like the headings. Unreadable text leaves the grid as it was.
void 月曆::排列日期() {
  const std::optional<Date> d = parseDate(選擇日期.text());
  if (!d) return;
  const int F = weekday(Date{d->year, d->month, 1});
  const int N = daysInMonth(d->year, d->month);
  const int L = F + N - 1;
  for (int i = 0; i < 格數; ++i) {
    Label& c = 日期字(i);
    const bool 有 = i >= F && i <= L;
    c.Caption = 有 ? QString::number(i - F + 1) : QString();
    c.Visible = 有;
    if (有 && i - F + 1 == d->day) 放置選擇(i);
  }
}

void 月曆::日期字_Click(int Index) {
  const std::optional<Date> d = parseDate(選擇日期.text());
  // A blank cell's caption converts to 0, which is no day of a month, so the check below drops it.
  const int 日 = 日期字(Index).caption().toInt();
  if (!d || !isValidDate(d->year, d->month, 日)) return;
  放置選擇(Index);
  選擇日期.Text = dateText(d->year, d->month, 日);
  寫入();
  隱藏();
}

void 月曆::設定日期(int 年, int 月, int 日) {
  // The first check swaps a missing day for the month's last; the second gives up if year or month
  // is itself invalid. The shortened day stays: 31 January, then February 2023, then March ends at
  // 28 March.
  if (!isValidDate(年, 月, 日)) 日 = daysInMonth(年, 月);
  if (!isValidDate(年, 月, 日)) return;
  選擇日期.Text = dateText(年, 月, 日);
  排列日期();
}

void 月曆::年字_MouseUp(int Index) {
  if (年字(Index).caption() == 翻頁) {
    全部取消(年字);
    標記(年字, Index);
    // The first caption tells which page is shown. Pages step by 11 years, 2005, 2016, 2027, 2038,
    // 2049; with 起 = 2016 the entries run from 2016 to 2026. The last page sets 到 to 12, so 2060
    // replaces the arrows and paging ends. An unknown first caption keeps 起 at 0 and the list
    // unchanged.
    const QString 首 = 年字(1).caption();
    int 起 = 0, 到 = 11;
    if (首 == QStringLiteral("2005年")) 起 = 2016;
    else if (首 == QStringLiteral("2016年")) 起 = 2027;
    else if (首 == QStringLiteral("2027年")) 起 = 2038;
    else if (首 == QStringLiteral("2038年")) 起 = 2049, 到 = 12;
    if (起)
      for (int i = 1; i <= 到; ++i) 年字(i).Caption = QStringLiteral("%1年").arg(起 + i - 1);
    return;
  }
  全部取消(年字);
  標記(年字, Index);
  const std::optional<Date> d = parseDate(選擇日期.text());
  if (!d) return;
  設定日期(年份(年字(Index).caption()), d->month, d->day);
}

void 月曆::月字_MouseUp(int Index) {
  全部取消(月字);
  標記(月字, Index);
  const std::optional<Date> d = parseDate(選擇日期.text());
  if (!d) return;
  設定日期(d->year, Index, d->day);
}

// Moves the strip, then fits the box to its right edge: 2100 gives 2175, 3120 gives 3195. Mouse
// moves call this repeatedly, so it assigns only on a change.
void 月曆::移動邊(int left) {
  if (日期邊.left() != left) 日期邊.Left = left;
  const int 寬 = 日期邊.left() + 日期邊.width();
  if (寬 != 日期框.width()) 日期框.Width = 寬;
}

// Left of 2000 folds, right of it unfolds, and exactly 2000 keeps the present state. Reaching the
// background also means the pointer has left the labels, so their hover colours are reset here.
void 月曆::日期底圖_MouseMove(int X) {
  if (X < 2000) 移動邊(2100);
  else if (X > 2000) 移動邊(3120);
  關閉日期.ForeColor = RGB(128, 0, 0);
  今天.ForeColor = 深藍;
  for (auto* 清單 : {&年字, &月字})
    for (int i = 1; i <= 12; ++i)
      if ((*清單)(i).tag() == "0") (*清單)(i).ForeColor = 深藍;
}

void 月曆::日期邊_MouseMove() { 移動邊(3120); }

// The label spans 1920 to 2115, across the 2000 threshold, so it folds the box explicitly whatever
// the pointer's position.
void 月曆::關閉日期_MouseMove() {
  關閉日期.ForeColor = RGB(255, 0, 0);
  移動邊(2100);
}

void 月曆::今天_MouseMove() { 今天.ForeColor = 黃; }

void 月曆::年字_MouseMove(int Index) {
  for (int i = 1; i <= 12; ++i)
    if (年字(i).tag() == "0") 年字(i).ForeColor = 深藍;
  // A marked entry is already yellow and fails this test; its tag keeps it yellow when the pointer
  // moves on.
  if (年字(Index).foreColor() == 深藍) 年字(Index).ForeColor = 黃;
}

void 月曆::月字_MouseMove(int Index) {
  for (int i = 1; i <= 12; ++i)
    if (月字(i).tag() == "0") 月字(i).ForeColor = 深藍;
  if (月字(Index).foreColor() == 深藍) 月字(Index).ForeColor = 黃;
}

}  // namespace repairs

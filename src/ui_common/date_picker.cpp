/*
 * Runs pop-up date pickers whose parts sit in parallel control arrays: one index selects a panel,
 * its year, month and day lists, its optional 今天 button and the text box it fills. Opening presets
 * the lists of the registered pickers and then shows the one named by 索引. A choice of year or
 * month sets 索引 and rebuilds the day list, which may also write dates into the boxes; choosing a
 * day or 今天 writes the date, hides the panel and then calls 完成. The index must have been added
 * before its handlers run.
 */
#include "ui_common/date_picker.h"

#include <exception>

#include "platform/core/dates.h"
#include "ui_common/window_frame.h"

namespace ui_common {

namespace {

constexpr platform::Color k面板色{0x00FFE3D4};
constexpr platform::Color k年色{0x00FFB1FF};
constexpr platform::Color k月色{0x00FF8EFF};
constexpr platform::Color k日色{0x00FF6BFF};

platform::FontSetting 清單字型() {
  platform::FontSetting f;
  f.name = QStringLiteral("新細明體");
  f.size = 9.75;
  return f;
}

// A step that fails is passed over and the next one runs, as a picker never
// stops half-way on a text it cannot read.
template <class F>
void 可略過(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

bool 是日期(const QString& t) { return platform::parseDate(t).has_value(); }

}  // namespace

// Only references to the window's arrays are kept and the handlers capture this, so the arrays
// must outlive this object and be declared before it.
日期選項組::日期選項組(platform::ControlArray<platform::PictureBox>& 日期選項,
                       platform::ControlArray<platform::ComboBox>& 年,
                       platform::ControlArray<platform::ComboBox>& 月,
                       platform::ControlArray<platform::ComboBox>& 日,
                       platform::ControlArray<platform::CommandButton>& 今天)
    : 日期選項_(日期選項), 年_(年), 月_(月), 日_(日), 今天_(今天) {
  // Keys and characters are refused in the three lists; a paste arrives
  // character by character through KeyPress and is refused the same way.
  auto 拒絕鍵 = [](int, int& key, int) { key = 0; };
  auto 拒絕字 = [](int, int& key) { key = 0; };
  for (auto* a : {&年_, &月_, &日_}) {
    a->onKeyDown = 拒絕鍵;
    a->onKeyPress = 拒絕字;
  }
  年_.onClick = [this](int i) { 年_Click(i); };
  月_.onClick = [this](int i) { 月_Click(i); };
  日_.onClick = [this](int i) { 日_Click(i); };
  今天_.onClick = [this](int i) { 今天_Click(i); };
}

void 日期選項組::加入(int i, const 日期選項位置& p, platform::TextBox* 目標) {
  platform::PictureBox& 框 = 日期選項_.add(i);
  框.Move(p.left, p.top, p.width, p.height);
  框.BackColor = k面板色;
  框.BorderStyle = 0;
  框.Visible = false;
  const platform::FontSetting f = 清單字型();

  auto 清單 = [&](platform::ControlArray<platform::ComboBox>& a, int x, int y, int w,
                  platform::Color c, const char* 提示) -> platform::ComboBox& {
    platform::ComboBox& b = a.add(i, &框);
    // The list is a child of the panel, so x and y count from the panel's corner and the list
    // shows and hides with it.
    b.Move(x, y, w, 315);
    b.Font = f;
    b.BackColor = c;
    b.Style = 0;
    b.setHolds(platform::Holds::Date);
    b.Text = QString::fromUtf8(提示);
    return b;
  };
  清單(年_, p.年x, p.年y, 975, k年色, "年");
  platform::ComboBox& 月 = 清單(月_, p.月x, p.月y, 735, k月色, "月");
  for (int m = 1; m <= 12; ++m) 月.AddItem(QString::number(m) + QStringLiteral("月"));
  月.Enabled = !p.月停用;
  platform::ComboBox& 日 = 清單(日_, p.日x, p.日y, 735, k日色, "日");
  日.Enabled = false;

  // Registered before the early return below, so a picker without a 今天 button is still preset on
  // opening. A null box is stored as well: 預設 skips it, while 自訂預設 is still called for its index.
  目標_[i] = 目標;
  if (!p.有今天) return;
  platform::CommandButton& 今天 = 今天_.add(i, &框);
  今天.Move(p.今天x, p.今天y, p.今天寬, p.今天高);
  今天.Font = f;
  今天.Caption = QStringLiteral("今天");
}

void 日期選項組::填入年份(int i, int 首年, int 末年, bool 新年在前) {
  platform::ComboBox& 年 = 年_(i);
  // The shown text is taken before the list is emptied and put back afterwards, so refilling the
  // years keeps the prompt or the chosen year.
  const QString 原文 = 年.text();
  年.Clear();
  // Inserting at 0 pushes earlier years down: 2006 to 2008 ends as 2008, 2007, 2006. A 首年 above 末年
  // leaves the list empty.
  for (int y = 首年; y <= 末年; ++y)
    年.AddItem(QString::number(y) + QStringLiteral("年"), 新年在前 ? 0 : -1);
  年.Text = 原文;
}

platform::TextBox* 日期選項組::目標(int i) const {
  auto it = 目標_.find(i);
  return it == 目標_.end() ? nullptr : it->second;
}

bool 日期選項組::顯示中(int i) const { return 日期選項_.exists(i) && 日期選項_(i).visible(); }

void 日期選項組::隱藏全部() {
  for (int i : 日期選項_.indices()) 日期選項_(i).Visible = false;
}

void 日期選項組::預設(int i) {
  platform::TextBox* t = 目標(i);
  if (!t) return;
  const QString 文 = t->text();
  if (!依欄位預設) {
    if (文.isEmpty()) {
      年_(i).Text = QStringLiteral("年");
      月_(i).Text = QStringLiteral("月");
      日_(i).Text = QStringLiteral("日");
    }
    return;
  }
  if (文.isEmpty()) {
    年_(i).Text = QString::number(platform::today().year) + QStringLiteral("年");
    月_(i).Text = QStringLiteral("月");
    日_(i).Text = QStringLiteral("日");
    日_(i).Enabled = false;
    return;
  }
  // A text that is no date leaves the lists as they were; the day list is
  // enabled as for any filled box.
  if (const auto d = platform::parseDate(文)) {
    年_(i).Text = QString::number(d->year) + QStringLiteral("年");
    月_(i).Text = QString::number(d->month) + QStringLiteral("月");
    日_(i).Text = QString::number(d->day) + QStringLiteral("日");
  }
  日_(i).Enabled = true;
}

void 日期選項組::顯示日期框() {
  // Each picker gets its own guard, so one failing preset stops neither the others nor the
  // opening.
  for (const auto& [i, t] : 目標_) 可略過([&] { 自訂預設 ? 自訂預設(i) : 預設(i); });
  if (!日期選項_.exists(索引)) return;
  platform::PictureBox& 框 = 日期選項_(索引);
  框.AutoRedraw = true;
  框.Cls();
  彈出框線(框, 框.width(), 框.height());
  框.AutoRedraw = false;
  框.Visible = true;
  框.ZOrder(0);
  if (今天_.exists(索引)) 今天_(索引).SetFocus();
}

void 日期選項組::天數查詢() {
  const int k = 索引;
  if (!日_.exists(k)) return;
  platform::ComboBox& 日 = 日_(k);
  日.Tag = 日.text();
  const QString 年文 = 年_(k).text(), 月文 = 月_(k).text();
  // While either prompt still stands there is no month to measure: the day list keeps its items
  // and no box is written.
  if (年文 == QStringLiteral("年") || 月文 == QStringLiteral("月")) return;
  const QString 舊日 = 日.tag();
  日.Clear();
  // The length of the month from the calendar; a year or month text that is
  // no part of a date leaves the list empty.
  if (const auto 一日 = platform::parseDate(年文 + 月文 + QStringLiteral("1日"))) {
    const int n = platform::daysInMonth(一日->year, 一日->month);
    for (int d = 1; d <= n; ++d) 日.AddItem(QString::number(d) + QStringLiteral("日"));
  }
  // For 2024年 and 2月 the list runs to 29日: an old 29日 stays, but an old 31日 forms no date and
  // gives way to the prompt 日.
  日.Text = 是日期(年文 + 月文 + 舊日) ? 舊日 : QStringLiteral("日");
  if (選日才寫入) return;
  for (const auto& [i, t] : 目標_) {
    if (!t) continue;
    const QString 全文 = 年_(i).text() + 月_(i).text() + 日_(i).text();
    if (是日期(全文)) t->Text = 全文;
  }
}

void 日期選項組::年_Click(int i) {
  // The box first gets the year alone, such as 2024年; 天數查詢 below replaces it with the full date if
  // the three lists form one.
  if (platform::TextBox* t = 目標(i); t && !選日才寫入) t->Text = 年_(i).text();
  月_(i).Enabled = true;
  索引 = i;
  天數查詢();
  if (年月後) 年月後(i);
}

void 日期選項組::月_Click(int i) {
  if (platform::TextBox* t = 目標(i); t && !選日才寫入) t->Text = 年_(i).text() + 月_(i).text();
  日_(i).Enabled = true;
  // Must come before 天數查詢, which finds its lists through 索引.
  索引 = i;
  天數查詢();
  if (年月後) 年月後(i);
}

void 日期選項組::日_Click(int i) {
  const QString 全文 = 年_(i).text() + 月_(i).text() + 日_(i).text();
  if (選日才寫入 && !是日期(全文)) return;
  if (platform::TextBox* t = 目標(i)) t->Text = 全文;
  日期選項_(i).Visible = false;
  if (完成) 完成();
}

void 日期選項組::今天_Click(int i) {
  const platform::Date d = platform::today();
  if (platform::TextBox* t = 目標(i)) t->Text = platform::dateText(d);
  年_(i).Text = QString::number(d.year) + QStringLiteral("年");
  月_(i).Text = QString::number(d.month) + QStringLiteral("月");
  日_(i).Text = QString::number(d.day) + QStringLiteral("日");
  月_(i).Enabled = true;
  日_(i).Enabled = true;
  隱藏全部();
  索引 = i;
  // The lists already show today, so the rebuild finds a valid day and keeps it while filling in
  // the month's days.
  天數查詢();
  if (完成) 完成();
  if (今天後) 今天後(i);
}

}  // namespace ui_common

// The yearly income and expense analysis of the records window: a year's
// income, cost and profit per month with their bars, eight typed expense
// rows stored per year in the analysis file, the monthly expenditure and
// balance with the balance bars.
#include <algorithm>
#include <cmath>

#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/chart_note.h"
#include "ui_common/font_setting.h"

namespace sales_records {

using namespace platform;
using ui_common::字型規格;

namespace {

const int 柱左[] = {0, 1080, 1860, 2640, 3420, 4200, 4980, 5760, 6540, 7320, 8100, 8880, 9600};
const int 數左[] = {0, 1230, 2040, 2835, 3615, 4380, 5175, 5955, 6735, 7515, 8295, 9045, 9795};
const int 字左[] = {0, 1140, 1920, 2700, 3480, 4260, 5040, 5820, 6585, 7380, 8130, 8880, 9600};
const int 格左[] = {0, 960, 1720, 2490, 3270, 4060, 4845, 5625, 6405, 7185, 7950, 8710, 9480};
const int 列頂[] = {0, 2100, 2400, 2700, 3000, 3300, 3600, 3900, 4200};
const Color 背景 = Color(0x00D4FFD4);

void 數字標籤(Label& l, int left, int top, Color fore, bool 粗 = false, int 對齊 = 2) {
  l.AutoSize = true;
  l.BackStyle = 0;
  l.Alignment = 對齊;
  l.Font = 字型規格(9.75, 粗);
  l.ForeColor = fore;
  l.Caption = "0";
  if (對齊 == 1) {
    // A total: right-aligned in a fixed box ending at the area's edge.
    l.AutoSize = false;
    l.Move(left - 960, top, 1080, 195);
  } else {
    l.Move(left, top);
  }
}

// Where the months' figures end and the totals' begin: the chart's right
// wall; the totals' right edge.
const int 月末 = 10320, 計右 = 11175;

// A figure in its column (左 to 右), never over its neighbours: at the
// design's 9.75 pt where it fits, else drawn smaller until it does (a
// month's income of eight or nine digits). A month's figure stands at its
// place (位) where it fits there, else as far left as its column needs; a
// total stays right-aligned in its box.
void 入欄(Label& l, int 左, int 右, int 位) {
  縮至寬(l, 9.75, 右 - 左);
  if (l.alignment() != 1) l.Left = std::max(左, std::min(位, 右 - l.width()));
}

// The chart box: a back wall shading from 上 to 下, four grey grid lines,
// a grey left wall and floor.
void 畫圖框(PictureBox& p, QColor 上, QColor 下) {
  const int L = 720, T = 0, W = 9615, H = 2010;
  for (int i = 0; i < 8; ++i) {
    const double f = i / 7.0;
    const QColor c = QColor::fromRgbF(上.redF() + (下.redF() - 上.redF()) * f, 上.greenF() + (下.greenF() - 上.greenF()) * f,
                                      上.blueF() + (下.blueF() - 上.blueF()) * f);
    p.FilledBox(L + 240, T + i * (H - 150) / 8, L + W, T + (i + 1) * (H - 150) / 8, RGB(c.red(), c.green(), c.blue()));
  }
  p.FilledBox(L, T, L + 240, T + H, RGB(200, 200, 200));
  p.FilledBox(L, T + H - 150, L + W, T + H, RGB(215, 215, 215));
  for (int k = 1; k <= 4; ++k) p.Line(L + 240, k * (H - 150) / 5, L + W, k * (H - 150) / 5, RGB(160, 160, 160));
}

// A blue column: the cap (its top face, 105 high) at `頂`, the body down to
// the base at 1860, the base.
void 畫柱(PictureBox& p, int 左, int 頂) {
  if (頂 + 105 < 1860) {
    p.FilledBox(左, 頂 + 105, 左 + 465, 1860, RGB(40, 70, 170));
    p.FilledBox(左 + 90, 頂 + 105, 左 + 375, 1860, RGB(110, 150, 230));
    p.FilledBox(左 + 180, 頂 + 105, 左 + 285, 1860, RGB(170, 200, 250));
  }
  p.FilledBox(左, 頂, 左 + 465, 頂 + 105, RGB(130, 170, 240));
  p.FilledBox(左, 1860, 左 + 450, 1950, RGB(30, 50, 120));
}

}  // namespace

void 縮至寬(Label& l, double 字級, int 寬) {
  FontSetting f = l.font();
  f.size = 字級;
  // Quarter points down, as far as the width asks at once.
  for (int w = textWidthTwips(f, l.caption()); w > 寬 && f.size > 1; w = textWidthTwips(f, l.caption()))
    f.size = std::max(1.0, std::min(f.size - 0.25, std::floor(f.size * 寬 / w * 4) / 4));
  l.Font = f;
}

TextBox& 查詢記錄::收支格(int 列, int 月) {
  ControlArray<TextBox>* 列組[] = {&月進額, &月水電, &月薪資, &月自訂A, &月自訂B, &月自訂C, &月自訂D, &月自訂E};
  return (*列組[列 - 1])(月);
}

void 查詢記錄::建立分析() {
  分析年.Move(0, 0, 1155, 360);
  分析年.setHolds(Holds::Date);
  分析年.Font = 字型規格(12, true);
  分析年.ForeColor = Color(0x000000C0);
  分析年.BackColor = Color(0x00C0FFFF);
  分析年.Text = QStringLiteral("2008年");
  儲存分析.Move(120, 4860, 735, 615);
  儲存分析.Caption = QStringLiteral("儲存");
  儲存分析.ZOrder(0);  // over the left margin of the expense area
  分析附註.BackStyle = 0;
  分析附註.Font = 字型規格(11, true);
  分析附註.ForeColor = Color(0x000000C0);
  分析附註.Visible = false;
  Picture1.Move(240, 480, 11175, 2895);
  扣支區.Move(240, 3480, 11175, 5055);
  for (PictureBox* p : {&Picture1, &扣支區}) {
    p->BorderStyle = 0;
    p->BackColor = 背景;
    p->AutoRedraw = true;
  }
  for (int i = 0; i <= 12; ++i) {
    const int 左 = i == 0 ? 11055 : 數左[i];
    const int 對齊 = i == 0 ? 1 : 2;
    數字標籤(月收入.add(i), 左, 2100, i == 0 ? Color(0x000000C0) : (i % 2 ? Color(0x00C00000) : Color(0x000000C0)), i == 0, 對齊);
    數字標籤(月成本.add(i), 左, 2400, i == 0 ? Color(0x000000C0) : (i == 12 ? Color(0x0000C000) : Color(0x00008000)),
            i == 0, 對齊);
    數字標籤(月利潤.add(i), 左, 2700, Color(0x000000C0), i == 0, 對齊);
    數字標籤(月支出.add(i), 左, 4500, Color(0x00C00000), i == 0, 對齊);
    數字標籤(月餘額.add(i), 左, 4800, i == 0 || i % 2 ? Color(0x000000C0) : Color(0x00000080), i == 0, 對齊);
  }
  for (int i = 1; i <= 12; ++i) {
    const QString 名 = i < 10 ? QString::number(i) + QStringLiteral(" 月") : QString::number(i) + u'月';
    for (auto [k, 區] : {std::pair{i, &Picture1}, std::pair{26 - i, &扣支區}}) {
      Label& l = 字.add(k, 區);
      l.AutoSize = true;
      l.BackStyle = 0;
      l.Font = 字型規格(9.75, true);
      l.ForeColor = Color(0x00808080);
      l.Caption = 名;
      l.Move(字左[i], 90);
    }
  }
  struct 頭 {
    int k;
    PictureBox* 區;
    int left, top;
    const char* text;
    unsigned color;
    bool bold;
  };
  for (const 頭& h : {頭{9, &Picture1, 0, 2100, "收入金額", 0x00C00000, false}, 頭{11, &Picture1, 0, 2400, "進貨成本", 0x00008000, false},
                     頭{12, &Picture1, 0, 2700, "所獲利潤", 0x000000C0, false}, 頭{14, &Picture1, 10680, 1800, "共計", 0x00000000, true},
                     頭{4, &扣支區, 0, 4500, "支出共計", 0x00FF0000, true}, 頭{6, &扣支區, 0, 4800, "剩餘金額", 0x000000C0, true},
                     頭{7, &扣支區, 10680, 1800, "共計", 0x00000000, true}}) {
    Label& l = 分析標籤.add(h.k, h.區);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Font = 字型規格(9.75, h.bold);
    l.ForeColor = Color(h.color);
    l.Caption = QString::fromUtf8(h.text);
    l.Move(h.left, h.top);
  }
  const unsigned 格色[] = {0, 0x000000FF, 0x00008000, 0x000000FF, 0x00008000, 0x000000FF, 0x00008000, 0x00008000, 0x00008000};
  const unsigned 名色[] = {0, 0x000000C0, 0x0000C000, 0x00C000C0, 0x00C00000, 0x0000C000, 0x00C000C0, 0x00FF0000, 0x000080FF};
  const unsigned 計色[] = {0, 0x000000C0, 0x00008000, 0x000000C0, 0x00008000, 0x000000C0, 0x00008000, 0x00FF0000, 0x000080FF};
  const 收支表 預設 = 預設收支表();
  for (int k = 1; k <= 8; ++k) {
    for (int i = 1; i <= 12; ++i) {
      ControlArray<TextBox>* 列組[] = {&月進額, &月水電, &月薪資, &月自訂A, &月自訂B, &月自訂C, &月自訂D, &月自訂E};
      TextBox& t = 列組[k - 1]->add(i);
      t.Move(格左[i], 列頂[k], 735, 195);
      t.BorderStyle = 0;
      t.Alignment = 2;
      t.Font = 字型規格(9.75, false);
      t.BackColor = 背景;
      t.ForeColor = Color(格色[k]);
      t.Text = "0";
      t.setHolds(Holds::Amount);
    }
    Label& l = 自訂標籤.add(k - 1);
    l.Move(0, 列頂[k], 780, 195);
    l.Alignment = 2;
    l.BackStyle = 0;
    l.Font = 字型規格(9.75, false);
    l.ForeColor = Color(名色[k]);
    l.Caption = 預設[static_cast<size_t>(k - 1)].名稱;
    數字標籤(剩餘共計A.add(k), 11055, 列頂[k], Color(計色[k]), true, 1);
  }
  // Tab order: rows 1, 2, 3 month by month; rows 4 to 6 month by month
  // across the three rows; rows 7 and 8 each from December back.
  int 序 = 1000;
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 12; ++i) 收支格(k, i).TabIndex = 序++;
  for (int i = 1; i <= 12; ++i)
    for (int k = 4; k <= 6; ++k) 收支格(k, i).TabIndex = 序++;
  for (int k = 7; k <= 8; ++k)
    for (int i = 12; i >= 1; --i) 收支格(k, i).TabIndex = 序++;
  標籤修改.Move(0, 0, 780, 195);
  標籤修改.BorderStyle = 0;
  標籤修改.Alignment = 2;
  標籤修改.Font = 字型規格(9.75, false);
  標籤修改.BackColor = Color(0x0080C0FF);
  標籤修改.Tag = "0";
  標籤修改.setHolds(Holds::Words);
  標籤修改.Visible = false;
  收入頂.fill(1755);
  剩餘頂.fill(1755);
}

void 查詢記錄::連接分析() {
  // Pressed, the button shows its sunken look; released, it loads.
  統計分析.onMouseDown = [this](int, int, int, int) { 統計分析.Picture = 記錄圖(QStringLiteral("統計分析"), 1); };
  統計分析.onMouseUp = [this](int, int, int, int) {
    統計分析.Picture = 記錄圖(QStringLiteral("統計分析"));
    載入統計();
  };
  分析年.onKeyPress = [](int& k) { k = 0; };
  分析年.onClick = [this] {
    if (分析年.listIndex() < 0) return;
    // The year shown picked again is read again when it did not read whole
    // (a month or the analysis file could not be read): the rows typed
    // since and not saved stay as the user left them, over the same rows
    // as read, so that the save still tells the user's change from the
    // file's.
    const bool 重讀同年 = 統計載入完成 && 分析年.text() == 載入年份 && 分析年.text() != 分析年.tag();
    const 收支表 已打 = 目前收支();
    const 收支表 原列 = 年度收支列(收支基準.記錄, 載入年份);
    載入統計();
    if (!重讀同年 || !統計載入完成 || 載入年份 != 分析年.text()) return;
    // What the user typed over the rows as first read goes on the rows as
    // read now; the rest shows the file.
    bool 有 = false;
    for (int k = 1; k <= 8; ++k) {
      const 收支列& r = 已打[static_cast<size_t>(k - 1)];
      const 收支列& o = 原列[static_cast<size_t>(k - 1)];
      if (r.名稱 != o.名稱) {
        自訂標籤(k - 1).Caption = r.名稱;
        有 = true;
      }
      for (int i = 1; i <= 12; ++i) {
        const QString& v = r.金額[static_cast<size_t>(i - 1)];
        if (v != o.金額[static_cast<size_t>(i - 1)] && 收支格(k, i).text() != v) {
          收支格(k, i).Text = v;
          有 = true;
        }
      }
    }
    if (有) 呼叫計算();
  };
  儲存分析.onClick = [this] { 儲存分析_Click(); };
  for (int k = 1; k <= 8; ++k) {
    ControlArray<TextBox>* 列組[] = {&月進額, &月水電, &月薪資, &月自訂A, &月自訂B, &月自訂C, &月自訂D, &月自訂E};
    ControlArray<TextBox>& X = *列組[k - 1];
    X.onChange = [this, &X](int i) {
      標籤修改.Visible = false;
      修改月份 = i;
      // An emptied box counts 0: every change recomputes.
      if (統計載入完成) 呼叫計算();
      (void)X;
    };
    X.onMouseMove = [&X](int i, int, int, int, int) { X(i).BackColor = Color(0x00C0FFFF); };
    X.onKeyPress = [](int, int& c) {
      if (c == 13 || c == 8 || c == 9 || c == 27) return;
      if (!((c >= '0' && c <= '9') || c == '.')) c = 0;
    };
    X.onGotFocus = [&X](int i) {
      X(i).SelStart = 0;
      X(i).SelLength = static_cast<int>(X(i).text().size());
    };
  }
  扣支區.onClick = [this] { 標籤修改.Visible = false; };
  扣支區.onMouseMove = [this](int, int, int, int) {
    for (int k = 1; k <= 8; ++k)
      for (int i = 1; i <= 12; ++i) 收支格(k, i).BackColor = 背景;
  };
  自訂標籤.onClick = [this](int) { 標籤修改.Visible = false; };
  自訂標籤.onDblClick = [this](int i) {
    標籤修改.Top = 自訂標籤(i).top();
    標籤修改.Left = 0;
    標籤修改.Tag = QString::number(i);
    標籤修改.Text = 自訂標籤(i).caption();
    標籤修改.Visible = true;
    標籤修改.ZOrder(0);
    標籤修改.SetFocus();
  };
  標籤修改.onChange = [this] {
    // Only what the file can hold becomes the label.
    const QString t = 標籤可用文字(標籤修改.text());
    if (t != 標籤修改.text()) 標籤修改.Text = t;
    自訂標籤(static_cast<int>(Val(標籤修改.tag()))).Caption = t;
  };
  標籤修改.onKeyPress = [this](int& c) {
    if (c == 34 || c == 22) c = 0;
    else if (c == 13) 標籤修改.Visible = false;
    else if (c > 0 && !platform::cp950::canEncode(QChar(c))) c = 0;
  };
}

void 查詢記錄::畫收入圖() {
  Picture1.Cls();
  畫圖框(Picture1, QColor(255, 255, 215), QColor(215, 255, 215));
  Picture1.Line(0, 2340, 10320, 2340, Color(0x00FFC0C0));
  Picture1.Line(0, 2640, 11160, 2640, Color(0x00808080));
  Picture1.Line(10320, 0, 10320, 2010, Color(0x00565699));
  for (int i = 1; i <= 12; ++i) 畫柱(Picture1, 柱左[i], 收入頂[static_cast<size_t>(i)]);
}

void 查詢記錄::載入統計() {
  for (Control* c : std::initializer_list<Control*>{&不列入功能, &列印範圍, &查詢視窗, &字型設定, &列印, &選項欄3}) c->Visible = false;
  if (分析年.listCount() == 0) {
    for (int y = 2007; y <= today().year; ++y) 分析年.AddItem(QString::number(y) + u'年');
    分析年.Text = QString::number(today().year) + u'年';
  }
  if (分析年.text() == 分析年.tag()) {
    統計分析窗.Visible = true;
    統計分析窗.ZOrder(0);
    return;
  }
  const QString 年文 = 分析年.text();
  const int 年 = 年份文字(年文);
  // The year is shown again without a read only when it read whole.
  分析年.Tag = QString();
  const 年度收入 r = 年 > 0 ? 讀取年度收入(年) : 年度收入{};
  // The month files and the analysis file that could not be read, told
  // together once the analysis file was tried too.
  std::vector<platform::ReadStatus> 未讀 = r.未讀月份;
  if (r.損壞) {
    data_store::報告無法讀取(未讀);
    MsgBox(QStringLiteral("讀取記錄檔案出現錯誤、請嘗試開啟月結功能、看是否會出現自動修復"), vbInformation,
           QStringLiteral("錯誤提示"));
    return;
  }
  double 收入計 = 0, 成本計 = 0, 利潤計 = 0, 最大 = 0;
  for (int i = 1; i <= 12; ++i) {
    const double 收 = r.收入[static_cast<size_t>(i)].toDouble(), 成 = r.成本[static_cast<size_t>(i)].toDouble();
    // A month not read is no month of 0: it says so, and counts in no total.
    const bool 未讀月 = std::find(r.未讀月.begin(), r.未讀月.end(), i) != r.未讀月.end();
    月收入(i).Caption = 未讀月 ? data_store::未讀格 : numberText(收);
    月成本(i).Caption = 未讀月 ? data_store::未讀格 : numberText(成);
    月利潤(i).Caption = 未讀月 ? data_store::未讀格 : numberText(收 - 成);
    收入計 += 收;
    成本計 += 成;
    利潤計 += 收 - 成;
    最大 = std::max(最大, 收);
  }
  月收入(0).Caption = numberText(收入計);
  月成本(0).Caption = numberText(成本計);
  月利潤(0).Caption = numberText(利潤計);
  數字入欄();
  分析附註.Caption = r.合計附註;
  ui_common::標題旁附註(分析附註, 分析年, 統計分析窗.width() - 120, Picture1.top());
  分析附註.Visible = !r.合計附註.isEmpty();
  for (int i = 1; i <= 12; ++i) 收入頂[static_cast<size_t>(i)] = 劑量頂(最大, r.收入[static_cast<size_t>(i)].toDouble(), 1000);
  畫收入圖();
  統計分析窗.Visible = true;
  統計分析窗.ZOrder(0);
  統計載入完成 = false;
  收支讀取 s = 讀取收支分析(年文);
  顯示收支(s.列);
  if (s.讀取.unreadable()) 未讀.push_back(s.讀取);
  data_store::報告無法讀取(未讀);
  if (s.損壞) {
    // The rows read before the damage are shown; nothing recalculates and
    // the save refuses the file until a load succeeds.
    MsgBox(QStringLiteral("讀取記錄檔案出現錯誤、請嘗試開啟月結功能、看是否會出現自動修復"), vbInformation,
           QStringLiteral("錯誤提示"));
    return;
  }
  // An analysis file that could not be read shows the default rows: the
  // save reads it again and stores over the year's stored rows only what
  // was typed (see 儲存收支分析).
  載入年份 = 年文;
  收支基準 = std::move(s.所讀);
  統計載入完成 = true;
  if (未讀.empty()) 分析年.Tag = 年文;
}

收支表 查詢記錄::目前收支() {
  收支表 t;
  for (int k = 1; k <= 8; ++k) {
    t[static_cast<size_t>(k - 1)].名稱 = 自訂標籤(k - 1).caption();
    for (int i = 1; i <= 12; ++i) t[static_cast<size_t>(k - 1)].金額[static_cast<size_t>(i - 1)] = 收支格(k, i).text();
  }
  return t;
}

void 查詢記錄::顯示收支(const 收支表& 列) {
  for (int k = 1; k <= 8; ++k) {
    自訂標籤(k - 1).Caption = 列[static_cast<size_t>(k - 1)].名稱;
    for (int i = 1; i <= 12; ++i) 收支格(k, i).Text = 列[static_cast<size_t>(k - 1)].金額[static_cast<size_t>(i - 1)];
  }
  呼叫計算();
}

void 查詢記錄::儲存分析_Click() {
  // The rows are filed under the year they were loaded for, whatever the
  // year box shows now.
  if (載入年份.isEmpty() || !統計載入完成) {
    MsgBox(QStringLiteral("讀取記錄檔案出現錯誤、請嘗試開啟月結功能、看是否會出現自動修復"), vbInformation,
           QStringLiteral("錯誤提示"));
    return;
  }
  // What the user changed goes on the file as it is now (one that could not
  // be read before is read again); every refusal is told by the store.
  const data_store::存檔結果 r = 儲存收支分析(載入年份, 目前收支(), 收支基準);
  if (r != data_store::存檔結果::已儲存 && r != data_store::存檔結果::衝突) return;
  // The rows as the file now holds them (after a change elsewhere of what
  // the user changed, the edit is the user's to repeat on them).
  顯示收支(年度收支列(收支基準.記錄, 載入年份));
  if (r == data_store::存檔結果::已儲存) MsgBox(QStringLiteral("完成 結算表格儲存"), vbOKOnly, QStringLiteral("儲存完成"));
}

void 查詢記錄::呼叫計算() {
  std::array<double, 13> 利潤{};
  for (int i = 1; i <= 12; ++i) 利潤[static_cast<size_t>(i)] = Val(月利潤(i).caption());
  const 收支結算 r = 計算收支(利潤, 目前收支());
  for (int i = 0; i <= 12; ++i) {
    月支出(i).Caption = numberText(r.支出[static_cast<size_t>(i)]);
    月餘額(i).Caption = numberText(r.餘額[static_cast<size_t>(i)]);
  }
  for (int k = 1; k <= 8; ++k) 剩餘共計A(k).Caption = numberText(r.列共計[static_cast<size_t>(k)]);
  數字入欄();
  餘額劑量();
}

void 查詢記錄::數字入欄() {
  // A month's column reaches from its boxes' left to the next month's (the
  // last to the chart's right wall); the totals keep right of that wall.
  for (ControlArray<Label>* 列 : {&月收入, &月成本, &月利潤, &月支出, &月餘額}) {
    for (int i = 1; i <= 12; ++i) 入欄((*列)(i), 格左[i], (i < 12 ? 格左[i + 1] : 月末) - 30, 數左[i]);
    入欄((*列)(0), 月末 + 30, 計右, 0);
  }
  for (int k = 1; k <= 8; ++k) 入欄(剩餘共計A(k), 月末 + 30, 計右, 0);
}

void 查詢記錄::餘額劑量() {
  // All twelve bars on one scale, the best balance 1395 twips high.
  double 最大 = 0;
  for (int i = 1; i <= 12; ++i) 最大 = std::max(最大, Val(月餘額(i).caption()));
  for (int i = 1; i <= 12; ++i) 剩餘頂[static_cast<size_t>(i)] = 劑量頂(最大, Val(月餘額(i).caption()), 1395);
  扣支區.Cls();
  畫圖框(扣支區, QColor(255, 255, 215), QColor(255, 225, 190));
  for (int y : {2340, 2640, 2940, 3240, 3540, 3840, 4130}) 扣支區.Line(0, y, 10440, y, Color(0x00FFC0C0));
  扣支區.Line(0, 4440, 11160, 4440, Color(0x00808080));
  扣支區.Line(0, 4740, 11160, 4740, Color(0x00FFC0C0));
  扣支區.Line(10320, 0, 10320, 2010, Color(0x00565699));
  for (int i = 1; i <= 12; ++i) 畫柱(扣支區, 柱左[i], 剩餘頂[static_cast<size_t>(i)]);
}

}  // namespace sales_records

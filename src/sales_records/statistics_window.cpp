// The statistics modes of the records window: the goods statistics (a
// year's months or a month's days, for all categories, a category or one
// goods name) with its drawn table and profit trend chart, and the monthly
// income table by category, drawn across or down. The figures come from
// statistics.cpp; this file holds the controls, the runs' steps and the
// drawing.
#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/font_setting.h"

namespace sales_records {

using namespace platform;
using ui_common::字型規格;
namespace ds = data_store;

namespace {

const QString k單一商品 = QStringLiteral("單一商品，出售狀況查詢");
const QString k查詢月份 = QStringLiteral("查詢月份");

// A band filled from a column's text (less 退) to the right edge.
struct 欄帶 {
  int 欄 = 0, 退 = 0;
  int 底 = -1;  // -1: the picture's height
  Color 色 = vbWhite;
};

// What the statistics tables differ in; the technique is the same: rows
// filled, texts printed column by column (each column 120 twips, its widest
// text, 120 twips), a grid line after every column and under every row.
struct 表樣 {
  int 行高 = 255;
  int 首欄左 = 45;
  std::vector<Color> 列色;  // by row
  std::vector<欄帶> 帶;
  int 粗直線欄 = -1;  // the grid line after this column is 2 pixels wide
  int 粗橫線 = -1;    // so is the rule above this row
  bool 末列粗 = false;
};

// The tables' font, 細明體 at the size chosen, set on the box and on its
// ruler; the style of a table in it: that font's row height, its first
// column at 首欄左.
表樣 字級表樣(PictureBox& 表, Label& 量尺, double 大小, int 首欄左) {
  表.FontName = QStringLiteral("細明體");
  表.FontSize = 大小;
  量尺.FontSize = 大小;
  表樣 s;
  s.行高 = ds::字體行高(大小);
  s.首欄左 = 首欄左;
  return s;
}

// Draws the rows (row 0 the heads) into the box and sizes it; returns the
// text tops of the rows.
void 畫統計表(PictureBox& 表, Label& 量尺, const std::vector<QStringList>& 格, const 表樣& s) {
  const int n = static_cast<int>(格.size()) - 1;
  const int h = s.行高;
  const int 欄數 = 格.empty() ? 0 : static_cast<int>(格[0].size());
  表.Cls();
  表.DrawWidth = 1;
  表.Height = n * h + 360;
  表.Width = 30000;
  for (int t = 0; t <= n; ++t) 表.FilledBox(0, t * h, 30000, (t + 1) * h, s.列色[static_cast<size_t>(t)]);
  const int 底 = (n + 1) * h - 15;
  // One column: its texts, bold in the head row (and the totals row where
  // asked); returns its widest text, measured regular.
  auto 寫欄 = [&](int c, int x) {
    int W = 0;
    for (int t = 0; t <= n; ++t) {
      const QString& v = c < 格[t].size() ? 格[t][c] : QString();
      表.FontBold = t == 0 || (s.末列粗 && t == n);
      表.CurrentX = x;
      表.CurrentY = 45 + t * h;
      表.Print(v);
      量尺.Caption = v;
      W = std::max(W, 量尺.width());
    }
    表.FontBold = false;
    return W;
  };
  int x = s.首欄左 + 寫欄(0, s.首欄左) + 120;
  表.Line(0, 0, 0, 底, vbBlack);
  表.Line(x, 0, x, 底, vbBlack);
  for (int c = 1; c < 欄數; ++c) {
    const int 字x = x + 120;
    for (const 欄帶& b : s.帶)
      if (b.欄 == c) 表.FilledBox(字x - b.退, 0, 30000, b.底 < 0 ? 表.height() : b.底, b.色);
    x = 字x + 寫欄(c, 字x) + 120;
    表.DrawWidth = c == s.粗直線欄 ? 2 : 1;
    表.Line(x, 0, x, 底, vbBlack);
    表.DrawWidth = 1;
  }
  for (int j = 0; j <= n + 1; ++j) {
    表.DrawWidth = j == s.粗橫線 ? 2 : 1;
    表.Line(0, j * h, x, j * h, vbBlack);
  }
  表.DrawWidth = 1;
  表.Width = x + 15;
  表.Height = (n + 1) * h + 15;
}

std::vector<Color> 條紋(int 列數) {
  std::vector<Color> v;
  for (int t = 0; t < 列數; ++t) v.push_back(t % 2 == 0 ? RGB(255, 255, 212) : RGB(227, 255, 212));
  return v;
}

const Color 橙 = RGB(255, 198, 107), 綠 = RGB(136, 201, 157), 紅 = RGB(255, 143, 107);

}  // namespace

// ---- Design -----------------------------------------------------------------------------------

void 查詢記錄::建立統計() {
  const int 今年 = today().year;
  // The goods statistics bar.
  const FontSetting 粗12 = 字型規格(12, true), 細12 = 字型規格(12, false);
  查詢年份.Move(0, 0, 1215, 360);
  查詢年份.setHolds(Holds::Date);
  查詢年份.Font = 粗12;
  查詢年份.ForeColor = Color(0x00C00000);
  查詢年份.BackColor = Color(0x00D4FFD4);
  for (int y = 2007; y <= 今年; ++y) 查詢年份.AddItem(QString::number(y) + u'年');
  查詢年份.Text = QStringLiteral("查詢年");
  分類清單.Move(1200, 0, 2175, 360);
  商品清單.Move(3360, 0, 6015, 360);
  分類清單.setHolds(Holds::Words);
  商品清單.setHolds(Holds::Words);
  for (ComboBox* c : {&分類清單, &商品清單}) {
    c->Font = 細12;
    c->ForeColor = vbBlack;
    c->BackColor = Color(0x00D4FFD4);
    c->Enabled = false;
  }
  分類清單.Text = QStringLiteral("查詢種類");
  商品清單.Text = QStringLiteral("← 請先選擇 [查詢年份]");
  商品清單.Tag = "0";
  出售讀取.Interval = 150;
  出售讀取.Enabled = false;
  for (int i = 0; i <= 13; ++i) {
    Label& l = 月份文字.add(i);
    l.Move(240, 360 + 240 * i, i >= 10 ? 375 : 285, 195);
    l.AutoSize = true;
    l.BackStyle = 0;
    l.Font = 字型規格(9.75, false);
    l.Caption = QString::number(i == 13 ? 12 : i) + u'月';
    l.ForeColor = i == 0 ? Color(0x000000FF) : vbButtonText;
    if (i >= 1 && i <= 12) l.ToolTipText = QStringLiteral("查詢 %1月份 每日出售狀況").arg(i);
    l.Visible = false;
  }
  分析內容說明.Move(8280, 2640);
  分析內容說明.AutoSize = true;
  分析內容說明.BackStyle = 0;
  分析內容說明.Font = 粗12;
  分析內容說明.ForeColor = Color(0x00FF0000);
  分析內容說明.Visible = false;
  收入表附註.AutoSize = true;
  收入表附註.BackStyle = 0;
  收入表附註.Font = 粗12;
  收入表附註.ForeColor = Color(0x000000C0);
  收入表附註.Visible = false;
  // The profit chart.
  // Its right edge at the work area's, so that the last month is whole.
  走勢圖.Move(3810, 3360, 7245, 2700);
  走勢圖.BorderStyle = 0;
  走勢圖.BackColor = Color(0x00D4FFFF);
  走勢圖.Visible = false;
  const int 金額頂[] = {2160, 1680, 1200, 720, 240};
  for (int k = 0; k <= 4; ++k) {
    Label& l = 走勢金額.add(k);
    // Right-aligned up to the value axis, so a long amount grows leftwards.
    l.Move(60, 金額頂[k], 900, 210);
    l.Alignment = 1;
    l.BackStyle = 0;
    l.Font = 字型規格(9, true);
    l.Caption = QString::number(k);
  }
  const int 月左[] = {240, 1200, 1680, 2160, 2640, 3120, 3600, 4080, 4560, 5040, 5520, 6120, 6720};
  for (int k = 0; k <= 12; ++k) {
    Label& l = 月份.add(k);
    l.Move(月左[k], k == 0 ? 2280 : 2400, k >= 10 ? 405 : (k == 0 ? 420 : 300), 195);
    l.Alignment = 2;
    l.BackStyle = 0;
    l.Font = 字型規格(9, false);
    l.Caption = k == 0 ? QStringLiteral("月份") : QString::number(k) + u'月';
    l.Visible = k != 0;
  }
  for (int k = 0; k <= 12; ++k) {
    Shape& p = 金額點.add(k);
    p.ShapeType = 3;
    p.Move(0, 0, 135, 135);
    p.FillStyle = 0;
    p.FillColor = k == 0 ? Color(0x000000FF) : Color(0x00C000C0);
    p.BorderColor = k == 0 ? Color(0x00808080) : vbBlack;
    p.Visible = k != 0;
  }
  無法統計.Move(2160, 600, 2550, 240);
  無法統計.BackStyle = 0;
  無法統計.Font = 粗12;
  無法統計.ForeColor = Color(0x000040C0);
  無法統計.Caption = QStringLiteral("收入金額太少無法統計");
  無法統計.Visible = false;

  // The monthly income panel.
  每天年份.Move(3120, 0, 1455, 360);
  每天月份.Move(4560, 0, 2775, 360);
  每天年份.setHolds(Holds::Date);
  每天月份.setHolds(Holds::Date);
  for (ComboBox* c : {&每天年份, &每天月份}) {
    c->Font = 粗12;
    c->ForeColor = Color(0x00C00000);
    c->BackColor = Color(0x006BC6FF);
  }
  for (int y = 2007; y <= 今年; ++y) 每天年份.AddItem(QString::number(y) + u'年');
  每天年份.Text = QStringLiteral("查詢年份");
  每天月份.Text = k查詢月份;
  每天月份.Enabled = false;
  for (Image* b : {&每月直表, &每月橫表}) {
    b->Move(7440, 0, 1155, 375);
    b->Stretch = true;
    b->Visible = false;
  }
  每月直表.Picture = 記錄圖(QStringLiteral("直排圖"), 0);
  每月橫表.Picture = 記錄圖(QStringLiteral("橫排圖"), 0);
  查詢檔案.Interval = 50;
  查詢檔案.Enabled = false;
}

void 查詢記錄::連接統計() {
  // A year may be typed (a run reads it then, and counts only four digits
  // and 年); the other boxes take picks only.
  for (ComboBox* c : {&分類清單, &商品清單, &每天月份}) c->onKeyPress = [](int& k) { k = 0; };
  查詢年份.onClick = [this] {
    if (查詢年份.listIndex() >= 0) 查詢年份_Click();
  };
  分類清單.onClick = [this] {
    if (分類清單.listIndex() >= 0) 分類清單_Click();
  };
  商品清單.onClick = [this] {
    if (商品清單.listIndex() >= 0) 商品清單_Click();
  };
  出售讀取.onTimer = [this] { 出售讀取_Timer(); };
  月份文字.onMouseMove = [this](int i, int, int, int, int) {
    月份文字(i).ForeColor = Color(0x000000FF);
    月份文字(i).FontUnderline = true;
  };
  月份文字.onMouseUp = [this](int i, int, int, int, int) { 月份文字_MouseUp(i); };
  統計表格.onMouseMove = [this](int, int, int, int) {
    統計表格_MouseMove();
    for (int i = 1; i <= 12; ++i)
      if (月份文字(i).foreColor() == Color(0x000000FF)) {
        月份文字(i).ForeColor = vbButtonText;
        月份文字(i).FontUnderline = false;
      }
  };
  每天年份.onClick = [this] {
    if (每天年份.listIndex() >= 0) 每天年份_Click();
  };
  每天月份.onClick = [this] {
    if (每天月份.listIndex() >= 0) 查詢檔案.Enabled = true;
  };
  查詢檔案.onTimer = [this] { 查詢檔案_Timer(); };
  每月直表.onMouseDown = [this](int, int, int, int) { 每月直表.Picture = 記錄圖(QStringLiteral("直排圖"), 1); };
  每月直表.onMouseUp = [this](int, int, int, int) {
    每月直表.Picture = 記錄圖(QStringLiteral("直排圖"), 0);
    每月直表.Visible = false;
    每月橫表.Visible = true;
    繪出直排表格();
  };
  每月橫表.onMouseDown = [this](int, int, int, int) { 每月橫表.Picture = 記錄圖(QStringLiteral("橫排圖"), 1); };
  每月橫表.onMouseUp = [this](int, int, int, int) {
    每月橫表.Picture = 記錄圖(QStringLiteral("橫排圖"), 0);
    每月橫表.Visible = false;
    每月直表.Visible = true;
    繪出表格();
  };
}

// ---- Opening a statistics mode -------------------------------------------------------------------

void 查詢記錄::統計模式開啟(const QString& 模式) {
  分析內容說明.Visible = false;
  走勢圖.Visible = false;
  for (int i : 月份文字.indices()) 月份文字(i).Visible = false;
  if (模式 == u"商品出售統計") {
    查詢年份.Text = QStringLiteral("查詢年");
    分類清單.Text = QStringLiteral("查詢種類");
    分類清單.Enabled = false;
    商品清單.Text = QStringLiteral("← 請先選擇 [查詢年份]");
    商品清單.Enabled = false;
  } else {
    每天年份.Text = QStringLiteral("查詢年份");
    每天月份.Text = k查詢月份;
    每天月份.Enabled = false;
    // No shape button until this visit's first table: the table held now
    // may be another mode's.
    每月直表.Visible = false;
    每月橫表.Visible = false;
  }
}

// ---- Goods statistics ----------------------------------------------------------------------------

void 查詢記錄::查詢年份_Click() {
  分類清單.Enabled = true;
  分析內容說明.Visible = false;
  統計表格.Visible = false;
  收入表附註.Visible = false;
  if (fileExists(ds::出售設定檔) && 分類清單.listCount() == 0)
    for (const QString& c : 統計分類清單(ds::出售品名表, ds::出售商品筆數)) 分類清單.AddItem(c);
  分類清單.Text = QStringLiteral("查詢種類");
  商品清單.Text = QStringLiteral("← 請先選擇 [查詢種類]");
  商品清單.Tag = "0";
  統計條件.月 = 0;
  商品清單.Enabled = false;
}

void 查詢記錄::分類清單_Click() {
  統計條件.月 = 0;
  統計表格.Top = 600;
  捲軸上下.Visible = false;
  列印範圍.Width = Width;
  區域圖.Width = Width;
  分析內容說明.Visible = false;
  if (ds::出售商品筆數 <= 0) return;
  const QString 分類 = 分類清單.text();
  商品清單.Clear();
  for (const QString& n : 統計品名清單(ds::出售品名表, ds::出售商品筆數, 分類)) 商品清單.AddItem(n);
  if (商品清單.listCount() == 0) {
    if (分類 == k查詢全部種類) {
      商品清單.Tag = "0";
      商品清單.Enabled = false;
      出售讀取.Enabled = true;
    } else {
      // Nothing to compute: the table of another choice must not stay
      // under this one.
      統計表格.Visible = false;
      收入表附註.Visible = false;
      走勢圖.Visible = false;
    }
    return;
  }
  商品清單.Enabled = true;
  商品清單.Text = k單一商品;
  商品清單.Tag = "0";
  出售讀取.Enabled = true;
}

void 查詢記錄::商品清單_Click() {
  if (Val(商品清單.tag()) == 0 && 商品清單.text() != k單一商品) {
    商品清單.Tag = "1";
    出售讀取.Enabled = true;
  }
}

void 查詢記錄::月份文字_MouseUp(int Index) {
  if (Index < 1 || Index > 12) return;
  統計條件.月 = Index;
  走勢圖.Visible = false;
  出售讀取.Enabled = true;
}

void 查詢記錄::報告統計(統計狀態 狀態, int 年, int 月) {
  switch (狀態) {
    case 統計狀態::損壞:
      MsgBox(QStringLiteral("讀取交易資料，發現錯誤，程式將自動修復，交易記錄檔案，點擊 [確定] 進行修復"), vbExclamation,
             QStringLiteral("檔案需修復提示"));
      ds::修復出售記錄(年, 月);
      break;
    case 統計狀態::無資料:
      MsgBox(QStringLiteral("查無資料、無法統計"), vbCritical, QStringLiteral("儲存錯誤提示"));
      break;
    case 統計狀態::無商品檔:
      MsgBox(QStringLiteral("找不到商品 出售資料檔案、無法統計"), vbCritical, QStringLiteral("錯誤提示"));
      break;
    case 統計狀態::無分類:
      MsgBox(QStringLiteral("找不到商品分類資料檔案、無法統計"), vbCritical, QStringLiteral("錯誤提示"));
      break;
    case 統計狀態::完成:
      break;
  }
}

void 查詢記錄::出售讀取_Timer() {
  BusyPointer 忙碌;  // a year of sales summed
  出售讀取.Enabled = false;
  for (int m = 1; m <= 12; ++m) 月份文字(m).Visible = false;
  統計條件.年 = 年份文字(查詢年份.text());
  統計條件.分類 = 分類清單.text();
  統計條件.品名 = Val(商品清單.tag()) == 1 ? 商品清單.text() : QString();
  統計條件.不列入計算 = 不列入計算.value() == 1;
  商品統計結果 r = 統計條件.年 > 0 ? 商品統計(統計條件) : 商品統計結果{};
  if (統計條件.年 <= 0) r.狀態 = 統計狀態::無資料;
  // Months that could not be read are named; the table counts the others.
  ds::報告無法讀取(r.未讀月份);
  if (r.狀態 != 統計狀態::完成) {
    // No table of an earlier choice stays under this one.
    統計表格.Visible = false;
    收入表附註.Visible = false;
    分析內容說明.Visible = false;
    走勢圖.Visible = false;
    if (r.未讀月份.empty() || r.狀態 != 統計狀態::無資料) 報告統計(r.狀態, 統計條件.年, r.損壞月);
    return;
  }
  商品表 = std::move(r);
  if (統計條件.月 == 0)
    for (int m = 1; m < 商品表.列數 && m <= 12; ++m) 月份文字(m).Visible = true;
  繪出統計();
}

void 查詢記錄::繪出統計() {
  if (商品表.表.empty()) return;
  const int n = 商品表.列數;
  const double 大小 = Val(文字大小.text());
  統計表格.Visible = false;
  收入表附註.Visible = false;
  表樣 s = 字級表樣(統計表格, 長度記錄, 大小, 90);
  const int h = s.行高;
  s.列色 = 條紋(n + 1);
  s.列色.front() = s.列色.back() = RGB(245, 181, 127);
  s.末列粗 = true;
  畫統計表(統計表格, 長度記錄, 商品表.表, s);
  if (統計條件.月 == 0)
    for (int i = 1; i < n && i <= 12; ++i) {
      月份文字(i).FontSize = 大小;
      月份文字(i).Move(180, 45 + i * h);
      月份文字(i).ZOrder(0);
    }
  分析內容說明.Top = 統計表格.top() + 統計表格.height() + 60;
  分析內容說明.Left = 統計表格.left() + 30;
  // The months the totals leave out are told on the table itself.
  分析內容說明.Caption = 統計說明(查詢年份.text(), 統計條件) +
                         (商品表.合計附註.isEmpty() ? QString() : QStringLiteral("　") + 商品表.合計附註);
  分析內容說明.Visible = true;
  列印鈕.灰化(false);  // the goods table is not printed: the button stays hidden
  統計表格.Visible = true;
  if (統計條件.月 == 0) 繪走勢圖();
  捲軸分析();
}

void 查詢記錄::繪走勢圖() {
  走勢圖.Visible = false;
  for (int k = 0; k <= 4; ++k) {
    走勢金額(k).Caption = "0";
    走勢金額(k).Tag = "0";
  }
  走勢圖.Left = 統計表格.left();
  走勢圖.Top = 分析內容說明.top() + 分析內容說明.height() + 120;
  走勢圖.Width = 7245;
  const int n = 商品表.列數;
  for (int k = 1; k <= 12; ++k)
    金額點(k).Tag = numberText(k < static_cast<int>(商品表.表.size()) ? Val(商品表.表[k][4]) : 0);
  const long long T = 走勢上限(最佳月利潤(商品表));
  const int W = 走勢圖.width(), H = 走勢圖.height();
  走勢圖.AutoRedraw = true;
  走勢圖.Cls();
  走勢圖.DrawWidth = 1;
  const bool 可畫 = T > 0;
  for (int k = 0; k <= 4; ++k) 走勢金額(k).Visible = 可畫;
  for (int k = 1; k <= 12; ++k) {
    月份(k).Visible = 可畫;
    金額點(k).Visible = 可畫;
  }
  無法統計.Visible = !可畫;
  if (!可畫) {
    // A year without a profit of 10 in any month: the box says so.
    走勢圖.Box(0, 0, W - 15, H - 15, RGB(0, 48, 166));
    走勢圖.Box(15, 15, W - 30, H - 30, RGB(128, 128, 255));
    走勢圖.AutoRedraw = false;
    走勢圖.Visible = true;
    return;
  }
  const long long S = T / 4;
  for (int k = 0; k <= 4; ++k) {
    走勢金額(k).Caption = QString::number(S * k);
    走勢金額(k).Tag = QString::number(S * k);
    // Within its box left of the value axis, however long.
    縮至寬(走勢金額(k), 9, 走勢金額(k).width());
  }
  const int B = 月份(0).top();
  int Tk[5];
  for (int k = 0; k <= 4; ++k) Tk[k] = 走勢金額(k).top();
  for (int k = 1; k <= 12; ++k) {
    int top = B - 60;
    const double P = Val(金額點(k).tag());
    if (k < n && P > 0) {
      const double R = Currency::fromDouble(static_cast<double>(T) / P).toDouble();
      top = static_cast<int>(roundEven((B + 60) - (Tk[0] - 60) / R));
      if (top > B - 60) top = B - 60;
    }
    金額點(k).Top = top;
  }
  // Bands, from the top: pink, green, pink, pale green.
  走勢圖.FilledBox(1000, Tk[4] + 90, W, Tk[3] + 90, RGB(255, 204, 204));
  走勢圖.FilledBox(1000, Tk[2] + 90, W, Tk[1] + 90, RGB(255, 204, 204));
  走勢圖.FilledBox(1000, Tk[3] + 90, W, Tk[2] + 90, RGB(204, 255, 204));
  走勢圖.FilledBox(1000, Tk[1] + 90, W, Tk[0] + 90, RGB(204, 240, 204));
  const Color 灰 = RGB(154, 154, 154), 紅線 = RGB(255, 0, 0);
  走勢圖.Line(1010, B + 15, W, B + 15, 灰);
  走勢圖.Line(1015, B + 15, 1015, 120, 灰);
  走勢圖.DrawWidth = 2;
  走勢圖.Line(1000, B, W, B, 紅線);
  走勢圖.Line(1000, B - 15, 1000, 120, 紅線);
  走勢圖.DrawWidth = 1;
  for (int k = 1; k <= 4; ++k) {
    走勢圖.Line(1015, Tk[k] + 105, 1225, Tk[k] + 105, 灰);
    走勢圖.Line(1015, Tk[k] + 90, 1215, Tk[k] + 90, 紅線);
    走勢圖.Line(1215, Tk[k] + 90, W, Tk[k] + 90, RGB(255, 255, 204));
  }
  for (int k = 1; k <= 4; ++k) {
    const int m = static_cast<int>(roundEven((Tk[k] - Tk[k - 1]) / 2.0 + Tk[k - 1]));
    走勢圖.Line(1015, m + 90, 1115, m + 90, 紅線);
  }
  for (int k = 1; k <= 12; ++k) {
    const int c = static_cast<int>(roundEven(月份(k).width() / 2.0 + 月份(k).left()));
    金額點(k).Left = c - 60;
    走勢圖.Line(c + 15, B - 200, c + 15, B, 灰);
    走勢圖.Line(c, B - 200, c, B, 紅線);
  }
  走勢圖.DrawWidth = 3;
  for (int k = 1; k <= 11; ++k)
    走勢圖.Line(金額點(k).left() + 67, 金額點(k).top() + 67, 金額點(k + 1).left() + 67, 金額點(k + 1).top() + 67,
               RGB(153, 51, 255));
  走勢圖.DrawWidth = 1;
  走勢圖.Box(0, 0, W - 15, H - 15, RGB(0, 48, 166));
  走勢圖.Box(15, 15, W - 30, H - 30, RGB(128, 128, 255));
  走勢圖.AutoRedraw = false;
  for (int k = 1; k <= 12; ++k) 金額點(k).ZOrder(0);
  走勢圖.Visible = true;
}

// ---- Monthly income ------------------------------------------------------------------------------

void 查詢記錄::每天年份_Click() {
  統計表格.Visible = false;
  收入表附註.Visible = false;
  每天月份.Clear();
  const int 年 = 年份文字(每天年份.text());
  for (int m = 1; m <= 12 && 年 > 0; ++m)
    if (fileExists(ds::出售記錄檔名(年, m))) 每天月份.AddItem(QString::number(m) + QStringLiteral("月份 出售記錄"));
  if (每天月份.listCount() > 0) {
    每天月份.Text = k查詢月份;
    每天月份.Enabled = true;
    查詢檔案.Enabled = true;
  } else {
    每天月份.Text = QStringLiteral("查無出售記錄檔案");
    每天月份.Enabled = false;
    每月直表.Visible = false;
    每月橫表.Visible = false;
  }
}

void 查詢記錄::查詢檔案_Timer() {
  BusyPointer 忙碌;  // a year of sales summed
  查詢檔案.Enabled = false;
  列印鈕.灰化(true);
  統計表格.Visible = false;
  收入表附註.Visible = false;
  列印範圍.Width = Width;
  捲軸上下.Visible = false;
  const int 年 = 年份文字(每天年份.text());
  if (年 == 0) return;
  const int 月 = 每天月份.text() != k查詢月份 ? static_cast<int>(Val(每天月份.text())) : 0;
  收入統計結果 r = 每月收入統計(年, 月, 不列入計算.value() == 1);
  // Months that could not be read are named; the table counts the others.
  ds::報告無法讀取(r.未讀月份);
  收入表附註.Visible = false;
  if (r.狀態 == 統計狀態::完成 || r.狀態 == 統計狀態::無分類) {
    // The goods statistics pick from this run's categories.
    分類清單.Clear();
    for (const QString& c : r.分類) 分類清單.AddItem(c);
    分類清單.AddItem(k查詢全部種類);
  }
  if (r.狀態 != 統計狀態::完成) {
    if (r.未讀月份.empty() || r.狀態 != 統計狀態::無分類) 報告統計(r.狀態, 年, r.損壞月);
    return;
  }
  收入表 = std::move(r);
  if (每月橫表.visible())
    繪出直排表格();
  else
    繪出表格();
}

// The months the totals leave out, under the table.
void 查詢記錄::顯示收入表附註() {
  收入表附註.Caption = 收入表.合計附註;
  收入表附註.Top = 統計表格.top() + 統計表格.height() + 60;
  收入表附註.Left = 統計表格.left() + 30;
  收入表附註.Visible = !收入表.合計附註.isEmpty() && 統計表格.visible();
  收入表附註.ZOrder(0);
}

void 查詢記錄::繪出表格() {
  if (收入表.表.empty()) return;
  const int N = 收入表.末列, C = 收入表.欄數;
  const double 大小 = Val(文字大小.text());
  表樣 s = 字級表樣(統計表格, 長度記錄, 大小, 45);
  const int h = s.行高;
  s.列色 = 條紋(N + 1);
  s.列色[N] = 紅;
  s.列色[N - 1] = 綠;
  s.列色[N - 2] = 橙;
  s.列色[0] = 橙;
  s.帶 = {{C - 4, 90, (N - 2) * h, 橙}, {C - 3, 100, (N - 1) * h, 綠}, {C - 2, 100, -1, 紅},
         {C - 1, 100, -1, vbWhite},   {C, 100, -1, 橙}};
  s.粗直線欄 = C - 5;
  s.粗橫線 = N - 2;
  畫統計表(統計表格, 長度記錄, 收入表.表, s);
  列印.Visible = true;
  列印鈕.灰化(false);
  統計表格.Visible = true;
  每月直表.Visible = true;
  每月橫表.Visible = false;
  捲軸分析();
  顯示收入表附註();
}

void 查詢記錄::繪出直排表格() {
  if (收入表.表.empty()) return;
  const int N = 收入表.末列, C = 收入表.欄數;
  const double 大小 = Val(文字大小.text());
  表樣 s = 字級表樣(統計表格, 長度記錄, 大小, 45);
  const int h = s.行高;
  // The same cells turned: row t, column r is cell (r, t).
  std::vector<QStringList> 格(static_cast<size_t>(C + 1));
  for (int t = 0; t <= C; ++t)
    for (int r = 0; r <= N; ++r) 格[static_cast<size_t>(t)] << 收入表.表[static_cast<size_t>(r)][t];
  s.列色 = 條紋(C + 1);
  s.列色[C] = 橙;
  s.列色[C - 2] = 紅;
  s.列色[C - 3] = 綠;
  s.列色[C - 4] = 橙;
  s.列色[0] = 橙;
  s.帶 = {{N - 2, 90, (C - 4) * h + 45, 橙}, {N - 1, 100, (C - 3) * h + 45, 綠}, {N, 100, (C - 2) * h + 45, 紅}};
  s.粗直線欄 = N - 3;
  s.粗橫線 = C - 4;
  畫統計表(統計表格, 長度記錄, 格, s);
  列印.Visible = true;
  列印鈕.灰化(false);
  統計表格.Visible = true;
  捲軸分析();
  顯示收入表附註();
}

}  // namespace sales_records

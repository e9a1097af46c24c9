// The designer's page: the paper at full scale with its size and
// orientation, the scroll bars, the table anchor, the page-end line and its
// pointer, and whole arrangements saved and applied.
#include <algorithm>

#include "ui_common/designer_paper.h"

#include <QImage>
#include <QPainter>

#include "data_store/print_store.h"
#include "data_store/store.h"
#include "platform/core/values.h"
#include "ui_common/print_page.h"

namespace ui_common {

using namespace platform;
namespace ds = data_store;
namespace 列印項 = data_store::列印項;

namespace {

// The anchor's 16 x 16 picture: a crosshair in a frame, the table's corner.
Picture 錨點圖() {
  QImage img(16, 16, QImage::Format_ARGB32);
  img.fill(QColor(255, 240, 200));
  QPainter p(&img);
  p.setPen(QColor(200, 60, 0));
  p.drawRect(0, 0, 15, 15);
  p.drawLine(3, 8, 12, 8);
  p.drawLine(8, 3, 8, 12);
  p.fillRect(QRect(1, 1, 4, 4), QColor(200, 60, 0));
  return Picture(img, QStringLiteral("列印位置"));
}

// The page-end pointer's 14 x 28 picture: a tab pointing at the line.
Picture 指標圖() {
  QImage img(14, 28, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(255, 128, 128));
  p.setPen(QColor(160, 40, 40));
  const QPointF pts[] = {{0.5, 2}, {8, 2}, {13.5, 14}, {8, 26}, {0.5, 26}};
  p.drawPolygon(pts, 5);
  p.setPen(QColor(255, 255, 255));
  p.drawLine(3, 14, 10, 14);
  return Picture(img, QStringLiteral("指標"));
}

int 整數(double v) { return static_cast<int>(roundEven(v)); }

}  // namespace

int 設計頁底(bool 直向, int 底線Y, int 紙高) { return 直向 ? 底線Y : 紙高 - 600; }

設計紙張頁::設計紙張頁(Form& w, PictureBox& 範圍, VScrollBar& 上下, HScrollBar& 左右, Control& 說明,
                     const 標籤設計參數& 參數, int 首號)
    : 窗(w),
      列印範圍(範圍),
      捲軸上下(上下),
      捲軸左右(左右),
      說明框(說明),
      紙張設定窗(&範圍, "紙張設定窗"),
      列印紙張(&範圍, "列印紙張"),
      標籤(列印紙張, 紙張設定窗, 範圍, 參數),
      列印位置(&列印紙張, "列印位置"),
      列印底線(&列印紙張, "列印底線"),
      指標(&範圍, "指標"),
      工具(w, 紙張設定窗, 標籤, 首號) {
  列印紙張.Move(4680, 1200, 4680, 6420);
  列印紙張.BorderStyle = 0;
  列印紙張.BackColor = vbWhite;
  列印紙張.Font = FontSetting{.name = QStringLiteral("細明體"), .size = 11.25};
  列印紙張.Tag = QStringLiteral("0");
  列印位置.Move(表格起始位, 表格起始位, 240, 240);
  列印位置.Stretch = true;
  列印位置.Picture = 錨點圖();
  列印位置.MousePointer = vbSizeAll;
  列印底線.X1 = -720;
  列印底線.Y1 = 6000;
  列印底線.X2 = 4680;
  列印底線.Y2 = 6000;
  列印底線.BorderColor = 0xFF8080;
  列印底線.BorderStyle = 2;
  指標.Move(0, 1320, 210, 420);
  指標.Stretch = true;
  指標.Picture = 指標圖();
  指標.MousePointer = vbSizeNS;
  指標.ToolTipText = QStringLiteral("紙張無法列印處");

  工具.提示 = [this](const QString& s) { 設提示(s); };
  工具.紙張調整 = [this] { 紙張調整(); };
  工具.列印預覽 = [this] {
    if (列印預覽 && !載入中_) 列印預覽();
  };
  工具.儲存 = [this](int i) { 儲存選項_Click(i); };
  工具.讀取 = [this](int i) { 讀取選項_Click(i); };

  列印位置.onMouseDown = [this](int, int, int x, int y) { 列印位置_MouseDown(x, y); };
  列印位置.onMouseMove = [this](int b, int, int x, int y) { 列印位置_MouseMove(b, x, y); };
  列印位置.onMouseUp = [this](int b, int, int, int) {
    if (錨點放開) 錨點放開(b);
    else if (列印預覽) 列印預覽();
  };
  指標.onMouseDown = [this](int, int, int x, int y) { 指標_MouseDown(x, y); };
  指標.onMouseMove = [this](int b, int, int, int y) { 指標_MouseMove(b, y); };
  指標.onMouseUp = [this](int, int, int, int) { 指標_MouseUp(); };
  列印紙張.onMouseDown = [this](int, int, int, int) { 標籤.點選.Text = QString(); };
  列印紙張.onMouseMove = [this](int, int, int, int) {
    設提示(QString());
    標籤.色彩選項.Visible = false;
  };
}

void 設計紙張頁::設提示(const QString& s) {
  if (提示) 提示(s);
}

// ---- Paper --------------------------------------------------------------------

int 設計紙張頁::紙張索引() const {
  for (int k = 0; k < 4; ++k)
    if (工具.紙張大小(k).value()) return k;
  return -1;
}

std::pair<int, int> 設計紙張頁::紙張尺寸() const {
  const bool 橫 = 工具.列印方向(1).value();
  switch (const int k = 紙張索引()) {
    case 0:
    case 1:
    case 2: return ui_common::紙張尺寸(k, 橫);
    case 3: {
      // Continuous forms: portrait only, as long as the Tag says.
      const double tag = Val(列印紙張.tag());
      return {13700, tag > 1 ? 整數(tag) : 5300};
    }
    default: return {列印紙張.width(), 列印紙張.height()};
  }
}

int 設計紙張頁::頁底() const { return 設計頁底(直向(), 列印底線.y1(), 列印紙張.height()); }

void 設計紙張頁::紙張調整() {
  if (載入中_) return;
  if (調整前 && !調整前()) return;
  列印紙張.Visible = false;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  列印範圍.Visible = true;
  列印範圍.ZOrder(0);
  const bool 針 = 紙張索引() == 3;
  if (針 && 工具.列印方向(1).value()) {
    // Dot-matrix paper is portrait only.
    載入中_ = true;
    工具.列印方向(0).Value = true;
    載入中_ = false;
  }
  const auto [W, H] = 紙張尺寸();
  const int 頁寬 = 列印範圍.width(), 頁高 = 列印範圍.height();
  const int left = W < 頁寬 ? (頁寬 - W) / 2 : 240;
  int top = H < 頁高 ? (頁高 - H) / 2 : 240;
  if (針) top = 480;
  if (紙張設定窗.visible()) top += 紙張設定窗.height();
  列印紙張.Move(left, top, W, H);
  // A table placed low or far right on one paper stays on a smaller or
  // turned one, where it prints and where it can be dragged again, under
  // the labels above it.
  const auto [錨左, 錨頂] = 錨點入紙(列印位置.left(), 列印位置.top(), W, H, 標籤.各標籤範圍());
  if (錨左 != 列印位置.left() || 錨頂 != 列印位置.top()) 列印位置.Move(錨左, 錨頂);
  列印底線.Visible = false;
  指標.Visible = false;
  if (直向()) {
    列印底線.X2 = W;
    const int y = H - (針 ? 240 : 600);
    列印底線.Y1 = y;
    列印底線.Y2 = y;
    指標.Top = y + top - 210;
    指標.Left = left - 270;
    列印底線.Visible = true;
    指標.Visible = true;
    指標.ZOrder(0);
  }
  列印紙張.Visible = true;
  捲軸狀態();
  if (列印預覽) 列印預覽();
  if (紙張設定窗.visible()) 紙張設定窗.ZOrder(0);
}

void 設計紙張頁::捲軸狀態() {
  // The bars are set back without moving the paper from where the layout
  // put it: a new layout starts unscrolled, the bars and the paper agree.
  捲動中_ = true;
  const bool 有視窗按鈕 = 視窗按鈕 && 視窗按鈕->visible();
  if (列印紙張.top() + 列印紙張.height() > 列印範圍.height()) {
    VScrollBar& v = 捲軸上下;
    v.Left = 窗.width() - v.width() - 45;
    const int 頂 = 有視窗按鈕 ? std::max(上下捲軸頂, 視窗按鈕->top() + 視窗按鈕->height() + 45) : 上下捲軸頂;
    if (頂 >= 0) {
      v.Top = 頂;
      v.Height = std::max(0, 說明框.top() - 45 - 頂);
    } else {
      v.Height = 說明框.top() - 45;
    }
    if (捲軸讓位) 列印範圍.Width = v.left() - 列印範圍.left();
    v.Max = 捲動最大值(列印紙張.height() + 840 - 列印範圍.height());
    v.Value = 0;
    v.ZOrder(0);
    v.Visible = true;
  } else {
    捲軸上下.Visible = false;
  }
  if (列印紙張.left() + 列印紙張.width() > 列印範圍.width()) {
    HScrollBar& h = 捲軸左右;
    h.Top = 說明框.top() - h.height();
    h.Width = (捲軸上下.visible() ? 捲軸上下.left() : 窗.width()) - 45 - h.left();
    if (捲軸讓位) 列印範圍.Height = 列印範圍.height() - h.height();
    h.Max = 捲動最大值(列印紙張.width() + 720 - 列印範圍.width());
    h.Value = 0;
    h.ZOrder(0);
    h.Visible = true;
  } else {
    捲軸左右.Visible = false;
  }
  捲動中_ = false;
  // The toolbar's right end keeps clear of the page's edge, of the bar
  // beside it and of the window's buttons over it.
  const int 工具列頂 = 列印範圍.top(), 工具列底 = 工具列頂 + 紙張設定窗.height();
  const auto 擋住 = [&](const Control& c) { return c.top() < 工具列底 && c.top() + c.height() > 工具列頂; };
  int 右界 = 列印範圍.width();
  if (捲軸上下.visible() && 擋住(捲軸上下)) 右界 = std::min(右界, 捲軸上下.left() - 列印範圍.left());
  if (有視窗按鈕 && 擋住(*視窗按鈕)) 右界 = std::min(右界, 視窗按鈕->left() - 列印範圍.left());
  工具.右端至(右界 - 45);
  if (有視窗按鈕) 視窗按鈕->ZOrder(0);
}

void 設計紙張頁::捲軸上下_Change() {
  if (捲動中_) return;
  // One step is 360 twips; the product is taken in full width.
  if (列印紙張.visible())
    列印紙張.Top = 240 - 捲軸上下.value() * 360 + (紙張設定窗.visible() ? 紙張設定窗.height() : 0);
  指標.Top = 列印底線.y1() + 列印紙張.top() - 195;
}

void 設計紙張頁::捲軸左右_Change() {
  if (捲動中_) return;
  if (列印紙張.visible()) 列印紙張.Left = 240 - 捲軸左右.value() * 360;
}

// ---- Page-end pointer and table anchor ----------------------------------------

void 設計紙張頁::指標_MouseDown(int X, int Y) {
  標籤.點選.Text = QString();
  標籤.拖曳起點X = X;
  標籤.拖曳起點Y = Y;
}

void 設計紙張頁::指標_MouseMove(int Button, int Y) {
  if (Button != vbLeftButton) return;
  const int 頁高 = 列印範圍.height();
  int top = 指標.top() + Y - 標籤.拖曳起點Y;
  if (top < 120) top = 30;
  if (top > 頁高 - 120) top = 頁高 - 指標.height();
  指標.Top = top;
  const int y = top - 列印紙張.top() + 195;
  列印底線.Y1 = y;
  列印底線.Y2 = y;
}

void 設計紙張頁::指標_MouseUp() {
  // On dot-matrix paper the page length follows the line.
  if (紙張索引() == 3) 列印紙張.Height = 列印底線.y1() + 240;
  if (列印預覽) 列印預覽();
}

void 設計紙張頁::列印位置_MouseDown(int X, int Y) {
  if (錨點按下) 錨點按下();
  標籤.點選.Text = QString();
  標籤.拖曳起點X = X;
  標籤.拖曳起點Y = Y;
}

void 設計紙張頁::列印位置_MouseMove(int Button, int X, int Y) {
  設提示(錨點提示);
  if (Button != vbLeftButton) return;
  if (錨點拖曳) 錨點拖曳();
  const auto [left, top] = 限制錨點(列印位置.left() + X - 標籤.拖曳起點X, 列印位置.top() + Y - 標籤.拖曳起點Y,
                                列印位置.width(), 列印位置.height(), 列印紙張.width(), 列印紙張.height());
  列印位置.Move(left, top);
}

// ---- Arrangements ---------------------------------------------------------------

排列頁面 設計紙張頁::目前頁面() const {
  排列頁面 p;
  const char* 紙名[] = {"A4", "A5", "B5", "點針"};
  const int k = 紙張索引();
  if (k >= 0) p.紙張大小 = QString::fromUtf8(紙名[k]);
  if (k == 3) p.列印方向 = QString::number(列印紙張.height());
  else if (工具.列印方向(0).value()) p.列印方向 = QStringLiteral("0");
  else if (工具.列印方向(1).value()) p.列印方向 = QStringLiteral("1");
  p.表格上 = QString::number(列印位置.top());
  p.表格左 = QString::number(列印位置.left());
  p.標題距離 = numberText(Val(工具.標題距離.text()));
  p.上下距離 = numberText(Val(工具.上下距離.text()));
  p.左右距離 = numberText(Val(工具.左右距離.text()));
  p.表格選項 = QString(工具.表格狀態.value() == 1 ? u'1' : u'0') + (工具.備註狀態.value() == 1 ? u'1' : u'0') +
               (工具.總計狀態.value() == 1 ? u'1' : u'0');
  p.文字大小 = numberText(Val(工具.文字大小.text()));
  return p;
}

void 設計紙張頁::儲存選項_Click(int Index) {
  if (!工具.儲存選項(Index).value()) return;
  if (!標籤.儲存排列(Index, 目前頁面())) {
    if (標籤.儲存結果 != ds::存檔結果::衝突) return;
    // The file changed the arrangement too: it is shown as the file holds
    // it now (when it holds it), for the user to do again.
    bool 有 = false;
    for (int i = 0; i < ds::列印記錄筆數 && !有; ++i)
      有 = Val(std::as_const(ds::列印記錄表)[i][ds::列印項::排列編號]) == Index;
    if (有)
      if (const std::optional<std::array<QString, 17>> 首 = 標籤.讀取排列(Index)) 套用頁面(*首);
    工具.儲存選窗.Visible = false;
    return;
  }
  工具.選項顏色(Index);
  MsgBox(QStringLiteral("完成 列印標籤記錄"), vbInformation, QStringLiteral("完成提示"));
  工具.儲存選窗.Visible = false;
}

void 設計紙張頁::套用頁面(const std::array<QString, 17>& f) {
  // The page's settings are applied together and laid out once: paper,
  // then orientation, then the table's place and options.
  載入中_ = true;
  列印紙張.Tag = QStringLiteral("0");
  const double 方向 = Val(f[列印項::列印方向]);
  if (方向 > 1) 列印紙張.Tag = numberText(方向);
  const QString 紙 = f[列印項::紙張大小];
  if (紙 == QStringLiteral("A4")) 工具.紙張大小(0).Value = true;
  else if (紙 == QStringLiteral("A5")) 工具.紙張大小(1).Value = true;
  else if (紙 == QStringLiteral("B5")) 工具.紙張大小(2).Value = true;
  else if (紙 == QStringLiteral("點針")) 工具.紙張大小(3).Value = true;
  if (紙 == QStringLiteral("點針") || 方向 == 0) 工具.列印方向(0).Value = true;
  else if (方向 == 1) 工具.列印方向(1).Value = true;
  列印位置.Move(整數(Val(f[列印項::表格左])), 整數(Val(f[列印項::表格上])));
  工具.標題距離.Text = numberText(Val(f[列印項::標題距離]));
  工具.上下距離.Text = numberText(Val(f[列印項::上下距離]));
  工具.左右距離.Text = numberText(Val(f[列印項::左右距離]));
  const QString 選項 = f[列印項::表格選項];
  CheckBox* 狀態[] = {&工具.表格狀態, &工具.備註狀態, &工具.總計狀態};
  for (int k = 0; k < 3; ++k) {
    狀態[k]->Value = Val(選項.mid(k, 1)) == 1 ? 1 : 0;
    工具.狀態_Click(k);  // the word beside it, also when the value stayed
  }
  工具.文字大小.Text = QString::number(整數(Val(f[列印項::文字大小])));
  載入中_ = false;
  紙張調整();
}

void 設計紙張頁::讀取選項_Click(int Index) {
  const std::optional<std::array<QString, 17>> 首 = 標籤.讀取排列(Index);
  if (!首) return;
  標籤.點選.Text = QString();
  套用頁面(*首);
  工具.列印功能區(11).Visible = false;
  工具.列印功能區(4).Enabled = true;
  工具.選項顏色(Index);
  ds::列印記憶[static_cast<size_t>(標籤.參數.記憶槽)] = QString::number(Index);
  ds::儲存列印記憶();
  工具.讀取選窗.Visible = false;
  if (已載入) 已載入(Index);
}

}  // namespace ui_common

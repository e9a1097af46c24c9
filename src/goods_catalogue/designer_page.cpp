// The designer page: opening and closing, the paper at full scale with its
// size and orientation, the scroll bars, the table anchor, the page-end line
// and its pointer; and the delivery-note table's settings and preview.
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "data_store/print_store.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "data_store/text.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/designer.h"
#include "platform/core/files.h"
#include "platform/core/values.h"
#include "ui_common/delivery_note_layout.h"

using namespace platform;
using namespace goods_catalogue;
namespace ds = data_store;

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

// The close picture of the page: 14 x 14 pixels, a cross on red.
Picture 關閉圖() {
  QImage img(14, 14, QImage::Format_ARGB32);
  img.fill(QColor(200, 60, 60));
  QPainter p(&img);
  p.setPen(QPen(QColor(255, 255, 255), 2));
  p.drawLine(3, 3, 10, 10);
  p.drawLine(10, 3, 3, 10);
  p.setPen(QColor(120, 20, 20));
  p.drawRect(0, 0, 13, 13);
  return Picture(img, QStringLiteral("關列印窗"));
}

int 整數(double v) { return static_cast<int>(roundEven(v)); }

const char* 顯項名[] = {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額"};

}  // namespace

出貨單設計頁::出貨單設計頁(出售設定& w)
    : 窗(w),
      紙張設定窗(&w.列印範圍, "紙張設定窗"),
      列印紙張(&w.列印範圍, "列印紙張"),
      標籤(列印紙張, 紙張設定窗, w.列印範圍, ui_common::出貨單標籤參數),
      列印位置(&列印紙張, "列印位置"),
      列印底線(&列印紙張, "列印底線"),
      指標(&w.列印範圍, "指標"),
      顯示標題(&w.顯示設定窗, "顯示標題"),
      關閉列設(&w.顯示設定窗, "關閉列設"),
      工具(w, 紙張設定窗, 標籤, 7) {
  列印紙張.Move(4680, 1200, 4680, 6420);
  列印紙張.BorderStyle = 0;
  列印紙張.BackColor = vbWhite;
  列印紙張.Font = FontSetting{.name = QStringLiteral("細明體"), .size = 11.25};
  列印紙張.Tag = QStringLiteral("0");
  列印位置.Move(240, 240, 240, 240);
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

  工具.提示 = [this](const QString& s) { 提示(s); };
  工具.紙張調整 = [this] { 紙張調整(); };
  工具.列印預覽 = [this] { 列印預覽(); };
  工具.儲存 = [this](int i) { 儲存選項_Click(i); };
  工具.讀取 = [this](int i) { 讀取選項_Click(i); };

  列印位置.onMouseDown = [this](int, int, int x, int y) { 列印位置_MouseDown(x, y); };
  列印位置.onMouseMove = [this](int b, int, int x, int y) { 列印位置_MouseMove(b, x, y); };
  列印位置.onMouseUp = [this](int b, int, int, int) { 列印位置_MouseUp(b); };
  指標.onMouseDown = [this](int, int, int x, int y) { 指標_MouseDown(x, y); };
  指標.onMouseMove = [this](int b, int, int, int y) { 指標_MouseMove(b, y); };
  指標.onMouseUp = [this](int, int, int, int) { 指標_MouseUp(); };
  列印紙張.onMouseDown = [this](int, int, int, int) { 標籤.點選.Text = QString(); };
  列印紙張.onMouseMove = [this](int, int, int, int) {
    if (!窗.操縱說明1.caption().isEmpty()) 提示(QString());
    標籤.色彩選項.Visible = false;
  };
  關閉列設.onClick = [this] { 窗.顯示設定窗.Visible = false; };
  工具.關列印窗.onClick = [this](int) { 關列印窗_Click(); };
}

void 出貨單設計頁::建立() {
  出售設定& w = 窗;
  w.列印範圍.BackColor = 0xFFAB8E;
  w.顯示設定窗.Move(240, 4200, 7095, 855);
  w.顯示設定窗.BackColor = 0xD4FFD4;
  w.顯示設定窗.Visible = false;
  顯示標題.Move(240, 120, 3000, 255);
  顯示標題.Caption = QStringLiteral("表格 內容顯示選項");
  顯示標題.BackStyle = 0;
  顯示標題.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9.75, .bold = true};
  顯示標題.ForeColor = RGB(0, 48, 166);
  關閉列設.Move(6600, 90, 315, 315);
  關閉列設.Stretch = true;
  關閉列設.Picture = 關閉圖();
  for (int k = 0, x = 240; k < 8; ++k) {
    CheckBox& c = w.列印顯項(k);
    const int 寬 = QString::fromUtf8(顯項名[k]).size() > 2 ? 1080 : 690;
    c.Move(x, 480, 寬 - 30, 255);
    x += 寬;
    c.Caption = QString::fromUtf8(顯項名[k]);
    c.BackColor = 0xD4FFD4;
    c.Font = FontSetting{.name = QStringLiteral("新細明體"), .size = 9};
  }
  w.列印顯項.onClick = [this](int) { 列印顯項_Click(); };
  w.捲軸上下.Move(11880, 0, 255, 5295);
  w.捲軸左右.Move(45, 8640, 1215, 255);
  w.捲軸上下.onChange = [this] { 捲軸上下_Change(); };
  w.捲軸左右.onChange = [this] { 捲軸左右_Change(); };
  w.列印範圍.onMouseMove = [this](int, int, int, int) { 標籤.色彩選項.Visible = false; };
}

void 出貨單設計頁::提示(const QString& s) { 窗.操縱說明1.Caption = s; }

// ---- Opening and closing ----------------------------------------------------

void 出貨單設計頁::設定出貨單_Click() {
  出售設定& w = 窗;
  w.關閉所有視窗();
  標籤.載入字型();
  w.列印範圍.Move(60, 60, w.width() - 120, w.height() - 465);
  w.列印範圍.ZOrder(0);
  w.列印範圍.Visible = true;
  w.關閉區域.ZOrder(0);
  w.操縱說明1.Visible = true;
  w.操縱說明2.Visible = true;
  紙張調整();
  // The remembered arrangement is loaded whatever option is still marked.
  const int n = static_cast<int>(Val(ds::列印記憶[0]));
  if (n >= 7 && n <= 12) 讀取選項_Click(n);
  if (fileExists(ds::列印記錄檔)) 列印功能區(5).Enabled = true;
  else 提示(QStringLiteral("需 [標籤] - [＋增加] 後才能進行 [儲存排列]"));
}

void 出貨單設計頁::關列印窗_Click() {
  標籤.色彩選項.Visible = false;
  窗.捲軸上下.Visible = false;
  窗.捲軸左右.Visible = false;
  窗.列印範圍.Visible = false;
}

void 出貨單設計頁::頁面關閉() {
  標籤.色彩選項.Visible = false;
  窗.捲軸上下.Visible = false;
  窗.捲軸左右.Visible = false;
}

// ---- Paper --------------------------------------------------------------------

int 出貨單設計頁::紙張索引() const {
  for (int k = 0; k < 4; ++k)
    if (紙張大小(k).value()) return k;
  return -1;
}

std::pair<int, int> 出貨單設計頁::紙張尺寸() const {
  const bool 橫 = 列印方向(1).value();
  switch (紙張索引()) {
    case 0: return 橫 ? std::pair{16700, 12000} : std::pair{12000, 16700};
    case 1: return 橫 ? std::pair{12000, 8350} : std::pair{8350, 12000};
    case 2: return 橫 ? std::pair{14650, 10300} : std::pair{10300, 14650};
    case 3: {
      const double tag = Val(列印紙張.tag());
      return {13700, tag > 1 ? 整數(tag) : 5300};
    }
    default: return {列印紙張.width(), 列印紙張.height()};
  }
}

void 出貨單設計頁::紙張調整() {
  出售設定& w = 窗;
  if (w.顯項載入旗標 == -1 || 載入中_) return;
  列印紙張.Visible = false;
  w.捲軸上下.Visible = false;
  w.捲軸左右.Visible = false;
  w.列印範圍.Visible = true;
  w.列印範圍.ZOrder(0);
  const bool 針 = 紙張索引() == 3;
  if (針 && 列印方向(1).value()) {
    // Dot-matrix paper is portrait only.
    載入中_ = true;
    列印方向(0).Value = true;
    載入中_ = false;
  }
  const auto [W, H] = 紙張尺寸();
  const int 頁寬 = w.列印範圍.width(), 頁高 = w.列印範圍.height();
  const int left = W < 頁寬 ? (頁寬 - W) / 2 : 240;
  int top = H < 頁高 ? (頁高 - H) / 2 : 240;
  if (針) top = 480;
  top += 紙張設定窗.height();
  列印紙張.Move(left, top, W, H);
  列印底線.Visible = false;
  指標.Visible = false;
  if (列印方向(0).value()) {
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
  列印預覽();
  紙張設定窗.ZOrder(0);
}

void 出貨單設計頁::捲軸狀態() {
  出售設定& w = 窗;
  // The bars are set back without moving the paper from where the layout
  // put it.
  捲動中_ = true;
  const int 頁寬 = w.列印範圍.width(), 頁高 = w.列印範圍.height();
  auto 最大值 = [](int n) { return n < 1 ? 0 : static_cast<int>(roundEven((n + 20) / 360.0)); };
  // A new layout starts unscrolled: the bars and the paper agree.
  if (列印紙張.top() + 列印紙張.height() > 頁高) {
    VScrollBar& v = w.捲軸上下;
    v.Left = w.width() - v.width() - 45;
    v.Height = w.說明框.top() - 45;
    v.Max = 最大值(列印紙張.height() + 840 - 頁高);
    v.Value = 0;
    v.ZOrder(0);
    v.Visible = true;
  } else {
    w.捲軸上下.Visible = false;
  }
  if (列印紙張.left() + 列印紙張.width() > 頁寬) {
    HScrollBar& h = w.捲軸左右;
    h.Top = w.說明框.top() - h.height();
    h.Width = (w.捲軸上下.visible() ? w.捲軸上下.left() : w.width()) - 45 - h.left();
    h.Max = 最大值(列印紙張.width() + 720 - 頁寬);
    h.Value = 0;
    h.ZOrder(0);
    h.Visible = true;
  } else {
    w.捲軸左右.Visible = false;
  }
  捲動中_ = false;
}

void 出貨單設計頁::捲軸上下_Change() {
  if (捲動中_) return;
  if (列印紙張.visible() && 紙張設定窗.visible())
    列印紙張.Top = 紙張設定窗.height() + 240 - 窗.捲軸上下.value() * 360;
  指標.Top = 列印底線.y1() + 列印紙張.top() - 195;
}

void 出貨單設計頁::捲軸左右_Change() {
  if (捲動中_) return;
  if (列印紙張.visible()) 列印紙張.Left = 240 - 窗.捲軸左右.value() * 360;
}

// ---- Page-end pointer and table anchor ----------------------------------------

void 出貨單設計頁::指標_MouseDown(int X, int Y) {
  標籤.點選.Text = QString();
  拖曳X_ = X;
  拖曳Y_ = Y;
}

void 出貨單設計頁::指標_MouseMove(int Button, int Y) {
  if (Button != vbLeftButton) return;
  const int 頁高 = 窗.列印範圍.height();
  int top = 指標.top() + Y - 拖曳Y_;
  if (top < 120) top = 30;
  if (top > 頁高 - 120) top = 頁高 - 指標.height();
  指標.Top = top;
  const int y = top - 列印紙張.top() + 195;
  列印底線.Y1 = y;
  列印底線.Y2 = y;
}

void 出貨單設計頁::指標_MouseUp() {
  // On dot-matrix paper the page length follows the line.
  if (紙張索引() == 3) 列印紙張.Height = 列印底線.y1() + 240;
  列印預覽();
}

void 出貨單設計頁::列印位置_MouseDown(int X, int Y) {
  窗.顯示設定窗.Visible = false;
  標籤.點選.Text = QString();
  拖曳X_ = X;
  拖曳Y_ = Y;
}

void 出貨單設計頁::列印位置_MouseMove(int Button, int X, int Y) {
  提示(QStringLiteral("按住滑鼠左鍵，托拉表格位置  :  點擊滑鼠右鍵 設定列印項目"));
  if (Button != vbLeftButton) return;
  int left = 列印位置.left() + X - 拖曳X_;
  int top = 列印位置.top() + Y - 拖曳Y_;
  if (top < 30) top = 30;
  if (left < 30) left = 30;
  if (top + 列印位置.height() > 列印紙張.height() - 60) top = 列印紙張.height() - 60 - 列印位置.height();
  if (left + 列印位置.width() > 列印紙張.width() - 30) left = 列印紙張.width() - 30 - 列印位置.width();
  列印位置.Move(left, top);
}

void 出貨單設計頁::列印位置_MouseUp(int Button) {
  if (Button != vbRightButton) {
    列印預覽();
    return;
  }
  PictureBox& 面板 = 窗.顯示設定窗;
  const int 頁寬 = 窗.列印範圍.width();
  int left = 列印位置.left() + 列印紙張.left();
  if (left + 面板.width() > 頁寬) left = 頁寬 - 面板.width();
  面板.Move(left, 列印位置.top() + 列印紙張.top() + 列印位置.height() + 120);
  面板.ZOrder(0);
  面板.Visible = true;
}

// ---- The table --------------------------------------------------------------

void 出貨單設計頁::列印顯項_Click() {
  if (窗.顯項載入旗標 == -1) return;
  QString s = QStringLiteral("00");
  for (int k = 0; k < 8; ++k) s += 窗.列印顯項(k).value() == 1 ? u'1' : u'0';
  ds::設定值[ds::設定項::出貨單欄位] = s + QStringLiteral("00");
  ds::儲存設定資料();
  列印預覽();
}

namespace {

// The sample cell of column k (0-7) in sample row r (0-9).
QString 模擬格(int k, int r) {
  const int n = r + 1;
  switch (k) {
    case 0: return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
    case 1: return QStringLiteral("A%1").arg(n, 3, 10, QChar(u'0'));
    case 2: return QStringLiteral("模擬品名") + QString::number(n);
    case 3: return QStringLiteral("模擬規格") + QString::number(n);
    case 4: return QString::number(n);
    case 5: return QString::number(n * 100);
    case 6: return QString::number(100 * n * n);
    default: return QString::number(100 * n * (n + 1) * (2 * n + 1) / 6);  // the running sum
  }
}

}  // namespace

std::array<bool, 8> 出貨單設計頁::選定欄位() const {
  std::array<bool, 8> 選{};
  for (int k = 0; k < 8; ++k) 選[static_cast<size_t>(k)] = 窗.列印顯項(k).value() == 1;
  return 選;
}

void 出貨單設計頁::寫入對帳資料() {
  for (auto& row : 預覽表) row.fill(QString());
  const auto 欄 = ui_common::出貨表欄(選定欄位(), 10, false, 模擬格);
  int c = 0;
  for (const QStringList& col : 欄) {
    if (col.front().isEmpty()) break;  // no column chosen
    for (int r = 0; r <= 10; ++r) 預覽表[static_cast<size_t>(r)][static_cast<size_t>(c)] = col[r];
    ++c;
  }
  預覽列數 = 10;
  預覽末欄 = c - 1;
}

void 出貨單設計頁::列印預覽() {
  if (載入中_) return;
  寫入對帳資料();
  列印紙張.Cls();
  // The table is laid out by the delivery note's own routine, with the
  // sample rows, so that the preview shows what the till prints; the page
  // ends at the page-end line in portrait.
  ui_common::出貨表格式 v;
  v.表格上 = 列印位置.top();
  v.表格左 = 列印位置.left();
  v.標題距離 = static_cast<int>(roundEven(Val(標題距離.text())));
  v.上下距離 = static_cast<int>(roundEven(Val(上下距離.text())));
  v.左右距離 = static_cast<int>(roundEven(Val(左右距離.text())));
  v.格線 = 表格狀態.value() == 1;
  v.備註 = 備註狀態.value() == 1;
  v.總計 = 總計狀態.value() == 1;
  v.文字大小 = static_cast<int>(roundEven(Val(文字大小.text())));
  const bool 直向 = 列印方向(0).value();
  const int 底 = 列印底線.y1() - 240;
  ui_common::列印頁 頁;
  ui_common::排列出貨表(頁, v, ui_common::出貨表欄(選定欄位(), 預覽列數, v.備註, 模擬格), 0,
                        [&](int Y) { return 直向 && Y > 底; });
  ui_common::繪出(列印紙張, 頁);
}

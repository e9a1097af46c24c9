// The delivery-note designer page: opening and closing, the column boxes,
// and the delivery-note table's preview on the designers' shared page.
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

const char* 顯項名[] = {"序號", "條碼編號", "品名", "規格", "數量", "單價", "總計", "累積金額"};

}  // namespace

出貨單設計頁::出貨單設計頁(出售設定& w)
    : 窗(w),
      頁(w, w.列印範圍, w.捲軸上下, w.捲軸左右, w.說明框, ui_common::出貨單標籤參數, 7),
      顯示標題(&w.顯示設定窗, "顯示標題"),
      關閉列設(&w.顯示設定窗, "關閉列設") {
  頁.提示 = [this](const QString& s) { 提示(s); };
  頁.列印預覽 = [this] { 列印預覽(); };
  頁.調整前 = [this] { return 窗.顯項載入旗標 != -1; };
  頁.錨點按下 = [this] { 窗.顯示設定窗.Visible = false; };
  頁.錨點放開 = [this](int b) { 列印位置_MouseUp(b); };
  頁.錨點提示 = QStringLiteral("按住滑鼠左鍵，托拉表格位置  :  點擊滑鼠右鍵 設定列印項目");
  // The page covers the window, its buttons included: they stay usable.
  頁.視窗按鈕 = &w.關閉區域;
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

// ---- The table anchor's right click: the column panel ----------------------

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
  ds::變更設定項(ds::設定項::出貨單欄位, s + QStringLiteral("00"));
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
  if (頁.載入中()) return;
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
  const bool 直向 = 頁.直向();
  const int 底 = 列印底線.y1() - 240;
  ui_common::列印頁 頁;
  ui_common::排列出貨表(頁, v, ui_common::出貨表欄(選定欄位(), 預覽列數, v.備註, 模擬格), 0,
                        [&](int Y) { return 直向 && Y > 底; });
  ui_common::繪出(列印紙張, 頁);
}

// The print page of the monthly income tables: a full-scale paper picture
// in the work area with the table's anchor, a print bar (options, print,
// close) and an options panel (orientation, paper, copies). The preview and
// the paper replay one laid-out list of printer operations.
#include <tuple>

#include "platform/core/values.h"
#include "sales_records/pictures.h"
#include "sales_records/records_window.h"
#include "ui_common/print_page.h"
#include "ui_common/font_setting.h"

namespace sales_records {

using namespace platform;
using ui_common::字型規格;

namespace {

}  // namespace

void 查詢記錄::建立列印頁() {
  列印紙張.Move(3840, 2400, 3495, 3855);
  列印紙張.BorderStyle = 0;
  列印紙張.BackColor = vbWhite;
  列印紙張.AutoRedraw = true;  // keeps the preview when covered
  列印紙張.Visible = false;
  列印位置.Move(240, 240, 240, 240);
  列印位置.Stretch = true;
  列印位置.Picture = 記錄圖(QStringLiteral("列印位置"));
  列印位置.MousePointer = 15;  // the four-way move pointer
  選項欄3.Move(120, 7320, 5145, 570);
  選項欄3.BorderStyle = 0;
  選項欄3.BackColor = Color(0x00C0FFC0);
  選項欄3.Visible = false;
  const char* 鈕[] = {"", "列印選項", "開始列印", "關閉"};
  for (int i = 1; i <= 3; ++i) {
    Image& b = 列印功能.add(i);
    b.Move(240 + 1440 * (i - 1), 60, 1155, 435);
    b.Stretch = true;
    b.Picture = 記錄圖(QStringLiteral("列印功能"), i);
    b.ToolTipText = QString::fromUtf8(鈕[i]);
  }
  選項欄4.Move(3840, 5400, 6825, 2250);
  選項欄4.BorderStyle = 1;
  選項欄4.BackColor = Color(0x00C0C0C0);
  選項欄4.Visible = false;
  for (int i = 0; i <= 1; ++i) {
    OptionButton& o = 列印方向.add(i);
    o.Move(1800 + 720 * i, 720, 735, 975);
    o.Caption = i == 0 ? QStringLiteral("直印") : QStringLiteral("橫印");
    o.Font = 字型規格(9.75, true);
    o.BackColor = Color(0x00C0C0C0);
  }
  列印方向(0).Value = true;
  選項欄5.Move(360, 1200, 855, 735);
  ui_common::排紙張選項(選項欄5, 紙張大小, 120);
  列印份數.Move(5640, 640, 750, 405);
  列印份數.Font = 字型規格(14.25, true);
  列印份數.ForeColor = Color(0x00404040);
  列印份數.Text = "1";
  列印份數.setHolds(Holds::Digits);
  for (int i = 0; i <= 1; ++i) {
    CommandButton& b = 份數按鈕.add(i);
    b.Move(6420, 640 + 210 * i, 255, 195);
    b.Caption = i == 0 ? QStringLiteral("▲") : QStringLiteral("▼");
    b.Font = 字型規格(6, false);
  }
}

void 查詢記錄::連接列印頁() {
  列印.onClick = [this] { 列印_Click(); };
  列印功能.onMouseDown = [this](int i, int, int, int, int) { 列印功能(i).Picture = Picture(); };
  列印功能.onMouseUp = [this](int i, int, int, int, int) {
    列印功能(i).Picture = 記錄圖(QStringLiteral("列印功能"), i);
    列印功能_MouseUp(i);
  };
  列印紙張.onMouseMove = [this](int, int, int, int) {
    if (選項欄4.visible()) 選項欄4.Visible = false;
  };
  列印位置.onMouseDown = [this](int, int, int x, int y) {
    拖曳X = x;
    拖曳Y = y;
  };
  列印位置.onMouseMove = [this](int b, int, int x, int y) { 列印位置_MouseMove(b, x, y); };
  列印位置.onMouseUp = [this](int, int, int, int) { 統計預覽(); };
  列印方向.onClick = [this](int) {
    列印紙張.Visible = false;
    紙張調整();
  };
  紙張大小.onClick = [this](int) {
    列印紙張.Visible = false;
    紙張調整();
  };
  ui_common::連接份數(列印份數, 份數按鈕);
}

void 查詢記錄::列印_Click() {
  if (列印紙張.visible()) return;
  每天功能.Visible = false;
  // The paper opens at its own place: both bars start at the top and left.
  捲軸上下.Value = 0;
  捲軸左右.Value = 0;
  紙張調整();
  選項欄3.Move(30, 30);
  選項欄3.Visible = true;
  選項欄3.ZOrder(0);
  統計表格.Visible = false;
  列印紙張.Visible = true;
}

void 查詢記錄::紙張調整() {
  列印範圍.Width = Width;
  列印範圍.Height = Height - 列印範圍.top();
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  int 紙 = 0;
  for (int i = 0; i <= 2; ++i)
    if (紙張大小(i).value()) 紙 = i;
  const auto [寬, 高] = 紙張尺寸(紙, 列印方向(1).value());
  int 左 = 240, 頂 = 240;
  if (寬 < Width) 左 = (Width - 寬) / 2;
  if (高 < Height) 頂 = (Height - 高) / 2;
  列印紙張.Move(左, 頂, 寬, 高);
  列印紙張.Visible = true;
  if (頂 + 高 > 列印範圍.height()) {
    捲軸上下.Move(列印範圍.width() - 捲軸上下.width(), 600, 捲軸上下.width(), 列印範圍.height());
    列印範圍.Width = 列印範圍.width() - 捲軸上下.width();
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    捲軸上下.Max = ui_common::捲動最大值(高 + 840 - 列印範圍.height());
  }
  if (左 + 寬 > 列印範圍.width()) {
    捲軸左右.Move(0, 列印範圍.top() + 列印範圍.height() - 捲軸左右.height(), 列印範圍.width(), 捲軸左右.height());
    列印範圍.Height = 列印範圍.height() - 捲軸左右.height();
    捲軸左右.Visible = true;
    捲軸左右.ZOrder(0);
    捲軸左右.Max = ui_common::捲動最大值(寬 + 720 - 列印範圍.width());
  }
  if (列印位置.top() > 高) 列印位置.Top = 高 - 360;
  if (列印位置.left() > 寬) 列印位置.Left = 寬 - 360;
  統計預覽();
}

void 查詢記錄::列印功能_MouseUp(int Index) {
  if (Index == 1) {
    選項欄4.Move(60, 120);
    選項欄4.Visible = true;
    選項欄4.ZOrder(0);
  } else if (Index == 2) {
    統計列印();
  } else if (Index == 3) {
    if (查詢功能.text() == u"每月收入統計") 每天功能.Visible = true;
    捲軸分析();
    統計表格.Visible = true;
    選項欄3.Visible = false;
    選項欄4.Visible = false;
    列印紙張.Visible = false;
  }
}

void 查詢記錄::列印位置_MouseMove(int Button, int X, int Y) {
  if (Button != vbLeftButton) return;
  const auto [左, 頂] = ui_common::限制錨點(列印位置.left() + X - 拖曳X, 列印位置.top() + Y - 拖曳Y, 列印位置.width(),
                                         列印位置.height(), 列印紙張.width(), 列印紙張.height());
  列印位置.Move(左, 頂);
}

namespace {

// The table as the shape on show lays it out, or nothing when no shape is.
std::optional<統計列印版面> 版面(const 查詢記錄& w) {
  if (!w.每月直表.visible() && !w.每月橫表.visible()) return std::nullopt;
  統計列印版面 v;
  v.表 = &w.收入表.表;
  v.直排 = !w.每月直表.visible();
  v.錨左 = w.列印位置.left();
  v.錨頂 = w.列印位置.top();
  // The paper picture the anchor stands on.
  int 紙張 = 0;
  for (int i = 0; i <= 2; ++i)
    if (w.紙張大小(i).value()) 紙張 = i;
  std::tie(v.紙寬, v.紙高) = 紙張尺寸(紙張, w.列印方向(1).value());
  v.字級 = Val(w.文字大小.text());
  // The one page is the printable area of the printer's paper in the
  // chosen orientation (the paper picked here only sizes the picture).
  Printer.Orientation = w.列印方向(1).value() ? 2 : 1;
  const PageGeometry 紙 = Printer.printableArea();
  v.可寬 = 紙.width;
  v.可高 = 紙.height;
  return v;
}

}  // namespace

void 查詢記錄::統計預覽() {
  const auto v = 版面(*this);
  if (!v) return;
  列印紙張.Cls();
  長度記錄.FontSize = v->字級;
  ui_common::列印頁 頁;
  頁.內容 = 統計列印內容(*v, [this](const QString& s) {
    長度記錄.Caption = s;
    return 長度記錄.width();
  });
  ui_common::繪出(列印紙張, 頁);
  列印紙張.Visible = true;
}

void 查詢記錄::統計列印() {
  const auto v = 版面(*this);
  if (!v) return;
  const std::optional<int> 份 = ui_common::列印份數(列印份數.text());
  if (!份) return;
  BusyPointer 忙碌;
  長度記錄.FontSize = v->字級;
  ui_common::列印頁 頁;
  頁.內容 = 統計列印內容(*v, [this](const QString& s) {
    長度記錄.Caption = s;
    return 長度記錄.width();
  });
  Printer.Copies = *份;
  Printer.Orientation = 列印方向(1).value() ? 2 : 1;
  Printer.DocName = QStringLiteral("每月收入統計");
  if (const Result r = ui_common::列印頁面({頁}); !r)
    MsgBox(r.error, vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace sales_records

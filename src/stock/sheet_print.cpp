// The stocktaking sheet on paper: laying out the paper picture with its
// scroll bars, the preview of the page on display and printing. Both the
// preview and the printer replay the page that 排盤點頁 lays out, ended at
// the same place: the last-row line (on a landscape page, where the line is
// not shown, the paper's height - 600), never below the printable height.
#include <tuple>

#include "stock/stock_window.h"

namespace stock {

using namespace platform;

namespace {

int 選中(const ControlArray<OptionButton>& a, int n) {
  for (int i = 0; i < n; ++i)
    if (a(i).value()) return i;
  return 0;
}

// Text widths as the sheet's font shows them (the measuring keeps each
// text's width: a sheet repeats its categories, names and quantities).
量寬函式 量寬器(int 字級) {
  FontSetting 細;
  細.name = QStringLiteral("細明體");
  細.size = 字級;
  FontSetting 粗 = 細;
  粗.bold = true;
  return [細, 粗](const QString& s, bool 粗體) { return textWidthTwips(粗體 ? 粗 : 細, s); };
}

}  // namespace

void 庫存管理::紙張調整() {
  列印範圍.Height = Height - (說明框.height() + 列印範圍.top()) - 45;
  列印範圍.Width = Width - 120;
  捲軸上下.Visible = false;
  捲軸左右.Visible = false;
  列印紙張.Visible = false;
  const auto [寬, 高] = ui_common::紙張尺寸(選中(紙張大小, 3), 列印方向(1).value());
  列印紙張.Move(寬 < Width ? (Width - 寬) / 2 : 240, 240, 寬, 高);
  if (!列印方向(1).value()) {
    列印底線.X2 = 寬;
    列印底線.Y1 = 高 - 600;
    列印底線.Y2 = 高 - 600;
    指標.Move(列印紙張.left() - 270, 列印紙張.top() + 列印底線.y1() - 210);
    列印底線.Visible = true;
    指標.Visible = true;
    指標.ZOrder(0);
  } else {
    列印底線.Visible = false;
    指標.Visible = false;
  }
  列印預覽();
  列印紙張.Visible = true;
  if (列印紙張.top() + 高 > 列印範圍.height()) {
    捲軸上下.Move(捲軸上下.left(), 列印範圍.top(), 捲軸上下.width(), 說明框.top() - 45 - 列印範圍.top());
    列印範圍.Width = 捲軸上下.left() - 列印範圍.left();
    捲軸上下.Visible = true;
    捲軸上下.ZOrder(0);
    捲軸上下.Max = ui_common::捲動最大值(高 + 840 - 列印範圍.height());
    捲軸上下_Change();
  }
  if (列印紙張.left() + 寬 > 列印範圍.width()) {
    捲軸左右.Width = 捲軸上下.left() - 45;
    列印範圍.Height = 列印範圍.height() - 捲軸左右.height();
    捲軸左右.Visible = true;
    捲軸左右.ZOrder(0);
    捲軸左右.Max = ui_common::捲動最大值(寬 + 720 - 列印範圍.width());
    列印紙張.Left = 240 - 捲軸左右.value() * 360;
  }
  if (列印位置.top() > 高) 列印位置.Top = 高 - 360;
  if (列印位置.left() > 寬) 列印位置.Left = 寬 - 360;
}

盤點版面 庫存管理::目前版面() const {
  盤點版面 v;
  v.錨左 = 列印位置.left();
  v.錨頂 = 列印位置.top();
  v.字級 = static_cast<int>(Val(文字大小.text()));
  v.頁尾 = 頁尾列印.value() == 1;
  v.頁尾保留 = static_cast<int>(Val(頁尾列印.Tag));
  // The line ends a portrait page; a landscape page, where it is not shown,
  // ends 600 twips above the paper's bottom. Neither runs past what the
  // printer can print.
  const bool 橫 = 列印方向(1).value();
  std::tie(v.紙寬, v.紙高) = ui_common::紙張尺寸(選中(紙張大小, 3), 橫);
  const int 設計 = std::max(1, 橫 ? v.紙高 - 600 : 列印底線.y1());
  Printer.Orientation = 橫 ? 2 : 1;
  // The printable area, asked once: the page ends on its height and is
  // drawn smaller where it is wider than the paper prints.
  const PageGeometry 紙 = Printer.printableArea();
  v.可寬 = 紙.width;
  v.可高 = 紙.height;
  v.設計末 = 設計;
  // On the sheet the rows end where its printable height does (the layout
  // keeps room there for what goes under the last row); with no paper known,
  // at the line alone.
  v.頁末 = std::max(0, 紙.height);
  return v;
}

void 庫存管理::列印預覽() {
  // The category list is filled at the window's load, with the page closed:
  // nothing to draw then (and no printer to ask).
  if (!列印範圍.visible()) return;
  if (!下一頁.enabled()) {
    寫入盤點資料();
    本頁首列 = 0;
  }
  const 盤點版面 v = 目前版面();
  const 盤點頁 p = 排盤點頁(盤點表格, 本頁首列, v, 量寬器(v.字級));
  本頁末列 = p.末列;
  設下一頁(p.到頁末);
  列印紙張.Cls();
  ui_common::繪出(列印紙張, p.頁);
  列印紙張.Visible = true;
}

void 庫存管理::確定列印(bool 本頁) {
  const std::optional<int> 份 = ui_common::列印份數(列印份數.text());
  if (!份) return;
  BusyPointer 忙碌;
  if (!本頁) {
    // Every page from the first of a sheet built anew.
    分頁重設();
    寫入盤點資料();
  }
  const 盤點版面 v = 目前版面();
  const 量寬函式 量寬 = 量寬器(v.字級);
  std::vector<ui_common::列印頁> 頁;
  if (本頁) {
    頁.push_back(排盤點頁(盤點表格, 本頁首列, v, 量寬).頁);
  } else {
    for (盤點頁& p : 排全部盤點頁(盤點表格, v, 量寬)) {
      本頁首列 = p.首列;
      本頁末列 = p.末列;
      頁.push_back(std::move(p.頁));
    }
  }
  列印本頁.Tag = QStringLiteral("0");
  Printer.Copies = *份;
  Printer.Orientation = 列印方向(1).value() ? 2 : 1;
  Printer.DocName = QStringLiteral("盤點表");
  if (const Result r = ui_common::列印頁面(std::move(頁)); !r) MsgBox(r.error, vbCritical, QStringLiteral("錯誤提示"));
}

}  // namespace stock

#include "ui_common/drawn_table.h"

#include <algorithm>

#include "platform/core/values.h"
#include "platform/windows/font.h"
#include "platform/windows/printer.h"

namespace ui_common {

using namespace platform;

std::optional<Color> 表格顏色(const QString& 項) {
  static const Color 色表[] = {RGB(218, 218, 218), RGB(255, 177, 177), RGB(255, 255, 142),
                               RGB(226, 177, 255), RGB(177, 255, 177)};
  const double v = Val(項);
  if (v != Int(v) || v < 0 || v > 4) return std::nullopt;
  return 色表[static_cast<int>(v)];
}

std::vector<表格欄> 表格繪製(PictureBox& 表, Label& 量尺, const std::vector<QStringList>& 格,
                             const 表格樣式& 樣式) {
  表.Cls();
  const int 行數 = static_cast<int>(格.size());
  const int 欄數 = 行數 ? static_cast<int>(格[0].size()) : 0;
  const int 高 = 樣式.行高;
  const int 全寬 = 樣式.全寬 >= 0 ? 樣式.全寬 : 表.ScaleWidth;
  static const QString 空;
  auto 格文字 = [&](int L, int c) -> const QString& {
    const QStringList& 行 = 格[static_cast<size_t>(L)];
    return c < 行.size() ? 行[c] : 空;
  };
  // A self-sizing label without wrapping is as wide as its caption's text
  // plus its border: measured so, each text is not made its caption (with
  // the relayout that brings) first. The caption ends at the last text
  // measured, as when it measured them one by one.
  const bool 自量 = 量尺.autoSize() && !量尺.wordWrap();
  const FontSetting 量字 = 量尺.font();
  int 邊 = 0;
  if (自量 && 行數 > 0 && 欄數 > 0) {
    量尺.Caption = QString();
    邊 = 量尺.width();
  }
  auto 量 = [&](const QString& t) {
    if (自量) return textWidthTwips(量字, t) + 邊;
    量尺.Caption = t;
    return 量尺.width();
  };

  // The drawing is handed to the box in one go (one redraw, not one per
  // text or line), as Print, Line and FilledBox would draw it one by one.
  std::vector<PrintOp> 圖;
  圖.reserve(static_cast<size_t>(行數) * static_cast<size_t>(欄數 + 2) + static_cast<size_t>(欄數) + 2);
  const FontSetting 表字 = 表.font();
  const Color 字色 = 表.foreColor();
  auto 畫 = [&](PrintOp::Kind k, int x1, int y1, int x2, int y2, Color 色) {
    PrintOp& op = 圖.emplace_back();
    op.kind = k;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = 色;
  };

  // Bands on the header and every second line.
  if (樣式.帶色)
    for (int L = 0; L < 行數; L += 2) 畫(PrintOp::Kind::FilledBox, 0, 高 * L, 全寬, 高 * L + 樣式.帶高, *樣式.帶色);

  // Column by column: the texts, then the grid line after the column.
  std::vector<表格欄> 欄(static_cast<size_t>(欄數));
  const int 表底 = 高 * 行數 + 樣式.橫線位移;
  int 線 = 0;
  for (int c = 0; c < 欄數; ++c) {
    int 寬 = 0;
    for (int L = 0; L < 行數; ++L) 寬 = std::max(寬, 量(格文字(L, c)));
    const int 起 = c == 0 ? 樣式.首欄左 : 線 + 樣式.欄前距;
    for (int L = 0; L < 行數; ++L) {
      PrintOp& op = 圖.emplace_back();
      op.x1 = 起;
      op.y1 = 樣式.文字上 + 高 * L;
      op.text = 格文字(L, c);
      op.font = 表字;
      op.color = 字色;
    }
    欄[static_cast<size_t>(c)] = {起, 寬, 0};
    if (c < 欄數 - 1 || 樣式.外框) {
      線 = (c == 0 && !樣式.外框 ? 0 : 起) + 寬 + 樣式.欄後距;
      if (static_cast<size_t>(c) < 樣式.最少線.size()) 線 = std::max(線, 樣式.最少線[static_cast<size_t>(c)]);
      畫(PrintOp::Kind::Line, 線, 0, 線, 表底, 樣式.格線色);
      欄[static_cast<size_t>(c)].線 = 線;
    }
  }
  if (自量 && 行數 > 0 && 欄數 > 0) 量尺.Caption = 格文字(行數 - 1, 欄數 - 1);
  const int 右 = 樣式.外框 ? 線 : 全寬;
  if (樣式.外框) {
    畫(PrintOp::Kind::Line, 0, 0, 0, 表底, 樣式.格線色);
    畫(PrintOp::Kind::Line, 0, 0, 右, 0, 樣式.格線色);
  }
  for (int L = 1; L <= 行數; ++L)
    畫(PrintOp::Kind::Line, 0, 高 * L + 樣式.橫線位移, 右, 高 * L + 樣式.橫線位移, 樣式.格線色);
  表.PrintOps(圖);
  // Where drawing one by one leaves the current position: the last line's end.
  if (行數 > 0) {
    表.CurrentX = 右;
    表.CurrentY = 高 * 行數 + 樣式.橫線位移;
  }
  return 欄;
}

}  // namespace ui_common

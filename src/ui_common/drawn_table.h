#pragma once
// 表格繪製: a table drawn line by line on a picture box: a grid of text
// cells (the header line first), every second line from the header filled
// with the row colour of settings entry 3, each column as wide as its widest
// text (measured with the window's hidden self-sizing label at the table's
// font size), a grid line after every column but the last and under every
// line. The window then places its editing controls over the lines by the
// columns returned.
//
//   ui_common::表格樣式 樣式;
//   樣式.帶色 = ui_common::表格顏色(設定值[設定項::表格顏色]);
//   const auto 欄 = ui_common::表格繪製(出售表格, 長度記錄, 格, 樣式);
//   成交價(r).Move(欄[5].起 + 115 - 200, ...);
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/windows/controls.h"

namespace ui_common {

// The row colour settings entry 3 chooses: 0 grey, 1 red, 2 yellow, 3
// violet, 4 green (an empty entry counts as 0); another value: no bands.
std::optional<platform::Color> 表格顏色(const QString& 項);

// What differs between the windows' tables (twips). The defaults are the
// sale table's.
struct 表格樣式 {
  int 行高 = 370;
  int 帶高 = 355;        // a band's height from its line's top
  int 文字上 = 45;       // a text's top below its line's top
  int 首欄左 = 60;       // the first column's text
  int 欄前距 = 105;      // from a grid line to the next column's text
  int 欄後距 = 115;      // from a column's widest text to its grid line
  int 橫線位移 = -15;    // a line's grid line below the next line's top
  platform::Color 格線色 = platform::vbBlack;
  // The band colour (usually 表格顏色 of settings entry 3), or no bands.
  std::optional<platform::Color> 帶色;
  int 全寬 = -1;         // bands and horizontal lines; -1: the box's ScaleWidth
  // Where a column's grid line stands at the least, by column (a column
  // that also holds controls of the window's own); missing: no minimum.
  std::vector<int> 最少線;
  // A closed grid (the records window's transaction): rules also along the
  // left and top edges and after the last column, the first column's rule
  // counted from its text, and the horizontal rules ending at the last
  // column's rule.
  bool 外框 = false;
};

struct 表格欄 {
  int 起 = 0;  // where its texts start
  int 寬 = 0;  // its widest text
  int 線 = 0;  // its grid line after it (the last column has none, unless 外框)
};

// Draws the cells (row 0 the header) into the box, which is cleared first
// (a box with AutoRedraw keeps the table in its persistent image); 量尺 is the hidden self-sizing label that
// measures the texts (its caption is left at the last text measured).
// Rows may be shorter than the header (missing cells are empty).
std::vector<表格欄> 表格繪製(platform::PictureBox& 表, platform::Label& 量尺, const std::vector<QStringList>& 格,
                             const 表格樣式& 樣式 = {});

}  // namespace ui_common

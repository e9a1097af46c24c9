#pragma once
// The print page 列印設定頁: what a window prints is laid out first, as
// pages of printer operations, and then either shown on a surface (the
// preview on the paper picture) or sent to the printer. Both draw the same
// operations (texts in their fonts and colours at their places, lines), so
// the preview and the paper agree, and one page can be printed again on its
// own.
//
//   ui_common::分頁排列 排(Printer.ScaleHeight);
//   for (...) { const int y = 排.放列(高, 列號); 排.頁面().文字(300, y, 列, 字型); }
//   ui_common::繪出(列印紙張, 排.頁[0]);                   // preview
//   if (auto r = ui_common::列印頁面(排.頁); !r) ...        // paper
#include <QString>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/files.h"
#include "platform/windows/controls.h"
#include "platform/windows/font.h"
#include "platform/windows/printer.h"
#include "ui_common/picture_drawing.h"

namespace ui_common {

// One laid-out page: texts (top-left, font, colour) and lines, in the order
// they are drawn.
struct 列印頁 {
  int 首列 = 0;  // the first data row on the page (0-based)
  std::vector<platform::PrintOp> 內容;

  // An empty text is left out (a printer prints nothing for it).
  void 文字(int x, int y, const QString& s, const platform::FontSetting& f, platform::Color c = platform::vbBlack) {
    if (!s.isEmpty()) 內容.emplace_back(platform::PrintOp::Kind::Text, x, y, 0, 0, s, f, c);
  }
  void 線(int x1, int y1, int x2, int y2, platform::Color c = platform::vbBlack);
};

// Pages filled row by row from the top: a row that would pass the page's
// end goes on a new page, but only below something already on the page, so
// every page holds at least one row and a run of rows always ends.
// With a page width (the printable width), a page whose rows reach past it
// is drawn smaller as a whole (縮入頁寬), at the one scale its widest row
// needs; its rows are placed for that scale, so that drawn smaller they
// still end on the page's height.
class 分頁排列 {
 public:
  explicit 分頁排列(int 頁高, int 頁寬 = 0);
  // Places a row `高` twips high (data row 列號, -1 for a heading) reaching
  // `右` twips from the page's left, and returns its top; the next row goes
  // below it.
  int 放列(int 高, int 列號 = -1, int 右 = 0);
  // Moves down without placing a row (a blank line, a gap).
  void 下移(int 高) { Y += 高; }
  列印頁& 頁面() { return 頁.back(); }
  // Draws each page that reaches past the page width smaller about the
  // page's origin, at its scale (比); the others stay as placed.
  void 縮入頁寬();

  int 頁高;
  int 頁寬;
  int Y = 0;
  std::vector<列印頁> 頁;
  std::vector<double> 比;  // each page's scale: 1 where it fits

 private:
  bool 本頁有內容_ = false;
};

// Draws a page on a target that has the printer's members: the printer
// itself or a picture box or form (the preview, drawn in one go).
template <class Target>
void 繪出(Target& t, const 列印頁& 頁) {
  if constexpr (std::is_base_of_v<platform::Canvas, Target>) {
    t.PrintOps(頁.內容);
  } else {
    for (const platform::PrintOp& op : 頁.內容) {
      if (op.kind == platform::PrintOp::Kind::Line) {
        t.Line(op.x1, op.y1, op.x2, op.y2, op.color);
        continue;
      }
      // The setters themselves: a page is thousands of texts, and a
      // property assignment would copy the font each time.
      t.setFont(op.font);
      t.setForeColor(op.color);
      t.setCurrentX(op.x1);
      t.setCurrentY(op.y1);
      t.Print(op.text);
    }
  }
}

// Sends every page (頁碼 0) or only page 頁碼 (1-based) to the printer as
// one document (Copies and Orientation as the caller set them). The first
// failure of the printer is returned.
platform::Result 列印頁面(const std::vector<列印頁>& 頁, int 頁碼 = 0);
// The same with pages not needed afterwards: their operations are handed
// to the printer as they are.
platform::Result 列印頁面(std::vector<列印頁>&& 頁, int 頁碼 = 0);

// ---- The paper picture of a print page ----------------------------------------
// Paper sizes in twips (紙張 0 A4, 1 A5, 2 B5), landscape swapping them.
std::pair<int, int> 紙張尺寸(int 紙張, bool 橫向);
// A scroll bar's maximum for a paper reaching 超出 twips past its area (one
// step is 360 twips): 0 when nothing reaches past.
int 捲動最大值(int 超出);
// The table anchor (寬 x 高) moved to (左, 頂), held 30 twips inside the
// paper's top, left and right edges and 60 inside its bottom edge.
std::pair<int, int> 限制錨點(int 左, int 頂, int 寬, int 高, int 紙寬, int 紙高);

// The paper-size buttons A4, A5 and B5 in their borderless grey frame, one
// under the other from the frame's top at 左 (the frame placed by the
// caller), in bold 12 point red, A4 chosen.
void 排紙張選項(platform::PictureBox& 框, platform::ControlArray<platform::OptionButton>& 紙張, int 左);

// The copies box with its up and down buttons (上 adds one, 下 takes one
// off while above 1) and a key filter letting through digits and the
// editing keys only.
void 連接份數(platform::TextBox& 份數, platform::ControlArray<platform::CommandButton>& 鈕);
// The copies a print job asks for: 1 to 999, else the refusal is told
// ("列印份數必須是 1 到 999 份_無法列印") and nothing is to be printed.
std::optional<int> 列印份數(const QString& 份數);

// A print-page strip button (全部列印, 列印本頁, 下一頁 ...) with its caption
// in a look, 73 x 25 pixels; each look of each caption is drawn once.
platform::Picture 列印頁鈕圖(const QString& 字, 外觀 a);

}  // namespace ui_common

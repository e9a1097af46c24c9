#include "ui_common/print_fit.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/windows/font.h"

namespace ui_common {

using platform::PrintOp;

繪圖範圍 內容範圍(const std::vector<PrintOp>& 內容) {
  繪圖範圍 r;
  bool 有 = false;
  const auto 加 = [&](int 左, int 頂, int 右, int 下) {
    if (!有) {
      r = {左, 頂, 右, 下};
      有 = true;
      return;
    }
    r.左 = std::min(r.左, 左), r.頂 = std::min(r.頂, 頂);
    r.右 = std::max(r.右, 右), r.下 = std::max(r.下, 下);
  };
  for (const PrintOp& op : 內容) {
    if (op.kind == PrintOp::Kind::Text) {
      if (op.text.isEmpty()) continue;  // a printer prints nothing for it
      加(op.x1, op.y1, op.x1 + platform::printerTextWidth(op.font, op.text),
        op.y1 + platform::printerTextHeight(op.font, op.text));
    } else {
      加(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2));
    }
  }
  return r;
}

double 可印比例(int 右, int 下, int 可寬, int 可高) {
  double 比 = 1;
  if (可寬 > 0 && 右 > 可寬) 比 = std::min(比, double(可寬) / 右);
  if (可高 > 0 && 下 > 可高) 比 = std::min(比, double(可高) / 下);
  return 比;
}

namespace {

void 縮放(std::vector<PrintOp>& 內容, double 比) {
  const auto 縮 = [&](int v) { return static_cast<int>(std::floor(v * 比)); };
  for (PrintOp& op : 內容) {
    op.x1 = 縮(op.x1), op.y1 = 縮(op.y1);
    if (op.kind == PrintOp::Kind::Text) {
      op.font.size *= 比;
    } else {
      op.x2 = 縮(op.x2), op.y2 = 縮(op.y2);
    }
  }
}

}  // namespace

double 縮放內容(std::vector<PrintOp>& 內容, double 比, int 可寬, int 可高) {
  if (比 >= 1) return 1;
  // A text's font is made in whole twips, so a text at the smaller size may
  // come out a twip or two wider than its place times the scale; then the
  // whole is drawn smaller still (the texts measured again). A step too
  // small to change a font's size changes nothing, so each further step is
  // twice the one before: the fit ends inside the area, and soon.
  const std::vector<PrintOp> 原 = 內容;
  for (double 多縮 = 0.001;; 多縮 = std::min(0.5, 多縮 * 2)) {
    縮放(內容, 比);
    const 繪圖範圍 r = 內容範圍(內容);
    const double 再 = 可印比例(r.右, r.下, 可寬, 可高);
    // Near nothing and still too large (an area narrower than a text at
    // the smallest font): nothing smaller would fit either.
    if (再 >= 1 || 比 < 1e-4) return 比;
    比 *= 再 * (1 - 多縮);
    內容 = 原;
  }
}

double 縮入可印範圍(std::vector<PrintOp>& 內容, int 可寬, int 可高) {
  if (可寬 <= 0 && 可高 <= 0) return 1;
  const 繪圖範圍 r = 內容範圍(內容);
  return 縮放內容(內容, 可印比例(r.右, r.下, 可寬, 可高), 可寬, 可高);
}

int 可用長度(int 可, double 比, int 下移) {
  if (可 <= 0) return 可;
  const double v = (比 >= 1 ? 可 : 可 / 比) + std::max(0, 下移);
  return v >= 2e9 ? 2000000000 : static_cast<int>(std::floor(v));
}

// ---- A table the user moves on its page ----------------------------------------

std::pair<int, int> 錨點入紙(int 左, int 頂, int 紙寬, int 紙高, const std::vector<標籤範圍>& 標籤) {
  // The limits of a drag (the anchor is 240 twips square): 60 above the
  // bottom edge, 30 inside the right one. Past the bottom the table comes
  // back under the labels above it (a title and the lines under it), the
  // lowest that leaves it on the paper, else where it starts; past the
  // right edge to where it starts that way.
  const auto 起始 = [](int 限) { return std::min(表格起始位, std::max(0, 限)); };
  if (const int 限 = 紙高 - 60 - 240; 紙高 > 0 && 頂 > 限) {
    int 回 = 起始(限);
    for (const 標籤範圍& b : 標籤)
      if (b.上 < 頂 && b.下 + 120 <= 限) 回 = std::max(回, b.下 + 120);
    頂 = 回;
  }
  if (const int 限 = 紙寬 - 30 - 240; 紙寬 > 0 && 左 > 限) 左 = 起始(限);
  return {左, 頂};
}

int 續頁位(int 頂, const std::vector<標籤範圍>& 標籤) {
  // The labels over the table's first place count wherever it stands, so
  // that a small move of the table never moves it on the sheets after the
  // first.
  int 回 = 表格起始位;
  for (const 標籤範圍& b : 標籤)
    if (b.上 < std::max(頂, 表格起始位)) 回 = std::max(回, b.下 + 120);
  return 回;
}

namespace {

// The anchor of the page's table: on the design paper; at the first place
// where the rule counts the fit's sheets; at the continuation place on a
// sheet that continues the rows.
std::pair<int, int> 本頁錨點(const 表格版位& v) {
  auto [左, 頂] = 錨點入紙(v.左, v.頂, v.紙寬, v.紙高, v.標籤);
  if (v.分頁 == 列法::起始位) 頂 = std::min(頂, 表格起始位);
  else if (v.續頁) 頂 = 續頁位(頂, v.標籤);
  return {左, 頂};
}

// The table at (左, 頂): the line as designed while it leaves the table two
// rows, else (and always with 線隨表) where it ends them at the first
// place, moved with the table; with 如起始位 the rows get the room of the
// first place, the move added.
表格排法 排法(const 表格版位& v, int 左, int 頂, double 比, int 列高, bool 線隨表, bool 如起始位) {
  表格排法 法;
  法.比 = 比;
  法.左 = 左;
  法.頂 = 頂;
  法.下移 = std::max(0, 頂 - 表格起始位);
  if (v.線 > 0) 法.線 = 頂 + v.兩列 <= v.線 && !線隨表 ? v.線 : v.線 + 法.下移;
  if (列高 > 0 && 如起始位) 法.不占列移 = 法.下移;
  法.紙 = 可用長度(列高, 比, 法.不占列移);
  return 法;
}

// The sheet of one document drawn as the fit draws it: the first sheet of
// a document on one sheet (the rule's 一張).
bool 如一張(const 表格版位& v) { return v.分頁 == 列法::一張 && !v.續頁; }

// The scale at which the smallest text of 內容 comes out at 4 pt (0: no
// text above 4 pt, nothing to keep).
double 四點比例(const std::vector<PrintOp>& 內容) {
  double 最小 = 0;
  for (const PrintOp& op : 內容)
    if (op.kind == PrintOp::Kind::Text && !op.text.isEmpty() && op.font.size > 0)
      最小 = 最小 > 0 ? std::min(最小, op.font.size) : op.font.size;
  return 最小 > 4 ? 4 / 最小 : 0;
}

// A label whose reach across is known.
bool 量過(const 標籤範圍& b) { return b.右 > b.左; }

// The labels' texts of 內容 (drawn at their places) and the rest, the table.
std::pair<std::vector<PrintOp>, std::vector<PrintOp>> 標籤與表格(const std::vector<PrintOp>& 內容,
                                                                  const std::vector<標籤範圍>& 標籤) {
  std::pair<std::vector<PrintOp>, std::vector<PrintOp>> r;
  for (const PrintOp& op : 內容) {
    const bool 是標籤 = op.kind == PrintOp::Kind::Text && std::any_of(標籤.begin(), 標籤.end(), [&](const 標籤範圍& b) {
                         return 量過(b) && op.x1 == b.左 && op.y1 == b.上;
                       });
    (是標籤 ? r.first : r.second).push_back(op);
  }
  return r;
}

// How far left a table standing at 左 may come on its page as drawn in
// 內容: to its first place across, but no further than 120 twips right of
// a label beside it (one whose left edge lies left of the table's place and
// which reaches down between the top and the foot of the table's drawing,
// the labels' own texts aside), as the way up stops under a label above it.
int 左移限(const std::vector<PrintOp>& 內容, const std::vector<標籤範圍>& 標籤, int 左) {
  int 限 = std::min(左, 表格起始位);
  if (std::none_of(標籤.begin(), 標籤.end(), [&](const 標籤範圍& b) { return 量過(b) && b.左 < 左; })) return 限;
  const std::vector<PrintOp> 表 = 標籤與表格(內容, 標籤).second;
  if (表.empty()) return 限;
  const 繪圖範圍 t = 內容範圍(表);
  for (const 標籤範圍& b : 標籤)
    if (量過(b) && b.左 < 左 && b.上 < t.下 && b.下 > t.頂) 限 = std::max(限, b.右 + 120);
  return std::min(限, 左);
}

}  // namespace

表格排法 表格排法於(const 表格版位& v, double 比, int 列高) {
  const auto [左, 頂] = 本頁錨點(v);
  return 排法(v, 左, 頂, 比, 列高, 如一張(v), 如一張(v));
}

列法 選列法(const 表格版位& v) {
  if (v.分頁 != 列法::依規則) return v.分頁;
  if (!v.頁數 || 錨點入紙(v.左, v.頂, v.紙寬, v.紙高, v.標籤).second <= 表格起始位) return 列法::原處;
  return v.頁數(列法::起始位) <= 1 ? 列法::一張 : 列法::原處;
}

double 排入可印範圍(const std::function<std::vector<PrintOp>&(const 表格排法& 法)>& 排, const 表格版位& 位,
                    int 可寬, int 可高, int 列高) {
  if (列高 < 0) 列高 = 可高;
  表格版位 v = 位;
  v.頁數 = nullptr;
  if (可寬 <= 0 && 可高 <= 0) {
    v.分頁 = 列法::原處;
    v.續頁 = false;
    排(表格排法於(v, 1, 列高));
    return 1;
  }
  v.分頁 = 選列法(位);
  const auto [左, 頂] = 本頁錨點(v);
  std::vector<PrintOp>* 內容 = nullptr;
  繪圖範圍 r;
  const auto 排於 = [&](int 在左, int 在頂, double 比, bool 如起始位) {
    const 表格排法 法 = 排法(v, 在左, 在頂, 比, 列高, 如一張(v), 如起始位);
    內容 = &排(法);
    r = 內容範圍(*內容);
    return 法;
  };

  // As the rule pages it: laid out for the scale 1, then for the scale that
  // fits. Rows paged as at the first place are paged for the scale of the
  // page as it would be with its table there (the page less the move): a
  // table moved low costs no rows. Rows that end on the sheet where the
  // table stands are paged for the page as it is. Laid out for a scale at
  // least as large as it is drawn at, its rows end within the printable
  // height; the whole page, the move with it, is drawn at the scale that
  // fits it. A continued sheet of a document on one sheet (only where the
  // first went below 4 pt) is drawn at 4 pt as the first.
  const bool 同首張 = v.分頁 == 列法::一張 && v.續頁;
  // Where the table stands so low that the sheet would leave it fewer than
  // two rows, the page is laid out (and drawn) as much smaller as two rows
  // need: never a row a sheet.
  double 比 = 1, 終比 = 1;
  const int 兩列紙 = v.兩列紙 > 0 ? v.兩列紙 : v.兩列;
  if (v.分頁 == 列法::原處 && 列高 > 0 && 兩列紙 > 0) 比 = std::min(1.0, double(列高) / (頂 + 兩列紙 + 1));
  for (int 次 = 0;; ++次) {
    const 表格排法 法 = 排於(左, 頂, 比, 如一張(v));
    const double 適 = std::min(比, 可印比例(r.右, std::max(0, r.下 - 法.不占列移), 可寬, 可高));
    if (適 >= 比 || 次 == 4) {
      終比 = std::min(適, 可印比例(r.右, r.下, 可寬, 可高));
      break;
    }
    比 = 適;
  }
  const double 底 = 四點比例(*內容);
  // Labels (which never move) reaching lower than the sheet holds at 4 pt
  // leave no size to keep: the page is drawn as the fit draws it.
  const auto 標籤過低 = [&] {
    const std::vector<PrintOp> 籤 = 標籤與表格(*內容, v.標籤).first;
    return 可高 > 0 && !籤.empty() && 內容範圍(籤).下 > 可高 / 底;
  };
  if (v.分頁 == 列法::起始位 || 底 <= 0 || (!同首張 && 終比 >= 底 * (1 - 1e-9)) || 標籤過低())
    return 縮放內容(*內容, 終比, 可寬, 可高);

  // Below 4 pt: laid out at 4 pt. A document on one sheet keeps its rows
  // paged as the fit pages them (all on the sheet) and its table comes up
  // as far as all of them need; where the labels above it keep it lower
  // than that, and on any other page, the rows end on the sheet at 4 pt,
  // the table up as far as two rows need. A page wider than the sheet at
  // 4 pt comes left, one taller (its heading and first row past the sheet,
  // or a page whose rows are not paged) comes up, as far as that needs,
  // never over a label: up no further than under the labels above it, left
  // no further than right of the labels beside it. A page still wider
  // where its table can come left no further is laid out at the scale its
  // width needs.
  double f = 底;
  int 在左 = 左, 在頂 = 頂;
  const int 頂限 = std::min(頂, 續頁位(頂, v.標籤));
  bool 全列 = 如一張(v);
  const auto 留兩列 = [&] {
    if (列高 > 0 && 兩列紙 > 0) 在頂 = std::max(頂限, std::min(在頂, static_cast<int>(列高 / f) - 兩列紙));
  };
  if (!全列) 留兩列();
  for (int 次 = 0; 次 < 12; ++次) {
    排於(在左, 在頂, f, 全列);
    const int 左限 = 左移限(*內容, v.標籤, 左);
    if (可寬 > 0 && r.右 > 可寬 / f && 在左 > 左限) {
      在左 = std::max(左限, 在左 - static_cast<int>(std::ceil(r.右 - 可寬 / f)));
    } else if (const double 寬比 = 可印比例(r.右, 0, 可寬, 0); 寬比 < f) {
      f = 寬比;
    } else if (可高 > 0 && r.下 > 可高 / f && 在頂 > 頂限) {
      在頂 = std::max(頂限, 在頂 - static_cast<int>(std::ceil(r.下 - 可高 / f)));
    } else if (可高 > 0 && r.下 > 可高 / f && 全列) {
      全列 = false;
      留兩列();
    } else {
      break;
    }
  }
  return 縮放內容(*內容, std::min(f, 可印比例(r.右, r.下, 可寬, 可高)), 可寬, 可高);
}

}  // namespace ui_common

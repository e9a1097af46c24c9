#pragma once
// A page drawn at its design size, made to fit the printable area of the
// printer's paper: a drawing wider (or taller) than the printer prints is
// drawn smaller as a whole about the page's origin, its proportions kept,
// never cut. Every position is then its design value times the scale, so a
// table placed away from the page's corner comes nearer it with the rest
// and the whole stays on the sheet. A page that fits is drawn exactly as
// laid out.
//
// A page whose rows are split into pages by the paper's height is laid out
// for the scale it will be drawn at, so that its rows, drawn smaller, still
// end on the printable height (a smaller page takes more rows); a page
// whose table the user moves is placed and paged by one rule (below):
//   ui_common::列印頁 頁;
//   ui_common::排入可印範圍([&](const ui_common::表格排法& 法) -> auto& {
//     頁 = {};
//     ... the table at (法.左, 法.頂), rows up to 法.線 and 法.紙 ...
//     return 頁.內容;
//   }, 版位, Printer.ScaleWidth, Printer.ScaleHeight);
#include <functional>
#include <utility>
#include <vector>

#include "platform/windows/printer.h"

namespace ui_common {

// How far a drawing reaches: texts as the printer sets them (their width and
// height in their font), lines and boxes by their ends. Nothing drawn: all 0.
struct 繪圖範圍 {
  int 左 = 0, 頂 = 0, 右 = 0, 下 = 0;
};
繪圖範圍 內容範圍(const std::vector<platform::PrintOp>& 內容);

// The scale (at most 1) at which a drawing reaching from the page's origin
// to (右, 下), drawn smaller about the origin, fits the printable area
// 可寬 x 可高 (0: no limit that way).
double 可印比例(int 右, int 下, int 可寬, int 可高);

// Draws the whole of 內容 (texts, lines, boxes) at 比 (at most 1) about the
// page's origin, the texts at the font size of that scale, and keeps it
// within 可寬 x 可高: where a text at its smaller size still reaches past
// the area (a font is made in whole twips), the scale is taken smaller,
// by steps that grow until the whole is inside. Positions are rounded down
// to whole twips, so the right and bottom edges stay inside the area.
// Returns the scale drawn at.
double 縮放內容(std::vector<platform::PrintOp>& 內容, double 比, int 可寬, int 可高);

// A drawing laid out at its design size, fitted to the printable area: when
// it reaches past it, the whole of it is drawn smaller at the one scale that
// fits both ways. Returns the scale drawn at.
double 縮入可印範圍(std::vector<platform::PrintOp>& 內容, int 可寬, int 可高);

// A printable extent as a layout for the scale 比 may fill it: 可 / 比,
// rounded down (可 when 比 is 1, and 0, no limit, stays 0), and 下移
// further for a table that much below its first place.
int 可用長度(int 可, double 比, int 下移 = 0);

// ---- A table the user moves on its page ----------------------------------------
// Every page whose table has an anchor the user drags on the design paper
// (the statement, the delivery note, the stocktaking sheet, the income
// statistics) prints it by this one rule. What a shop printing on half-size
// forms and receipt rolls expects of it: the document as designed, as large
// as the paper allows, on as few sheets as it needs, never a row a sheet,
// and a small drag never a large change. So:
//  - A table whose anchor lies past the design paper as printed (placed low
//    on a portrait design, then turned, or kept from a larger paper) is
//    brought back onto it: below the last label above it (never over the
//    title), else to its first place.
//  - A document whose rows all go on one sheet with its table at its first
//    place (the fit's sheets) prints on one sheet wherever the table stands:
//    its rows are paged as at the first place, the design's line moved with
//    the table, and the page is drawn smaller with the move (its size falls
//    with the table's place, a step's share of the page at a step); at 4 pt
//    (below) the table comes up as far as all its rows need.
//  - Any longer document is drawn as large as the paper allows (on a paper
//    at least the design's size, at its design size) with its table where
//    it stands; the rows that do not fit under it there continue on further
//    sheets under their heading, the table on those sheets under the labels
//    above it or above its first place, else at its first place, wherever
//    on the first sheet it stands. Only the first sheet holds fewer rows
//    than that place gives, so it costs at most one sheet more than the
//    fit, and a step of the table changes the first sheet's rows, not the
//    rest.
//    (It is drawn smaller only where its table stands so low that the
//    sheet would leave it fewer than two rows at that size: never a row a
//    sheet.)
//  - No text is drawn below 4 pt: where either way would go below it, the
//    page is drawn at 4 pt, a document on one sheet still on one sheet, any
//    other's rows ending where the sheet ends them there (the rest on
//    further sheets as above); a table moved so far right or down that the
//    page would not fit at 4 pt even so comes left or up as far as that
//    needs, never over a label: up no further than under the labels above
//    it, left no further than right of a label beside it. (A document on
//    one sheet whose labels above keep its table too low for its rows
//    continues them on a second sheet.) Only a page wider than the paper at
//    4 pt with its table at its first place across, or as far left as a
//    label beside it lets it come (a wide table on a narrow roll), is drawn
//    smaller still, at the scale its width needs; and a page whose labels
//    reach lower than the sheet holds at 4 pt is drawn as the fit draws it.
//  - The design's page-end line ends the rows where it is, as designed,
//    while it leaves the table standing where it is two rows, and otherwise
//    where it ends them at the first place, moved with the table.
//  - The whole page, the move kept, is drawn at the scale that fits the
//    printable area. (A page whose rows are not counted, one page alone,
//    stays where it stands, the 4 pt floor kept as above.)

// The anchor's first place on the design paper (left and top).
inline constexpr int 表格起始位 = 240;

// A label's reach on its page: its top and bottom, and where known (右
// beyond 左) its left and right edges, its text drawn at (左, 上) (twips).
struct 標籤範圍 {
  int 上 = 0, 下 = 0;
  int 左 = 0, 右 = 0;
};

// An anchor (240 twips square) at (左, 頂) kept on a design paper 紙寬 x 紙高
// (0: no limit that way): one lower than 60 twips above its bottom edge
// comes back 120 twips below the lowest of the labels above its place
// (標籤) that leaves it on the paper, else to its first place, so that the
// table never lies over the title above it; one further right than 30
// twips inside its right edge (the limits of a drag) comes back to its
// first place that way; an anchor a drag can leave stays where it is.
std::pair<int, int> 錨點入紙(int 左, int 頂, int 紙寬, int 紙高, const std::vector<標籤範圍>& 標籤 = {});

// How a moved table's rows are paged: by the rule above (the document's
// sheets counted with its table at its first place), where the table stands
// (a longer document), as on one sheet (the fit: rows paged as at the first
// place, the page drawn smaller with the move), or with the table at its
// first place (what the rule counts).
enum class 列法 { 依規則, 原處, 一張, 起始位 };

// Where a movable table stands on its design and what ends its pages there.
struct 表格版位 {
  int 左 = 表格起始位, 頂 = 表格起始位;  // the anchor as placed
  int 紙寬 = 0, 紙高 = 0;                // the design paper as printed (0: no limit)
  // Where the design ends a page's rows, in the layout's own terms (0:
  // nowhere), and how far below the anchor a page's end must lie to leave
  // the table two rows.
  int 線 = 0, 兩列 = 0;
  // How far below the anchor the sheet's printable end must lie to leave
  // the table two rows (with what a page takes under its rows; 0: 兩列).
  int 兩列紙 = 0;
  std::vector<標籤範圍> 標籤;  // the page's labels, where the anchor comes back
  列法 分頁 = 列法::依規則;
  // The page continues the rows of the sheet before it: its table stands at
  // the place a table comes back to from past the paper.
  bool 續頁 = false;
  // The document's sheets with its rows paged so (起始位), for the rule to
  // count; none: the table's rows stay where it stands.
  std::function<int(列法)> 頁數;
};

// Where a sheet that continues a table's rows puts the table standing at
// 頂: 120 twips under the lowest label whose top lies above it or above its
// first place, else at its first place. It does not follow the table's own
// place, so a step of the table changes the first sheet's rows, not the
// rest. (The way up of a table that must come up goes no further than
// that, nor down.)
int 續頁位(int 頂, const std::vector<標籤範圍>& 標籤);

// The way the rule pages the rows of the table at v: 一張 when the
// document's rows go on one sheet with its table at its first place, else
// 原處 (and 原處 at its first place or with no sheets counted).
列法 選列法(const 表格版位& v);

// What a page with a movable table is laid out with.
struct 表格排法 {
  double 比 = 1;       // the scale it is laid out for: drawn at it or smaller
  int 左 = 0, 頂 = 0;  // the anchor, on the design paper
  int 下移 = 0;        // how far the anchor lies below its first place
  // The part of the move the rows' room does not pay for: the move where the
  // rows are paged as at the first place (on one sheet), 0 where they end on
  // the sheet.
  int 不占列移 = 0;
  int 線 = 0;          // the design's line as it holds for the table there (0: none)
  // How far the rows may reach, drawn at 比, on the printable height they
  // may fill (列高), the move added (0: no limit).
  int 紙 = 0;
};

// Where a movable table stands on its page (a continued sheet's at its
// continuation place) and where its rows end at the scale 比 on a printable
// height 列高 (0: no limit), as v.分頁 pages them.
表格排法 表格排法於(const 表格版位& v, double 比 = 1, int 列高 = 0);

// A page with a movable table laid out by the rule above and fitted to the
// printable area 可寬 x 可高: 排(法) lays the page out at its design size
// with its table at (法.左, 法.頂) and its rows ending at 法.線 and 法.紙.
// Laid out for the scale 1 first; when the page (less the move where its
// rows are paged as at the first place) reaches past the area it is laid
// out again for the scale that fits that (a page with more rows may be
// wider still); below 4 pt, laid out again at 4 pt as the rule says. The
// whole page, the move with it, is then drawn at the scale that fits it as
// 縮放內容 draws. 列高 is the height the rows may fill on the paper (below
// 0: 可高; a page that keeps room under its rows passes less). With no
// printable area known (a preview, a layout alone) the page is laid out
// once, its table where it stands, and nothing is measured. Returns the
// scale the page is drawn at.
double 排入可印範圍(const std::function<std::vector<platform::PrintOp>&(const 表格排法& 法)>& 排,
                    const 表格版位& v, int 可寬, int 可高, int 列高 = -1);

}  // namespace ui_common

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
// end on the printable height (a smaller page takes more rows):
//   ui_common::列印頁 頁;
//   ui_common::排入可印範圍([&](double 比) -> auto& {
//     頁 = {};
//     ... rows up to 可用長度(Printer.ScaleHeight, 比, 下移) ...
//     return 頁.內容;
//   }, Printer.ScaleWidth, Printer.ScaleHeight, 下移);
#include <functional>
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

// A page laid out for its scale and fitted: 排(比) lays the page out at its
// design size for the scale 比 (rows split where, drawn at 比, they end
// within 可高) and returns its operations. Laid out at 1 first; when the
// page reaches past the area it is laid out again for the scale that fits
// it (a page with more rows may be wider still), then drawn at the scale
// that fits the whole as 縮放內容 draws. Returns the scale the page is
// drawn at.
//
// 下移: how far the page's table lies below its first place. Its rows are
// paged as they are with the table at that place (the layout ends them at
// 可用長度(可高, 比, 下移)), the scale for them judged by the page less
// the move; the page, grown by the move, is then drawn smaller as a
// whole. A table dragged down, even below the paper's end, so prints the
// pages it prints at its first place, not a row a sheet.
double 排入可印範圍(const std::function<std::vector<platform::PrintOp>&(double 比)>& 排, int 可寬, int 可高,
                    int 下移 = 0);

// A printable extent as a layout for the scale 比 may fill it: 可 / 比,
// rounded down (可 when 比 is 1, and 0, no limit, stays 0), and 下移
// further for a table that much below its first place.
int 可用長度(int 可, double 比, int 下移 = 0);

}  // namespace ui_common

#pragma once
// The history drop-down (歷史清單): under the category, name or variant box
// of an entry panel, a small framed list of the values already in use, so
// that a category, a name and a variant can be chosen in three clicks.
// Picking a value fills the box and opens the next level that is still
// blank. The panel 歷史清單框 holds the list 歷史清單 (its Tag the level:
// "1" categories, "2" names, "3" variants) and the hidden width probe
// 歷史寬度 (its Tag the widest value's width in twips).
//
// What differs between windows is told to the drop-down:
//   品名 / 筆數     the (category, name, variant) rows it offers values of;
//   排序            false: the values of the latest rows first, each text once
//                   (exact compare); true: a sorted list, each text once
//                   ignoring letter case (the first row's spelling kept);
//   規格比對類別    whether the variants are only those of the category in
//                   the category box too (else of the name alone);
//   上緣            the panel's top for each level (its left is the box's);
//   提示 / 寫提示   the hint of each level and where it goes;
//   無值也提示      whether the hint is written when no row qualifies;
//   依原文清空      whether a pick empties the lower levels only when it
//                   changed the box's text from the text in the box's Tag
//                   (else always).
//
//   platform::PictureBox 歷史清單框{&建立表, "歷史清單框"};
//   ui_common::歷史清單 歷史{歷史清單框, 2700};   // makes 歷史清單 and 歷史寬度 inside
//   歷史.欄位 = {&物品類別, &商品名稱, &規格名稱};
//   ...  box Click:  歷史.開啟(1);
#include <array>
#include <functional>

#include "data_store/store.h"
#include "platform/windows/controls.h"

namespace ui_common {

// Sorts ascending as QString::compare ignoring case orders the texts, equal
// texts in their order: each text folded once, not at every comparison.
void 不分大小寫排序(QStringList& 名單);

class 歷史清單 {
 public:
  // Makes the list and the probe inside the window's panel and gives the
  // panel its design values (hidden, 2025 x 框高 twips). Declare the panel
  // before the drop-down.
  歷史清單(platform::PictureBox& 框, int 框高, bool 排序);
  歷史清單(const 歷史清單&) = delete;
  歷史清單& operator=(const 歷史清單&) = delete;

  platform::PictureBox& 歷史清單框;
  platform::ListBox 清單;  // 歷史清單
  platform::Label 歷史寬度;

  const bool 排序;
  std::array<platform::TextBox*, 3> 欄位{};  // category, name, variant boxes
  std::function<int()> 筆數;
  std::function<const data_store::品名&(int)> 品名;
  bool 規格比對類別 = false;
  std::array<int, 3> 上緣{1200, 1920, 1920};
  std::array<QString, 3> 提示;
  std::function<void(const QString&)> 寫提示;
  bool 無值也提示 = true;
  bool 依原文清空 = false;
  // For a window whose picks build one text (category, name and variant
  // joined in one box): 上層值 gives the value the names (level 2) and the
  // variants (level 3) must match, in place of the boxes' texts; 選取 takes
  // the picked value in place of filling the boxes; 首列順序 lists the values
  // in the order of their first rows.
  std::function<QString()> 上層值;
  std::function<void(const QString&)> 選取;
  bool 首列順序 = false;

  // A box counts as blank when it holds nothing or a single blank.
  static bool 空白(const QString& 文字);

  // Places the panel under the box of `層` (1 to 3), sets the level and
  // fills and shows the list (寫入歷史清單).
  void 開啟(int 層);
  // Fills the list for the level in its Tag and shows the panel with at
  // least one value; with none the panel stays hidden.
  void 寫入歷史清單();
  // A value picked: into its box, the lower levels emptied, the next blank
  // level opened (the focus to the name box when that is the names).
  void 歷史清單_Click();
  void 隱藏() { 歷史清單框.Visible = false; }

 private:
  bool 填寫中_ = false;
};

}  // namespace ui_common

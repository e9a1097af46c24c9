#pragma once
// The date picker (日期選項): a small pop-up panel with a year, a month and a
// day drop-down and a 今天 button, writing a date text ("2024年5月7日", no
// leading zeros) into a date box step by step. A window may hold several
// pickers, one per date box, told apart by their index; the controls are the
// window's own arrays 日期選項, 年, 月, 日 and 今天 under those names:
//
//   class 視窗 : public platform::Form {
//     platform::PictureBox 建立表{this, "建立表"};
//     platform::TextBox 出售期限{&建立表, "出售期限"};
//     platform::ControlArray<platform::PictureBox> 日期選項{&建立表, "日期選項"};
//     platform::ControlArray<platform::ComboBox> 年{&建立表, "年"};
//     ... 月, 日 (ComboBox), 今天 (CommandButton) ...
//     ui_common::日期選項組 日期{日期選項, 年, 月, 日, 今天};
//   };
//   日期.加入(1, ui_common::日期選項組::標準位置(240, 3240), &出售期限);
//   日期.填入年份(1, 2006, 2012, false);
//   日期.完成 = [this] { 建檔流程(); };
//
// What differs between windows is told by parameters: where each picker
// sits, which box it fills, the years listed and in which order, how opening
// presets the lists (依欄位預設), what runs after a day or today was chosen
// (完成) and after today (今天後). Keys never change the lists: values come
// from the lists only.
#include <functional>
#include <map>

#include "platform/windows/controls.h"

namespace ui_common {

// Where a picker and its parts sit, in twips: the panel inside its
// container, the parts inside the panel.
struct 日期選項位置 {
  int left = 0, top = 0, width = 3375, height = 855;
  int 年x = 120, 年y = 360, 月x = 1080, 月y = 360, 日x = 1800, 日y = 360;
  int 今天x = 2640, 今天y = 360, 今天寬 = 615, 今天高 = 315;
  bool 月停用 = false;  // the month list waits for a year (enabled by it)
  bool 有今天 = true;   // false: the pop-up has no 今天 button
};

class 日期選項組 {
 public:
  日期選項組(platform::ControlArray<platform::PictureBox>& 日期選項,
             platform::ControlArray<platform::ComboBox>& 年,
             platform::ControlArray<platform::ComboBox>& 月,
             platform::ControlArray<platform::ComboBox>& 日,
             platform::ControlArray<platform::CommandButton>& 今天);
  日期選項組(const 日期選項組&) = delete;
  日期選項組& operator=(const 日期選項組&) = delete;

  // Makes picker i (hidden) with its parts, in the arrays' container, and
  // names the box it fills (null: none). The month list gets "1月" to
  // "12月"; the day list starts empty and disabled.
  void 加入(int i, const 日期選項位置& 位置, platform::TextBox* 目標);
  // Picker i fills another box from now on (one pop-up serving two boxes).
  void 設目標(int i, platform::TextBox* 目標) { 目標_[i] = 目標; }
  // The year list of picker i: 首年 to 末年, each followed by "年", the
  // newest first when 新年在前.
  void 填入年份(int i, int 首年, int 末年, bool 新年在前);

  // Opening: false (the default) shows the prompts "年", "月", "日" when the
  // box is empty and otherwise leaves the lists as they were left; true
  // presets every picker from its box: an empty box gives the current year,
  // "月", "日" and a disabled day list, a date gives its year, month and day
  // with the day list enabled, any other text leaves the lists' texts (the
  // day list enabled).
  bool 依欄位預設 = false;
  // Opening, in place of the presets above: the window sets the lists of
  // picker i itself.
  std::function<void(int)> 自訂預設;
  // true: picking a year or a month writes nothing into the box; a picked
  // day writes the date only when the three lists form one, and the day
  // list's rebuild writes nothing either.
  bool 選日才寫入 = false;
  // After a day was picked or 今天 was pressed (the window's entry check).
  std::function<void()> 完成;
  // After 今天's 完成, with the picker's index (a window may lead on).
  std::function<void(int)> 今天後;
  // After a year or a month was chosen and the day list rebuilt, with the
  // picker's index (a window that writes the date itself, not into a box).
  std::function<void(int)> 年月後;

  // The picker being worked with: set by the window before 顯示日期框, and
  // by 今天, a year and a month chosen.
  int 索引 = 0;

  // Opens picker 索引: presets the lists, draws the pop-up frame, shows it in
  // front and gives its 今天 the focus.
  void 顯示日期框();
  // Rebuilds the day list of picker 索引 for its year and month, keeps the
  // day shown when it is still a day of that month, and writes every
  // picker's box whose lists now form a date.
  void 天數查詢();
  void 隱藏全部();
  bool 顯示中(int i) const;
  platform::TextBox* 目標(int i) const;

  // The handlers (wired by 加入).
  void 年_Click(int i);
  void 月_Click(int i);
  void 日_Click(int i);
  void 今天_Click(int i);

 private:
  void 預設(int i);
  platform::ControlArray<platform::PictureBox>& 日期選項_;
  platform::ControlArray<platform::ComboBox>& 年_;
  platform::ControlArray<platform::ComboBox>& 月_;
  platform::ControlArray<platform::ComboBox>& 日_;
  platform::ControlArray<platform::CommandButton>& 今天_;
  std::map<int, platform::TextBox*> 目標_;
};

}  // namespace ui_common

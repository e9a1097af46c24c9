#pragma once
// The repair window's month calendar 日期框: a day grid of 37 cells under
// the chosen date, with year and month lists that fold out at its right
// edge. A day pick or 今天 writes the date into the field the window named
// (日期目標 1, 2 or 3) and hides the calendar; year and month picks and the
// year pages leave it open. A day that the chosen month does not have
// becomes the month's last day, so only real dates are ever written.
#include <QString>
#include <functional>

#include "platform/windows/windows.h"

namespace repairs {

class 月曆 {
 public:
  static constexpr int 收起寬 = 2175;
  static constexpr int 展開寬 = 3195;
  static constexpr int 格數 = 37;

  // Makes the calendar's controls inside the window's picture box and gives
  // the box its design values (hidden, folded). Declare the box first.
  explicit 月曆(platform::PictureBox& 框);
  月曆(const 月曆&) = delete;
  月曆& operator=(const 月曆&) = delete;

  platform::PictureBox& 日期框;
  platform::Image 日期底圖;
  platform::Shape 日期處;
  platform::Image 日期邊;
  platform::TextBox 選擇日期;
  platform::Label 關閉日期;
  platform::ControlArray<platform::Label> 星期字;
  platform::ControlArray<platform::Label> 日期字;
  platform::Label 今天;
  platform::ControlArray<platform::Label> 年字;
  platform::ControlArray<platform::Label> 月字;

  // 0 none, 1 購買日期, 2 登記日期, 3 修好日期.
  int 日期目標 = 0;
  // Writes the date text into the field of a target 1 to 3.
  std::function<void(int 目標, const QString& 日期)> 寫入目標;

  // The window's load step: the background painted, then 今天 (no target
  // yet, so nothing is written and the calendar stays hidden).
  void 載入();
  // Opens under a field for a target, in front.
  void 開啟(int 目標, int left, int top);
  void 隱藏() { 日期框.Visible = false; }

  void 今天_Click();
  void 日期字_Click(int Index);
  void 年字_MouseUp(int Index);
  void 月字_MouseUp(int Index);
  void 關閉日期_Click() { 隱藏(); }
  void 排列日期();
  void 日期底圖_MouseMove(int X);
  void 日期邊_MouseMove();
  void 關閉日期_MouseMove();
  void 今天_MouseMove();
  void 年字_MouseMove(int Index);
  void 月字_MouseMove(int Index);

 private:
  void 寫入();
  void 標記(platform::ControlArray<platform::Label>& 清單, int Index);
  void 全部取消(platform::ControlArray<platform::Label>& 清單);
  void 移動邊(int left);
  void 放置選擇(int 格);
  // Year and month of 選擇日期 with the day, or the month's last day.
  void 設定日期(int 年, int 月, int 日);
};

}  // namespace repairs

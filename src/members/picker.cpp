// The date pop-up of the entry panel: the kit's picker with its own first
// years (1970, 1950 or 1900 up to this year), no today button, and a date
// written only when a day is picked. The registration date, half of a
// member's key, is never picked again in modify mode.
#include "members/member_window.h"
#include "platform/core/dates.h"
#include "platform/core/values.h"

namespace members {

using namespace platform;

void 會員視窗::載入年份() {
  int 首年 = 1970;
  for (int i = 0; i < 3; ++i)
    if (年份選項(i).value()) {
      首年 = static_cast<int>(Val(年份選項(i).caption()));
      break;
    }
  const int 今年 = today().year;
  日期.填入年份(0, 首年, 今年, false);
  年生(0).Text = QString::number(今年) + QStringLiteral("年");
}

void 會員視窗::開啟日期(TextBox& 框, int 目標) {
  鍵盤.隱藏();
  載入年份();
  日期目標 = 目標;
  // The lists start at the box's date, or at this month with no day.
  日期.自訂預設 = [this, &框](int) {
    const auto d = parseDate(框.text());
    const Date t = d ? *d : today();
    年生(0).Text = QString::number(t.year) + QStringLiteral("年");
    月生(0).Text = QString::number(t.month) + QStringLiteral("月");
    日生(0).Text = d ? QString::number(t.day) + QStringLiteral("日") : QStringLiteral("日");
    月生(0).Enabled = true;
    日生(0).Enabled = true;
  };
  // The picker writes into the box it was opened for.
  日期.設目標(0, &框);
  日期.索引 = 0;
  日期.顯示日期框();
  日期.天數查詢();
  日期設窗(0).Move(框.left() + 新增客戶窗.left(), 框.top() + 新增客戶窗.top() + 360);
}

void 會員視窗::登記日期_Click() {
  鍵盤.隱藏();
  if (修改模式()) {
    提示(QStringLiteral("已經建立好的登記日期是不能修改的，以免無法查詢消費資料"));
    return;
  }
  開啟日期(登記日期, 1);
  提示(QStringLiteral("請輸入: 登記日期"));
}

void 會員視窗::生日_Click() {
  開啟日期(生日, 2);
  提示(QStringLiteral("請輸入: 生日日期 (不需要 可用不輸入)"));
}

}  // namespace members

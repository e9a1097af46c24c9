#pragma once
// The note a chart shows of the months its figures leave out (a month file
// that could not be read), placed beside the chart's title.
#include "platform/windows/controls.h"

namespace ui_common {

// 附註 (its caption set) on the line of the chart's title 標題: 120 twips
// right of the title, its bottom on the title's, so that neither covers the
// other. A note that one line does not hold short of 右界 is wrapped within
// it, and one that would then reach below 下界 (the top of what the chart
// draws under its title) is raised. Both are children of one container.
void 標題旁附註(platform::Label& 附註, const platform::Control& 標題, int 右界, int 下界);

}  // namespace ui_common

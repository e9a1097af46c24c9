#include "ui_common/record_fill.h"

namespace ui_common {

void 設文字(platform::TextBox& 框, const QString& 文字) {
  if (框.text() != 文字) 框.Text = 文字;
}

void 記錄填入::填入(const QString& 名, std::vector<欄> 欄們) {
  std::vector<填過> 新;
  新.reserve(欄們.size());
  for (const auto& [框, 文字] : 欄們) {
    QString 原 = 框->text();
    for (const 填過& f : 欄們_)
      if (有_ && f.框 == 框 && f.填 == 原) 原 = f.原;
    新.push_back({框, 文字, std::move(原)});
  }
  // Remembered first: the boxes' handlers, run as they are filled, see the
  // record they are filled from.
  有_ = true;
  名_ = 名;
  欄們_ = 新;
  for (const 填過& f : 新) 設文字(*f.框, f.填);
}

bool 記錄填入::名稱為(const QString& 名) {
  if (!有_ || 名 == 名_) return false;
  // Forgotten first: putting a box back may run handlers that look again.
  const std::vector<填過> 欄們 = std::move(欄們_);
  忘記();
  for (const 填過& f : 欄們)
    if (f.框->text() == f.填) 設文字(*f.框, f.原);
  return true;
}

void 記錄填入::忘記() {
  有_ = false;
  名_.clear();
  欄們_.clear();
}

}  // namespace ui_common

#include "ui_common/record_fill.h"

#include <utility>

namespace ui_common {

void 記錄填入::開始(const std::vector<platform::TextBox*>& 框們) {
  開始_.clear();
  for (platform::TextBox* 框 : 框們) {
    QString 原 = 框->text();
    for (const 填過& f : 欄們_)
      if (有_ && f.框 == 框 && f.填 == 原) 原 = f.原;
    開始_.push_back({框, QString(), std::move(原)});
  }
}

void 記錄填入::完成(const QString& 名) {
  for (填過& f : 開始_) f.填 = f.框->text();
  有_ = true;
  名_ = 名;
  欄們_ = std::exchange(開始_, {});
}

void 記錄填入::填入(const QString& 名, std::vector<欄> 欄們) {
  std::vector<platform::TextBox*> 框們;
  for (const auto& [框, 文字] : 欄們) 框們.push_back(框);
  開始(框們);
  // Remembered first: the boxes' handlers, run as they are filled, see the
  // record they are filled from.
  有_ = true;
  名_ = 名;
  欄們_ = 開始_;
  for (size_t i = 0; i < 欄們.size(); ++i) 欄們_[i].填 = 欄們[i].second;
  開始_.clear();
  填入中_ = true;
  for (const 填過& f : 欄們_) f.框->Text = f.填;
  填入中_ = false;
}

bool 記錄填入::名稱為(const QString& 名) {
  if (!有_ || 填入中_ || 名 == 名_) return false;
  // Forgotten first: putting a box back may run handlers that look again.
  const std::vector<填過> 欄們 = std::move(欄們_);
  忘記();
  for (const 填過& f : 欄們)
    if (f.框->text() == f.填) f.框->Text = f.原;
  return true;
}

void 記錄填入::忘記() {
  有_ = false;
  開始_.clear();
  名_.clear();
  欄們_.clear();
}

}  // namespace ui_common

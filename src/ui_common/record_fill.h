// What a search put into a form from a record it found, so that a form
// that goes on to name another record (a new one) keeps nothing of it.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/windows/windows.h"

namespace ui_common {

// The boxes a search filled from one record, each with what it put there.
class 記錄填入 {
 public:
  using 欄 = std::pair<platform::TextBox*, QString>;
  // Fills the boxes from the record named 名 (a box set to the text it holds stays as it is) and
  // remembers what went where and what each box held before (a box still
  // as an earlier fill left it counts as holding what it held before that).
  void 填入(const QString& 名, std::vector<欄> 欄們);
  // The same for a fill that other code makes: 開始 notes what the boxes
  // hold before it, 完成 takes what it left in them as the fill.
  void 開始(const std::vector<platform::TextBox*>& 框們);
  void 完成(const QString& 名);
  // The name the form holds now. While it still names the filled record
  // nothing happens; once it no longer does, every box that still holds
  // what the fill put there gets back what it held before the fill (empty
  // in a form the search filled from nothing); a box the user changed keeps
  // what was typed. The fill is then forgotten. True when a fill was let go.
  bool 名稱為(const QString& 名);
  bool 有填入() const { return 有_; }
  const QString& 名稱() const { return 名_; }
  void 忘記();

 private:
  bool 有_ = false;
  bool 填入中_ = false;  // the boxes' own handlers run while they are filled
  QString 名_;
  struct 填過 {
    platform::TextBox* 框;
    QString 填, 原;
  };
  std::vector<填過> 欄們_;
  std::vector<填過> 開始_;  // between 開始 and 完成
};

}  // namespace ui_common

/*
 * Shows the message of a save refused over a conflict, and builds the list of source places by
 * which a merge pairs rows with records read.
 */
#include "data_store/save_merge.h"

#include "data_store/internal.h"
#include "platform/core/services.h"

namespace data_store {

void 告知變更衝突(const QString& 檔名) {
  platform::MsgBox(QStringLiteral("檔案在讀取之後已經被其他程式變更，這次的變更沒有儲存，"
                                  "檔案已經重新讀取，請再操作一次：") +
                       檔名,
                   platform::vbExclamation, QStringLiteral("錯誤提示"));
}

std::vector<int> 依序來源(std::size_t 筆數, int 略過, std::size_t 新增) {
  std::vector<int> out;
  out.reserve(筆數 + 新增);
  // For 4 records, 略過 1 and 新增 2 the result is 0, 2, 3, -1, -1; a 略過 of -1 matches no place.
  for (std::size_t i = 0; i < 筆數; ++i)
    if (static_cast<int>(i) != 略過) out.push_back(static_cast<int>(i));
  out.insert(out.end(), 新增, -1);
  return out;
}

}  // namespace data_store

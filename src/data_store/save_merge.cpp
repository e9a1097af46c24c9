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

void 告知損壞不寫入(const QString& 檔名) { detail::拒絕損壞檔(檔名); }

}  // namespace data_store

/*
 * Words the notice that a damaged file was not written, and merges a refused form field by field
 * from the file's earlier, typed and current texts.
 */
#include "data_store/refusal.h"

#include <algorithm>

#include "data_store/files.h"
#include "data_store/repair_orders.h"
#include "data_store/store.h"
#include "platform/core/files.h"
#include "platform/core/services.h"

namespace data_store {

QString 損壞不寫入說明(const QString& 檔名) {
  QString text = 檔名 + QStringLiteral("\r\n這個檔案有損壞的資料行，尚未修復；為避免資料遺失，這次沒有寫入，資料沒有儲存。\r\n");
  // The goods and stock files the program repairs itself (a copy of the
  // damaged file kept beside it first).
  const 檔案狀態* 狀態 = 共用檔狀態(檔名);
  // Told apart by the address of the state object, not by name; a shared file with another state
  // falls through to the branches below.
  if (狀態 == &出售設定狀態 || 狀態 == &庫存資料狀態)
    text += QStringLiteral("程式下次載入資料時（在收銀台沒有進行中的交易時，或下次啟動時）會自動修復，"
                           "修復前的檔案保留為 ") +
            備份檔名(檔名) + QStringLiteral("；也可以先自己修好損壞的那一行。修好之後再操作一次即可儲存");
  else if (檔名 == 維修記錄檔)
    text += QStringLiteral("維修視窗下次讀取這個檔案時會詢問是否以讀取到的資料修復（損壞的檔案保留為 ") +
            備份檔名(檔名) + QStringLiteral("）；也可以先自己修好損壞的那一行。修好之後再操作一次即可儲存");
  else
    text += QStringLiteral("請用文字編輯器修好損壞的那一行（先留一份備份），修好之後再操作一次即可儲存，"
                           "不必重新啟動程式");
  return text;
}

void 告知損壞不寫入(const QString& 檔名) {
  platform::MsgBox(損壞不寫入說明(檔名), platform::vbCritical, QStringLiteral("錯誤提示"));
}

拒絕後表單 拒絕後欄位(const QStringList& 原, const QStringList& 打, const QStringList& 現) {
  拒絕後表單 out;
  const qsizetype n = std::max({原.size(), 打.size(), 現.size()});
  out.欄.reserve(n);
  out.他改.assign(static_cast<size_t>(n), false);
  for (qsizetype k = 0; k < n; ++k) {
    // Past a list's end value gives a null string, equal to an empty one, so lists of unequal
    // length still compare.
    const QString 原k = 原.value(k), 打k = 打.value(k), 現k = 現.value(k);
    out.欄 << 拒絕後欄(原k, 打k, 現k);
    // Read "5", typed "7": a file still at "5" keeps "7" as an edit; "6" replaces it and is
    // flagged; "7" sets neither, both sides agreeing.
    if (打k != 原k) {
      if (現k == 原k) out.仍有修改 = true;
      else if (現k != 打k) out.他改[static_cast<size_t>(k)] = true;
    }
  }
  return out;
}

}  // namespace data_store

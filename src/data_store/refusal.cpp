#include "data_store/refusal.h"

#include <algorithm>

namespace data_store {

拒絕後表單 拒絕後欄位(const QStringList& 原, const QStringList& 打, const QStringList& 現) {
  拒絕後表單 out;
  const qsizetype n = std::max({原.size(), 打.size(), 現.size()});
  out.欄.reserve(n);
  out.他改.assign(static_cast<size_t>(n), false);
  for (qsizetype k = 0; k < n; ++k) {
    const QString 原k = 原.value(k), 打k = 打.value(k), 現k = 現.value(k);
    out.欄 << 拒絕後欄(原k, 打k, 現k);
    if (打k != 原k) {
      if (現k == 原k) out.仍有修改 = true;
      else if (現k != 打k) out.他改[static_cast<size_t>(k)] = true;
    }
  }
  return out;
}

}  // namespace data_store

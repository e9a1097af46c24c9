// The purchase tables' procedures the rest of the window calls: the year
// table, the partner suppliers, the month table, the purchase list and the
// stored splitter positions. Until those tables are built they do nothing.
#include "purchases/purchases_window.h"

namespace purchases {

void 進貨商窗::清單年份_Click() {}
void 進貨商窗::套用分隔位置() {}

}  // namespace purchases

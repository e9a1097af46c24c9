// The purchase tables' procedures the rest of the window calls: the year
// table, the partner suppliers, the month table, the purchase list and the
// stored splitter positions. Until those tables are built they do nothing.
#include "purchases/purchases_window.h"

namespace purchases {

void 進貨商窗::清單年份_Click() {}
void 進貨商窗::套用分隔位置() {}
void 進貨商窗::清除選定() {
  選定進貨.reset();
  刪除鈕.Enabled = false;
  修改鈕.Enabled = false;
  修改窗.Visible = false;
}
void 進貨商窗::進貨變更後更新(int) {}
void 進貨商窗::修改鈕_MouseUp() {}

}  // namespace purchases

// The purchase tables' procedures the rest of the window calls: the
// purchase list. Until it is built they do nothing.
#include "purchases/purchases_window.h"

namespace purchases {

void 進貨商窗::清單年份_Click() {}
void 進貨商窗::清除選定() {
  選定進貨.reset();
  刪除鈕.Enabled = false;
  修改鈕.Enabled = false;
  修改窗.Visible = false;
}
void 進貨商窗::進貨變更後更新(int) {}

}  // namespace purchases

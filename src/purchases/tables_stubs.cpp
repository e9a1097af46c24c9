// The stored splitter positions and the edit window's opening: until they
// are built they do nothing.
#include "purchases/purchases_window.h"

namespace purchases {

void 進貨商窗::套用分隔位置() {}
void 進貨商窗::修改鈕_MouseUp() {}

}  // namespace purchases

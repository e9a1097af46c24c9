#pragma once
// The purchases window 進貨商窗: purchases entered and saved as stock lots,
// stock lots given their supplier, and the purchase tables.
namespace purchases {
// Adds 進貨商窗 to the window catalog.
void registerWindows();
}  // namespace purchases

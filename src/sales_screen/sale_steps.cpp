// Routines of the sale itself. The parts of the window built so far call
// them at the right moments; their work comes with the goods input, the
// sale table, the checkout and the delivery note.
#include "sales_screen/main_window.h"

// Opens or refreshes the checkout box 結算框 with every row priced (state
// 結帳中). Nothing to check out before the sale table exists.
void 主視窗::結算方式() {}

// Returns the sale screen to its empty state after a sale: rows, checkout
// box, member row, tax switch and the six greyed hub buttons.
void 主視窗::恢復出售預設() {}

// The currency of the quick amounts: (0) NT$ shows 台幣, (1) RMB shows
// 人民幣, and settings entry 4 follows.
void 主視窗::金額切換_Click(int) {}

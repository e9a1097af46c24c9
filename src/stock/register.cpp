/*
 * Offers the stock window through the window catalog by its name.
 */
#include "stock/register.h"
#include "stock/stock_window.h"

namespace stock {

void registerWindows() { platform::addWindow<庫存管理>(QStringLiteral("庫存管理")); }

}  // namespace stock

/*
 * Ties the purchases window's type to a text name.
 */
#include "purchases/register.h"

#include "purchases/purchases_window.h"

namespace purchases {

// The name is a separate literal: renaming the class leaves it unchanged.
void registerWindows() { platform::addWindow<進貨商窗>(QStringLiteral("進貨商窗")); }

}  // namespace purchases

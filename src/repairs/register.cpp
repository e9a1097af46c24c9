/*
 * Enters the repair window in the catalog under its name.
 */
#include "repairs/register.h"
#include "repairs/repair_window.h"

namespace repairs {

void registerWindows() { platform::addWindow<維修視窗>(QStringLiteral("維修視窗")); }

}  // namespace repairs

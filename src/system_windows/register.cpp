/*
 * Catalogs the window classes: each type is a template argument and its name separate text, so
 * renaming a class leaves the catalog name unchanged.
 */
#include "system_windows/register.h"

#include "platform/windows/window_catalog.h"
#include "system_windows/list_print.h"
#include "system_windows/settings_window.h"
#include "system_windows/upgrade_window.h"

namespace system_windows {

void registerWindows() {
  platform::addWindow<SETUP>(QStringLiteral("SETUP"));
  platform::addWindow<P_列印>(QStringLiteral("P_列印"));
  platform::addWindow<版本升級>(QStringLiteral("版本升級"));
}

}  // namespace system_windows

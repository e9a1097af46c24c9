/*
 * Adds three window classes to the platform's window catalogue, each under a text name spelled
 * exactly like its class.
 */
#include "data_store/windows/register.h"

#include "data_store/windows/list_print.h"
#include "data_store/windows/settings_window.h"
#include "data_store/windows/upgrade_window.h"
#include "platform/windows/window_catalog.h"

void registerSystemWindows() {
  platform::addWindow<SETUP>(QStringLiteral("SETUP"));
  platform::addWindow<P_列印>(QStringLiteral("P_列印"));
  platform::addWindow<版本升級>(QStringLiteral("版本升級"));
}

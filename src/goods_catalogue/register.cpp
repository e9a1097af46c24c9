/*
 * Registers the window type with the platform under its own name.
 */
#include "goods_catalogue/register.h"

#include "goods_catalogue/catalogue_window.h"

namespace goods_catalogue {

void registerWindows() { platform::addWindow<出售設定>(QStringLiteral("出售設定")); }

}  // namespace goods_catalogue

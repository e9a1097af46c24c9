/*
 * Ties the window class to its catalog name, so register.h needs no class definition.
 */
#include "members/register.h"

#include "members/member_window.h"

namespace members {

void registerWindows() { platform::addWindow<會員視窗>(QStringLiteral("會員視窗")); }

}  // namespace members

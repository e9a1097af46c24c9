/*
 * Puts 月結視窗 in the window catalog under its own name.
 */
#include "monthly_accounts/register.h"

#include "monthly_accounts/monthly_window.h"

namespace monthly_accounts {

void registerWindows() { platform::addWindow<月結視窗>(QStringLiteral("月結視窗")); }

}  // namespace monthly_accounts

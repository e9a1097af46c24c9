#pragma once
// The monthly-settlement window 月結視窗.
namespace monthly_accounts {
// Adds 月結視窗 to the window catalog.
void registerWindows();
}  // namespace monthly_accounts

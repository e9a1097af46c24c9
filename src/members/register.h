#pragma once
// The member window 會員視窗: members, points, redemptions and purchases.
namespace members {
// Adds 會員視窗 to the window catalog.
void registerWindows();
}  // namespace members

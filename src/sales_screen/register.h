#pragma once
// Adds the main window to the window catalog and makes it the window that
// other windows reach through ui_common::主視窗().
namespace sales_screen {
void registerWindows();
}

#pragma once
// Adds the main window to the window catalog and makes it the window that
// other windows reach through ui_common::主視窗().
namespace sales_screen {
void registerWindows();

// The program's start once its application object exists: the platform's
// windows, the task bar's icon, every window by name (`登記所有視窗`, the
// program's one list), and the start window made (its load step runs) and
// shown. The program's main() and the bench that times a start at capacity
// both start this way. False when the load step ended the program (a second
// copy, an older settings file converted).
bool 開始程式(void (*登記所有視窗)());
}  // namespace sales_screen

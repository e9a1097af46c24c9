#pragma once
// Adds the windows of this library to the window catalog by name: the
// settings window SETUP, the list-printing page P_列印 and the data upgrade
// window 版本升級.
namespace system_windows {
void registerWindows();
}

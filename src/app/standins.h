#pragma once
// Stand-ins for the windows of subsystems that are not built yet: each is
// registered under the real window's name, opens, shows its name, and its
// exit does what the real window's exit must do for the main window. A real
// window registered later under the same name replaces it.
namespace app {
void registerStandIns();
}

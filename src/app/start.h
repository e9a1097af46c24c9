#pragma once
// The program's start once its application object exists: the platform's
// windows, the task bar's icon, every window by name, and the start window
// made (its load step runs) and shown. The program's main() and the bench
// that times a start at capacity both start this way.
namespace app {
// False when the load step ended the program (a second copy, an older
// settings file converted).
bool 開始程式();
}  // namespace app

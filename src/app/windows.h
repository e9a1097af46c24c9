#pragma once
// Every window of the program in the platform's window catalog, by name: the
// one list the program, the developer tools and the tests register through.
namespace app {
void registerAllWindows();
}

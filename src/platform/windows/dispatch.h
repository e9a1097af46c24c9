#pragma once
// The dispatch boundary around every event handler.
//  - No exception leaves a handler: anything thrown is shown in a message box
//    titled "錯誤提示" (error icon) and the program goes on.
//  - platform::ProgramEnd (thrown by endProgram) is caught silently: the end
//    handler has already arranged the end.
//  - While a handler of a form runs, the form counts as busy: an Unload of it
//    destroys it only after its handlers have returned.
#include <QString>
#include <functional>

namespace platform {

class Form;

void runHandler(Form* form, const std::function<void()>& fn);
inline void runHandler(const std::function<void()>& fn) { runHandler(nullptr, fn); }

// How many handlers are running now (nested ones included).
int handlerDepth();

// The text shown for an exception that escaped a handler.
QString errorText(const char* what);

}  // namespace platform

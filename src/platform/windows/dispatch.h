#pragma once
// The dispatch boundary around every event handler.
//  - No exception leaves a handler: anything thrown is shown in a message box
//    titled "錯誤提示" (error icon) and the program goes on.
//  - platform::ProgramEnd (thrown by endProgram) is caught silently: the end
//    handler has already arranged the end.
//  - While a handler of a form runs, the form counts as busy: an Unload of it
//    destroys it only after its handlers have returned.
//  - The result tells whether the handler ran to its end (false when it
//    threw): a key whose KeyDown or KeyPress handler failed is refused, since
//    the handler never decided about it.
#include <QString>
#include <functional>

namespace platform {

class Form;

bool runHandler(Form* form, const std::function<void()>& fn);
inline bool runHandler(const std::function<void()>& fn) { return runHandler(nullptr, fn); }

// Painting: a failure while a window paints is shown once the paint is over
// (no box opens inside a paint), and each different failure only once, so
// that a surface that cannot be drawn does not bring up a box at every
// repaint. The surface stays as far as it was drawn.
void runPainter(const std::function<void()>& fn);

// How many handlers are running now (nested ones included).
int handlerDepth();

// The text shown for an exception that escaped a handler.
QString errorText(const char* what);

}  // namespace platform

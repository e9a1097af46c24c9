#pragma once
// Windows by name, for the render tool (tools/render_window), tests and the
// windows that reach another window by name (the list-printing page): each
// window library adds its windows once, e.g.
//     platform::addWindow<主視窗>("主視窗");
// in a function the tool calls (static registrars would be dropped by the
// linker from static libraries). The template form also lets findWindow see
// whether the window exists without creating it.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/windows/form.h"

namespace platform {

using WindowFactory = std::function<Form*()>;
// Finds the window without creating it (null when it is not loaded).
using WindowFinder = std::function<Form*()>;
void addWindow(const QString& name, WindowFactory factory);
void addWindow(const QString& name, WindowFactory factory, WindowFinder finder);
// A window class by its default instance.
template <class F>
void addWindow(const QString& name) {
  addWindow(
      name, [] { return static_cast<Form*>(&instance<F>()); },
      [] { return isLoaded<F>() ? static_cast<Form*>(&instance<F>()) : nullptr; });
}
QStringList windowNames();
// The window's default instance (created), or null for an unknown name.
Form* openWindow(const QString& name);
// The window when it is loaded now, never creating it; null when it is not
// loaded or the name is unknown. A window added with a factory only is found
// once openWindow has made it (by the class of what the factory made).
Form* findWindow(const QString& name);

}  // namespace platform

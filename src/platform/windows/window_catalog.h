#pragma once
// Windows by name, for the render tool (tools/render_window) and tests:
// each window library adds its windows once, e.g.
//     platform::addWindow("主視窗", [] { return &platform::instance<主視窗>(); });
// in a function the tool calls (static registrars would be dropped by the
// linker from static libraries).
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

class Form;

using WindowFactory = std::function<Form*()>;
void addWindow(const QString& name, WindowFactory factory);
QStringList windowNames();
// The window's default instance (created), or null for an unknown name.
Form* openWindow(const QString& name);

}  // namespace platform

#include "platform/windows/window_catalog.h"

#include <map>

namespace platform {

static std::map<QString, WindowFactory>& catalog() {
  static std::map<QString, WindowFactory> m;
  return m;
}

void addWindow(const QString& name, WindowFactory factory) { catalog()[name] = std::move(factory); }

QStringList windowNames() {
  QStringList names;
  for (const auto& [name, f] : catalog()) names << name;
  return names;
}

Form* openWindow(const QString& name) {
  auto it = catalog().find(name);
  return it == catalog().end() ? nullptr : it->second();
}

}  // namespace platform

/*
 * Maps each window name to the functions that create and look up its window. Adding a name again
 * replaces the whole entry, with the class remembered for it.
 */
#include "platform/windows/window_catalog.h"

#include <map>
#include <optional>
#include <typeindex>

namespace platform {

namespace {
struct Entry {
  WindowFactory factory;
  WindowFinder finder;
  std::optional<std::type_index> made;  // the class the factory made
};

std::map<QString, Entry>& catalog() {
  // Built at the first call, so it is ready however early a window is added.
  static std::map<QString, Entry> m;
  return m;
}
}  // namespace

void addWindow(const QString& name, WindowFactory factory) { catalog()[name] = Entry{std::move(factory), {}, {}}; }

void addWindow(const QString& name, WindowFactory factory, WindowFinder finder) {
  catalog()[name] = Entry{std::move(factory), std::move(finder), {}};
}

QStringList windowNames() {
  QStringList names;
  // Names come in the map's sorted order, not the order added.
  for (const auto& [name, e] : catalog()) names << name;
  return names;
}

Form* openWindow(const QString& name) {
  auto it = catalog().find(name);
  if (it == catalog().end()) return nullptr;
  Form* f = it->second.factory();
  // Lets findWindow look up a window added without a finder; a null result leaves the class
  // remembered earlier.
  if (f) it->second.made = std::type_index(typeid(*f));
  return f;
}

Form* findWindow(const QString& name) {
  auto it = catalog().find(name);
  if (it == catalog().end()) return nullptr;
  if (it->second.finder) return it->second.finder();
  if (it->second.made) return detail::findInstance(*it->second.made);
  return nullptr;
}

}  // namespace platform

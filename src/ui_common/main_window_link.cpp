/*
 * Holds one callback that yields the main window and uses it to bring that window back on screen.
 */
#include "ui_common/main_window_link.h"

namespace ui_common {
namespace {
std::function<主視窗介面&()> g_provider;
}

void setMainWindowProvider(std::function<主視窗介面&()> provider) { g_provider = std::move(provider); }
bool hasMainWindow() { return static_cast<bool>(g_provider); }
主視窗介面& 主視窗() { return g_provider(); }

void 回到主視窗(bool clearCategories, bool reload) {
  // Without a provider the return does nothing, whereas 主視窗() would throw std::bad_function_call.
  if (!g_provider) return;
  主視窗介面& m = g_provider();
  m.視窗().Visible = true;
  if (clearCategories) m.分類清單().Clear();
  if (reload) m.讀取檔案().Enabled = true;
}

}  // namespace ui_common

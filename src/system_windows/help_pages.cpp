/*
 * Turns a page index into a file URL; a bad index throws.
 */
#include "system_windows/help_pages.h"

#include <QUrl>

#include "platform/core/files.h"

namespace system_windows {

QString 網頁位址(int 索引) {
  return QUrl::fromLocalFile(platform::path(網頁表.at(static_cast<size_t>(索引)).路徑)).toString();
}

}  // namespace system_windows

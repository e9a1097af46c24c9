/*
 * Checks that a picture name is a bare file name before joining it to the folder path, so
 * "..\a.bmp" yields the empty picture without any disk access.
 */
#include "ui_common/goods_picture.h"

#include "platform/core/files.h"

namespace ui_common {

bool 純檔名(const QString& 名稱) {
  if (名稱.isEmpty() || 名稱 == "." || 名稱 == "..") return false;
  for (QChar c : 名稱) {
    if (c.unicode() < 32) return false;
    if (QStringLiteral("\\/:*?\"<>|").contains(c)) return false;
  }
  return true;
}

platform::Picture 商品圖片(const QString& 圖檔名稱) {
  if (!純檔名(圖檔名稱)) return platform::Picture();
  const QString 路徑 = QStringLiteral("\\圖形資料\\") + 圖檔名稱;
  if (!platform::fileExists(路徑)) return platform::Picture();
  return platform::LoadPicture(路徑);
}

}  // namespace ui_common

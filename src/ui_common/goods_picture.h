#pragma once
// Goods pictures of the picture folder "\圖形資料\": the sales screen shows
// them, the goods window chooses them.
#include <QString>

#include "platform/windows/picture.h"

namespace ui_common {

// Whether a picture name of a goods record is a plain file name of the
// picture folder (no folder separator, drive, wildcard or control character).
bool 純檔名(const QString& 名稱);

// The goods picture of that name, or the empty picture when it is no plain
// file name, is missing or cannot be read.
platform::Picture 商品圖片(const QString& 圖檔名稱);

}  // namespace ui_common

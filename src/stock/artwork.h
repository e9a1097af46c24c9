#pragma once
// The stock window's own button pictures, drawn at start-up: the three mode
// icons (list, add, modify) and the save and modify buttons' icons.
#include <QString>

#include "platform/windows/picture.h"

namespace stock {
// "顯示庫存", "增加庫存", "修改", "儲存".
platform::Picture 圖示(const QString& 名稱);
}  // namespace stock

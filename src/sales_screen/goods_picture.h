#pragma once
// Goods pictures of the picture folder "\圖形資料\" (shared with the goods
// window, in the window kit).
#include "ui_common/goods_picture.h"

namespace sales_screen {
using ui_common::商品圖片;
using ui_common::純檔名;
}  // namespace sales_screen

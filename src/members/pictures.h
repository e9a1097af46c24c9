#pragma once
// The member window's own pictures, by name and index (drawn at first use):
// 新增圖1/2, 修改圖1/2, 修改灰, 刪除圖1/2, 刪除灰, 積分圖(0..1), 磁片圖,
// 消費歷史資料, 新增底圖, 兌換窗A, 兌換窗B, 兌換商品窗, 柱子.
#include <QString>

#include "platform/windows/picture.h"

namespace members {

platform::Picture 會員圖(const QString& 名, int 索引 = -1);

}  // namespace members

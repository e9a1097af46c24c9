#pragma once
// The records window's own pictures, by name and index (drawn at first use).
#include <QString>

#include "platform/windows/picture.h"

namespace sales_records {

enum class 鈕樣 { 凸, 凹, 灰 };

// 全部月份圖, 月份圖(m), 全部日期圖, 日期圖(d), 選天圖(0..1), 上下筆圖(0..5),
// 統計分析, 不列入圖(0..1), 字型設定, 關閉日窗, 列印圖(0..1), 區域圖, 色階,
// 每筆查法, 直排圖(0..1), 橫排圖(0..1), 列印功能(1..3), 列印位置.
platform::Picture 記錄圖(const QString& 名, int 索引 = -1);

}  // namespace sales_records

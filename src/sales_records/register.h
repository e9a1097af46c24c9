#pragma once
// The records window 查詢記錄: past sales from the month files.
namespace sales_records {
// Adds 查詢記錄 to the window catalog.
void registerWindows();
}  // namespace sales_records

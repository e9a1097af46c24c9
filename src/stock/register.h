#pragma once
// The stock window 庫存管理: stock lots listed, entered and checked.
namespace stock {
// Adds 庫存管理 to the window catalog.
void registerWindows();
}  // namespace stock

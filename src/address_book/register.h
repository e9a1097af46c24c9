#pragma once
// The address book E_1: suppliers, customers and services.
namespace address_book {
// Adds E_1 to the window catalog.
void registerWindows();
}  // namespace address_book

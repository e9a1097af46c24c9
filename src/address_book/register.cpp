/*
 * Registers the window class E_1 under the name "E_1".
 */
#include "address_book/register.h"

#include "address_book/address_book_window.h"

namespace address_book {

void registerWindows() { platform::addWindow<E_1>(QStringLiteral("E_1")); }

}  // namespace address_book

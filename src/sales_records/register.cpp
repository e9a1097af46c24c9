/*
 * Registers the form class with the platform, keyed by the text 查詢記錄.
 */
#include "sales_records/register.h"

#include "sales_records/records_window.h"

namespace sales_records {

void registerWindows() { platform::addWindow<查詢記錄>(QStringLiteral("查詢記錄")); }

}  // namespace sales_records

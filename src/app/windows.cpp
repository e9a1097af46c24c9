#include "app/windows.h"

#include "app/standins.h"
#include "goods_catalogue/register.h"
#include "monthly_accounts/register.h"
#include "sales_records/register.h"
#include "sales_screen/register.h"
#include "stock/register.h"
#include "system_windows/register.h"

namespace app {

void registerAllWindows() {
  // The stand-ins come first: a window folder registered below replaces the
  // stand-in of the same name. A new window folder adds its line here.
  registerStandIns();
  system_windows::registerWindows();  // SETUP, P_列印, 版本升級
  sales_screen::registerWindows();    // 主視窗
  stock::registerWindows();           // 庫存管理
  goods_catalogue::registerWindows();  // 出售設定
  sales_records::registerWindows();    // 查詢記錄
  monthly_accounts::registerWindows();  // 月結視窗
}

}  // namespace app

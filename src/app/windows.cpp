#include "app/windows.h"

#include "address_book/register.h"
#include "goods_catalogue/register.h"
#include "monthly_accounts/register.h"
#include "members/register.h"
#include "purchases/register.h"
#include "repairs/register.h"
#include "sales_records/register.h"
#include "sales_screen/register.h"
#include "stock/register.h"
#include "system_windows/register.h"

namespace app {

void registerAllWindows() {
  // A new window folder adds its line here.
  system_windows::registerWindows();  // SETUP, P_列印, 版本升級
  sales_screen::registerWindows();    // 主視窗
  stock::registerWindows();           // 庫存管理
  goods_catalogue::registerWindows();  // 出售設定
  sales_records::registerWindows();    // 查詢記錄
  monthly_accounts::registerWindows();  // 月結視窗
  members::registerWindows();          // 會員視窗
  purchases::registerWindows();        // 進貨商窗
  repairs::registerWindows();          // 維修視窗
  address_book::registerWindows();     // E_1
}

}  // namespace app

#include "data_store/store.h"

#include "data_store/goods_stock.h"

namespace data_store {

void 重設共用資料() {
  放棄預讀();
  忘記預備寫入();
  出售商品表.清空();
  出售商品筆數 = 0;
  出售品名表.清空();
  庫存商品表.清空();
  庫存商品筆數 = 0;
  庫存品名表.清空();
  舊版庫存旗標 = false;
  庫存格式碼.clear();
  設定值 = {};
  選項表.清空();
  選項筆數 = 0;
  售完列印旗標 = false;
  售完設定旗標 = false;
  列印記錄表.清空();
  列印記錄筆數 = 0;
  列印記憶 = {};
  暫存字串.clear();
  選定序號 = 0;
  出售設定狀態 = {};
  庫存資料狀態 = {};
  列印記錄狀態 = {};
  選項狀態 = {};
}

}  // namespace data_store

#pragma once
// Storing a finished sale, without the window: the member, the next
// transaction number, one sales line per row in the month file, the sold
// counts and the stock taken through each goods item's stock links, then the
// stock and goods files. Every new content is built and checked first, then
// the files are stored as one action (data_store::檔案交易): all of them or,
// also when the program is killed or the machine stops, none. The shared
// tables take the sale's changes only once it is stored. When the files
// cannot be written no file has changed, the shared tables are the files
// they were read from, the failure has been told to the user, and the
// sale's transaction number is the next stored sale's. A goods, stock or settings file that another
// program wrote since its table was read, or whose last read failed, is read
// again first (as the reload reads it) and the sale applied to what was
// read; one that cannot be read stops the sale, told with the file and that
// the sale was not stored.
#include <QString>
#include <optional>
#include <vector>

#include "platform/core/values.h"

namespace sales_screen {

using platform::Currency;

// One row of the sale table.
struct 出售列 {
  int 商品序號 = -1;  // slot of its goods item in 出售商品表 when it was added
  QString 條碼編號, 物品類別, 商品名稱, 規格名稱, 圖檔名稱, 出售日期;
  Currency 出售成本;  // unit cost
  Currency 成交價;    // the row's amount
  double 購買量 = 0;
};

// The member of a member sale, as the checkout's member row holds it.
struct 會員輸入 {
  QString 卡號, 姓名, 電話;  // the texts of the three boxes
  int 記錄序號 = -1;         // record number of the member picked from the lists; -1: a new member
  // What the lists showed for the picked member: the record must still be
  // that member when the sale is stored.
  QString 列出卡號, 列出姓名, 列出電話;
};

struct 交易輸入 {
  std::vector<出售列> 列;
  bool 月結 = false;   // booked to a monthly-settlement customer
  bool 記帳 = false;   // ... on account (not paid at once)
  QString 月結客戶;    // the customer chosen ("" for cash)
  std::optional<會員輸入> 會員;  // set for a member sale
  Currency 累積金額;   // the amount charged
};

enum class 儲存結果 {
  完成,
  無出售列,    // nothing to store: nothing done
  缺會員姓名,  // told to the user; nothing done
  會員已變更,  // the picked member is no longer that record: told; nothing done
  失敗,        // a file could not be written (told); files and tables as before
};

struct 已存交易 {
  儲存結果 結果 = 儲存結果::失敗;
  QString 交易序號;
  // The member of a member sale as stored (for the delivery note).
  QString 會員卡號, 會員姓名;
  // The goods, stock or settings table was read again (its file changed
  // since it was read, or could not be read then): the screen's lists are
  // to be made again from it, whatever became of the sale.
  bool 表已重讀 = false;
};

已存交易 儲存交易(const 交易輸入& 輸入);

// The transaction number after `上次` for a sale in month `月` (1 to 12):
// the month's letter and 1 when the letter changed, else the number plus 1.
QString 下一交易序號(const QString& 上次, int 月);

}  // namespace sales_screen

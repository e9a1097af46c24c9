#pragma once
// What one action (a sale, a return, an exchange, a purchase, a lot changed)
// does to the goods and stock tables, kept aside while its files are stored.
// The files' new contents are made from the tables as they are with these
// changes over them (出售設定改寫 / 庫存資料改寫 taking a 表格變更); the
// tables take the changes only once the files are stored (套用). An action
// that is refused or fails drops its changes: the tables stay the files they
// were read from, also when a refusal read a table again meanwhile.
#include <map>
#include <vector>

#include "data_store/store.h"

namespace data_store {

class 表格變更 {
 public:
  // Lot j as the action leaves it: its own change, else the table's lot
  // (slots from 庫存商品筆數 on are the lots it adds).
  const 庫存批& 批(int j) const;
  // Lot j to change: the action's own copy of it, made at the first call.
  庫存批& 改批(int j);
  // A lot added after the table's lots and those added before.
  void 加批(庫存批 批);
  // The lots with those added.
  int 庫存筆數() const;

  // Goods slot s as the action leaves it, and to change.
  const 出售商品& 商品(int s) const;
  出售商品& 改商品(int s);

  bool 改了庫存() const { return !批_.empty() || !新批_.empty(); }
  bool 改了商品() const { return !商品_.empty(); }

  // The action's files are stored: the tables take its changes (a lot's
  // pick row with it, as a load gives it) and nothing is kept aside any
  // more.
  void 套用();

 private:
  std::map<int, 庫存批> 批_;
  std::vector<庫存批> 新批_;
  std::map<int, 出售商品> 商品_;
};

}  // namespace data_store

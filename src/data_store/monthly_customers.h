#pragma once
// Monthly-settlement customers (月結客戶.bat) as the sales screen's checkout
// reads them; the monthly-settlement window reads the same file.
#include <QString>
#include <array>
#include <vector>

namespace data_store {

inline const QString 月結客戶檔 = QStringLiteral("\\月結資料\\月結客戶.bat");
inline constexpr int 月結客戶容量 = 32500;

// One customer, 11 fields, every field as text.
struct 月結客戶記錄 {
  QString 客戶名稱, 電話一, 電話二, 傳真, 地址, 備註;
  std::array<QString, 5> 其餘;  // fields 7 to 11: four spares and the layout mark
};

struct 月結客戶檔內容 {
  bool 存在 = false;  // the file was there and could be opened
  bool 已滿 = false;  // the reader stopped at 月結客戶容量 records
  bool 損壞 = false;  // reading stopped at a record without 11 fields
  int 損壞行 = 0;     // 1-based line of that record
  std::vector<月結客戶記錄> 記錄;  // in file order
};

// Reads the customers in file order, at most 月結客戶容量 (the rest stays in
// the file); at a damaged record it stops and keeps the records read before.
月結客戶檔內容 讀取月結客戶檔();

}  // namespace data_store

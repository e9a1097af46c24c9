#pragma once
// The address book (通訊簿.bat): suppliers, customers and service providers,
// one record of 21 text fields per line, the remark (#20) possibly over
// several lines. The address-book window writes it; the supplier pickers of
// other windows only read it.
#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

namespace data_store {

inline const QString 通訊簿檔 = QStringLiteral("\\會員資料\\通訊簿.bat");
// The temporary file a deletion rewrites the address book through.
inline const QString 通訊簿暫存檔名 = QStringLiteral("通訊簿_bat");

// One entry: the 21 fields as read, all text (#17, the layout mark, may have
// been written bare or quoted; either reads as "2").
struct 通訊記錄 {
  std::array<QString, 21> 欄;
  const QString& 記錄分類() const { return 欄[0]; }   // "廠商", "客戶", "服務業"
  const QString& 姓名() const { return 欄[2]; }
  const QString& 電話() const { return 欄[4]; }
  const QString& 傳真() const { return 欄[5]; }
  const QString& 地址() const { return 欄[7]; }
  const QString& 網址() const { return 欄[8]; }
  const QString& 公司名稱() const { return 欄[9]; }
  const QString& 服務項目() const { return 欄[11]; }
  const QString& 電子信箱() const { return 欄[12]; }
  const QString& 備註() const { return 欄[19]; }
};

struct 通訊簿內容 {
  bool 存在 = false;  // the file was there and could be opened
  bool 損壞 = false;  // reading stopped at a record without 21 fields
  int 損壞行 = 0;     // 1-based line where that record starts
  std::vector<通訊記錄> 記錄;  // in file order: index = record number
};

// Reads every record in file order. At a damaged record the reading stops
// and the records before it are kept.
通訊簿內容 讀取通訊簿();
// The same reading, every record checked and counted, keeping only the
// fields listed (0-based); the others are left empty. A picker that shows
// one field of each entry keeps no more than it needs.
通訊簿內容 讀取通訊簿(std::initializer_list<int> 只留欄);

// The message telling which line of the address book is damaged and that
// only what came before it was read.
QString 通訊簿損壞說明(const 通訊簿內容& 內容);

}  // namespace data_store

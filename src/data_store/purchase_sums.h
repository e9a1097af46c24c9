#pragma once
// What the purchases window's year and month tables take of a month file:
// per record its supplier, quantity, amount and way of settling, without
// building the texts of the other eight fields. The file is read as
// strictly as 讀取進貨記錄檔 reads it (the same records, the same damage
// line); the numbers are Val of the fields as those records hold them.
#include <QString>
#include <optional>
#include <vector>

#include "data_store/purchase_files.h"

namespace data_store {

struct 進貨摘要 {
  enum 結算 : unsigned char { 其他, 月結, 現金 };
  struct 筆 {
    int 廠商 = 0;  // index into 廠商們
    double 進貨量 = 0, 金額 = 0;
    結算 方式 = 其他;
  };
  // The read's outcome (see 讀取內容): Unreadable, no record.
  platform::ReadStatus 讀取;
  bool 損壞 = false;  // reading stopped at a record of another field count,
                      // or a record had a quote inside a field (read on)
  int 損壞行 = 0;     // 1-based line where that record starts
  // The records' suppliers, each text once, in order of first appearance
  // (an empty supplier too).
  std::vector<QString> 廠商們;
  std::vector<筆> 記錄;  // the records before any damage that stopped the
                        // reading, in file order
  // The bytes read (讀取進貨摘要 only): whether the file still holds them
  // tells whether the summary still is the file's.
  QByteArray 位元組;
};

進貨摘要 讀取進貨摘要(int 年, int 月);
// Whether the month file still holds the bytes `摘要` was read from (or
// still is missing, as it was). Never for a file that could not be read:
// it is read again.
bool 仍是(const 進貨摘要& 摘要, int 年, int 月);
// The same from the file's bytes.
進貨摘要 解讀進貨摘要(const QByteArray& bytes);
// The same of records already read.
進貨摘要 進貨摘要之(const std::vector<進貨記錄>& 記錄);

}  // namespace data_store

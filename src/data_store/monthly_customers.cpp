#include "data_store/monthly_customers.h"

#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;

月結客戶檔內容 讀取月結客戶檔() {
  月結客戶檔內容 out;
  QByteArray bytes = platform::readAll(月結客戶檔, &out.存在);
  if (!out.存在) return out;
  RecordReader reader(std::move(bytes));
  QStringList f;
  for (;;) {
    if (static_cast<int>(out.記錄.size()) >= 月結客戶容量) {
      out.已滿 = true;
      break;
    }
    const int line = reader.lineNumber();
    const RecordReader::Status st = reader.next(f, 11);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      out.損壞 = true;
      out.損壞行 = line;
      break;
    }
    out.記錄.push_back({f[0], f[1], f[2], f[3], f[4], f[5], {f[6], f[7], f[8], f[9], f[10]}});
  }
  return out;
}

}  // namespace data_store

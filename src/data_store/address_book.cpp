#include "data_store/address_book.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;

namespace {
constexpr int 通訊欄數 = 21;
}

namespace {

通訊簿內容 讀取(const std::array<bool, 通訊欄數>& 留) {
  通訊簿內容 out;
  QByteArray bytes = platform::readAll(通訊簿檔, &out.存在);
  if (!out.存在) return out;
  RecordReader reader(std::move(bytes));
  // Room for a record a line, within reason (a huge damaged file reserves
  // no more than a large book needs).
  out.記錄.reserve(static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), 20000)));
  QStringList f;
  for (;;) {
    const int line = reader.lineNumber();
    // The remark may hold line breaks inside its quotes.
    const RecordReader::Status st = reader.next(f, 通訊欄數, true);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      out.損壞 = true;
      out.損壞行 = line;
      break;
    }
    通訊記錄& r = out.記錄.emplace_back();
    // The fields move into the entry: the reader fills the list anew.
    for (int k = 0; k < 通訊欄數; ++k)
      if (留[static_cast<size_t>(k)]) r.欄[static_cast<size_t>(k)] = std::move(f[k]);
  }
  return out;
}

}  // namespace

通訊簿內容 讀取通訊簿() {
  std::array<bool, 通訊欄數> 留;
  留.fill(true);
  return 讀取(留);
}

通訊簿內容 讀取通訊簿(std::initializer_list<int> 只留欄) {
  std::array<bool, 通訊欄數> 留{};
  for (int k : 只留欄)
    if (k >= 0 && k < 通訊欄數) 留[static_cast<size_t>(k)] = true;
  return 讀取(留);
}

QString 通訊簿損壞說明(const 通訊簿內容& 內容) {
  return QStringLiteral("通訊簿檔案第 %1 行損壞，只讀取到前 %2 筆資料：")
             .arg(內容.損壞行)
             .arg(內容.記錄.size()) +
         通訊簿檔;
}

}  // namespace data_store

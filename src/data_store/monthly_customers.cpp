#include "data_store/monthly_customers.h"

#include <algorithm>

#include "data_store/files.h"
#include "data_store/internal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/values.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;
using platform::Result;

月結客戶檔內容 讀取月結客戶檔() {
  月結客戶檔內容 out;
  platform::FileRead 讀 = platform::readFile(月結客戶檔);
  RecordReader reader(std::move(讀.bytes));
  out.讀取 = std::move(讀);
  if (!out.讀取.read()) return out;
  // Room for every record at once: moving 32,500 records while the table
  // grows costs more than reading them.
  out.記錄.reserve(static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), 月結客戶容量)));
  QStringList f;
  for (;;) {
    if (static_cast<int>(out.記錄.size()) >= 月結客戶容量) {
      // The list is full (exactly the capacity too); what follows stays as
      // it is in the file and goes back after any rewrite.
      out.已滿 = true;
      if (!reader.atEnd()) out.其餘位元組 = reader.rest(reader.position());
      out.讀完 = out.其餘位元組.isEmpty();
      break;
    }
    const int line = reader.lineNumber();
    const RecordReader::Status st = reader.next(f, 11);
    if (st == RecordReader::Status::End) {
      out.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, line, out.損壞, out.損壞行)) break;
    out.記錄.push_back({f[0], f[1], f[2], f[3], f[4], f[5], {f[6], f[7], f[8], f[9], f[10]}});
  }
  return out;
}

namespace {
void 寫六欄(RecordWriter& w, const 月結客戶記錄& r) {
  w.text(r.客戶名稱).text(r.電話一).text(r.電話二).text(r.傳真).text(r.地址).text(r.備註);
}
}  // namespace

QByteArray 月結客戶位元組(const 月結客戶記錄& r) {
  RecordWriter w;
  寫六欄(w, r);
  w.bare("0").bare("0").bare("0").bare("0").bare("40").endRecord();
  return w.take();
}

Result 追加月結客戶(const 月結客戶記錄& r) {
  return platform::appendRecords(月結客戶檔, 月結客戶位元組(r));
}

Result 改寫月結客戶檔(const std::vector<月結客戶記錄>& 記錄, const QByteArray& 其餘位元組,
                   const platform::FileStamp& 讀取戳記, int 略過) {
  RecordWriter w;
  for (int i = 0; i < static_cast<int>(記錄.size()); ++i) {
    if (i == 略過) continue;
    const 月結客戶記錄& r = 記錄[static_cast<size_t>(i)];
    寫六欄(w, r);
    if (略過 >= 0) {
      for (int k = 0; k < 4; ++k) w.text(r.其餘[static_cast<size_t>(k)]);
    } else {
      w.bare("0").bare("0").bare("0").bare("0");
    }
    w.bare("40").endRecord();
  }
  w.rawBytes(其餘位元組);
  return platform::replaceFile(月結客戶檔, w.bytes(), QString(), &讀取戳記);
}

Result 修補月結客戶檔(const 月結客戶檔內容& 內容) {
  const Result kept = platform::copyFile(月結客戶檔, 備份檔名(月結客戶檔));
  if (!kept) return kept;
  RecordWriter w;
  for (const 月結客戶記錄& r : 內容.記錄) {
    寫六欄(w, r);
    for (size_t k = 0; k < 4; ++k) w.text(r.其餘[k]);
    if (platform::isNumberText(r.其餘[4])) w.bare(r.其餘[4]);
    else w.text(r.其餘[4]);
    w.endRecord();
  }
  return platform::replaceFile(月結客戶檔, w.bytes(), QString(), &內容.讀取.stamp);
}

void 報告改寫失敗(const platform::Result& r, const QString& 檔名) {
  if (r.refusal == platform::Result::Refusal::None)
    報告寫入失敗(檔名, r.error);
  else
    告知拒絕(r);
}

QString 客戶結算檔(const QString& 客戶名稱) { return QStringLiteral("\\月結資料\\") + 客戶名稱 + QStringLiteral(".zip"); }

結算檔內容 解讀結算檔(const QByteArray& bytes) {
  結算檔內容 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  RecordReader reader(bytes);
  QStringList f;
  for (;;) {
    const int line = reader.lineNumber();
    const RecordReader::Status st = reader.next(f, 6);
    if (st == RecordReader::Status::End) {
      out.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, line, out.損壞, out.損壞行)) break;
    out.記錄.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  return out;
}

結算檔內容 讀取結算檔(const QString& 客戶名稱) {
  const QString 檔 = 客戶結算檔(客戶名稱);
  const platform::FileRead 讀 = platform::readFile(檔);
  結算檔內容 out = 讀.read() ? 解讀結算檔(讀.bytes) : 結算檔內容();
  out.讀取 = 讀;
  return out;
}

QByteArray 結算檔位元組(const std::vector<結算記錄>& 記錄) {
  RecordWriter w;
  for (const 結算記錄& r : 記錄) w.text(r.結算年).text(r.結算月).text(r.已收).text(r.已收金額).text(QString()).bare("42").endRecord();
  return w.take();
}

Result 寫入結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄, const platform::ReadStatus& 讀取) {
  return platform::replaceFile(客戶結算檔(客戶名稱), 結算檔位元組(記錄), QString(), &讀取.stamp);
}

Result 修補結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄, const platform::ReadStatus& 讀取) {
  const QString 檔 = 客戶結算檔(客戶名稱);
  if (const Result kept = platform::copyFile(檔, 備份檔名(檔)); !kept) return kept;
  return 寫入結算檔(客戶名稱, 記錄, 讀取);
}

}  // namespace data_store

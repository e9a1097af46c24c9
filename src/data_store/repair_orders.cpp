#include "data_store/repair_orders.h"

#include <algorithm>

#include "data_store/internal.h"
#include "data_store/same_file.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {
constexpr int 維修欄數 = 15;
constexpr int 格式欄數 = 9;

void 寫入欄(RecordWriter& w, const 維修記錄& r, bool 狀態加引號) {
  if (狀態加引號) w.text(r.維修狀態);
  w.text(r.送修人).text(r.電話).text(r.購買日期).text(r.送修商品).text(r.商品金額).text(r.故障現象);
  w.text(r.備註).text(r.登記日期);
}
}  // namespace

維修檔 解析維修記錄(QByteArray bytes) {
  維修檔 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  RecordReader reader(std::move(bytes));
  out.記錄.reserve(static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), 維修容量)));
  QStringList f;
  for (;;) {
    if (static_cast<int>(out.記錄.size()) >= 維修容量) {
      out.讀完 = reader.atEnd();
      out.尾段 = reader.rest(reader.position());
      break;
    }
    const int line = reader.lineNumber();
    // The remark may hold line breaks inside its quotes.
    const RecordReader::Status st = reader.next(f, 維修欄數, true);
    if (st == RecordReader::Status::End) {
      out.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, line, out.損壞, out.損壞行)) break;
    // The fields move into the order: the reader fills the list anew.
    out.記錄.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4]),
                        std::move(f[5]), std::move(f[6]), std::move(f[7]), std::move(f[8]), std::move(f[9]),
                        std::move(f[10]), std::move(f[11]), std::move(f[12])});
  }
  out.已滿 = static_cast<int>(out.記錄.size()) >= 維修容量;
  return out;
}

namespace {

// The file's read: its orders, or none with the outcome that found none.
維修檔 解析讀取(platform::FileRead 讀) {
  維修檔 out = 讀.read() ? 解析維修記錄(std::move(讀.bytes)) : 維修檔();
  out.讀取 = std::move(讀);
  return out;
}

}  // namespace

維修檔 讀取維修記錄檔() { return 解析讀取(platform::readFile(維修記錄檔)); }

void 重讀維修記錄檔(維修檔& 表) {
  platform::FileRead 讀 = platform::readFile(維修記錄檔);
  if (讀.unreadable()) {
    表.讀取 = std::move(讀);
    return;
  }
  表 = {};
  表 = 解析讀取(std::move(讀));
}

維修核對 核對維修記錄檔(維修檔& 表, int k) {
  if (仍是所讀(表.讀取)) return 維修核對::可寫;
  維修檔 再讀 = 讀取維修記錄檔();
  if (再讀.讀取.unreadable()) {
    表.讀取 = 再讀.讀取;
    報告無法讀取({再讀.讀取});
    return 維修核對::未能讀取;
  }
  const auto 同 = [&] {
    const size_t i = static_cast<size_t>(k);
    return k < 0 || (i < 表.記錄.size() && i < 再讀.記錄.size() && 表.記錄[i] == 再讀.記錄[i]);
  };
  const bool 可續 = 同();
  表 = std::move(再讀);
  if (可續) return 維修核對::可寫;
  告知已變更(維修記錄檔);
  return 維修核對::已變更;
}

QByteArray 新維修記錄(const 維修記錄& r) {
  RecordWriter w;
  w.bare(QStringLiteral("0"));
  寫入欄(w, r, false);
  for (int i = 0; i < 5; ++i) w.text(QString());
  w.bare(QStringLiteral("50")).endRecord();
  return w.take();
}

QByteArray 維修記錄內容(const std::vector<維修記錄>& 記錄, const QByteArray& 尾段, int 略過) {
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(記錄.size()) * 160 + 尾段.size());
  const QString mark = QStringLiteral("30");
  for (size_t i = 0; i < 記錄.size(); ++i) {
    if (static_cast<int>(i) == 略過) continue;
    const 維修記錄& r = 記錄[i];
    寫入欄(w, r, true);
    w.text(r.修好日期).text(r.維修費).text(r.手續費).text(r.修理位置).text(QString()).bare(mark);
    w.endRecord();
  }
  w.rawBytes(尾段);
  return w.take();
}

bool 改寫維修記錄檔(const 維修檔& 檔, int 略過) {
  if (檔.讀取.unreadable()) {
    報告無法讀取({檔.讀取});
    return false;
  }
  if (檔.損壞) {
    detail::拒絕損壞檔(維修記錄檔);
    return false;
  }
  return 寫入檔案({維修記錄檔, 維修記錄內容(檔.記錄, 檔.尾段, 略過), QString(), 檔.讀取.stamp});
}

bool 附加維修記錄(const 維修記錄& r, const QString& 容量訊息) {
  // The file as it stands now decides: damaged, or full.
  const 維修檔 現 = 讀取維修記錄檔();
  if (現.讀取.unreadable()) {
    報告無法讀取({現.讀取});
    return false;
  }
  if (現.損壞) {
    detail::拒絕損壞檔(維修記錄檔);
    return false;
  }
  if (現.已滿) {
    detail::拒絕容量(容量訊息);
    return false;
  }
  if (platform::Result m = platform::makeFolder(維修資料夾); !m) {
    報告寫入失敗(維修記錄檔, m.error);
    return false;
  }
  return 附加檔案(維修記錄檔, 新維修記錄(r));
}

bool 修復維修記錄檔(const 維修檔& 檔) {
  if (檔.讀取.unreadable()) {
    報告無法讀取({檔.讀取});
    return false;
  }
  const QString 備份 = 備份檔名(維修記錄檔);
  if (platform::Result c = platform::copyFile(維修記錄檔, 備份); !c) {
    報告寫入失敗(備份, c);
    return false;
  }
  維修檔 好 = 檔;
  好.損壞 = false;
  return 改寫維修記錄檔(好);
}

QString 維修檔損壞說明(const 維修檔& 檔) {
  if (檔.讀完) return 讀完損壞說明(QStringLiteral("維修記錄檔案"), 檔.損壞行, 檔.記錄.size(), 維修記錄檔);
  return QStringLiteral("維修記錄檔案第 %1 行損壞，只讀取到前 %2 筆資料：").arg(檔.損壞行).arg(檔.記錄.size()) +
         維修記錄檔;
}

簽收單格式讀取 解析簽收單格式(QByteArray bytes) {
  簽收單格式讀取 out;
  out.讀取.outcome = platform::ReadOutcome::Read;
  RecordReader reader(std::move(bytes));
  QStringList f;
  for (;;) {
    const int line = reader.lineNumber();
    // The terms may span several lines inside their quotes.
    const RecordReader::Status st = reader.next(f, 格式欄數, true);
    if (st == RecordReader::Status::End) {
      out.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, line, out.損壞, out.損壞行)) break;
    簽收單格式 g;
    for (int k = 0; k < 5; ++k) g.標題[static_cast<size_t>(k)] = f[k];
    g.規定說明 = f[5];
    out.格式 = std::move(g);  // the last record wins
    ++out.筆數;
  }
  return out;
}

簽收單格式讀取 讀取簽收單格式檔() {
  platform::FileRead 讀 = platform::readFile(簽收單格式檔);
  簽收單格式讀取 out = 讀.read() ? 解析簽收單格式(std::move(讀.bytes)) : 簽收單格式讀取();
  out.讀取 = std::move(讀);
  return out;
}

QByteArray 簽收單格式內容(const 簽收單格式& f) {
  RecordWriter w;
  for (const QString& t : f.標題) w.text(t);
  w.text(f.規定說明).text(QString()).text(QString()).text(QString()).endRecord();
  return w.take();
}

bool 儲存簽收單格式(const 簽收單格式& f, const platform::ReadStatus& 讀取) {
  // The headings shown replace the whole file: what it held is not needed,
  // only that it is the file read.
  platform::ReadStatus 依據 = 讀取;
  if (依據.unreadable()) {
    依據 = platform::readFile(簽收單格式檔);
    if (依據.unreadable()) {
      報告無法讀取({依據});
      return false;
    }
  }
  if (platform::Result m = platform::makeFolder(維修資料夾); !m) {
    報告寫入失敗(簽收單格式檔, m.error);
    return false;
  }
  return 寫入檔案({簽收單格式檔, 簽收單格式內容(f), QString(), 依據.stamp});
}

}  // namespace data_store

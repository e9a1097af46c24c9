/*
 * Turns the repair orders file and the receipt headings file into structures and back into bytes,
 * and carries out the saves, the append and the mending. Reading goes from the file's bytes
 * through a record reader, which stops at the end, at the capacity or at damage it cannot pass,
 * and the read status is put on the result afterwards. Saves hand 儲存變更 a set of callbacks (key,
 * fields, read again, write) with the base and the wanted records, then act on its outcome. What
 * lies after the loaded orders travels as raw bytes, so a rewrite must be given the tail that
 * belongs to its orders.
 */
#include "data_store/repair_orders.h"

#include <algorithm>

#include "data_store/internal.h"
#include "data_store/refusal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {
constexpr int 維修欄數 = 15;
// The headings' record: 9 fields, every one of them text the user may
// empty (#7 to #9 are always empty): a spreadsheet that saves the file back
// may end it after any of them.
constexpr platform::FieldCount 格式欄數{9, 1};

// Writes #2 to #9, with #1 quoted before them when 狀態加引號 is set; otherwise the caller must already
// have written #1 itself.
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
    // Tested before the next record is taken, so the reader's position is where the 1000th order
    // starts and the tail begins on a record boundary.
    if (static_cast<int>(out.記錄.size()) >= 維修容量) {
      out.讀完 = reader.atEnd();
      out.尾段 = reader.rest(reader.position());
      break;
    }
    // Taken before the read, since one record may span several lines: damage is told at the line
    // where its record starts.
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
  // The bytes are moved out first and the status after them; it replaces the outcome the parser
  // filled in and brings the stamp a later rewrite is checked against.
  維修檔 out = 讀.read() ? 解析維修記錄(std::move(讀.bytes)) : 維修檔();
  out.讀取 = std::move(讀);
  return out;
}

}  // namespace

維修檔 讀取維修記錄檔() { return 解析讀取(讀取資料檔(維修記錄檔)); }

void 重讀維修記錄檔(維修檔& 表) {
  platform::FileRead 讀 = 讀取資料檔(維修記錄檔);
  // Must come before the table is cleared, or a failed read would lose the orders still shown.
  if (讀.unreadable()) {
    表.讀取 = std::move(讀);
    return;
  }
  表 = {};
  表 = 解析讀取(std::move(讀));
}

// The fields add up to the 15 the parser asks for: 1 bare state, 8 from the order, 5 empty and the
// mark.
QByteArray 新維修記錄(const 維修記錄& r) {
  RecordWriter w;
  w.bare(QStringLiteral("0"));
  寫入欄(w, r, false);
  for (int i = 0; i < 5; ++i) w.text(QString());
  w.bare(QStringLiteral("50")).endRecord();
  return w.take();
}

QByteArray 維修記錄內容(const std::vector<維修記錄>& 記錄, const QByteArray& 尾段) {
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(記錄.size()) * 160 + 尾段.size());
  const QString mark = QStringLiteral("30");
  for (const 維修記錄& r : 記錄) {
    寫入欄(w, r, true);
    w.text(r.修好日期).text(r.維修費).text(r.手續費).text(r.修理位置).text(QString()).bare(mark);
    w.endRecord();
  }
  w.rawBytes(尾段);
  return w.take();
}

記錄規則<維修記錄> 維修記錄規則() {
  記錄規則<維修記錄> r;
  r.移除須仍在 = true;
  r.鍵 = [](const 維修記錄& o) {
    return 接合鍵({o.送修人, o.電話, o.送修商品, o.登記日期});
  };
  r.欄 = [](const 維修記錄& o) {
    // The order here, the indexes in 組 and the member order of 維修記錄 must agree, because 組 fills
    // the struct by position.
    return QStringList{o.維修狀態, o.送修人, o.電話,   o.購買日期, o.送修商品, o.商品金額, o.故障現象,
                       o.備註,     o.登記日期, o.修好日期, o.維修費, o.手續費, o.修理位置};
  };
  r.組 = [](const QStringList& f) {
    return 維修記錄{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4),  f.value(5),  f.value(6),
                    f.value(7), f.value(8), f.value(9), f.value(10), f.value(11), f.value(12)};
  };
  return r;
}

存檔結果 儲存維修記錄(維修檔& 表, const std::vector<維修記錄>& 畫面) {
  // What the written file keeps after its orders: the table's, or what the
  // file holds there when it is read again.
  QByteArray 尾 = 表.尾段;
  std::optional<維修檔> 再讀;
  存檔方式<維修記錄> 方式;
  方式.檔名 = 維修記錄檔;
  方式.規則 = 維修記錄規則();
  // Keeps the whole reread in 再讀 for the outcomes below, and sets 尾 so that 寫成, which captures it
  // by reference, writes the tail of the file just read instead of the table's older one.
  方式.讀 = [&] {
    再讀 = 讀取維修記錄檔();
    尾 = 再讀->尾段;
    return 所讀<維修記錄>{再讀->讀取, 再讀->記錄, 再讀->損壞, {}};
  };
  方式.寫成 = [&](const std::vector<維修記錄>& 記錄) { return 維修記錄內容(記錄, 尾); };
  if (platform::Result m = platform::makeFolder(維修資料夾); !m) {
    報告寫入失敗(維修記錄檔, m.error);
    return 存檔結果::失敗;
  }
  所讀<維修記錄> 基準{表.讀取, 表.記錄, 表.損壞, {}};
  const 存檔結果 r = 儲存變更(方式, 基準, 畫面);
  if (r == 存檔結果::衝突 && 再讀) {
    表 = std::move(*再讀);
  } else if (r == 存檔結果::已儲存) {
    表.讀取 = std::move(基準.讀取);
    表.記錄 = std::move(基準.記錄);
    表.尾段 = std::move(尾);
    表.損壞 = false;
    表.損壞行 = 0;
    表.已滿 = static_cast<int>(表.記錄.size()) >= 維修容量;
  } else if (r == 存檔結果::無法讀取 && 再讀 && 再讀->讀取.unreadable()) {
    // Only the status is taken over; the orders in 表 stay.
    表.讀取 = 再讀->讀取;
  }
  return r;
}

bool 附加維修記錄(const 維修記錄& r, const QString& 容量訊息) {
  // The file as it stands now decides: damaged, or full.
  const 維修檔 現 = 讀取維修記錄檔();
  // A file that is not there passes all three checks, as its result is empty and undamaged, and
  // the append goes ahead. At 999 orders the new one would land in the tail, which the window does
  // not load.
  if (現.讀取.unreadable()) {
    報告無法讀取({現.讀取});
    return false;
  }
  if (現.損壞) {
    告知損壞不寫入(維修記錄檔);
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
  // The copy comes first: when reading stopped at damage 尾段 is empty, so the rewrite drops
  // everything from that record on and only the copy still has it.
  if (platform::Result c = platform::copyFile(維修記錄檔, 備份); !c) {
    報告寫入失敗(備份, c);
    return false;
  }
  return 寫入檔案({維修記錄檔, 維修記錄內容(檔.記錄, 檔.尾段), QString(), 檔.讀取.stamp});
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
  platform::FileRead 讀 = 讀取資料檔(簽收單格式檔);
  簽收單格式讀取 out = 讀.read() ? 解析簽收單格式(std::move(讀.bytes)) : 簽收單格式讀取();
  out.讀取 = std::move(讀);
  return out;
}

// Writes all 9 fields: 5 headings, the terms and 3 empty ones, even if the record read had ended
// early.
QByteArray 簽收單格式內容(const 簽收單格式& f) {
  RecordWriter w;
  for (const QString& t : f.標題) w.text(t);
  w.text(f.規定說明).text(QString()).text(QString()).text(QString()).endRecord();
  return w.take();
}

namespace {

記錄規則<簽收單格式> 簽收單規則() {
  記錄規則<簽收單格式> r;
  // The file's one record.
  r.鍵 = [](const 簽收單格式&) { return QStringLiteral("簽收單"); };
  r.欄 = [](const 簽收單格式& f) {
    QStringList out(f.標題.begin(), f.標題.end());
    out << f.規定說明;
    return out;
  };
  r.組 = [](const QStringList& f) {
    簽收單格式 g;
    for (int k = 0; k < 5; ++k) g.標題[static_cast<size_t>(k)] = f.value(k);
    g.規定說明 = f.value(5);
    return g;
  };
  return r;
}

}  // namespace

所讀<簽收單格式> 簽收單所讀(const 簽收單格式讀取& 讀, const 簽收單格式& 顯示) {
  所讀<簽收單格式> out;
  out.讀取 = 讀.讀取;
  if (讀.格式) {
    out.記錄 = {*讀.格式};
  } else {
    out.記錄 = {顯示};
    // The key comes from the same rule the save uses, so the placeholder is recognised there.
    out.佔位鍵.insert(簽收單規則().鍵(顯示));
  }
  return out;
}

存檔結果 儲存簽收單格式(所讀<簽收單格式>& 基準, const 簽收單格式& 畫面) {
  存檔方式<簽收單格式> 方式;
  方式.檔名 = 簽收單格式檔;
  方式.規則 = 簽收單規則();
  // The record read is the file's content: what follows a damaged line is
  // dropped by the one record written.
  方式.讀 = [] {
    const 簽收單格式讀取 讀 = 讀取簽收單格式檔();
    所讀<簽收單格式> out;
    out.讀取 = 讀.讀取;
    // No placeholder here, unlike 簽收單所讀: a file without a whole record gives an empty list.
    if (讀.格式) out.記錄 = {*讀.格式};
    return out;
  };
  方式.寫成 = [](const std::vector<簽收單格式>& 記錄) {
    QByteArray out;
    for (const 簽收單格式& f : 記錄) out += 簽收單格式內容(f);
    return out;
  };
  if (platform::Result m = platform::makeFolder(維修資料夾); !m) {
    報告寫入失敗(簽收單格式檔, m.error);
    return 存檔結果::失敗;
  }
  // 基準 is the caller's own object, so nothing has to be copied back as the orders' save does.
  return 儲存變更(方式, 基準, {畫面});
}

}  // namespace data_store

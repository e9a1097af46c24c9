/*
 * Turns the customer list and each customer's settlement file into records and back into bytes,
 * and supplies the rules by which 儲存變更 merges a window's change into either. A read hands back its
 * records with what a later write needs: the stamp it is checked against and, for the customer
 * list, the file's bytes and the tail beyond the capacity. The customer save passes its latest
 * read from 讀 to 寫成 through the shared 最近; the settlement save carries every record read in the
 * table itself. 結算年表 puts one year's months in front for editing, and 結算年表位元組 moves them to the
 * end again for the file.
 */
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
  platform::FileRead 讀 = 讀取資料檔(月結客戶檔);
  RecordReader reader(std::move(讀.bytes));
  // Assigned only after the bytes have gone to the reader; what is kept here is the outcome and
  // stamp.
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
      // A file of exactly the capacity leaves no tail, so it is both 已滿 and 讀完; one record more
      // and 讀完 stays false.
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
  out.位元組 = reader.bytes();
  return out;
}

namespace {
void 寫六欄(RecordWriter& w, const 月結客戶記錄& r) {
  w.text(r.客戶名稱).text(r.電話一).text(r.電話二).text(r.傳真).text(r.地址).text(r.備註);
}

// The order here must match 規則.組 in 月結客戶存檔, which builds the record back from the same places:
// 其餘[0] to 其餘[4] are places 6 to 10.
QStringList 客戶欄(const 月結客戶記錄& r) {
  return {r.客戶名稱, r.電話一, r.電話二, r.傳真, r.地址, r.備註, r.其餘[0], r.其餘[1], r.其餘[2], r.其餘[3], r.其餘[4]};
}

bool 同一客戶(const 月結客戶記錄& a, const 月結客戶記錄& b) {
  return a.客戶名稱 == b.客戶名稱 && a.電話一 == b.電話一 && a.電話二 == b.電話二 && a.傳真 == b.傳真 &&
         a.地址 == b.地址 && a.備註 == b.備註 && a.其餘 == b.其餘;
}

}  // namespace

QByteArray 月結客戶位元組(const 月結客戶記錄& r) {
  RecordWriter w;
  寫六欄(w, r);
  w.bare("0").bare("0").bare("0").bare("0").bare("40").endRecord();
  return w.take();
}

QByteArray 月結客戶檔內容位元組(const std::vector<月結客戶記錄>& 記錄, const 月結客戶檔內容& 所據, 月結客戶寫法 寫法) {
  const size_t n = 所據.記錄.size();
  if (寫法 == 月結客戶寫法::新增 && 記錄.size() >= n &&
      std::equal(所據.記錄.begin(), 所據.記錄.end(), 記錄.begin(), 同一客戶)) {
    // The stored customers stay as the file holds them; the others are
    // written as held (a customer added here holds 0, 0, 0, 0 and 40: it is
    // written as 月結客戶位元組 writes it).
    RecordWriter w;
    for (size_t i = n; i < 記錄.size(); ++i) {
      寫六欄(w, 記錄[i]);
      for (const QString& f : 記錄[i].其餘)
        if (platform::isNumberText(f)) w.bare(f);
        else w.text(f);
      w.endRecord();
    }
    // After the file's records as an append puts them (over an end-of-file
    // mark, after a line end of their own).
    return platform::textBeforeRecords(所據.位元組) + w.bytes();
  }
  RecordWriter w;
  for (const 月結客戶記錄& r : 記錄) {
    寫六欄(w, r);
    if (寫法 == 月結客戶寫法::刪除) {
      for (size_t k = 0; k < 4; ++k) w.text(r.其餘[k]);
    } else {
      w.bare("0").bare("0").bare("0").bare("0");
    }
    w.bare("40").endRecord();
  }
  w.rawBytes(所據.其餘位元組);
  return w.take();
}

存檔方式<月結客戶記錄> 月結客戶存檔(月結客戶寫法 寫法, std::shared_ptr<月結客戶檔內容> 最近,
                              std::function<void(月結客戶記錄&)> 整理) {
  存檔方式<月結客戶記錄> m;
  m.檔名 = 月結客戶檔;
  m.規則.鍵 = [](const 月結客戶記錄& r) { return r.客戶名稱; };
  m.規則.欄 = 客戶欄;
  m.規則.組 = [](const QStringList& f) {
    return 月結客戶記錄{f.value(0), f.value(1), f.value(2),  f.value(3),
                        f.value(4), f.value(5), {f.value(6), f.value(7), f.value(8), f.value(9), f.value(10)}};
  };
  // The records are tidied before they are both copied out and kept, so the stored prefix that 新增
  // compares is in the same form on both sides. The copy into the result must come before the move
  // into *最近, which empties 讀.
  m.讀 = [最近, 整理 = std::move(整理)] {
    月結客戶檔內容 讀 = 讀取月結客戶檔();
    if (整理)
      for (月結客戶記錄& r : 讀.記錄) 整理(r);
    所讀<月結客戶記錄> out{讀.讀取, 讀.記錄, 讀.損壞, {}};
    *最近 = std::move(讀);
    return out;
  };
  // Writes over whatever *最近 holds at the time of the call, so the table passed in must be one
  // merged onto that latest read.
  m.寫成 = [最近, 寫法](const std::vector<月結客戶記錄>& 記錄) { return 月結客戶檔內容位元組(記錄, *最近, 寫法); };
  return m;
}

// The backup comes first and its failure ends the repair, leaving the damaged file as it was.
// Spares and mark are written from the record, not as fixed values.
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

// The outcome is set to read because the bytes are already at hand; 讀取結算檔 replaces it with that of
// the real read, stamp included.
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
  const platform::FileRead 讀 = 讀取資料檔(檔);
  結算檔內容 out = 讀.read() ? 解讀結算檔(讀.bytes) : 結算檔內容();
  out.讀取 = 讀;
  return out;
}

// The last two fields are written as fixed values whatever 備用 and 格式碼 hold.
QByteArray 結算檔位元組(const std::vector<結算記錄>& 記錄) {
  RecordWriter w;
  for (const 結算記錄& r : 記錄) w.text(r.結算年).text(r.結算月).text(r.已收).text(r.已收金額).text(QString()).bare("42").endRecord();
  return w.take();
}

namespace {
QString 值文字(const QString& s) { return platform::numberText(platform::Val(s)); }
}  // namespace

// Months are compared by value, so "3" and "03" are both month 3, while 3.5 is passed over. A
// later record overwrites an earlier one's place, which is how the last one wins.
std::array<int, 13> 各月末筆(const std::vector<結算記錄>& 記錄, const QString& 年) {
  std::array<int, 13> 末;
  末.fill(-1);
  for (size_t i = 0; i < 記錄.size(); ++i) {
    const 結算記錄& r = 記錄[i];
    if (r.結算年 != 年) continue;
    const double mv = platform::Val(r.結算月);
    const int m = static_cast<int>(mv);
    if (m == mv && m >= 1 && m <= 12) 末[static_cast<size_t>(m)] = static_cast<int>(i);
  }
  return 末;
}

// For 2024 and a file of 2023/3, 2024/3, 2024/3, the third record fills the March row at index 2,
// and the first two follow at 12 and 13. 備用 and 格式碼 are left empty, as the writer does not use
// them.
std::vector<結算記錄> 結算年表(const std::vector<結算記錄>& 記錄, const QString& 年) {
  // Each month's row of the statement: the file's last record of it.
  const std::array<int, 13> 末 = 各月末筆(記錄, 年);
  std::vector<結算記錄> out;
  out.reserve(記錄.size() + 12);
  for (int m = 1; m <= 12; ++m) {
    const int i = 末[static_cast<size_t>(m)];
    const 結算記錄* r = i >= 0 ? &記錄[static_cast<size_t>(i)] : nullptr;
    // The month is written without a leading zero, the form 結算月列 looks for.
    out.push_back({年, QString::number(m),
                   r && platform::Val(r->已收) != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                   r ? 值文字(r->已收金額) : QStringLiteral("0"), {}, {}});
  }
  // Every other record stays, in its order: the statement shows none of
  // them, and a save keeps them as the file holds them.
  for (size_t i = 0; i < 記錄.size(); ++i) {
    // A month without a record holds -1 in 末, which matches no index.
    if (std::find(末.begin(), 末.end(), static_cast<int>(i)) != 末.end()) continue;
    const 結算記錄& r = 記錄[i];
    out.push_back({r.結算年, r.結算月, 值文字(r.已收), 值文字(r.已收金額), {}, {}});
  }
  return out;
}

// Takes the first match where 各月末筆 takes the last, because 結算年表 puts the statement's rows before
// older rows of the same month. The text must match exactly: a kept "03" is not taken for the row
// "3".
std::array<int, 13> 結算月列(const std::vector<結算記錄>& 表, const QString& 年) {
  std::array<int, 13> 列;
  列.fill(-1);
  for (size_t i = 0; i < 表.size(); ++i) {
    const 結算記錄& r = 表[i];
    if (r.結算年 != 年) continue;
    bool ok = false;
    const int m = r.結算月.toInt(&ok);
    if (ok && m >= 1 && m <= 12 && 列[static_cast<size_t>(m)] < 0 && r.結算月 == QString::number(m))
      列[static_cast<size_t>(m)] = static_cast<int>(i);
  }
  return 列;
}

// Writing the months last is what makes the next read find them: the table from the 2024 example
// becomes 2023/3, the older 2024/3, then months 1 to 12, so March is at index 4 and 各月末筆 picks it
// over index 1.
QByteArray 結算年表位元組(const std::vector<結算記錄>& 表, const QString& 年) {
  const std::array<int, 13> 列 = 結算月列(表, 年);
  std::vector<結算記錄> 檔;
  檔.reserve(表.size());
  for (size_t i = 0; i < 表.size(); ++i)
    if (std::find(列.begin() + 1, 列.end(), static_cast<int>(i)) == 列.end()) 檔.push_back(表[i]);
  for (int m = 1; m <= 12; ++m)
    if (const int i = 列[static_cast<size_t>(m)]; i >= 0) 檔.push_back(表[static_cast<size_t>(i)]);
  return 結算檔位元組(檔);
}

存檔方式<結算記錄> 結算存檔(const QString& 客戶名稱, const QString& 年) {
  存檔方式<結算記錄> m;
  m.檔名 = 客戶結算檔(客戶名稱);
  // Records of one year and month: the statement's row (the first of them
  // in a 結算年表) and rows a reader passes over (the file held the month
  // again before its last row).
  m.規則.鍵 = [](const 結算記錄& r) { return 接合鍵({r.結算年, u"/", r.結算月}, false); };
  m.規則.鍵可重複 = true;
  m.規則.欄 = [](const 結算記錄& r) { return QStringList{r.結算年, r.結算月, r.已收, r.已收金額, r.備用, r.格式碼}; };
  m.規則.組 = [](const QStringList& f) {
    return 結算記錄{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), f.value(5)};
  };
  // Reading and writing must use the same 年: the table read puts that year's months in front, and
  // 寫成 looks for the same rows to move to the end.
  m.讀 = [客戶名稱, 年] {
    const 結算檔內容 檔 = 讀取結算檔(客戶名稱);
    return 所讀<結算記錄>{檔.讀取, 結算年表(檔.記錄, 年), 檔.損壞, {}};
  };
  m.寫成 = [年](const std::vector<結算記錄>& 表) { return 結算年表位元組(表, 年); };
  return m;
}

Result 寫入結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄, const platform::ReadStatus& 讀取) {
  return platform::replaceFile(客戶結算檔(客戶名稱), 結算檔位元組(記錄), QString(), &讀取.stamp);
}

// Nothing is rewritten unless the copy succeeded, and the stamp check in 寫入結算檔 still applies
// afterwards.
Result 修補結算檔(const QString& 客戶名稱, const std::vector<結算記錄>& 記錄, const platform::ReadStatus& 讀取) {
  const QString 檔 = 客戶結算檔(客戶名稱);
  if (const Result kept = platform::copyFile(檔, 備份檔名(檔)); !kept) return kept;
  return 寫入結算檔(客戶名稱, 記錄, 讀取);
}

}  // namespace data_store

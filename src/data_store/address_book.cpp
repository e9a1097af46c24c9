#include "data_store/address_book.h"

#include <algorithm>
#include <limits>

#include "data_store/internal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {

constexpr int 通訊欄數 = 21;
// A record may end after its layout mark (#17, always 2): the spares and
// the remark after it may all be empty, and a spreadsheet that saves the
// book back leaves them out then.
constexpr platform::FieldCount 通訊記錄欄{通訊欄數, 17};

// The book's bytes as read by a caller: read, its stamp unknown.
platform::ReadStatus 讀完了() {
  platform::ReadStatus r;
  r.outcome = platform::ReadOutcome::Read;
  r.file = 通訊簿檔;
  return r;
}

// Room for a record a line, within reason (a huge damaged file reserves
// no more than a large book needs).
size_t 預留筆數(const RecordReader& reader, int 容量) {
  return static_cast<size_t>(std::min<qsizetype>(reader.lineCount(), std::min(容量, 20000)));
}

// Where reading stopped at a damaged record: its line (0: none, the end
// reached) and the byte it starts at; and the first line of a record with a
// quote inside a field (0: none), which was read and kept.
struct 停止處 {
  int 行 = 0;
  qsizetype 起 = 0;
  int 引號行 = 0;
};

// Reads record after record (the remark may hold line breaks inside its
// quotes), handing each sound one's fields and start to `每筆`, up to the
// end or the first damaged record; a record with a quote inside a field is
// handed on too (see detail::保留記錄). Only the fields in `要` (bit k for
// field k) are decoded; the others are left empty.
template <class F>
停止處 逐筆讀(RecordReader& reader, quint64 要, F&& 每筆) {
  QStringList f;
  停止處 out;
  bool 損壞 = false;
  for (;;) {
    const int line = reader.lineNumber();
    const qsizetype start = reader.position();
    const RecordReader::Status st = reader.nextFields(f, 要, 通訊記錄欄, true);
    if (st == RecordReader::Status::End) return out;
    if (!detail::保留記錄(st, line, 損壞, out.引號行)) {
      out.行 = line;
      out.起 = start;
      return out;
    }
    每筆(f, start);
  }
}

// Reads the book; `容量` records at most become entries, the rest of the
// file (up to a damaged record) is kept verbatim.
通訊簿內容 解讀(QByteArray bytes, const std::array<bool, 通訊欄數>& 留, int 容量) {
  通訊簿內容 out;
  out.讀取 = 讀完了();
  RecordReader reader(std::move(bytes));
  out.記錄.reserve(預留筆數(reader, 容量));
  qsizetype 尾段起 = -1;
  quint64 要 = 0;
  for (int k = 0; k < 通訊欄數; ++k)
    if (留[static_cast<size_t>(k)]) 要 |= quint64(1) << k;
  const 停止處 停 = 逐筆讀(reader, 要, [&](QStringList& f, qsizetype start) {
    if (static_cast<int>(out.記錄.size()) >= 容量) {
      // Beyond the capacity every record is still checked, but kept as it
      // stands in the file.
      if (尾段起 < 0) 尾段起 = start;
      return;
    }
    通訊記錄& r = out.記錄.emplace_back();
    // The fields move into the entry: the reader fills the list anew.
    for (int k = 0; k < 通訊欄數; ++k)
      if (留[static_cast<size_t>(k)]) r.欄[static_cast<size_t>(k)] = std::move(f[k]);
    if (static_cast<int>(out.記錄.size()) == 容量) out.已滿 = true;
  });
  if (停.行 > 0) {
    out.損壞 = true;
    out.損壞行 = 停.行;
    if (尾段起 >= 0) out.尾段 = reader.bytes().mid(尾段起, 停.起 - 尾段起);
    return out;
  }
  if (停.引號行 > 0) {  // read whole, yet damaged: told, mended before any rewrite
    out.損壞 = true;
    out.損壞行 = 停.引號行;
  }
  if (尾段起 >= 0) out.尾段 = reader.rest(尾段起);
  out.讀完 = 尾段起 < 0;  // every record an entry
  return out;
}

通訊簿內容 讀取(const std::array<bool, 通訊欄數>& 留, int 容量) {
  platform::FileRead 讀 = 讀取資料檔(通訊簿檔);
  if (!讀.read()) {
    通訊簿內容 out;
    out.讀取 = 讀;
    return out;
  }
  const platform::ReadStatus 讀取 = 讀;
  通訊簿內容 out = 解讀(std::move(讀.bytes), 留, 容量);
  out.讀取 = 讀取;
  return out;
}

std::array<bool, 通訊欄數> 留下(std::initializer_list<int> 只留欄) {
  std::array<bool, 通訊欄數> 留{};
  for (int k : 只留欄)
    if (k >= 0 && k < 通訊欄數) 留[static_cast<size_t>(k)] = true;
  return 留;
}

std::array<bool, 通訊欄數> 全部欄() {
  std::array<bool, 通訊欄數> 留;
  留.fill(true);
  return 留;
}

}  // namespace

通訊簿內容 讀取通訊簿() { return 讀取(全部欄(), std::numeric_limits<int>::max()); }

通訊簿內容 讀取通訊簿(std::initializer_list<int> 只留欄) {
  return 讀取(留下(只留欄), std::numeric_limits<int>::max());
}

通訊簿內容 解讀通訊簿(QByteArray bytes, std::initializer_list<int> 只留欄) {
  return 解讀(std::move(bytes), 留下(只留欄), std::numeric_limits<int>::max());
}

通訊簿內容 讀取通訊簿清單() { return 讀取(全部欄(), 通訊簿容量); }

通訊簿名單 解讀通訊簿名單(QByteArray bytes) {
  通訊簿名單 out;
  out.讀取 = 讀完了();
  RecordReader reader(std::move(bytes));
  out.記錄.reserve(預留筆數(reader, std::numeric_limits<int>::max()));
  const 停止處 停 = 逐筆讀(reader, quint64(1) << 0 | quint64(1) << 9, [&](QStringList& f, qsizetype) {
    out.記錄.emplace_back(std::move(f[0]), std::move(f[9]));
  });
  out.損壞行 = 停.行 > 0 ? 停.行 : 停.引號行;
  out.損壞 = out.損壞行 > 0;
  out.讀完 = 停.行 == 0;
  return out;
}

namespace {
QString 損壞說明(int 行, size_t 筆數, bool 讀完) {
  if (讀完) return 讀完損壞說明(QStringLiteral("通訊簿檔案"), 行, 筆數, 通訊簿檔);
  return QStringLiteral("通訊簿檔案第 %1 行損壞，只讀取到前 %2 筆資料：").arg(行).arg(筆數) + 通訊簿檔;
}
}  // namespace

QString 通訊簿損壞說明(const 通訊簿內容& 內容) { return 損壞說明(內容.損壞行, 內容.記錄.size(), 內容.讀完); }
QString 通訊簿損壞說明(const 通訊簿名單& 名單) { return 損壞說明(名單.損壞行, 名單.記錄.size(), 名單.讀完); }

namespace {

void 寫新記錄(RecordWriter& w, const 通訊記錄& r) {
  for (int k = 0; k < 通訊欄數; ++k) {
    switch (k) {
      case 0: case 2: case 4: case 5: case 7: case 8: case 9: case 11: case 12: case 19:
        w.text(r.欄[static_cast<size_t>(k)]);
        break;
      case 16:
        w.number(2);
        break;
      default:
        w.text(QString());
    }
  }
  w.endRecord();
}

}  // namespace

QByteArray 通訊簿新記錄(const 通訊記錄& 記錄) {
  RecordWriter w;
  寫新記錄(w, 記錄);
  return w.take();
}

namespace {

// The book's bytes: the records kept, as a rewrite writes them (every field
// quoted, #14 to #16 empty), then the records beyond the capacity as they
// stood, then the entries appended at the end in the new entry's form.
QByteArray 通訊簿位元組(const std::vector<const 通訊記錄*>& 保留, const QByteArray& 尾段,
                       const std::vector<const 通訊記錄*>& 新增) {
  RecordWriter w;
  w.reserve(static_cast<qsizetype>(保留.size() + 新增.size()) * 160 + 尾段.size() + 400);
  for (const 通訊記錄* r : 保留) {
    for (int k = 0; k < 通訊欄數; ++k) w.text(k >= 13 && k <= 15 ? QString() : r->欄[static_cast<size_t>(k)]);
    w.endRecord();
  }
  if (新增.empty()) {
    w.rawBytes(尾段);
  } else {
    // The kept records end where their last line does: an end-of-file mark
    // after them gives way, and a last line without its line end gets one,
    // so that a new entry stands on a line of its own.
    QByteArray 尾 = 尾段;
    while (!尾.isEmpty() && (尾.back() == '\x1a' || 尾.back() == ' ' || 尾.back() == '\t')) 尾.chop(1);
    if (!尾.isEmpty() && !尾.endsWith('\n') && !尾.endsWith('\r')) 尾 += "\r\n";
    w.rawBytes(尾);
    for (const 通訊記錄* r : 新增) 寫新記錄(w, *r);
  }
  return w.take();
}

}  // namespace

檔案改寫 通訊簿改寫(const 通訊簿內容& 書, int 刪除序號, const 通訊記錄* 附加) {
  std::vector<const 通訊記錄*> 保留;
  保留.reserve(書.記錄.size());
  for (size_t i = 0; i < 書.記錄.size(); ++i)
    if (static_cast<int>(i) != 刪除序號) 保留.push_back(&書.記錄[i]);
  std::vector<const 通訊記錄*> 新增;
  if (附加) 新增.push_back(附加);
  // Only over the book as it was read (a book not read, or whose read
  // failed, has no stamp: written only where no book is there).
  return {通訊簿檔, 通訊簿位元組(保留, 書.尾段, 新增), 通訊簿暫存檔名, 書.讀取.stamp};
}

namespace {

// An entry as the window's save compares it: its record; what names it,
// the record as it was read (an entry added has a name of its own); whether
// it goes to the end of the book in the new entry's form (an entry added
// or changed); and whether the user deleted it. (A deletion is a change of
// the entry, so that one another program changed or removed since the read
// is no longer there to delete: nothing is stored.)
struct 通訊簿項 {
  通訊記錄 記錄;
  QString 鍵;
  bool 移後 = false;
  bool 刪除 = false;
};

QString 內容鍵(const 通訊記錄& r) { return QStringList(r.欄.begin(), r.欄.end()).join(QChar(0x1e)); }

std::vector<通訊簿項> 通訊簿項們(const std::vector<通訊記錄>& 記錄) {
  std::vector<通訊簿項> out;
  out.reserve(記錄.size() + 1);
  for (const 通訊記錄& r : 記錄) out.push_back({r, 內容鍵(r), false});
  return out;
}

所讀<通訊簿項> 通訊簿所讀(const 通訊簿內容& 書) {
  所讀<通訊簿項> out;
  out.讀取 = 書.讀取;
  out.記錄 = 通訊簿項們(書.記錄);
  out.損壞 = 書.損壞;
  return out;
}

// An entry of the panel as the book holds it once written in the new
// entry's form (the fields the form leaves empty empty, the layout mark 2).
通訊記錄 新項記錄(const 通訊記錄& 面板) {
  通訊記錄 r;
  for (int k : {0, 2, 4, 5, 7, 8, 9, 11, 12, 19}) r.欄[static_cast<size_t>(k)] = 面板.欄[static_cast<size_t>(k)];
  r.欄[16] = QStringLiteral("2");
  return r;
}

// The save of the book. `最近` keeps the last read of it whole, `尾段` the
// records beyond the capacity of the book as last read.
存檔方式<通訊簿項> 通訊簿存檔方式(通訊簿內容& 最近, QByteArray& 尾段) {
  存檔方式<通訊簿項> m;
  m.檔名 = 通訊簿檔;
  m.暫存名 = 通訊簿暫存檔名;
  m.規則.鍵 = [](const 通訊簿項& x) { return x.鍵; };
  m.規則.欄 = [](const 通訊簿項& x) {
    QStringList f(x.記錄.欄.begin(), x.記錄.欄.end());
    f.append(x.移後 ? QStringLiteral("1") : QString());
    f.append(x.刪除 ? QStringLiteral("1") : QString());
    return f;
  };
  m.規則.組 = [](const QStringList& f) {
    通訊簿項 x;
    for (int k = 0; k < 通訊欄數; ++k) x.記錄.欄[static_cast<size_t>(k)] = f.value(k);
    x.移後 = !f.value(通訊欄數).isEmpty();
    x.刪除 = !f.value(通訊欄數 + 1).isEmpty();
    return x;
  };
  m.讀 = [&最近, &尾段] {
    最近 = 讀取通訊簿清單();
    if (最近.讀取.read()) 尾段 = 最近.尾段;
    return 通訊簿所讀(最近);
  };
  m.寫成 = [&尾段](const std::vector<通訊簿項>& 項) {
    std::vector<const 通訊記錄*> 保留, 新增;
    for (const 通訊簿項& x : 項)
      if (!x.刪除) (x.移後 ? 新增 : 保留).push_back(&x.記錄);
    return 通訊簿位元組(保留, 尾段, 新增);
  };
  m.附加成 = [](const std::vector<通訊簿項>& 項) -> std::optional<QByteArray> {
    RecordWriter w;
    for (const 通訊簿項& x : 項) {
      if (!x.移後) return std::nullopt;
      寫新記錄(w, x.記錄);
    }
    return w.take();
  };
  return m;
}

}  // namespace

存檔結果 儲存通訊簿變更(通訊簿內容& 書, 通訊簿變更 種類, int 記錄序號, const 通訊記錄* 記錄) {
  const bool 有項 = 記錄序號 >= 0 && 記錄序號 < static_cast<int>(書.記錄.size());
  if ((種類 != 通訊簿變更::刪除 && !記錄) || (種類 != 通訊簿變更::新增 && !有項)) return 存檔結果::失敗;
  if (種類 == 通訊簿變更::新增 && static_cast<int>(書.記錄.size()) >= 通訊簿容量) {
    detail::拒絕容量(QStringLiteral("非常抱歉! 本軟體最多只能讀取 3000 項通訊簿資料，無法再新增，資料沒有儲存"));
    return 存檔結果::失敗;
  }
  if (種類 == 通訊簿變更::修改 && !書.尾段.isEmpty()) {
    detail::拒絕容量(
        QStringLiteral("通訊簿資料超過 3000 筆，修改後的資料會排到第 3000 筆之後而無法顯示，資料沒有儲存"));
    return 存檔結果::失敗;
  }
  所讀<通訊簿項> 基準 = 通訊簿所讀(書);
  std::vector<通訊簿項> 畫面 = 基準.記錄;
  const size_t i = static_cast<size_t>(記錄序號);
  switch (種類) {
    case 通訊簿變更::新增: {
      通訊記錄 r = 新項記錄(*記錄);
      QString 鍵 = QChar(0x1d) + 內容鍵(r);
      畫面.push_back({std::move(r), std::move(鍵), true});
      break;
    }
    case 通訊簿變更::修改:
      畫面[i].記錄 = 新項記錄(*記錄);
      畫面[i].移後 = true;
      break;
    case 通訊簿變更::刪除:
      畫面[i].刪除 = true;
      break;
  }
  通訊簿內容 最近;
  QByteArray 尾段 = 書.尾段;
  const 存檔結果 r = 儲存變更(通訊簿存檔方式(最近, 尾段), 基準, 畫面);
  if (r == 存檔結果::衝突) 書 = std::move(最近);
  if (r != 存檔結果::已儲存) return r;
  // The book as written: the kept records, the rest beyond the capacity,
  // the entries appended after it (part of the rest when there is one).
  書.讀取 = 基準.讀取;
  書.記錄.clear();
  std::vector<const 通訊記錄*> 新增;
  for (const 通訊簿項& x : 基準.記錄) {
    if (x.刪除) continue;
    if (x.移後)
      新增.push_back(&x.記錄);
    else
      書.記錄.push_back(x.記錄);
  }
  if (尾段.isEmpty()) {
    for (const 通訊記錄* n : 新增) 書.記錄.push_back(*n);
    書.尾段.clear();
  } else {
    書.尾段 = 通訊簿位元組({}, 尾段, 新增);
  }
  書.已滿 = static_cast<int>(書.記錄.size()) >= 通訊簿容量;
  書.損壞 = false;
  書.損壞行 = 0;
  書.讀完 = 書.尾段.isEmpty();
  return r;
}

bool 重寫通訊簿(const 通訊簿內容& 書) {
  if (platform::fileExists(通訊簿檔)) {
    const QString backup = 備份檔名(通訊簿檔);
    const platform::Result copied = platform::copyFile(通訊簿檔, backup);
    if (!copied) {
      報告寫入失敗(backup, copied);
      return false;
    }
  }
  return 寫入檔案(通訊簿改寫(書, -1));
}

}  // namespace data_store

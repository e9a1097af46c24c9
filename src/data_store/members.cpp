#include "data_store/members.h"

#include <algorithm>
#include <cmath>

#include "data_store/internal.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/shared_text.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {
// A member's record: 11 fields. The checkout's new member holds only #1 to
// #5 (#6 to #11 empty), the phone may be empty too: a spreadsheet that
// saves the file back may end a record after the name (#4), the last field
// that always holds data.
constexpr platform::FieldCount 會員欄數{11, 4};
constexpr int 積分欄數 = 9;
}  // namespace

namespace {

// The members of a file's bytes into out (as 讀取會員客戶檔 reads them),
// with where each starts, and where the reading ended, in 界 when given.
void 解讀會員(QByteArray bytes, int 上限, 會員檔& out, std::vector<qsizetype>* 界) {
  RecordReader reader(std::move(bytes));
  // Room for every line (a multi-line remark only leaves some unused).
  qsizetype 行數 = reader.lineCount();
  if (上限 > 0) 行數 = std::min<qsizetype>(行數, 上限);
  out.記錄.reserve(static_cast<size_t>(行數));
  if (界) 界->reserve(static_cast<size_t>(行數) + 1);
  QStringList f;
  for (;;) {
    if (上限 > 0 && static_cast<int>(out.記錄.size()) >= 上限) {
      if (!reader.atEnd()) out.餘下 = reader.rest(reader.position());
      out.已滿 = true;
      out.讀完 = out.餘下.isEmpty();
      break;
    }
    const int line = reader.lineNumber();
    // The remark may hold line breaks; no other field is written with one.
    const RecordReader::Status st = reader.next(f, 會員欄數, true);
    if (st == RecordReader::Status::End) {
      out.讀完 = true;
      break;
    }
    if (!detail::保留記錄(st, line, out.損壞, out.損壞行)) break;
    if (界) 界->push_back(reader.recordStart());
    // The fields move into the member as they are, in file order: each a
    // share of the reader's decoded file, whose shares the reader counted
    // in advance (the next record's fields take fresh ones without a count
    // of their own).
    QString* x = f.data();
    out.記錄.push_back(會員記錄{std::move(x[0]), std::move(x[1]), std::move(x[2]), std::move(x[3]), std::move(x[4]),
                               std::move(x[5]), std::move(x[6]), std::move(x[7]), std::move(x[8]), std::move(x[9]),
                               std::move(x[10])});
  }
  if (界) 界->push_back(reader.position());
}

}  // namespace

會員檔 讀取會員客戶檔(int 上限) {
  會員檔 out;
  platform::FileRead 讀 = 讀取資料檔(會員客戶檔);
  out.讀取 = 讀;
  if (!讀.read()) return out;
  解讀會員(std::move(讀.bytes), 上限, out, nullptr);
  return out;
}

void 放開會員表(std::vector<會員記錄>& 記錄) {
  platform::TextReleases 放開;
  for (會員記錄& r : 記錄)
    for (QString* t : {&r.會員卡號, &r.登記日期, &r.消費金額, &r.會員姓名, &r.電話, &r.生日, &r.地址, &r.已兌點數,
                       &r.備用1, &r.備用2, &r.備註})
      放開.release(*t);
  記錄.clear();
}

std::vector<會員記錄> 複製會員表(const std::vector<會員記錄>& 記錄) {
  platform::TextShares 分享(static_cast<qsizetype>(記錄.size()) * 會員欄數.fields);
  std::vector<會員記錄> out;
  out.reserve(記錄.size());
  for (const 會員記錄& r : 記錄)
    out.push_back(會員記錄{分享.share(r.會員卡號), 分享.share(r.登記日期), 分享.share(r.消費金額),
                           分享.share(r.會員姓名), 分享.share(r.電話), 分享.share(r.生日), 分享.share(r.地址),
                           分享.share(r.已兌點數), 分享.share(r.備用1), 分享.share(r.備用2), 分享.share(r.備註)});
  return out;
}

QString 會員檔損壞說明(const 會員檔& 檔) {
  if (檔.讀完) return 讀完損壞說明(QStringLiteral("會員資料檔案"), 檔.損壞行, 檔.記錄.size(), 會員客戶檔);
  return QStringLiteral("會員資料檔案第 %1 行損壞，只讀取前 %2 位會員：").arg(檔.損壞行).arg(檔.記錄.size()) +
         會員客戶檔;
}

namespace {

void 寫基本欄(RecordWriter& w, const 會員記錄& r) {
  w.text(r.會員卡號).text(r.登記日期);
}

}  // namespace

QByteArray 會員視窗新記錄(const 會員記錄& r) {
  RecordWriter w;
  寫基本欄(w, r);
  w.number(0).text(r.會員姓名).text(r.電話).text(r.生日).text(r.地址).number(0);
  w.text(QString()).text(QString()).text(r.備註).endRecord();
  return w.take();
}

namespace {
// A member as the member window's save writes it, and as its delete writes
// the members it keeps.
void 寫會員(RecordWriter& w, const 會員記錄& r) {
  寫基本欄(w, r);
  w.text(r.消費金額).text(r.會員姓名).text(r.電話).text(r.生日).text(r.地址).text(r.已兌點數);
  w.number(0).number(0).text(r.備註).endRecord();
}
void 寫刪除後會員(RecordWriter& w, const 會員記錄& r) {
  寫基本欄(w, r);
  w.text(r.消費金額).text(r.會員姓名).text(r.電話).text(r.生日).text(r.地址).text(r.已兌點數);
  w.text(r.備用1).text(r.備用2).text(r.備註).endRecord();
}
}  // namespace

檔案改寫 會員表改寫(const std::vector<會員記錄>& 記錄, const QByteArray& 餘下,
                   std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  for (const 會員記錄& r : 記錄) 寫會員(w, r);
  w.rawBytes(餘下);
  return {會員客戶檔, w.take(), {}, 讀取戳記};
}

檔案改寫 會員刪除改寫(const std::vector<會員記錄>& 記錄, int 刪除序號, const QByteArray& 餘下,
                     std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  for (size_t i = 0; i < 記錄.size(); ++i)
    if (static_cast<int>(i) != 刪除序號) 寫刪除後會員(w, 記錄[i]);
  w.rawBytes(餘下);
  return {會員客戶檔, w.take(), {}, 讀取戳記};
}

QByteArray 新會員記錄(const QString& 會員卡號, const QString& 登記日期, platform::Currency 消費金額,
                      const QString& 會員姓名, const QString& 電話) {
  RecordWriter w;
  w.text(會員卡號).text(登記日期).number(消費金額.toDouble()).text(會員姓名).text(電話);
  for (int i = 0; i < 6; ++i) w.text(QString());
  w.endRecord();
  return w.take();
}

記錄規則<會員記錄> 會員規則() {
  記錄規則<會員記錄> r;
  // Members of one name registered on one day share a key.
  以鍵欄<會員記錄>(r, [](const 會員記錄& m) { return 鍵欄({m.登記日期, m.會員姓名}, false); });
  r.鍵可重複 = true;
  r.相同 = [](const 會員記錄& a, const 會員記錄& b) {
    const auto 兌 = [](const QString& s) { return QStringView(s) == u"0" ? QStringView() : QStringView(s); };
    return a.會員卡號 == b.會員卡號 && a.登記日期 == b.登記日期 && a.消費金額 == b.消費金額 && a.會員姓名 == b.會員姓名 &&
           a.電話 == b.電話 && a.生日 == b.生日 && a.地址 == b.地址 && 兌(a.已兌點數) == 兌(b.已兌點數) &&
           a.備用1 == b.備用1 && a.備用2 == b.備用2 && a.備註 == b.備註;
  };
  r.欄 = [](const 會員記錄& m) {
    // The list keeps a redeemed "0" as nothing (a reader takes both as 0).
    const QString 兌 = QStringView(m.已兌點數) == u"0" ? QString() : m.已兌點數;
    return QStringList{m.會員卡號, m.登記日期, m.消費金額, m.會員姓名, m.電話, m.生日,
                       m.地址, 兌, m.備用1, m.備用2, m.備註};
  };
  r.組 = [](const QStringList& f) {
    return 會員記錄{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), f.value(5),
                    f.value(6), f.value(7), f.value(8), f.value(9), f.value(10)};
  };
  return r;
}

所讀<會員記錄> 會員所讀(會員檔 檔) {
  所讀<會員記錄> out;
  out.讀取 = std::move(檔.讀取);
  out.記錄 = std::move(檔.記錄);
  out.損壞 = 檔.損壞;
  return out;
}

存檔方式<會員記錄> 會員存檔方式(會員寫法 寫法, QByteArray& 餘下) {
  存檔方式<會員記錄> m;
  m.檔名 = 會員客戶檔;
  m.規則 = 會員規則();
  m.讀自 = [&餘下](platform::FileRead 讀) {
    會員檔 檔;
    檔.讀取 = 讀;
    if (讀.read()) {
      解讀會員(std::move(讀.bytes), 會員容量, 檔, nullptr);
      餘下 = 檔.餘下;
    }
    return 會員所讀(std::move(檔));
  };
  m.讀 = [讀自 = m.讀自] { return 讀自(讀取資料檔(會員客戶檔)); };
  m.讀段 = [](const QByteArray& bytes) -> std::optional<記錄段<會員記錄>> {
    會員檔 檔;
    記錄段<會員記錄> 段;
    解讀會員(bytes, 0, 檔, &段.界);
    if (檔.損壞 || !檔.讀完 || 段.界.size() != 檔.記錄.size() + 1 || 段.界.front() != 0 || 段.界.back() != bytes.size())
      return std::nullopt;
    段.記錄 = std::move(檔.記錄);
    return 段;
  };
  m.容量 = 會員容量;
  m.寫一筆 = 寫法 == 會員寫法::刪除 ? 寫刪除後會員 : 寫會員;
  m.寫成 = [寫法, &餘下](const std::vector<會員記錄>& 記錄) {
    return 寫法 == 會員寫法::刪除 ? 會員刪除改寫(記錄, -1, 餘下).內容 : 會員表改寫(記錄, 餘下).內容;
  };
  m.附加成 = [&餘下](const std::vector<會員記錄>& 新增) -> std::optional<QByteArray> {
    // Beyond the listed members the rest of the file comes first: the new
    // members are then written in the table, before it.
    if (!餘下.isEmpty()) return std::nullopt;
    QByteArray out;
    for (const 會員記錄& r : 新增) out += 會員視窗新記錄(r);
    return out;
  };
  m.放開 = 放開會員表;
  return m;
}

存檔結果 儲存一位會員(const 存檔方式<會員記錄>& 方式, 所讀<會員記錄>& 基準, size_t 位, std::optional<會員記錄> 新) {
  std::vector<會員記錄>& 表 = 基準.記錄;
  if (位 > 表.size() || (位 == 表.size() && !新)) return 存檔結果::失敗;
  platform::FileStamp 戳記;
  if (基準.讀取.read() && !基準.損壞 && platform::fileStamp(方式.檔名, &戳記) && 戳記 == 基準.讀取.stamp) {
    // Still the file read: the change in the table, written over that
    // file only.
    const bool 加 = 位 == 表.size();
    std::optional<會員記錄> 舊;
    if (加) 表.push_back(*新);
    else if (新) 舊 = std::exchange(表[位], *新);
    else {
      舊 = std::move(表[位]);
      表.erase(表.begin() + static_cast<std::ptrdiff_t>(位));
    }
    const std::optional<QByteArray> 附加 = 加 && 方式.附加成 ? 方式.附加成({*新}) : std::nullopt;
    const platform::Result r = 附加 ? detail::附加記錄(方式.檔名, *附加, 戳記)
                                    : platform::replaceFile(方式.檔名, 方式.寫成(表), 方式.暫存名, &戳記);
    if (r) {
      detail::記下已存(方式.檔名, 基準, std::move(表), 方式.放開);
      return 存檔結果::已儲存;
    }
    if (加) 表.pop_back();
    else if (新) 表[位] = std::move(*舊);
    else 表.insert(表.begin() + static_cast<std::ptrdiff_t>(位), std::move(*舊));
  }
  // Over a file that moved on: the change merged, each member on screen
  // shown from the one at its place (a renamed member is an edit of it).
  // The table becomes the rows to store, the member read at the place kept
  // aside (no copy of the table).
  auto [畫面, 來源] = 改一處(基準, 位, std::move(新));
  return 儲存變更(方式, 基準, std::move(畫面), std::move(來源));
}

存檔結果 準備一位會員(const 存檔方式<會員記錄>& 方式, 所讀<會員記錄>& 基準, size_t 位, 會員記錄 新,
                    待存變更<會員記錄>& 變更) {
  std::vector<會員記錄>& 表 = 基準.記錄;
  if (位 >= 表.size()) return 存檔結果::失敗;
  if (原檔改一筆(方式, 基準, 位, 新, 變更)) return 存檔結果::已儲存;
  std::vector<會員記錄> 畫面 = 複製會員表(表);
  畫面[位] = std::move(新);
  變更.一筆.reset();
  return 準備變更(方式, 基準, std::move(畫面), 變更, 依序來源(表.size()));
}

int 找回會員(const std::vector<會員記錄>& 記錄, int 記錄序號, const QString& 卡號, const QString& 姓名,
             const QString& 電話) {
  auto 是 = [&](const 會員記錄& r) { return r.會員卡號 == 卡號 && r.會員姓名 == 姓名 && r.電話 == 電話; };
  if (記錄序號 >= 0 && 記錄序號 < static_cast<int>(記錄.size()) && 是(記錄[static_cast<size_t>(記錄序號)]))
    return 記錄序號;
  int 找到 = -1;
  for (size_t i = 0; i < 記錄.size(); ++i) {
    if (!是(記錄[i])) continue;
    if (找到 >= 0) return -1;
    找到 = static_cast<int>(i);
  }
  return 找到;
}

檔案改寫 會員消費改寫(const 會員檔& 檔, int 記錄序號, platform::Currency 加額) {
  RecordWriter w;
  for (size_t i = 0; i < 檔.記錄.size(); ++i) {
    const 會員記錄& r = 檔.記錄[i];
    const QString 消費 = static_cast<int>(i) == 記錄序號
                             ? platform::numberText(platform::Val(r.消費金額) + 加額.toDouble())
                             : r.消費金額;
    w.text(r.會員卡號).text(r.登記日期).text(消費).text(r.會員姓名).text(r.電話).text(r.生日);
    w.text(r.地址).number(platform::Val(r.已兌點數)).text(QString()).text(QString()).text(r.備註);
    w.endRecord();
  }
  w.rawBytes(檔.餘下);
  return {會員客戶檔, w.take(), 會員暫存檔名, 檔.讀取.stamp};
}

long long 會員點數(double 消費金額, double 兌點金額) {
  if (!(兌點金額 > 0) || !(消費金額 >= 兌點金額)) return 0;
  const double points = std::floor(消費金額 / 兌點金額);
  return points < 9.2e18 ? static_cast<long long>(points) : 0;
}

std::optional<double> 折扣率(const QString& 折數) {
  QString digits = 折數.trimmed();
  digits.remove(u'.');
  for (QChar c : digits)
    if (!c.isDigit()) return std::nullopt;
  const double rate = platform::Val(QStringLiteral("0.") + digits);
  if (!(rate > 0 && rate < 1)) return std::nullopt;
  return rate;
}

點數折扣 讀取點數折扣檔() {
  點數折扣 out;
  platform::FileRead 讀 = 讀取資料檔(積分優惠檔);
  out.讀取 = 讀;
  if (!讀.read()) return out;
  RecordReader reader(std::move(讀.bytes));
  QStringList f;
  for (;;) {
    const RecordReader::Status st = reader.next(f, 積分欄數);
    if (st == RecordReader::Status::End || st == RecordReader::Status::Unterminated) break;
    // A quote inside a field leaves the record whole (its text read on).
    if (st != RecordReader::Status::Ok && st != RecordReader::Status::QuoteInField) continue;
    out.兌點金額 = platform::numberText(platform::Val(f[7]));
    if (f[1] == QStringLiteral("打折優惠") && static_cast<int>(out.打折列.size()) < 打折列容量)
      out.打折列.emplace_back(platform::numberText(platform::Val(f[0])),
                              platform::numberText(platform::Val(f[2])));
  }
  return out;
}

積分優惠內容 讀取積分優惠檔() {
  積分優惠內容 out;
  platform::FileRead 讀 = 讀取資料檔(積分優惠檔);
  out.讀取 = 讀;
  if (!讀.read()) return out;
  RecordReader reader(std::move(讀.bytes));
  QStringList f;
  int 行 = 0;
  for (;;) {
    const int line = reader.lineNumber();
    const RecordReader::Status st = reader.next(f, 積分欄數);
    if (st == RecordReader::Status::End) break;
    if (行 >= 積分優惠列數) {
      ++out.多餘行數;
    } else if (st != RecordReader::Status::Ok && st != RecordReader::Status::QuoteInField) {
      out.損壞行.push_back(line);
    } else {
      // A quote inside a field is damage, told, yet the row is whole.
      if (st == RecordReader::Status::QuoteInField) out.引號行.push_back(line);
      out.兌點金額 = f[7];
      積分優惠列 r{f[0], f[1], f[2], f[3], f[6]};
      if (積分優惠使用中(r)) out.列[static_cast<size_t>(行)] = r;
    }
    ++行;
    if (st == RecordReader::Status::Unterminated) break;
  }
  return out;
}

bool 積分優惠使用中(const 積分優惠列& r) {
  return platform::Val(r.兌點數) != 0 && r.優惠方式 != QStringLiteral("優惠方式") && !r.兌商品.isEmpty();
}

bool 整理積分優惠列(積分優惠列& r) {
  auto 清空 = [&r] {
    r.兌點數.clear();
    r.兌商品.clear();
    r.兌存量.clear();
    r.兌備註.clear();
    return true;
  };
  if (!積分優惠使用中(r)) return 清空();
  if (r.優惠方式 == QStringLiteral("打折優惠")) {
    const double n = platform::Val(r.兌商品);
    r.兌商品 = platform::numberText(n);
    if (n < 1 || n >= 100) return 清空();
  }
  return false;
}

檔案改寫 積分優惠改寫(const std::vector<積分優惠列>& 列, const QString& 兌點金額,
                     std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  const double 金額 = platform::Val(兌點金額);
  for (const 積分優惠列& r : 列) {
    w.number(platform::Val(r.兌點數)).text(r.優惠方式).text(r.兌商品).number(platform::Val(r.兌存量));
    w.text(QString()).text(QString()).text(r.兌備註).number(金額).number(32).endRecord();
  }
  return {積分優惠檔, w.take(), {}, 讀取戳記};
}

namespace {

// The offers file as the save compares it: a record per row ("0" to "16",
// then its points, kind, goods, stock and remark as written) and one for
// the money per point.
const QString k兌點金額鍵 = QStringLiteral("兌點金額");

std::vector<QStringList> 優惠記錄(const std::vector<積分優惠列>& 列, const QString& 兌點金額) {
  std::vector<QStringList> out;
  out.reserve(列.size() + 1);
  for (size_t i = 0; i < 列.size(); ++i) {
    const 積分優惠列& r = 列[i];
    out.push_back({QString::number(i), platform::numberText(platform::Val(r.兌點數)), r.優惠方式, r.兌商品,
                   platform::numberText(platform::Val(r.兌存量)), r.兌備註});
  }
  out.push_back({k兌點金額鍵, platform::numberText(platform::Val(兌點金額))});
  return out;
}

// The rows and money per point of such records; `如讀取`: a row not in use
// empty, as a read of the file gives it.
void 取回優惠(const std::vector<QStringList>& 記錄, std::vector<積分優惠列>& 列, QString& 兌點金額, bool 如讀取) {
  列.assign(static_cast<size_t>(積分優惠列數), 積分優惠列{});
  兌點金額.clear();
  for (const QStringList& f : 記錄) {
    if (f.value(0) == k兌點金額鍵) {
      兌點金額 = f.value(1);
      continue;
    }
    bool ok = false;
    const int i = f.value(0).toInt(&ok);
    if (!ok || i < 0 || i >= 積分優惠列數) continue;
    積分優惠列 r{f.value(1), f.value(2), f.value(3), f.value(4), f.value(5)};
    if (!如讀取 || 積分優惠使用中(r)) 列[static_cast<size_t>(i)] = std::move(r);
  }
}

// A line that is no whole record (one cut off at the file's end among
// them) shows as an empty row: the file is damaged, and nothing but the
// window's own save, which mends it (see 儲存積分優惠), stores over it.
所讀<QStringList> 優惠所讀(const 積分優惠內容& c, bool 修復 = false) {
  所讀<QStringList> out;
  out.讀取 = c.讀取;
  out.記錄 = 優惠記錄(c.列, c.兌點金額);
  out.損壞 = !修復 && !c.損壞行.empty();
  return out;
}

// The save of the offers file; `最近` keeps the last read of it whole.
// `修復`: the window's save of a damaged file, whose rows it showed empty.
存檔方式<QStringList> 優惠存檔方式(積分優惠內容& 最近, bool 修復 = false) {
  存檔方式<QStringList> m;
  m.檔名 = 積分優惠檔;
  m.規則.鍵 = [](const QStringList& f) { return f.value(0); };
  m.規則.欄 = [](const QStringList& f) { return f; };
  m.規則.組 = [](const QStringList& f) { return f; };
  m.讀 = [&最近, 修復] {
    最近 = 讀取積分優惠檔();
    return 優惠所讀(最近, 修復);
  };
  m.寫成 = [](const std::vector<QStringList>& 記錄) {
    std::vector<積分優惠列> 列;
    QString 金額;
    取回優惠(記錄, 列, 金額, false);
    return 積分優惠改寫(列, 金額).內容;
  };
  return m;
}

// The window's read after a save that stored `記錄` (a clean file now).
void 記下優惠(積分優惠內容& 已讀, const 所讀<QStringList>& 基準) {
  已讀.讀取 = 基準.讀取;
  取回優惠(基準.記錄, 已讀.列, 已讀.兌點金額, true);
  已讀.損壞行.clear();
  已讀.引號行.clear();
  已讀.多餘行數 = 0;
}

}  // namespace

存檔結果 儲存積分優惠(積分優惠內容& 已讀, const std::vector<積分優惠列>& 列, const QString& 兌點金額) {
  積分優惠內容 最近;
  // A damaged file the window showed (its broken lines as empty rows,
  // told) is mended by the window's save: the file as it stands is kept
  // beside it first, and nothing is written without that copy.
  const bool 修復 = 已讀.讀取.read() && !已讀.損壞行.empty();
  if (修復) {
    const QString 備份 = 備份檔名(積分優惠檔);
    const platform::Result copied = platform::copyFile(積分優惠檔, 備份);
    if (!copied) {
      報告寫入失敗(備份, copied);
      return 存檔結果::失敗;
    }
  }
  所讀<QStringList> 基準 = 優惠所讀(已讀, 修復);
  const 存檔結果 r = 儲存變更(優惠存檔方式(最近, 修復), 基準, 優惠記錄(列, 兌點金額));
  if (r == 存檔結果::已儲存) 記下優惠(已讀, 基準);
  if (r == 存檔結果::衝突) 已讀 = std::move(最近);
  return r;
}

存檔結果 準備積分優惠(積分優惠內容& 已讀, const std::vector<積分優惠列>& 列, const QString& 兌點金額,
                     積分優惠變更& 變更) {
  積分優惠內容 最近;
  所讀<QStringList> 基準 = 優惠所讀(已讀);
  const 存檔結果 r = 準備變更(優惠存檔方式(最近), 基準, 優惠記錄(列, 兌點金額), 變更);
  if (r == 存檔結果::衝突) 已讀 = std::move(最近);
  return r;
}

void 積分優惠已儲存(積分優惠內容& 已讀, 積分優惠變更 變更) {
  積分優惠內容 最近;
  所讀<QStringList> 基準;
  變更已儲存(優惠存檔方式(最近), 基準, std::move(變更));
  記下優惠(已讀, 基準);
}

}  // namespace data_store

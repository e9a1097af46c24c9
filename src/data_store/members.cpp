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
constexpr int 會員欄數 = 11;
constexpr int 積分欄數 = 9;
}  // namespace

會員檔 讀取會員客戶檔(int 上限) {
  會員檔 out;
  platform::FileRead 讀 = platform::readFile(會員客戶檔);
  out.讀取 = 讀;
  if (!讀.read()) return out;
  RecordReader reader(std::move(讀.bytes));
  // Room for every line (a multi-line remark only leaves some unused).
  qsizetype 行數 = reader.lineCount();
  if (上限 > 0) 行數 = std::min<qsizetype>(行數, 上限);
  out.記錄.reserve(static_cast<size_t>(行數));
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
    // The fields move into the member as they are, in file order: each a
    // share of the reader's decoded file, whose shares the reader counted
    // in advance (the next record's fields take fresh ones without a count
    // of their own).
    QString* x = f.data();
    out.記錄.push_back(會員記錄{std::move(x[0]), std::move(x[1]), std::move(x[2]), std::move(x[3]), std::move(x[4]),
                               std::move(x[5]), std::move(x[6]), std::move(x[7]), std::move(x[8]), std::move(x[9]),
                               std::move(x[10])});
  }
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

檔案改寫 會員表改寫(const std::vector<會員記錄>& 記錄, const QByteArray& 餘下,
                   std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  for (const 會員記錄& r : 記錄) {
    寫基本欄(w, r);
    w.text(r.消費金額).text(r.會員姓名).text(r.電話).text(r.生日).text(r.地址).text(r.已兌點數);
    w.number(0).number(0).text(r.備註).endRecord();
  }
  w.rawBytes(餘下);
  return {會員客戶檔, w.take(), {}, 讀取戳記};
}

檔案改寫 會員刪除改寫(const std::vector<會員記錄>& 記錄, int 刪除序號, const QByteArray& 餘下,
                     std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  for (size_t i = 0; i < 記錄.size(); ++i) {
    if (static_cast<int>(i) == 刪除序號) continue;
    const 會員記錄& r = 記錄[i];
    寫基本欄(w, r);
    w.text(r.消費金額).text(r.會員姓名).text(r.電話).text(r.生日).text(r.地址).text(r.已兌點數);
    w.text(r.備用1).text(r.備用2).text(r.備註).endRecord();
  }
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

檔案改寫 會員消費改寫(const std::vector<會員記錄>& 記錄, int 記錄序號, platform::Currency 加額,
                     std::optional<platform::FileStamp> 讀取戳記) {
  RecordWriter w;
  for (size_t i = 0; i < 記錄.size(); ++i) {
    const 會員記錄& r = 記錄[i];
    const QString 消費 = static_cast<int>(i) == 記錄序號
                             ? platform::numberText(platform::Val(r.消費金額) + 加額.toDouble())
                             : r.消費金額;
    w.text(r.會員卡號).text(r.登記日期).text(消費).text(r.會員姓名).text(r.電話).text(r.生日);
    w.text(r.地址).number(platform::Val(r.已兌點數)).text(QString()).text(QString()).text(r.備註);
    w.endRecord();
  }
  return {會員客戶檔, w.take(), 會員暫存檔名, 讀取戳記};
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
  platform::FileRead 讀 = platform::readFile(積分優惠檔);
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
  platform::FileRead 讀 = platform::readFile(積分優惠檔);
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

}  // namespace data_store

#include "data_store/members.h"

#include <cmath>

#include "platform/core/files.h"
#include "platform/core/records.h"

namespace data_store {

using platform::RecordReader;
using platform::RecordWriter;

namespace {
constexpr int 會員欄數 = 11;
constexpr int 積分欄數 = 9;
}  // namespace

會員檔 讀取會員客戶檔() {
  會員檔 out;
  QByteArray bytes = platform::readAll(會員客戶檔, &out.存在);
  if (!out.存在) return out;
  RecordReader reader(std::move(bytes));
  QStringList f;
  for (;;) {
    const int line = reader.lineNumber();
    const RecordReader::Status st = reader.next(f, 會員欄數);
    if (st == RecordReader::Status::End) break;
    if (st != RecordReader::Status::Ok) {
      out.損壞 = true;
      out.損壞行 = line;
      break;
    }
    out.記錄.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]});
  }
  return out;
}

QByteArray 新會員記錄(const QString& 會員卡號, const QString& 登記日期, platform::Currency 消費金額,
                      const QString& 會員姓名, const QString& 電話) {
  RecordWriter w;
  w.text(會員卡號).text(登記日期).number(消費金額.toDouble()).text(會員姓名).text(電話);
  for (int i = 0; i < 6; ++i) w.text(QString());
  w.endRecord();
  return w.take();
}

檔案改寫 會員消費改寫(const std::vector<會員記錄>& 記錄, int 記錄序號, platform::Currency 加額) {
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
  return {會員客戶檔, w.take(), 會員暫存檔名};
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
  QByteArray bytes = platform::readAll(積分優惠檔, &out.存在);
  if (!out.存在) return out;
  RecordReader reader(std::move(bytes));
  QStringList f;
  for (;;) {
    const RecordReader::Status st = reader.next(f, 積分欄數);
    if (st == RecordReader::Status::End || st == RecordReader::Status::Unterminated) break;
    if (st != RecordReader::Status::Ok) continue;
    out.兌點金額 = platform::numberText(platform::Val(f[7]));
    if (f[1] == QStringLiteral("打折優惠") && static_cast<int>(out.打折列.size()) < 打折列容量)
      out.打折列.emplace_back(platform::numberText(platform::Val(f[0])),
                              platform::numberText(platform::Val(f[2])));
  }
  return out;
}

}  // namespace data_store

/*
 * Builds benchmark data files, each put together in memory by a RecordWriter and then written
 * whole. Values are computed from the record's number with remainders, not random numbers or the
 * clock, so the same arguments give the same data. Goods, stock and sales take their texts from
 * the same small functions, which makes record numbers agree between files. None of the generators
 * reads what another wrote, but their outputs overlap: 產生其他資料檔 also writes the first purchase
 * month, the 結款狀況 file and a short address book, so within one folder the later call decides which
 * size remains.
 */
#include "generator.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"

namespace bench {
namespace {

// Texts of a realistic length: Chinese names, codes, dates.
QString 類別(int i) { return QStringLiteral("飲料類別%1").arg(i % 40); }
// Padded to five digits, so number 42 gives 商品名稱測試00042號 and all 10,000 names are distinct and
// equally long; the category and the specification repeat every 40 and every 7.
QString 名稱(int i) { return QStringLiteral("商品名稱測試%1號").arg(i, 5, 10, QChar(u'0')); }
QString 規格(int i) { return QStringLiteral("規格%1瓶裝").arg(i % 7); }

// Takes a full path whose folder must exist, since QFile creates none. A failed open or a short
// write ends the program.
void 存檔(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(file));
}

}  // namespace

// A 月數 of 0 writes goods and stock alone. Months beyond 12 would give impossible dates.
void 產生資料(const QString& programFolder, int 月數) {
  const QString folder = programFolder + QStringLiteral("/出售資料");
  QDir().mkpath(folder);

  platform::RecordWriter goods;
  for (int i = 0; i < 10000; ++i) {
    // 47100 and eight padded digits make 13: number 42 becomes 4710000000042. The sales below
    // build their codes the same way.
    goods.text(QStringLiteral("47100%1").arg(i, 8, 10, QChar(u'0')))
        .text(類別(i)).text(名稱(i)).text(規格(i));
    goods.text(QString::number(35 + i % 50 + 0.5)).text(QString::number(60 + i % 90));
    goods.text(QString::number(55 + i % 90)).text(QString::number(50 + i % 90)).text(QStringLiteral("3"));
    goods.text(QStringLiteral("3")).text(QString::number(150 + i % 200)).text(QString::number(i % 500));
    goods.text(QStringLiteral("2025年6月30日")).text(QStringLiteral("冷藏保存，避免日曬"));
    goods.text(QStringLiteral("P%1.jpg").arg(i));
    for (int k = 0; k < 15; ++k) {
      // Each record names 15 consecutive goods, wrapping at the end: record 1 names 15 to 29,
      // record 666 names 9990 to 9999 and then 0 to 4.
      const int lot = (i * 15 + k) % 10000;
      goods.text(類別(lot) + 名稱(lot) + 規格(lot));
    }
    goods.endRecord();
  }
  存檔(folder + QStringLiteral("/出售設定.bat"), goods.bytes());

  platform::RecordWriter stock;
  for (int i = 0; i < 10000; ++i) {
    // The same three texts as goods record i, under a code of its own (S000042 for 42).
    stock.text(QStringLiteral("S%1").arg(i, 6, 10, QChar(u'0'))).text(類別(i)).text(名稱(i)).text(規格(i));
    // Days stop at 28, so the date exists in every month, February included.
    stock.text(QStringLiteral("2024年%1月%2日").arg(i % 12 + 1).arg(i % 28 + 1));
    stock.text(QString::number(20 + i % 70)).text(QString::number(5 + i % 300)).text(QStringLiteral("10"));
    stock.text(QStringLiteral("2024年1月%1日").arg(i % 28 + 1)).text(QStringLiteral("6個月"));
    stock.text(QStringLiteral("1")).text(QStringLiteral("大華食品股份有限公司"));
    stock.text(QString()).text(QString()).text(QStringLiteral("第%1批").arg(i % 9)).bare(QStringLiteral("42"));
    stock.endRecord();
  }
  存檔(folder + QStringLiteral("/庫存商品.bat"), stock.bytes());

  for (int m = 1; m <= 月數; ++m) {
    platform::RecordWriter month;
    for (int i = 0; i < 每月筆數; ++i) {
      // 7 shares no factor with 10,000, so a month meets every goods record once before any
      // repeats; m shifts the start. In month 1, rows 0, 1 and 1429 take goods 1, 8 and 4.
      const int g = (i * 7 + m) % 10000;
      month.text(QStringLiteral("47100%1").arg(g, 8, 10, QChar(u'0')))
          .text(類別(g)).text(名稱(g)).text(規格(g));
      // The first two numbers equal the fifth and sixth fields of goods record g: 43.5 and 68 for
      // g = 8. Change both places together.
      month.number(35.5 + g % 50).number(60 + g % 90).number(1 + i % 3);
      month.text(QStringLiteral("P%1.jpg").arg(g)).text(QString());
      month.text(QStringLiteral("%1年%2月%3日").arg(年份).arg(m).arg(i % 28 + 1));
      // Both fields use the same test, so every tenth row has the customer and 未結帳 together and
      // the others have neither.
      month.text(i % 10 ? QString() : QStringLiteral("長期客戶公司"));
      month.text(i % 10 ? QString() : QStringLiteral("未結帳"));
      month.text(i % 4 ? QString() : QStringLiteral("2023年5月1日王小明"));
      // Three consecutive rows share a number, and the letter follows the month: rows 0 to 2 of
      // month 1 are A1, rows 3 to 5 A2, and month 2 starts at B1.
      month.text(QString(QChar(u'A' + m - 1)) + QString::number(i / 3 + 1));
      month.bare(QStringLiteral("43")).endRecord();
    }
    存檔(folder + QStringLiteral("/%1年%2月出售記錄.bat").arg(年份).arg(m), month.bytes());
  }
}

// 廠商數 must be above zero whenever rows or 結款 records are asked for, as it is a divisor. The 結款
// file is written even when 月數 is 0.
void 產生進貨資料(const QString& programFolder, int 月數, int 每月行數, int 廠商數, int 結款數) {
  QDir().mkpath(programFolder + QStringLiteral("/進貨資料"));
  auto 廠商 = [](int k) { return QStringLiteral("供應商%1").arg(k, 3, 10, QChar(u'0')); };
  for (int m = 1; m <= 月數; ++m) {
    platform::RecordWriter w;
    for (int i = 0; i < 每月行數; ++i) {
      const int 價 = 5 + i % 200, 量 = 1 + i % 48;
      w.text(廠商(i % 廠商數)).text(QStringLiteral("%1年%2月%3日").arg(年份).arg(m).arg(1 + i % 28));
      w.text(QStringLiteral("類別%1").arg(i % 40)).text(QStringLiteral("商品%1").arg(i % 2500));
      w.text(QStringLiteral("規格%1").arg(i % 7)).text(QString::number(價)).text(QString::number(量));
      // The product of the two fields before it: row 50 has 55 and 3, hence 165. Every third row
      // is 現金, the rest 月結.
      w.text(QString::number(價 * 量)).text(i % 3 == 2 ? QStringLiteral("現金") : QStringLiteral("月結"));
      w.text(QString()).text(QString()).bare(QStringLiteral("35")).endRecord();
    }
    存檔(programFolder + QStringLiteral("/進貨資料/%1年%2月進貨記錄.bat").arg(年份).arg(m), w.bytes());
  }
  platform::RecordWriter pay;
  for (int k = 0; k < 結款數; ++k) {
    // Twelve records in a row belong to one supplier, numbered 1 to 12: k = 14 gives 3, 供應商001 and
    // 0. Beyond 12 × 廠商數 records the pairs repeat.
    pay.bare(QString::number(k % 12 + 1)).text(廠商(k / 12 % 廠商數)).bare(QString::number(k % 2));
    pay.text(QString()).text(QString()).bare(QStringLiteral("35")).endRecord();
  }
  存檔(programFolder + QStringLiteral("/進貨資料/%1年結款狀況.bat").arg(年份), pay.bytes());
}

// A few records of each remaining kind, chosen for variety of content rather than size.
void 產生其他資料檔(const QString& programFolder) {
  for (const char* sub : {"出售資料", "月結資料", "會員資料"})
    QDir().mkpath(programFolder + u'/' + QString::fromUtf8(sub));
  產生進貨資料(programFolder, 1, 12, 5, 12);
  auto file = [&](const char* name) { return programFolder + u'/' + QString::fromUtf8(name); };
  // A name with a character of the user-defined area (U+E001), as shops
  // keep rare characters.
  const QString rare = QStringLiteral("林") + QChar(0xE001) + QStringLiteral("茶");

  platform::RecordWriter settings;  // 19 entries, two spares, the mark "47"
  // Entries are told apart by position alone; adding or dropping one shifts all that follow, the
  // mark included.
  const char* entries[] = {"大華商行", "0", "1", "9", "1", "A4", "0", "1", "12", "8 2 0 0 0 0",
                           "0", "1", "0", "3000", "2500", "1", "0", "100", "1"};
  for (const char* e : entries) settings.text(QString::fromUtf8(e));
  settings.text(QString()).text(QString()).text(QStringLiteral("47")).endRecord();
  存檔(file("出售資料/設定資料.bat"), settings.bytes());

  platform::RecordWriter options;
  options.text(QStringLiteral("售完列印")).text(QStringLiteral("1")).endRecord();
  options.text(QStringLiteral("售完設定")).text(QStringLiteral("0")).endRecord();
  options.text(QStringLiteral("出售勾選")).text(QStringLiteral("101010101010")).endRecord();
  存檔(file("出售資料/toop.zip"), options.bytes());

  platform::RecordWriter print;  // 17 fields: numbers bare, font size whole
  for (int i = 0; i < 6; ++i) {
    print.number(i / 3 + 1).text(QStringLiteral("標楷體")).number(12).text(QStringLiteral("1"));
    // Odd records carry the rare character, even ones plain text.
    print.text(QStringLiteral("A4")).number(0).text(QStringLiteral("黑")).text(i % 2 ? rare : QStringLiteral("客戶名稱"));
    for (int k = 0; k < 7; ++k) print.number(100 * (i + k));
    print.text(QStringLiteral("101")).text(i == 5 ? QStringLiteral("40") : QStringLiteral("10")).endRecord();
  }
  存檔(file("月結資料/列印記錄.zip"), print.bytes());

  platform::RecordWriter members;  // 11 fields
  for (int i = 0; i < 5; ++i) {
    members.text(QStringLiteral("M%1").arg(i + 1)).text(QStringLiteral("2024年1月%1日").arg(i + 1));
    // Gives zero, whole and fractional amounts: 0, 1200.5, 2401, 3601.5, 4802.
    members.number(1200.5 * i).text(i == 2 ? rare : QStringLiteral("王小明")).text(QStringLiteral("0912345678"));
    members.text(QStringLiteral("1990年5月1日")).text(QStringLiteral("台北市中山路1號")).number(i * 3);
    members.text(QString()).text(QString()).text(QStringLiteral("常客")).endRecord();
  }
  存檔(file("會員資料/會員客戶.bat"), members.bytes());

  platform::RecordWriter points;  // 9 fields: money per point, discount rows
  points.text(QStringLiteral("兌點金額")).text(QStringLiteral("100"));
  // Empty fields bring this record to the same nine as the discount rows, which fill three and pad
  // six.
  for (int k = 0; k < 7; ++k) points.text(QString());
  points.endRecord();
  for (int i = 0; i < 3; ++i) {
    points.text(QStringLiteral("打折優惠")).text(QString::number(10 * (i + 1))).text(QString::number(9 - i));
    for (int k = 0; k < 6; ++k) points.text(QString());
    points.endRecord();
  }
  存檔(file("會員資料/積分優惠.bat"), points.bytes());

  platform::RecordWriter customers;  // 11 fields, the last the layout mark
  for (int i = 0; i < 4; ++i) {
    customers.text(i == 1 ? rare : QStringLiteral("長期客戶公司%1").arg(i)).text(QStringLiteral("02-1234567"));
    customers.text(QString()).text(QStringLiteral("02-7654321")).text(QStringLiteral("新北市板橋區"));
    customers.text(QStringLiteral("月底結帳"));
    for (int k = 0; k < 4; ++k) customers.text(QString());
    customers.bare(QStringLiteral("42")).endRecord();
  }
  存檔(file("月結資料/月結客戶.bat"), customers.bytes());

  platform::RecordWriter book;  // 21 fields; the remark may hold a line break
  for (int i = 0; i < 3; ++i) {
    book.text(i ? QStringLiteral("客戶") : QStringLiteral("廠商")).text(QString()).text(QStringLiteral("陳%1").arg(i));
    // k is the field's index from 0: three fields are already written, and the bare 2 below is
    // index 16.
    for (int k = 3; k < 16; ++k) book.text(k == 4 ? QStringLiteral("0922333444") : QString());
    book.bare(QStringLiteral("2"));
    for (int k = 17; k < 19; ++k) book.text(QString());
    // Record 1 has a line break inside its remark, so a reader splitting at line breaks alone
    // would cut it in two.
    book.text(i == 1 ? QStringLiteral("二樓\r\n後門") : QStringLiteral("備註")).text(QString()).endRecord();
  }
  存檔(file("會員資料/通訊簿.bat"), book.bytes());
}

// The address book at its capacity of 3,000 suppliers.
void 產生通訊簿() {
  platform::RecordWriter w;
  for (int i = 0; i < 3000; ++i) {
    // Numbers are not padded, so a longer search text narrows the list: 1,111 names contain 聯絡人1
    // and 111 contain 聯絡人12.
    w.text(QStringLiteral("廠商")).text(QString()).text(QStringLiteral("聯絡人%1").arg(i)).text(QString());
    w.text(QStringLiteral("02-%1").arg(i)).text(QString()).text(QString()).text(QStringLiteral("台北市某路%1號").arg(i));
    w.text(QString()).text(QStringLiteral("供應商行號%1").arg(i)).text(QString()).text(QStringLiteral("批發"));
    w.text(QString()).text(QString()).text(QString()).text(QString()).number(2).text(QString()).text(QString());
    w.text(QStringLiteral("備註")).text(QString()).endRecord();
  }
  // Unlike the other generators, this one is given no folder and goes through the platform's own
  // paths, so the platform must be started first, as the address book bench does.
  platform::makeFolder(QStringLiteral("\\會員資料"));
  platform::replaceFile(QStringLiteral("\\會員資料\\通訊簿.bat"), w.bytes());
}

}  // namespace bench

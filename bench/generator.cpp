#include "generator.h"

#include <QDir>
#include <QFile>

#include "platform/core/records.h"

namespace bench {
namespace {

// Texts of a realistic length: Chinese names, codes, dates.
QString 類別(int i) { return QStringLiteral("飲料類別%1").arg(i % 40); }
QString 名稱(int i) { return QStringLiteral("商品名稱測試%1號").arg(i, 5, 10, QChar(u'0')); }
QString 規格(int i) { return QStringLiteral("規格%1瓶裝").arg(i % 7); }

void 存檔(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(file));
}

}  // namespace

void 產生資料(const QString& programFolder, int 月數) {
  const QString folder = programFolder + QStringLiteral("/出售資料");
  QDir().mkpath(folder);

  platform::RecordWriter goods;
  for (int i = 0; i < 10000; ++i) {
    goods.text(QStringLiteral("47100%1").arg(i, 8, 10, QChar(u'0')))
        .text(類別(i)).text(名稱(i)).text(規格(i));
    goods.text(QString::number(35 + i % 50 + 0.5)).text(QString::number(60 + i % 90));
    goods.text(QString::number(55 + i % 90)).text(QString::number(50 + i % 90)).text(QStringLiteral("3"));
    goods.text(QStringLiteral("3")).text(QString::number(150 + i % 200)).text(QString::number(i % 500));
    goods.text(QStringLiteral("2025年6月30日")).text(QStringLiteral("冷藏保存，避免日曬"));
    goods.text(QStringLiteral("P%1.jpg").arg(i));
    for (int k = 0; k < 15; ++k) {
      const int lot = (i * 15 + k) % 10000;
      goods.text(類別(lot) + 名稱(lot) + 規格(lot));
    }
    goods.endRecord();
  }
  存檔(folder + QStringLiteral("/出售設定.bat"), goods.bytes());

  platform::RecordWriter stock;
  for (int i = 0; i < 10000; ++i) {
    stock.text(QStringLiteral("S%1").arg(i, 6, 10, QChar(u'0'))).text(類別(i)).text(名稱(i)).text(規格(i));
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
      const int g = (i * 7 + m) % 10000;
      month.text(QStringLiteral("47100%1").arg(g, 8, 10, QChar(u'0')))
          .text(類別(g)).text(名稱(g)).text(規格(g));
      month.number(35.5 + g % 50).number(60 + g % 90).number(1 + i % 3);
      month.text(QStringLiteral("P%1.jpg").arg(g)).text(QString());
      month.text(QStringLiteral("%1年%2月%3日").arg(年份).arg(m).arg(i % 28 + 1));
      month.text(i % 10 ? QString() : QStringLiteral("長期客戶公司"));
      month.text(i % 10 ? QString() : QStringLiteral("未結帳"));
      month.text(i % 4 ? QString() : QStringLiteral("2023年5月1日王小明"));
      month.text(QString(QChar(u'A' + m - 1)) + QString::number(i / 3 + 1));
      month.bare(QStringLiteral("43")).endRecord();
    }
    存檔(folder + QStringLiteral("/%1年%2月出售記錄.bat").arg(年份).arg(m), month.bytes());
  }
}

}  // namespace bench

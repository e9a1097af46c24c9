// Writes the fuzz targets' seed corpus: the first lines of the files the
// benchmark generator makes, one folder per target.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "targets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QTemporaryDir data;
  if (!data.isValid()) return 1;
  bench::產生資料(data.path(), 1);
  bench::產生其他資料檔(data.path());
  platform::setProgramFolder(data.path());
  for (const QString& name : fuzz::目標名稱()) {
    const QString folder = out + u'/' + name;
    QDir().mkpath(folder);
    // A reader of bare records starts from the goods, the stock and a
    // month of sales.
    QStringList files{fuzz::目標檔案(name)};
    if (files[0].isEmpty()) files = {fuzz::目標檔案(u"goods"_qs), fuzz::目標檔案(u"stock"_qs), fuzz::目標檔案(u"month"_qs)};
    int n = 0;
    auto seed = [&](const QByteArray& bytes) {
      QFile f(folder + QStringLiteral("/seed_%1").arg(++n));
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
      f.write(bytes);
      return true;
    };
    for (const QString& file : files) {
      const QByteArray bytes = platform::readAll(file);
      // The first line's text as another program saves it: as UTF-8, its
      // Chinese characters as Big5's less frequent ones (company names
      // such as 大鑫) as UTF-8 and as code page 950, and cut inside its
      // last character of two bytes.
      const qsizetype lineEnd = bytes.indexOf('\n');
      const QString line = platform::cp950::decode(lineEnd < 0 ? bytes : bytes.left(lineEnd + 1));
      QString rare = line;
      static const char16_t rareOnes[] = u"鑫淼焱垚碁";
      for (qsizetype k = 0, r = 0; k < rare.size(); ++k)
        if (rare[k].unicode() >= 0x4E00 && rare[k].unicode() < 0xA000) rare[k] = QChar(rareOnes[r++ % 5]);
      QByteArray cut = platform::cp950::encode(line);
      while (!cut.isEmpty() && static_cast<unsigned char>(cut.back()) < 0x80) cut.chop(1);
      if (!cut.isEmpty()) cut.chop(1);
      if (!seed(line.toUtf8()) || !seed(rare.toUtf8()) || !seed(platform::cp950::encode(rare)) ||
          (!cut.isEmpty() && !seed(cut)))
        return 1;
      // The first 1, 3 and 12 lines: small inputs the fuzzer grows from.
      for (int lines : {1, 3, 12}) {
        qsizetype end = -1;
        for (int k = 0; k < lines; ++k) {
          end = bytes.indexOf('\n', end + 1);
          if (end < 0) break;
        }
        if (!seed(end < 0 ? bytes : bytes.left(end + 1))) return 1;
        if (end < 0) break;
      }
    }
  }
  return 0;
}

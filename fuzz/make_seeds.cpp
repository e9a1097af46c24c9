// Writes the fuzz targets' seed corpus: the first lines of the files the
// benchmark generator makes, one folder per target.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "generator.h"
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
    for (const QString& file : files) {
      const QByteArray bytes = platform::readAll(file);
      // The first 1, 3 and 12 lines: small inputs the fuzzer grows from.
      for (int lines : {1, 3, 12}) {
        qsizetype end = -1;
        for (int k = 0; k < lines; ++k) {
          end = bytes.indexOf('\n', end + 1);
          if (end < 0) break;
        }
        QFile f(folder + QStringLiteral("/seed_%1").arg(++n));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        f.write(end < 0 ? bytes : bytes.left(end + 1));
        if (end < 0) break;
      }
    }
  }
  return 0;
}

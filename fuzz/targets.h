#pragma once
// The readers of the data files, each run on one file's bytes as the fuzz
// targets and the regression test run them, with what must hold whatever
// the bytes: no crash or hang (the sanitizers and the fuzzer see to those),
// a repair that leaves a file the next start reads clean, and, where a file
// reads clean, a rewrite that reads back as the same table (unless the
// readers' own decision, platform::charsetOf, takes what was written for
// another program's UTF-8 save: then it reads as that text, told).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fuzz {

// The names of the targets: one fuzz program each (fuzz_<name>), one seed
// and one regression folder each.
QStringList 目標名稱();

// Runs target `名稱` on the bytes; returns what went wrong, or an empty text.
QString 試讀(const QString& 名稱, const QByteArray& 內容);

// The program-folder path of the file target `名稱` reads ("" for the
// readers of bare records).
QString 目標檔案(const QString& 名稱);

}  // namespace fuzz

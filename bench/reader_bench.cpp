// The record reader on the capacity-sized files, each beside its floor in
// the same run: the same bytes (already in memory) decoded from code page
// 950 in one piece. Every record is read as the store reads it (the field
// count checked, one list of fields read into again and again), once
// through next() and once through nextWhere() for a text no record holds;
// the purchase month also into the store's table of it (and let go).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "data_store/purchase_files.h"
#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/records.h"
#include "report.h"
#include "start_up.h"

namespace {

using platform::RecordReader;

std::map<std::string, QByteArray> 檔案;

QByteArray 讀入(const QString& 檔) {
  QFile f(檔);
  if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(檔));
  return f.readAll();
}

// 32,500 members of eleven fields, as the member file holds them.
QByteArray 會員檔() {
  platform::RecordWriter w;
  for (int i = 0; i < 32500; ++i) {
    w.text(QStringLiteral("M%1").arg(i + 1)).text(QStringLiteral("2024年1月%1日").arg(i % 28 + 1));
    w.number(1200 + i).text(QStringLiteral("會員%1").arg(i)).text(QStringLiteral("09%1").arg(12000000 + i));
    w.text(QStringLiteral("1990年5月1日")).text(QStringLiteral("台北市中山路%1號").arg(i % 300));
    w.number(i % 50).text(QString()).text(QString()).text(QStringLiteral("常客")).endRecord();
  }
  return w.take();
}

int 欄數(const QByteArray& bytes) {
  RecordReader r(bytes);
  QStringList f;
  r.next(f);
  return static_cast<int>(f.size());
}

void 讀取(benchmark::State& state, const std::string& 名) {
  const QByteArray& bytes = 檔案.at(名);
  const int n = 欄數(bytes);
  qsizetype 筆 = 0;
  for (auto _ : state) {
    RecordReader r(bytes);
    QStringList f;
    筆 = 0;
    while (r.next(f, n) == RecordReader::Status::Ok) ++筆;
    benchmark::DoNotOptimize(f);
  }
  state.counters["records"] = static_cast<double>(筆);
}

void 篩選(benchmark::State& state, const std::string& 名) {
  const QByteArray& bytes = 檔案.at(名);
  const int n = 欄數(bytes);
  for (auto _ : state) {
    RecordReader r(bytes);
    QStringList f;
    bool matched = false;
    while (r.nextWhere(f, n, 0, u"無此值", &matched) == RecordReader::Status::Ok) benchmark::DoNotOptimize(matched);
  }
}

void 進貨表(benchmark::State& state) {
  const QByteArray& bytes = 檔案.at("purchases");
  for (auto _ : state) benchmark::DoNotOptimize(data_store::解讀進貨記錄(bytes).記錄.size());
}

void 解碼(benchmark::State& state, const std::string& 名) {
  const QByteArray& bytes = 檔案.at(名);
  for (auto _ : state) {
    QString text = platform::cp950::decode(bytes);
    benchmark::DoNotOptimize(text);
  }
}

const char* const 名單[] = {"purchases", "members", "lots", "sales"};

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(1).不用應用程式());
  if (!start) return 1;
  const QString 夾 = start.資料夾();
  // Made once; a process that times a first call reads them.
  const QString 會員 = 夾 + QStringLiteral("/members.bat");
  if (!bench::啟動::量首次()) {
    bench::產生進貨資料(夾, 1, 10000, 999, 6000);
    QFile f(會員);
    if (!f.open(QIODevice::WriteOnly) || f.write(會員檔()) < 0) qFatal("cannot write %s", qPrintable(會員));
  }
  檔案["purchases"] = 讀入(夾 + QStringLiteral("/進貨資料/%1年1月進貨記錄.bat").arg(bench::年份));
  檔案["members"] = 讀入(會員);
  檔案["lots"] = 讀入(夾 + QStringLiteral("/出售資料/庫存商品.bat"));
  檔案["sales"] = 讀入(夾 + QStringLiteral("/出售資料/%1年1月出售記錄.bat").arg(bench::年份));

  for (const char* 名 : 名單) {
    const std::string s = 名;
    benchmark::RegisterBenchmark(("read/" + s).c_str(), [s](benchmark::State& st) { 讀取(st, s); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("filter/" + s).c_str(), [s](benchmark::State& st) { 篩選(st, s); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("decode/" + s).c_str(), [s](benchmark::State& st) { 解碼(st, s); })
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("table/purchases", 進貨表)->Unit(benchmark::kMillisecond);
  const auto t = bench::執行(argc, argv);

  bench::印出比較(t, {
      {"purchase month, 10,000 lines", "read/purchases", "decode/purchases"},
      {"purchase month into its table", "table/purchases", "decode/purchases"},
      {"purchase month filtered", "filter/purchases", "decode/purchases"},
      {"members, 32,500", "read/members", "decode/members"},
      {"members filtered", "filter/members", "decode/members"},
      {"stock lots, 10,000", "read/lots", "decode/lots"},
      {"stock lots filtered", "filter/lots", "decode/lots"},
      {"sales month, 20,000 lines", "read/sales", "decode/sales"},
      {"sales month filtered", "filter/sales", "decode/sales"},
  });
  return 0;
}

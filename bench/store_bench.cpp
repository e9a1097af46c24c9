// Times of the shared data store's file work at capacity, each beside its
// floor measured in the same run: reading the same bytes and decoding them
// from code page 950 (loads), encoding the same text and writing it (saves
// of goods and stock), or writing the same bytes already encoded with one
// write and one sync per file (storing a sale). Prints every operation's
// time and its ratio to the floor.
#include <benchmark/benchmark.h>

#include <QFile>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "data_store/data_store.h"
#include "generator.h"
#include "report.h"
#include "start_up.h"
#include "floors.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "sales_screen/finished_sale.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace data_store;

QString 全路徑(const QString& programPath) { return platform::path(programPath); }

QString 月檔(int month, int year = bench::年份) { return 出售記錄檔名(year, month); }

using bench::讀取解碼;

void 編碼寫入(const QString& text, const QString& file, bool append = false) {
  QByteArray bytes = platform::cp950::encode(text);
  QFile f(file);
  f.open(append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QString 檔案文字(const QString& programPath) {
  return platform::cp950::decode(platform::readAll(programPath));
}

// Loads: what the main window's reload does.
void 載入商品與庫存(benchmark::State& state) {
  for (auto _ : state) {
    讀取出售設定();
    讀取庫存資料();
  }
  state.counters["goods"] = 出售商品筆數;
  state.counters["lots"] = 庫存商品筆數;
}
void 底線_讀取商品與庫存(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(出售設定檔);
    讀取解碼(庫存商品檔);
  }
}

void 儲存商品與庫存(benchmark::State& state) {
  platform::setSyncEnabled(state.range(0) != 0);
  讀取出售設定();
  讀取庫存資料();
  // After a load the program makes the bytes of the next save in idle
  // time; a save finds them (the first sale without them has a row of its
  // own below).
  開始預備寫入();
  while (預備寫入(500)) {
  }
  for (auto _ : state)
    if (存入共用表({.出售槽序 = 出售存檔槽序()}) != 存檔結果::已儲存 ||
        存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)}) != 存檔結果::已儲存) {
      state.SkipWithError("not stored");
      break;
    }
  platform::setSyncEnabled(false);
}
// The same save after a change of every record (a remark of every goods
// item and every lot): every record is encoded again.
void 儲存全部改變的商品與庫存(benchmark::State& state) {
  讀取出售設定();
  讀取庫存資料();
  const QString a = QStringLiteral("冷藏保存"), b = QStringLiteral("常溫保存");
  bool flip = false;
  for (auto _ : state) {
    state.PauseTiming();
    flip = !flip;
    for (int i = 0; i < 出售商品筆數; ++i) 出售商品表[i].備註 = flip ? a : b;
    for (int i = 0; i < 庫存商品筆數; ++i) 庫存商品表[i].備註 = flip ? a : b;
    state.ResumeTiming();
    if (存入共用表({.出售槽序 = 出售存檔槽序()}) != 存檔結果::已儲存 ||
        存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)}) != 存檔結果::已儲存) {
      state.SkipWithError("not stored");
      break;
    }
  }
  讀取出售設定();
  讀取庫存資料();
  存入共用表({.出售槽序 = 出售存檔槽序()});
  存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)});
}
void 底線_寫入商品與庫存(benchmark::State& state) {
  const QString goods = 檔案文字(出售設定檔), stock = 檔案文字(庫存商品檔);
  const QString a = 全路徑(u"\\出售資料\\floor_a.bat"_qs), b = 全路徑(u"\\出售資料\\floor_b.bat"_qs);
  for (auto _ : state) {
    編碼寫入(goods, a);
    編碼寫入(stock, b);
  }
}

// One sale of five lines appended to a month file of 20,000 lines.
std::vector<出售記錄> 一筆交易() {
  std::vector<出售記錄> lines;
  出售記錄檔 f = 讀取出售記錄檔(bench::年份, 1);
  for (int i = 0; i < 5; ++i) lines.push_back(f.記錄[static_cast<size_t>(i)]);
  return lines;
}
// The bytes this process has read so far (every read and pread), and its
// resident memory in KiB.
double 已讀位元組() {
  QFile f(QStringLiteral("/proc/self/io"));
  if (!f.open(QIODevice::ReadOnly)) return NAN;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("rchar:")) return line.mid(6).trimmed().toDouble();
  return NAN;
}
double 常駐KiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return NAN;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble();
  return NAN;
}

// A month file of `lines` lines (the capacity month's lines, repeated or
// cut) for the year 2099, month `month`.
void 造月檔(int lines, int month) {
  const QByteArray one = platform::readAll(月檔(1));
  QByteArray out;
  if (lines <= 20000) {
    qsizetype end = 0;
    for (int i = 0; i < lines && end >= 0; ++i) end = one.indexOf("\r\n", end) + 2;
    out = one.left(end);
  } else {
    for (int k = 0; k < lines / 20000; ++k) out += one;
  }
  QFile f(全路徑(月檔(month, 2099)));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(out);
}
// Arg: the lines in the month before the first append (1,000, 20,000
// capacity, or 200,000); the bytes each append read and the resident memory
// it left are counted.
int 附加月份(int64_t lines) { return lines <= 1000 ? 4 : lines <= 20000 ? 1 : 5; }
void 附加一筆交易(benchmark::State& state) {
  const std::vector<出售記錄> lines = 一筆交易();
  const int month = 附加月份(state.range(0));
  造月檔(int(state.range(0)), month);
  const double 讀前 = 已讀位元組(), 常駐前 = 常駐KiB();
  for (auto _ : state)
    if (!新增出售記錄(2099, month, lines)) {
      state.SkipWithError("not stored");
      break;
    }
  state.counters["read_bytes_per_sale"] = (已讀位元組() - 讀前) / double(state.iterations());
  state.counters["resident_kib_added"] = 常駐KiB() - 常駐前;
}
void 底線_附加一筆交易(benchmark::State& state) {
  // The text of the same five lines, taken from the month file's first
  // lines as they stand: made by the store's own append here, the floor's
  // first call in a fresh process would find the encoding and the file
  // calls it shares with the append already run once.
  const QByteArray month = platform::readAll(月檔(1));
  qsizetype end = 0;
  for (int i = 0; i < 5; ++i) end = month.indexOf("\r\n", end) + 2;
  const QString text = platform::cp950::decode(month.left(end));
  造月檔(int(state.range(0)), 附加月份(state.range(0)) + 6);
  const QString file = 全路徑(月檔(附加月份(state.range(0)) + 6, 2099));
  for (auto _ : state) 編碼寫入(text, file, true);
  // (They are the bytes the store appends.)
  if (!platform::readAll(月檔(附加月份(state.range(0)) + 6, 2099)).endsWith(出售記錄位元組(一筆交易())))
    state.SkipWithError("not the bytes the store appends");
}

// One cash sale of five lines at capacity, with fsync: the month file gets
// five lines, the settings the next transaction number, the goods five sold
// counts and the stock 75 lots through the links; then the files are stored.
sales_screen::交易輸入 五列交易() {
  sales_screen::交易輸入 in;
  for (int i = 0; i < 5; ++i) {
    const int g = 1000 * i + 7;
    const 出售商品& r = std::as_const(出售商品表)[g];
    sales_screen::出售列 row;
    row.商品序號 = g;
    row.條碼編號 = r.條碼編號;
    row.物品類別 = r.物品類別;
    row.商品名稱 = r.商品名稱;
    row.規格名稱 = r.規格名稱;
    row.圖檔名稱 = r.圖檔名稱;
    row.出售日期 = QStringLiteral("2024年5月15日");
    row.出售成本 = platform::Currency::fromText(r.出售成本);
    row.購買量 = 1;
    row.成交價 = platform::Currency::fromText(r.定價);
    in.累積金額 += row.成交價;
    in.列.push_back(std::move(row));
  }
  return in;
}
void 儲存一筆交易(benchmark::State& state) {
  重設共用資料();
  讀取出售設定();
  讀取庫存資料();
  儲存設定資料();
  // Stock enough for every run.
  for (int j = 0; j < 庫存商品筆數; ++j) 庫存商品表[j].庫存數量 = QString::number(1000000);
  存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)});
  const sales_screen::交易輸入 in = 五列交易();
  platform::setSyncEnabled(true);
  const double 讀前 = 已讀位元組();
  for (auto _ : state)
    if (sales_screen::儲存交易(in).結果 != sales_screen::儲存結果::完成) state.SkipWithError("not stored");
  state.counters["read_bytes_per_sale"] = (已讀位元組() - 讀前) / double(state.iterations());
  platform::setSyncEnabled(false);
}
// The first sale after the program's load: the tables read afresh, nothing
// kept from an earlier save; the bytes the save writes are made ahead in
// idle time before the cashier's first scan, as the program does.
void 首次儲存一筆交易(benchmark::State& state) {
  重設共用資料();
  讀取出售設定();
  讀取庫存資料();
  儲存設定資料();
  for (int j = 0; j < 庫存商品筆數; ++j) 庫存商品表[j].庫存數量 = QString::number(1000000);
  存入共用表({.庫存槽序 = 庫存存檔槽序(-1, 售完設定旗標)});
  const sales_screen::交易輸入 in = 五列交易();
  platform::setSyncEnabled(true);
  for (auto _ : state) {
    state.PauseTiming();
    忘記預備寫入();
    重設共用資料();
    讀取設定資料();
    讀取出售設定();
    讀取庫存資料();
    // (Arg 0: without the bytes made ahead, as a first save once was.)
    開始預備寫入();
    while (state.range(0) != 0 && 預備寫入(500)) {
    }
    state.ResumeTiming();
    if (sales_screen::儲存交易(in).結果 != sales_screen::儲存結果::完成) state.SkipWithError("not stored");
  }
  platform::setSyncEnabled(false);
}
// The floor: the same bytes already encoded, one write and one sync per
// file (goods, stock and settings rewritten, five lines appended).
void 寫入同樣位元組(const QString& file, const QByteArray& bytes, bool append) {
  const int fd = ::open(QFile::encodeName(file).constData(),
                        O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
  if (::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) std::abort();
  ::fsync(fd);
  ::close(fd);
}
void 底線_儲存一筆交易(benchmark::State& state) {
  const QByteArray goods = platform::readAll(出售設定檔), stock = platform::readAll(庫存商品檔),
                   settings = platform::readAll(設定資料檔);
  const QByteArray lines = platform::readAll(月檔(1)).right(5 * 140);
  const QString a = 全路徑(u"\\出售資料\\floor_a.bat"_qs), b = 全路徑(u"\\出售資料\\floor_b.bat"_qs),
                c = 全路徑(u"\\出售資料\\floor_c.bat"_qs), m = 全路徑(u"\\出售資料\\floor_m.bat"_qs);
  platform::copyFile(月檔(1), m);
  for (auto _ : state) {
    寫入同樣位元組(c, settings, false);
    寫入同樣位元組(m, lines, true);
    寫入同樣位元組(b, stock, false);
    寫入同樣位元組(a, goods, false);
  }
}

// A window keeps its 出售記錄檔 and reads month after month into it.
void 讀取一個月(benchmark::State& state) {
  出售記錄檔 f;
  for (auto _ : state) 讀取出售記錄檔(bench::年份, 1, f);
  state.counters["lines"] = static_cast<double>(f.記錄.size());
}
// The first read of a month, into fresh memory.
void 首次讀取一個月(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取出售記錄檔(bench::年份, 1));
}
void 底線_讀取一個月(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(月檔(1));
}

// Statistics over a year go through the lines once, keeping none.
void 讀取一年(benchmark::State& state) {
  size_t n = 0;
  for (auto _ : state) {
    n = 0;
    for (int m = 1; m <= 12; ++m)
      逐筆讀取出售記錄檔(bench::年份, m, [&n](const 出售記錄&, int) { ++n; });
  }
  state.counters["lines"] = static_cast<double>(n);
}
// A year kept in memory, read for the first time, in the form the windows
// keep a year in: each month's bytes and where each of its lines starts
// (a line's fields are taken from its bytes when shown or counted).
void 首次讀取一年(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<QByteArray> 位元組;
    std::vector<std::vector<qsizetype>> 行首;
    for (int m = 1; m <= 12; ++m)
      切片讀取出售記錄檔(
          bench::年份, m,
          [&](const platform::RecordReader& r) {
            位元組.push_back(r.bytes());
            行首.emplace_back().reserve(static_cast<size_t>(r.lineCount()));
          },
          [&](const platform::RecordSlices& f, int) { 行首.back().push_back(f.recordStart()); });
    benchmark::DoNotOptimize(位元組);
    benchmark::DoNotOptimize(行首);
  }
}
// The first load of the goods and stock tables, into empty tables.
void 首次載入商品與庫存(benchmark::State& state) {
  for (auto _ : state) {
    重設共用資料();
    讀取出售設定();
    讀取庫存資料();
  }
}
void 底線_讀取一年(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(月檔(m));
}

// Collects each run's time per iteration for the table at the end.

}  // namespace

BENCHMARK(載入商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(儲存商品與庫存)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_寫入商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(儲存全部改變的商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(儲存商品與庫存)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(附加一筆交易)->Arg(1000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(儲存一筆交易)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_儲存一筆交易)->Unit(benchmark::kMillisecond);
BENCHMARK(首次儲存一筆交易)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(底線_附加一筆交易)->Arg(1000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(讀取一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(讀取一年)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取一年)->Unit(benchmark::kMillisecond);
BENCHMARK(首次載入商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(首次讀取一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(首次讀取一年)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;

  const auto s = bench::執行(argc, argv);

  bench::印出比較(s, {
      {"load goods + stock (reload)", "載入商品與庫存", "底線_讀取商品與庫存"},
      {"save goods + stock (no fsync)", "儲存商品與庫存/0", "底線_寫入商品與庫存"},
      {"save goods + stock, all changed", "儲存全部改變的商品與庫存", "底線_寫入商品與庫存"},
      {"append one sale, 1,000 lines", "附加一筆交易/1000", "底線_附加一筆交易/1000"},
      {"append one sale, 20,000 lines", "附加一筆交易/20000", "底線_附加一筆交易/20000"},
      {"append one sale, 200,000 lines", "附加一筆交易/200000", "底線_附加一筆交易/200000"},
      {"store one sale (fsync)", "儲存一筆交易", "底線_儲存一筆交易"},
      {"first sale after the load", "首次儲存一筆交易/1/iterations:10", "儲存一筆交易"},
      {"first sale, nothing made ahead", "首次儲存一筆交易/0/iterations:10", "儲存一筆交易"},
      {"read one month (20,000 lines)", "讀取一個月", "底線_讀取一個月"},
      {"read a year, line by line", "讀取一年", "底線_讀取一年"},
      {"first load goods + stock", "首次載入商品與庫存", "底線_讀取商品與庫存"},
      {"first read of a month", "首次讀取一個月", "底線_讀取一個月"},
      {"first read of a year, kept", "首次讀取一年", "底線_讀取一年"},
  });
  if (!s.印出未執行("save goods + stock (fsync)", {"儲存商品與庫存/1"})) {
    if (const auto 同步 = s.find("儲存商品與庫存/1"); 同步 != s.end())
      std::printf("%-32s %12.3f   (fsync of file and folder included)\n", "save goods + stock (fsync)",
                  同步->second * 1e3);
  }
  return 0;
}

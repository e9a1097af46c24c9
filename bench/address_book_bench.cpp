// Times of the address book at capacity (3,000 entries), each beside its
// floor measured in the same run: reading and decoding the book. Opening
// counts against that floor plus the same window opened on an empty book
// (making its controls is no data work); the filter and a search keystroke
// are timed until the list is built again (a filter change also writes the
// settings file, timed on its own).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "address_book/address_book_window.h"
#include "data_store/address_book.h"
#include "data_store/settings.h"
#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "report.h"
#include "start_up.h"

namespace {

namespace ds = data_store;
using address_book::E_1;

QByteArray 整本;

void 讀取解碼(benchmark::State& state) {
  for (auto _ : state) {
    QFile f(platform::path(ds::通訊簿檔));
    f.open(QIODevice::ReadOnly);
    QString text = platform::cp950::decode(f.readAll());
    benchmark::DoNotOptimize(text);
  }
}

// The window shown and its load and list steps run.
E_1& 開啟() {
  E_1& w = platform::instance<E_1>();
  w.Show();
  platform::advanceTime(250);  // the load
  platform::advanceTime(150);  // the list
  QApplication::processEvents();
  return w;
}

void 開啟到清單(benchmark::State& state) {
  platform::replaceFile(ds::通訊簿檔, state.range(0) ? 整本 : QByteArray());
  for (auto _ : state) {
    platform::runHandler([] { 開啟(); });
    state.PauseTiming();
    platform::unloadAll();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  platform::replaceFile(ds::通訊簿檔, 整本);
}

// Between 全部 and 廠商 (every entry is a supplier: the whole book each time).
void 篩選(benchmark::State& state) {
  E_1& w = 開啟();
  int k = 0;
  for (auto _ : state) {
    platform::runHandler([&] {
      w.文字尋找(++k % 2 ? 2 : 3).Value = true;
      platform::advanceTime(150);
    });
  }
  state.counters["lines"] = w.話簿清單2.listCount();
  platform::unloadAll();
}

// The name search typed key by key: "聯", "聯絡", "聯絡人", "聯絡人1",
// "聯絡人12", then emptied; each keystroke rebuilds the list.
void 搜尋每鍵(benchmark::State& state) {
  E_1& w = 開啟();
  const QString 全 = QStringLiteral("聯絡人12");
  int k = 0;
  for (auto _ : state) {
    platform::runHandler([&] {
      w.查詢B(1).Text = 全.left(k++ % 6);
      platform::advanceTime(150);
    });
  }
  platform::unloadAll();
}

// What a filter change writes besides its list: the settings file (the
// filter is kept in entry 18).
void 寫入設定(benchmark::State& state) {
  for (auto _ : state)
    if (!ds::儲存設定資料()) {
      state.SkipWithError("not stored");
      break;
    }
}

BENCHMARK(寫入設定)->Unit(benchmark::kMillisecond);
BENCHMARK(讀取解碼)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟到清單)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(篩選)->Unit(benchmark::kMillisecond);
BENCHMARK(搜尋每鍵)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(1));
  if (!start) return 1;
  if (!bench::啟動::量首次()) bench::產生通訊簿();
  整本 = platform::readAll(ds::通訊簿檔);

  auto s = bench::執行(argc, argv);
  // Opening counts against the reading plus the window opened on an empty
  // book.
  s.算出("底線_開啟", {{"讀取解碼", 1}, {"開啟到清單/0", 1}});
  s.算出("篩選_不含設定", {{"篩選", 1}, {"寫入設定", -1}});
  // A filter change writes the settings file too: its floor is the reading
  // plus that same write (as a rewrite's floor is its file read and
  // written); without the write, against the reading alone.
  s.算出("底線_篩選", {{"讀取解碼", 1}, {"寫入設定", 1}});
  bench::印出比較(s, {
      {"open to the list, 3,000", "開啟到清單/1", "底線_開啟"},
      {"filter 廠商 / 全部", "篩選", "底線_篩選"},
      {"  the same, its settings write off", "篩選_不含設定", "讀取解碼"},
      {"name search, per keystroke", "搜尋每鍵", "讀取解碼"},
  });
  return 0;
}

// Times of the goods window's work at capacity (10,000 goods with 15 stock
// links each, 10,000 stock lots, a year of 20,000-line month files), each
// beside its floor measured in the same run: reading the same files and
// decoding them from code page 950. Prints every operation's time and its
// ratio to the floor.
#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <map>
#include <string>

#include "data_store/data_store.h"
#include "data_store/goods_file.h"
#include "generator.h"
#include "report.h"
#include "goods_catalogue/catalogue_window.h"
#include "goods_catalogue/logic.h"
#include "floors.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "start_up.h"

namespace {

using namespace data_store;
using goods_catalogue::出售設定;

using bench::讀取解碼;

出售設定& 視窗() {
  出售設定& w = platform::instance<出售設定>();
  if (!w.visible()) {
    w.Show();
    bench::啟動::處理事件();
  }
  return w;
}

// The window's list: the goods loaded, the categories and ranking, the
// aligned list of every good built.
void 開啟清單(benchmark::State& state) {
  出售設定& w = 視窗();
  for (auto _ : state) {
    w.功能選項(0).Value = false;
    w.查詢清單.Clear();
    w.功能選項(0).Value = true;
    bench::啟動::前進(400);
  }
  state.counters["lines"] = w.查詢清單.listCount();
}
// The window opened afresh: its controls built, the stock read and the
// pick list filled, the goods loaded and the list built.
void 開啟一次() {
  platform::Unload(platform::instance<出售設定>());
  bench::啟動::處理事件();
  出售設定& w = 視窗();
  bench::啟動::前進(400);
  benchmark::DoNotOptimize(w.查詢清單.listCount());
}
void 開啟視窗(benchmark::State& state) {
  for (auto _ : state) 開啟一次();
}
// The same window opened afresh on empty goods and stock files (building
// its controls is no data work); the files and the tables put back after.
void 開啟空視窗(benchmark::State& state) {
  const bench::原檔 原({出售設定檔, 庫存商品檔});
  platform::replaceFile(出售設定檔, QByteArray());
  platform::replaceFile(庫存商品檔, QByteArray());
  for (auto _ : state) 開啟一次();
  原.還原();
  開啟一次();
}
void 底線_讀取商品與庫存(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(出售設定檔);
    讀取解碼(庫存商品檔);
  }
}

void 庫存挑選清單(benchmark::State& state) {
  出售設定& w = 視窗();
  for (auto _ : state) w.寫入庫存種類();
  state.counters["lines"] = w.庫存清單.listCount();
}
void 底線_讀取庫存(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(庫存商品檔);
}

void 資料檢測(benchmark::State& state) {
  for (auto _ : state) {
    auto w = 出售設定改寫(goods_catalogue::檢測保留槽());
    benchmark::DoNotOptimize(w);
  }
}

void 歷史清單(benchmark::State& state) {
  出售設定& w = 視窗();
  for (auto _ : state) {
    w.歷史.開啟(1);
    w.物品類別.Text = 出售商品表[5].物品類別;
    w.歷史.開啟(2);
  }
}
void 底線_讀取商品(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(出售設定檔);
}

void 排列儲存(benchmark::State& state) {
  QStringList 類別;
  for (int i = 39; i >= 0; --i) 類別 << QStringLiteral("飲料類別%1").arg(i);
  for (auto _ : state) {
    auto w = 出售設定改寫(goods_catalogue::類別排列槽序(類別));
    if (!w || !備份並改寫出售設定(*w)) {
      state.SkipWithError("not stored");
      break;
    }
  }
}

// ---- A good's change saved -------------------------------------------------------------------------

// The good in the middle of the table changed (its remark, back and forth)
// and saved as the window's 修改 saves it (存入共用表): over the file the
// table was read from, over a file another program changed since (another
// good's remark, the same size, its modification time put back: the file
// read again and the change put on it), or after a load that could not
// read the file (the table kept), the file readable again (the same).
using bench::檔況;

void 修改商品(benchmark::State& state, 檔況 況) {
  const int s = 出售商品筆數 / 2;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::備妥檔況(況, 出售設定檔, QStringLiteral("冷藏保存，避免日曬"), QStringLiteral("冷藏保存，避免日照"), s + 7,
                   [] { 讀取出售設定(); });
    出售商品表[s].備註 = ++i % 2 ? QStringLiteral("冷藏保存") : QStringLiteral("常溫保存");
    state.ResumeTiming();
    if (存入共用表({.出售槽序 = 出售存檔槽序()}) != 存檔結果::已儲存) {
      state.SkipWithError("not stored");
      break;
    }
  }
}
void 修改商品_未動(benchmark::State& state) { 修改商品(state, 檔況::未動); }
void 修改商品_他程式改過(benchmark::State& state) { 修改商品(state, 檔況::他程式改過); }
void 修改商品_讀取失敗後(benchmark::State& state) { 修改商品(state, 檔況::讀取失敗後); }

// The floor of a save: the goods file read, decoded, encoded and written.
void 底線_存商品檔(benchmark::State& state) {
  for (auto _ : state) bench::讀寫(出售設定檔);
}

void 年度圖表(benchmark::State& state) {
  for (auto _ : state) {
    auto y = goods_catalogue::讀取年度銷售(bench::年份);
    benchmark::DoNotOptimize(y);
  }
}
void 底線_讀取一年(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(出售記錄檔名(bench::年份, m));
}

}  // namespace

BENCHMARK(開啟清單)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟空視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取商品與庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(庫存挑選清單)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(資料檢測)->Unit(benchmark::kMillisecond);
BENCHMARK(歷史清單)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取商品)->Unit(benchmark::kMillisecond);
BENCHMARK(排列儲存)->Unit(benchmark::kMillisecond);
BENCHMARK(年度圖表)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取一年)->Unit(benchmark::kMillisecond);
BENCHMARK(修改商品_未動)->Unit(benchmark::kMillisecond);
BENCHMARK(修改商品_他程式改過)->Unit(benchmark::kMillisecond);
BENCHMARK(修改商品_讀取失敗後)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_存商品檔)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;
  // The tables as the program's start leaves them; read twice (their
  // memory reused once) unless a first call is timed.
  讀取出售設定();
  讀取庫存資料();
  if (!bench::啟動::量首次()) {
    讀取出售設定();
    讀取庫存資料();
  }

  const auto s = bench::執行(argc, argv);

  // Opening afresh counts against reading its files plus the same window
  // opened on empty files.
  bench::印出比較(s, {
      {"goods window on its list", "開啟清單", "底線_讀取商品與庫存"},
      {"goods window opened afresh", "開啟視窗", "底線_讀取商品與庫存", "開啟空視窗"},
      {"stock pick list (10,000 lots)", "庫存挑選清單", "底線_讀取庫存"},
      {"data check, goods vs lots", "資料檢測", "底線_讀取商品與庫存"},
      {"history drop-down, two levels", "歷史清單", "底線_讀取商品"},
      {"category order saved + backup", "排列儲存", "底線_讀取商品"},
      {"yearly chart (12 x 20,000)", "年度圖表", "底線_讀取一年"},
      {"a good's change saved", "修改商品_未動", "底線_存商品檔"},
      {"  over a file another program changed", "修改商品_他程式改過", "底線_存商品檔"},
      {"  after a failed read, mended", "修改商品_讀取失敗後", "底線_存商品檔"},
  });
  return 0;
}

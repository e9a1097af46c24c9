// Times of the repair window's work at capacity (999 orders loaded and
// 1,000 more kept beyond them, the generator's 10,000-lot pick table), each
// beside its floor in the same run: reading the repair file and decoding
// it from code page 950 (and for the rewrite also encoding it again and
// writing it).
#include <benchmark/benchmark.h>


#include "data_store/data_store.h"
#include "floors.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "report.h"
#include "repairs/repair_window.h"
#include "shop_files.h"
#include "start_up.h"

namespace {

using namespace data_store;
using repairs::維修視窗;

using bench::寫入維修檔;

// The window as the shop has it: opened, its deferred load of the repair
// file run (250 ms after the opening), boards drawn. A reload is what a
// save asks for afterwards; the first load belongs to the opening, timed
// below as the window opened.
維修視窗& 視窗() { return bench::顯示視窗<維修視窗>(300); }

void 載入與看板(benchmark::State& state) {
  維修視窗& w = 視窗();
  for (auto _ : state) w.讀取會員資料_Timer();
  state.counters["orders"] = w.維修筆數();
}

void 改寫(benchmark::State& state) {
  維修視窗& w = 視窗();
  w.讀取會員資料_Timer();
  for (auto _ : state) {
    std::vector<維修記錄> 畫面 = w.維修表.記錄;
    畫面[0].維修狀態 = QStringLiteral("1");
    if (儲存維修記錄(w.維修表, 畫面) != 存檔結果::已儲存) {
      state.SkipWithError("not stored");
      break;
    }
  }
}

void 歷史清單(benchmark::State& state) {
  維修視窗& w = 視窗();
  w.讀取會員資料_Timer();
  for (auto _ : state) w.自動排列_Timer();
  state.counters["lines"] = w.維修資料清單.listCount();
}

// The same on an empty file: the list shown with its heading alone (the
// boards hidden, the list made and its font first used) is no data work.
void 歷史清單_空檔(benchmark::State& state) {
  寫入維修檔(0, 0);
  歷史清單(state);
  寫入維修檔(1999, -1);
}

void 匯出(benchmark::State& state) {
  維修視窗& w = 視窗();
  w.讀取會員資料_Timer();
  w.自動排列_Timer();
  for (auto _ : state) w.轉至Excel_MouseUp();
}

void 揀選第一層(benchmark::State& state) {
  維修視窗& w = 視窗();
  for (auto _ : state) {
    w.歷史清單框.Tag = QString();
    w.歷史.清單.Tag = "1";
    w.歷史.寫入歷史清單();
  }
  state.counters["entries"] = w.歷史.清單.listCount();
}

// The window opened and loaded as the hub button opens it, and on an empty
// file (building its controls is no data work).
void 開啟視窗(benchmark::State& state) {
  if (視窗().isLoaded()) platform::Unload(視窗());
  bench::啟動::處理事件();
  for (auto _ : state) {
    維修視窗& w = 視窗();
    bench::啟動::前進(300);
    benchmark::DoNotOptimize(w.維修筆數());
    platform::Unload(w);
    bench::啟動::處理事件();
  }
}

void 開啟視窗_空檔(benchmark::State& state) {
  寫入維修檔(0, 0);
  開啟視窗(state);
  寫入維修檔(1999, -1);
}

void 底線_讀取(benchmark::State& state) {
  for (auto _ : state) bench::讀取解碼(維修記錄檔);
}
void 底線_讀寫(benchmark::State& state) {
  for (auto _ : state) bench::讀寫(維修記錄檔);
}
void 底線_讀取庫存(benchmark::State& state) {
  for (auto _ : state) bench::讀取解碼(庫存商品檔);
}

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(0));
  if (!start) return 1;
  讀取庫存資料();
  // At capacity: 999 loaded (a third of them collected), 1,000 beyond.
  if (!bench::啟動::量首次()) 寫入維修檔(1999, -1);
  bench::登記({{"載入與看板", 載入與看板}, {"改寫_標記修好", 改寫}, {"歷史清單", 歷史清單},
               {"歷史清單_空檔", 歷史清單_空檔}, {"匯出", 匯出}, {"揀選第一層", 揀選第一層}, {"開啟視窗", 開啟視窗}, {"開啟視窗_空檔", 開啟視窗_空檔},
               {"底線_讀取", 底線_讀取}, {"底線_讀寫", 底線_讀寫}, {"底線_讀取庫存", 底線_讀取庫存}});
  auto s = bench::執行(argc, argv);
  // The window at capacity against reading its file; its opening and its
  // history list also against the same on an empty file.
  bench::印出比較(s, {{"load and boards", "載入與看板", "底線_讀取"},
                      {"rewrite (mark repaired)", "改寫_標記修好", "底線_讀寫"},
                      {"history of the collected", "歷史清單", "底線_讀取", "歷史清單_空檔"},
                      {"export", "匯出", "底線_讀取"},
                      {"picker first level", "揀選第一層", "底線_讀取庫存"},
                      {"window opened at capacity", "開啟視窗", "底線_讀取", "開啟視窗_空檔"}});
  std::printf("message boxes: %d\n", start.訊息數());
  return 0;
}

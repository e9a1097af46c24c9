// Times of the purchases window's work at capacity (a year of 10,000
// purchase lines in one month file from 999 suppliers, 6,000 payment
// records, the generator's 10,000 stock lots), each beside its floor in the
// same run: reading the files the work reads and decoding them from code
// page 950 (for a change also encoding the new content and writing it).
#include <benchmark/benchmark.h>

#include "data_store/data_store.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "floors.h"
#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "platform/windows/windows.h"
#include "purchases/purchases_window.h"
#include "purchases_common.h"
#include "report.h"

namespace {

using namespace data_store;
using purchases::進貨商窗;
using namespace bench::進貨;

constexpr int 年 = bench::年份;
QByteArray 原月檔;

void 年清單(benchmark::State& state) {
  進貨商窗& w = 視窗();
  選年(w);
  for (auto _ : state) w.清單年份_Click();
  state.counters["lines"] = w.進貨清單.listCount();
}

// The parts of the year list: the store's reading of the month file, the
// aligned list of the whole year, the supplier items.
void 部分_讀取月檔(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取進貨記錄檔(年, 1));
}
void 部分_排列(benchmark::State& state) {
  進貨商窗& w = 視窗();
  選年(w);
  for (auto _ : state) w.自動排列();
}
void 部分_累積金額(benchmark::State& state) {
  進貨商窗& w = 視窗();
  選年(w);
  for (auto _ : state) benchmark::DoNotOptimize(進貨商窗::計算累積金額(w.顯示表));
}
void 部分_廠商項(benchmark::State& state) {
  進貨商窗& w = 視窗();
  選年(w);
  for (auto _ : state) w.交易廠商();
}

// A filter chosen on the whole year (the reset before it not timed).
void 篩選(benchmark::State& state, platform::ComboBox 進貨商窗::*盒, int 項) {
  進貨商窗& w = 視窗();
  選年(w);
  for (auto _ : state) {
    state.PauseTiming();
    w.清單年份_Click();
    state.ResumeTiming();
    (w.*盒).ListIndex = 項;
  }
  state.counters["lines"] = w.進貨清單.listCount();
}
void 篩選_月份(benchmark::State& state) { 篩選(state, &進貨商窗::清單月份, 0); }    // every line
void 篩選_廠商(benchmark::State& state) { 篩選(state, &進貨商窗::清單客戶, 500); }  // about ten
void 篩選_結算(benchmark::State& state) { 篩選(state, &進貨商窗::結算選項, 0); }    // two thirds

// A line in the middle of the month removed: the removal alone, and the
// whole action as the user sees it (questions answered, the stock lot
// looked for, the year table, the list and the month table refreshed).
void 刪除(benchmark::State& state, bool 全部) {
  進貨商窗& w = 視窗();
  platform::setMessageBoxHandler([](const QString& text, int, const QString&) {
    return text.startsWith(QStringLiteral("確定刪除")) ? int(platform::vbYes) : int(platform::vbNo);
  });
  for (auto _ : state) {
    state.PauseTiming();
    platform::replaceFile(進貨記錄檔名(年, 1), 原月檔);
    選年(w);
    w.查詢月份_Click(1);
    w.進貨清單.ListIndex = 5000;
    const 進貨商窗::選定進貨記錄 選 = *w.選定進貨;
    所讀<進貨記錄> 基準 = w.清單月檔(選.月);
    state.ResumeTiming();
    if (全部)
      w.刪除鈕_MouseUp();
    else
      benchmark::DoNotOptimize(刪除進貨記錄(基準, 選.年, 選.月, 選.行));
    // A refused removal has no time: the month file must be shorter.
    state.PauseTiming();
    const bool 刪了 = platform::fileSize(進貨記錄檔名(年, 1)) < 原月檔.size();
    state.ResumeTiming();
    if (!刪了) {
      state.SkipWithError("not deleted");
      break;
    }
  }
  platform::replaceFile(進貨記錄檔名(年, 1), 原月檔);
}
void 刪除_改寫(benchmark::State& state) { 刪除(state, false); }
void 刪除_全部(benchmark::State& state) { 刪除(state, true); }

void 匯出(benchmark::State& state, int Index) {
  進貨商窗& w = 視窗();
  platform::setMessageBoxHandler([](const QString&, int, const QString&) { return int(platform::vbOK); });
  選年(w);
  w.查詢月份_Click(1);
  for (auto _ : state) w.轉至Excel_MouseUp(Index);
}
void 匯出_清單(benchmark::State& state) { 匯出(state, 2); }
void 匯出_月表(benchmark::State& state) { 匯出(state, 1); }

// Floors.
void 底線_讀取月檔(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取解碼(進貨記錄檔名(年, 1)));
}
void 底線_讀寫月檔(benchmark::State& state) {
  for (auto _ : state) 讀寫(進貨記錄檔名(年, 1));
}
// What the whole delete reads and writes (the lot question is answered No:
// the stock file stays).
void 底線_刪除全部(benchmark::State& state) {
  for (auto _ : state) 變更底線(false);
}

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(0));
  if (!start) return 1;
  原月檔 = bench::進貨::產生年資料(start);
  bench::登記({
           {"年清單", 年清單}, {"部分_讀取月檔", 部分_讀取月檔}, {"部分_排列", 部分_排列}, {"部分_廠商項", 部分_廠商項}, {"部分_累積金額", 部分_累積金額},
           {"篩選_月份", 篩選_月份}, {"篩選_廠商", 篩選_廠商}, {"篩選_結算", 篩選_結算},
           {"刪除_改寫", 刪除_改寫}, {"刪除_全部", 刪除_全部}, {"匯出_清單", 匯出_清單}, {"匯出_月表", 匯出_月表},
           {"底線_讀取月檔", 底線_讀取月檔}, {"底線_讀寫月檔", 底線_讀寫月檔}, {"底線_刪除全部", 底線_刪除全部}});
  auto s = bench::執行(argc, argv);
  bench::印出比較(s, {{"year list (10,000 lines)", "年清單", "底線_讀取月檔"},
                      {"month filter (all lines)", "篩選_月份", "底線_讀取月檔"},
                      {"supplier filter", "篩選_廠商", "底線_讀取月檔"},
                      {"settlement filter", "篩選_結算", "底線_讀取月檔"},
                      {"delete: month file rewrite", "刪除_改寫", "底線_讀寫月檔"},
                      {"delete: whole action", "刪除_全部", "底線_刪除全部"},
                      {"export: list", "匯出_清單", "底線_讀取月檔"},
                      {"export: month table", "匯出_月表", "底線_讀取月檔"}});
  return 0;
}

// Times of the member window's work at capacity (32,500 members; a year of
// month files where every fourth line names one member), each beside its
// floor in the same run: reading and decoding the same files. Opening the
// window at capacity is set beside that floor plus the same window opened
// on an empty member file (building its controls is no data work).
#include <benchmark/benchmark.h>

#include "data_store/members.h"
#include "floors.h"
#include "data_store/sales_files.h"
#include "generator.h"
#include "members/member_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/core/services.h"
#include "report.h"
#include "shop_files.h"
#include "start_up.h"

namespace {

namespace ds = data_store;
using members::會員視窗;

QByteArray 滿檔, 空檔;

using bench::讀取解碼;

// The window opened and its two start-up timers run; then unloaded.
void 開啟一次() {
  bench::開啟一次<會員視窗>(500, [](會員視窗& w) { benchmark::DoNotOptimize(w.現有客戶清單.listCount()); });
}

void 開啟視窗(benchmark::State& state) {
  for (auto _ : state) 開啟一次();
}

void 開啟空視窗(benchmark::State& state) {
  platform::replaceFile(ds::會員客戶檔, 空檔);
  for (auto _ : state) 開啟一次();
  platform::replaceFile(ds::會員客戶檔, 滿檔);
}

void 底線_會員檔(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(ds::會員客戶檔);
    讀取解碼(ds::積分優惠檔);
  }
}

會員視窗& 開著的視窗() { return bench::顯示視窗<會員視窗>(500); }

// A keystroke in the name search: the box's text changes, the first
// member beginning with it is chosen (his purchases are listed too).
void 搜尋一鍵(benchmark::State& state) {
  會員視窗& w = 開著的視窗();
  int i = 0;
  for (auto _ : state) w.查詢資料(1).Text = ++i % 2 ? QStringLiteral("會員3250") : QStringLiteral("會員325");
}

// The member file read (the year's files the choice then reads are added
// when the ratios are printed).
void 底線_搜尋(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(ds::會員客戶檔);
}

void 會員消費(benchmark::State& state) {
  會員視窗& w = 開著的視窗();
  w.選定會員 = 0;
  // The list's first lines drawn in the process load their font once; a
  // run of that first call alone would time the font.
  w.讀取購買史();
  for (auto _ : state) w.讀取購買史();
  state.counters["lines"] = w.消費清單.listCount();
}

void 底線_一年(benchmark::State& state) {
  for (auto _ : state)
    for (int m = 1; m <= 12; ++m) 讀取解碼(ds::出售記錄檔名(bench::年份, m));
}

// ---- A member's change saved ----------------------------------------------------------------------

// The member of the middle of the file, chosen and changed in the entry
// panel (his phone, back and forth, the same length) and saved as the user
// does it (客戶修改): over the file as the window read it, over a file
// another program changed since (another member's phone, the same size,
// its modification time put back: the file read again and the change put
// on it), or after the window's reload could not read the file, the file
// readable again (the same).
using bench::檔況;
constexpr int 中間會員 = ds::會員容量 / 2;

void 修改會員(benchmark::State& state, 檔況 況) {
  會員視窗& w = 開著的視窗();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::備妥檔況(況, ds::會員客戶檔, QStringLiteral("0912000100"), QStringLiteral("0919000100"), 0,
                   [&w] { w.讀取會員資料_Timer(); });
    w.選定會員 = 中間會員;
    w.填入會員(中間會員);
    w.電話.Text = ++i % 2 ? QStringLiteral("0933333333") : QStringLiteral("0944444444");
    state.ResumeTiming();
    if (!w.客戶修改_Click()) {
      state.SkipWithError("not stored");
      break;
    }
  }
}
void 修改會員_未動(benchmark::State& state) { 修改會員(state, 檔況::未動); }
void 修改會員_他程式改過(benchmark::State& state) { 修改會員(state, 檔況::他程式改過); }
void 修改會員_讀取失敗後(benchmark::State& state) { 修改會員(state, 檔況::讀取失敗後); }

// The member of the middle deleted as the user does it (the question
// answered Yes), over the file as the window read it; the file and the
// window's read put back before each (untimed).
void 刪除會員(benchmark::State& state) {
  會員視窗& w = 開著的視窗();
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK;
  });
  for (auto _ : state) {
    state.PauseTiming();
    platform::replaceFile(ds::會員客戶檔, 滿檔);
    w.讀取會員資料_Timer();
    w.選定會員 = 中間會員;
    const int 原筆數 = w.會員筆數();
    state.ResumeTiming();
    w.刪除_Click();
    if (w.會員筆數() >= 原筆數) {
      state.SkipWithError("not deleted");
      break;
    }
  }
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK;
  });
  platform::replaceFile(ds::會員客戶檔, 滿檔);
  w.讀取會員資料_Timer();
}

// The floor of a save: the member file read, decoded, encoded and written.
void 底線_存會員檔(benchmark::State& state) {
  for (auto _ : state) bench::讀寫(ds::會員客戶檔);
}

// The store's reader of the member file alone (what the window's open
// spends reading).
void 讀會員檔(benchmark::State& state) {
  for (auto _ : state) {
    auto f = ds::讀取會員客戶檔(ds::會員容量);
    benchmark::DoNotOptimize(f);
    ds::放開會員表(f.記錄);
  }
}
BENCHMARK(開啟視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟空視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_會員檔)->Unit(benchmark::kMillisecond);
BENCHMARK(讀會員檔)->Unit(benchmark::kMillisecond);
BENCHMARK(搜尋一鍵)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_搜尋)->Unit(benchmark::kMillisecond);
BENCHMARK(會員消費)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一年)->Unit(benchmark::kMillisecond);
BENCHMARK(修改會員_未動)->Unit(benchmark::kMillisecond);
BENCHMARK(修改會員_他程式改過)->Unit(benchmark::kMillisecond);
BENCHMARK(修改會員_讀取失敗後)->Unit(benchmark::kMillisecond);
BENCHMARK(刪除會員)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_存會員檔)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;
  if (bench::啟動::量首次()) {
    滿檔 = platform::readAll(ds::會員客戶檔);
  } else {
    滿檔 = bench::產生會員();
    // The process's first window loads fonts and pictures once; a run of
    // the first open alone would time that, not the window (one iteration
    // when it passes the minimum time).
    開啟一次();
  }

  const auto s = bench::執行(argc, argv);
  platform::unloadAll();

  // The window at capacity against reading its files plus the same window
  // on an empty file.
  bench::結果 t = s;
  t.算出("底線_開啟", {{"底線_會員檔", 1}, {"開啟空視窗", 1}});
  // A keystroke that chooses a member lists his purchases: the year's files.
  t.算出("底線_搜尋", {{"底線_搜尋", 1}, {"底線_一年", 1}});
  bench::印出比較(t, {
      {"member window opened", "開啟視窗", "底線_開啟"},
      {"  the member file's reader", "讀會員檔", "底線_會員檔"},
      {"a search keystroke", "搜尋一鍵", "底線_搜尋"},
      {"a member's purchases", "會員消費", "底線_一年"},
      {"a member's change saved", "修改會員_未動", "底線_存會員檔"},
      {"  over a file another program changed", "修改會員_他程式改過", "底線_存會員檔"},
      {"  after a failed read, mended", "修改會員_讀取失敗後", "底線_存會員檔"},
      {"a member deleted", "刪除會員", "底線_存會員檔"},
  });
  return 0;
}

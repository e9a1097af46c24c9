// Times of the monthly-settlement window's work at capacity, each beside its
// floor in the same run. The data: the generator's year, a tenth of whose
// lines are one customer's (長期客戶公司, 2,000 lines in each 20,000-line
// month); 32,500 customers on account, settlement files for 1,000 of them.
//   - the window opened to its built list and the year analysis, beside
//     reading and decoding the customer file, the 1,000 settlement files and
//     the year's month files plus the same window opened on empty files
//     (building its controls is no data work);
//   - that customer's statement (his settlement file and the year's month
//     files), a month's transactions and a filter change (the month file);
//   - the statement print page opened on page 1 and paged to the last page
//     (the month file), every page printed to the recorder (the month file
//     plus the same print of none of the lines, the headings alone);
//   - a listed line deleted and one taken back, as the user does it (the
//     click on the box's button, the question answered, the statement and
//     the list made again), beside reading, decoding, encoding and writing
//     the files they change (the month; the goods and stock files too for a
//     return) and reading the customer's settlement file.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "data_store/data_store.h"
#include "data_store/monthly_customers.h"
#include "floors.h"
#include "generator.h"
#include "monthly_accounts/monthly_window.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/printer.h"
#include "platform/windows/system.h"
#include "report.h"
#include "shop_files.h"
#include "start_up.h"

namespace {

namespace ds = data_store;
using monthly_accounts::月結視窗;

const QString& 客戶 = bench::月結客戶;
const QString 年文 = QStringLiteral("%1年").arg(bench::年份);
constexpr int 月 = 3;

QByteArray 滿客戶檔;
std::vector<QString> 結算檔名;

using bench::讀取解碼;
using bench::讀寫;

void 讀一年() {
  for (int m = 1; m <= 12; ++m) 讀取解碼(ds::出售記錄檔名(bench::年份, m));
}

// ---- Opening -------------------------------------------------------------------

// The window opened, its reading timer run (the list and the analysis);
// then unloaded.
void 開啟一次() {
  bench::開啟一次<月結視窗>(500, [](月結視窗& w) { benchmark::DoNotOptimize(w.未結客戶清單.listCount()); });
}

void 開啟視窗(benchmark::State& state) {
  for (auto _ : state) 開啟一次();
  bench::開啟一次<月結視窗>(500, [&](月結視窗& w) {
    state.counters["customers"] = w.現有客戶清單.listCount();
    state.counters["unreceived"] = w.未結客戶清單.listCount();
  });
}

// The same window on empty files: an empty customer file and no month
// files of the year (moved aside meanwhile).
void 開啟空視窗(benchmark::State& state) {
  const QString 出售 = platform::path(QStringLiteral("\\出售資料"));
  const QString 暫放 = platform::path(QStringLiteral("\\出售資料暫放"));
  QDir().rename(出售, 暫放);
  platform::replaceFile(ds::月結客戶檔, QByteArray());
  for (auto _ : state) 開啟一次();
  platform::replaceFile(ds::月結客戶檔, 滿客戶檔);
  QDir().rename(暫放, 出售);
}

void 底線_開啟資料(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(ds::月結客戶檔);
    for (const QString& f : 結算檔名) 讀取解碼(f);
    讀一年();
  }
}

// ---- The open window's statement and transactions --------------------------

月結視窗& 開著的視窗() { return bench::顯示視窗<月結視窗>(500); }

void 開對帳單(月結視窗& w) {
  w.結帳設定_Click();
  w.查詢選項(0).Text = 客戶;
  w.查詢選項(1).Text = 年文;
  w.查詢選項_Click(0);
}

void 客戶對帳單(benchmark::State& state) {
  月結視窗& w = 開著的視窗();
  for (auto _ : state) 開對帳單(w);
  state.counters["March"] = w.月共計(月).caption().toDouble();
}

void 底線_對帳單(benchmark::State& state) {
  for (auto _ : state) {
    讀取解碼(ds::客戶結算檔(客戶));
    讀一年();
  }
}

月結視窗& 對帳單視窗() {
  月結視窗& w = 開著的視窗();
  if (w.結算客戶 != 客戶) 開對帳單(w);
  return w;
}

void 一月交易(benchmark::State& state) {
  月結視窗& w = 對帳單視窗();
  w.交易方式(0).Value = true;
  for (auto _ : state) w.讀取交易資料(月);
  state.counters["lines"] = w.取貨清單.listCount();
}

// The option buttons switched between 全部 and 月結 (both list the 2,000
// lines on account; 全部 with the header line too).
void 篩選改變(benchmark::State& state) {
  月結視窗& w = 對帳單視窗();
  w.讀取交易資料(月);
  int i = 0;
  for (auto _ : state) w.交易方式(++i % 2).Value = true;
  state.counters["lines"] = w.取貨清單.listCount();
  w.交易方式(0).Value = true;
}

void 底線_一個月(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(ds::出售記錄檔名(bench::年份, 月));
}

// ---- The statement print page ------------------------------------------------

月結視窗& 列出交易的視窗() {
  月結視窗& w = 對帳單視窗();
  w.交易方式(0).Value = true;
  if (w.交易月份 != 月 || w.取貨清單.listCount() < 2) w.讀取交易資料(月);
  return w;
}

void 開列印頁(benchmark::State& state) {
  月結視窗& w = 列出交易的視窗();
  for (auto _ : state) {
    w.列印鈕_MouseUp(1);
    state.PauseTiming();
    w.對帳單.關閉();
    state.ResumeTiming();
  }
}

void 翻到末頁(benchmark::State& state) {
  月結視窗& w = 列出交易的視窗();
  int 頁 = 1;
  for (auto _ : state) {
    state.PauseTiming();
    w.列印鈕_MouseUp(1);
    state.ResumeTiming();
    for (頁 = 1; w.下一頁.enabled(); ++頁) w.對帳單.下一頁_MouseUp();
  }
  state.counters["pages"] = 頁;
  w.對帳單.關閉();
}

// One click on 下一頁, as the owner pages (back to page 1, untimed, after
// the last page).
void 下一頁一次(benchmark::State& state) {
  月結視窗& w = 列出交易的視窗();
  w.列印鈕_MouseUp(1);
  for (auto _ : state) {
    if (!w.下一頁.enabled()) {
      state.PauseTiming();
      w.列印鈕_MouseUp(1);
      state.ResumeTiming();
    }
    w.對帳單.下一頁_MouseUp();
  }
  w.對帳單.關閉();
}

// 全部列印: every page sent to the recorder; with 無交易 the page is opened
// on none of the listed lines (the statement's headings alone: what
// printing costs whatever the data), the lines as listed.
void 列印全部頁(benchmark::State& state, bool 無交易) {
  月結視窗& w = 列出交易的視窗();
  const int 筆數 = w.交易顯示筆數;
  if (無交易) w.交易顯示筆數 = 0;
  auto 記錄器 = std::make_shared<platform::RecordingPrinter>();
  platform::setPrinterBackend(記錄器);
  w.列印鈕_MouseUp(1);
  size_t 頁數 = 0;
  for (auto _ : state) {
    w.對帳單.列印功能_MouseUp(1);
    state.PauseTiming();
    頁數 = 記錄器->documents.empty() ? 0 : 記錄器->documents.back().pages.size();
    記錄器->documents.clear();
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>(頁數);
  w.對帳單.關閉();
  w.交易顯示筆數 = 筆數;
  platform::setPrinterBackend(nullptr);
}
void 全部列印(benchmark::State& state) { 列印全部頁(state, false); }
void 無交易全部列印(benchmark::State& state) { 列印全部頁(state, true); }

// ---- A listed line deleted or taken back ---------------------------------------

// The middle line of the customer's listed lines clicked, as the user
// chooses it: the delete-or-return box opens on it.
bool 點選中間行(月結視窗& w) {
  w.讀取交易資料(月);
  w.取貨清單.ListIndex = w.取貨清單.listCount() / 2;
  return w.選中行.has_value() && w.刪除或退貨.visible();
}

// The line deleted (退回 false) or taken back as the user does it: the
// click on 確定刪除 or 確定退貨, the question answered Yes, the files
// changed, the done message, the statement computed again and the month's
// list made anew. Before each run (untimed) the files are put back, the
// goods and stock tables read again, and the statement, the month's list
// and the click on the line made afresh.
void 一行動作(benchmark::State& state, bool 退回) {
  月結視窗& w = 開著的視窗();
  const bench::原檔 f{ds::出售記錄檔名(bench::年份, 月), ds::出售設定檔, ds::庫存商品檔};
  for (auto _ : state) {
    state.PauseTiming();
    f.還原();
    ds::讀取出售設定();
    ds::讀取庫存資料();
    開對帳單(w);
    if (!點選中間行(w)) {
      state.ResumeTiming();
      state.SkipWithError("no line chosen");
      break;
    }
    const qint64 原大小 = platform::fileSize(ds::出售記錄檔名(bench::年份, 月));
    state.ResumeTiming();
    if (退回) w.確定退貨_Click();
    else w.確定刪除_Click();
    state.PauseTiming();
    // The month file rewritten without the line.
    const bool 改了 = platform::fileSize(ds::出售記錄檔名(bench::年份, 月)) < 原大小;
    state.ResumeTiming();
    if (!改了) {
      state.SkipWithError(退回 ? "not returned" : "not deleted");
      break;
    }
  }
  f.還原();
  ds::讀取出售設定();
  ds::讀取庫存資料();
  開對帳單(w);
}

void 刪除一行(benchmark::State& state) { 一行動作(state, false); }
void 退回一行(benchmark::State& state) { 一行動作(state, true); }

// What the action must do with its files: the month file rewritten (read,
// decoded, encoded and written), and, for a return, the goods and stock
// files too; the statement computed again reads the customer's settlement
// file.
void 底線_刪除(benchmark::State& state) {
  for (auto _ : state) {
    讀寫(ds::出售記錄檔名(bench::年份, 月));
    讀取解碼(ds::客戶結算檔(客戶));
  }
}
void 底線_退回(benchmark::State& state) {
  for (auto _ : state) {
    讀寫(ds::出售記錄檔名(bench::年份, 月));
    讀寫(ds::出售設定檔);
    讀寫(ds::庫存商品檔);
    讀取解碼(ds::客戶結算檔(客戶));
  }
}

}  // namespace

BENCHMARK(開啟視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟空視窗)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_開啟資料)->Unit(benchmark::kMillisecond);
BENCHMARK(客戶對帳單)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_對帳單)->Unit(benchmark::kMillisecond);
BENCHMARK(一月交易)->Unit(benchmark::kMillisecond);
BENCHMARK(篩選改變)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_一個月)->Unit(benchmark::kMillisecond);
BENCHMARK(開列印頁)->Unit(benchmark::kMillisecond);
BENCHMARK(翻到末頁)->Unit(benchmark::kMillisecond);
BENCHMARK(下一頁一次)->Unit(benchmark::kMillisecond);
BENCHMARK(全部列印)->Unit(benchmark::kMillisecond);
BENCHMARK(無交易全部列印)->Unit(benchmark::kMillisecond);
BENCHMARK(刪除一行)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_刪除)->Unit(benchmark::kMillisecond);
BENCHMARK(退回一行)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_退回)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv);
  if (!start) return 1;
  {
    bench::月結檔案 f = bench::產生月結資料(!bench::啟動::量首次());
    滿客戶檔 = std::move(f.客戶檔);
    結算檔名 = std::move(f.結算檔名);
  }
  // The delete and the return ask first: Yes to their questions.
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo ? platform::vbYes : platform::vbOK;
  });

  const auto s = bench::執行(argc, argv);
  platform::unloadAll();

  // The window at capacity against reading its files plus the same window
  // on empty files.
  bench::結果 t = s;
  t.算出("底線_開啟", {{"底線_開啟資料", 1}, {"開啟空視窗", 1}});
  bench::印出比較(t, {
      {"window opened, list and analysis", "開啟視窗", "底線_開啟"},
      {"the customer's statement", "客戶對帳單", "底線_對帳單"},
      {"a month's transactions", "一月交易", "底線_一個月"},
      {"a filter change", "篩選改變", "底線_一個月"},
      {"print page opened on page 1", "開列印頁", "底線_一個月"},
      {"paged to the last page (33 clicks)", "翻到末頁", "底線_一個月"},
      {"one page turn", "下一頁一次", "底線_一個月"},
      {"all pages to the recorder", "全部列印", "底線_一個月", "無交易全部列印"},
      {"delete a listed line", "刪除一行", "底線_刪除"},
      {"return a listed line", "退回一行", "底線_退回"},
  });
  return 0;
}

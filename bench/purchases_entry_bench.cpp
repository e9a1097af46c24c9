// Times of the purchases window's opening, entry, tables, payments and edit
// at capacity (a year of 10,000 purchase lines in one month file from 999
// suppliers, 6,000 payment records, the generator's 10,000 stock lots, an
// address book of 3,000 suppliers), each beside its floor in the same run:
// reading the files the work reads and decoding them from code page 950
// (for a change also encoding the new content and writing it). The opening
// counts against its data floor plus the same window opened on empty files
// (building its controls is no data work), the supplier picker against its
// floor plus the same picker shown on no address book.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QWidget>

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

namespace ds = data_store;
using purchases::進貨商窗;
using namespace bench::進貨;

constexpr int 年 = bench::年份;
QByteArray 原月檔, 原結款檔, 原庫存檔;

// ---- Opening -------------------------------------------------------------------------------------

// This month (the start-up's today is in May) holds the same 10,000 lines
// as January while the opening is timed, so the window opens on a year
// table of two full months and a month table of 999 suppliers.
constexpr int 本月 = 5;

// The window opened and its load run (the year table, the partner list,
// this month's table), then unloaded.
void 開啟一次() {
  進貨商窗& w = platform::instance<進貨商窗>();
  w.Show();
  bench::啟動::前進(300);
  benchmark::DoNotOptimize(w.月表列數);
  platform::Unload(w);
  bench::啟動::處理事件();
}

void 開啟視窗(benchmark::State& state) {
  platform::replaceFile(ds::進貨記錄檔名(年, 本月), 原月檔);
  開啟一次();  // the first opening also loads fonts and pictures: not timed
  for (auto _ : state) 開啟一次();
  進貨商窗& w = platform::instance<進貨商窗>();
  w.Show();
  bench::啟動::前進(300);
  state.counters["month rows"] = w.月表列數;
  platform::Unload(w);
  bench::啟動::處理事件();
  platform::deleteFile(ds::進貨記錄檔名(年, 本月));
}

// The same window with no purchase files at all (the folder moved aside
// meanwhile; the load makes an empty one).
void 開啟空視窗(benchmark::State& state) {
  const QString 進貨 = platform::path(QStringLiteral("\\進貨資料"));
  const QString 暫放 = platform::path(QStringLiteral("\\進貨資料暫放"));
  QDir().rename(進貨, 暫放);
  for (auto _ : state) 開啟一次();
  QDir(進貨).removeRecursively();
  QDir().rename(暫放, 進貨);
}

// The files the opening reads: the year's month files that exist (January
// and this month) and the payment file.
void 底線_開啟資料(benchmark::State& state) {
  platform::replaceFile(ds::進貨記錄檔名(年, 本月), 原月檔);
  for (auto _ : state) {
    benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 1)));
    benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 本月)));
    benchmark::DoNotOptimize(讀取解碼(ds::結款狀況檔名(年)));
  }
  platform::deleteFile(ds::進貨記錄檔名(年, 本月));
}

// ---- The tables and the payments ------------------------------------------------------------------

void 年表(benchmark::State& state) {
  進貨商窗& w = 視窗();
  for (auto _ : state) w.讀取年資料();
}
void 月查詢(benchmark::State& state) {
  進貨商窗& w = 視窗();
  for (auto _ : state) w.查詢月份_Click(1);
  state.counters["rows"] = w.月表列數;
}
// The month table of 999 suppliers painted again as a scroll step shows it
// (its frame's part of it).
void 月表重繪(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.查詢月份_Click(1);
  w.月上下捲軸.Value = w.月上下捲軸.max() / 2;
  QWidget* 表 = w.月進貨表.widget();
  for (auto _ : state) {
    if (表) 表->repaint();
  }
}
// A tick in a middle row (the table scrolled to it): the payment file read,
// rewritten (the record is there), the year table and the partner list again.
void 結款(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.查詢月份_Click(1);
  w.月上下捲軸.Value = w.月上下捲軸.max() / 2;
  const std::vector<int> 見 = w.已結選.indices();
  const int 列 = 見.empty() ? 0 : 見[見.size() / 2];
  bool 已結 = true;
  const QString 結款檔 = ds::結款狀況檔名(年);
  for (auto _ : state) {
    state.PauseTiming();
    w.已結選(列).Value = 已結 ? 0 : 1;  // the other state first, not timed
    const QByteArray 前 = platform::readAll(結款檔);
    state.ResumeTiming();
    w.已結選(列).Value = 已結 ? 1 : 0;
    已結 = !已結;
    state.PauseTiming();
    const bool 存了 = platform::readAll(結款檔) != 前;
    state.ResumeTiming();
    if (!存了) {
      state.SkipWithError("not stored");
      break;
    }
  }
  state.counters["row"] = 列;
  platform::replaceFile(ds::結款狀況檔名(年), 原結款檔);
}
void 底線_年表(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 1)));
    benchmark::DoNotOptimize(讀取解碼(ds::結款狀況檔名(年)));
  }
}
void 底線_月檔(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 1)));
}
// The payment file read and written, the year table's files read again.
void 底線_結款(benchmark::State& state) {
  for (auto _ : state) {
    編碼寫入(ds::結款狀況檔名(年), 讀取解碼(ds::結款狀況檔名(年)));
    benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 1)));
    benchmark::DoNotOptimize(讀取解碼(ds::結款狀況檔名(年)));
  }
}

// ---- The edit in the large month ------------------------------------------------------------------

// Line 5,000 of the month chosen in the year's list and opened in the edit
// window, as the user does it, and confirmed with a new quantity: the line
// checked, the month file rewritten (No to the lot question), or with the
// lot corrected too (Yes: the stock file written with it, both as one
// action). Before each run (untimed) the month file is put back and the
// list read again, so that every run changes the same line of the same
// file; a run that stores nothing has no time (the row says so).
void 修改(benchmark::State& state) {
  const bool 改批 = state.range(0) == 1;
  const bool 他程式改過 = state.range(0) == 2;
  進貨商窗& w = 視窗();
  w.查詢月份_Click(1);  // the month table shows the month, as the refresh finds it
  platform::setMessageBoxHandler([改批](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo && 改批 ? int(platform::vbYes) : int(platform::vbNo);
  });
  const QString 月檔 = ds::進貨記錄檔名(年, 1);
  for (auto _ : state) {
    state.PauseTiming();
    platform::replaceFile(月檔, 原月檔);
    選年(w);  // the list as the file reads now
    w.進貨清單.ListIndex = 5000;
    if (!w.選定進貨) {
      state.ResumeTiming();
      state.SkipWithError("no line chosen");
      break;
    }
    const ds::進貨記錄 r = w.選定進貨->記錄;
    if (改批) {
      // The lot the purchase made: the first lot given its texts.
      ds::庫存批& 批 = ds::庫存商品表[0];
      批.物品類別 = r.種類;
      批.商品名稱 = r.名稱;
      批.規格名稱 = r.規格;
      批.進貨廠商 = r.進貨廠商;
      批.庫存數量 = r.進貨量;
    }
    w.修改鈕_MouseUp();
    w.改數量.Text = r.進貨量 == u"99" ? QStringLiteral("98") : QStringLiteral("99");
    // Another program's change of line 7,000 (paid cash, not monthly; the
    // same size, the file's modification time put back) while the edit
    // window is open: the confirm reads the file again and puts the change
    // on it.
    if (他程式改過) bench::他程式改一筆(月檔, QStringLiteral("月結"), QStringLiteral("現金"), 7000);
    const QByteArray 前 = platform::readAll(月檔);
    state.ResumeTiming();
    w.修改確定_MouseUp();
    state.PauseTiming();
    const bool 存了 = platform::readAll(月檔) != 前 && !w.修改窗.visible();
    state.ResumeTiming();
    if (!存了) {
      state.SkipWithError("not stored");
      break;
    }
  }
  platform::replaceFile(月檔, 原月檔);
  platform::replaceFile(ds::庫存商品檔, 原庫存檔);
  ds::讀取庫存資料();
  platform::setMessageBoxHandler([](const QString&, int flags, const QString&) {
    return (flags & 7) == platform::vbYesNo ? int(platform::vbNo) : int(platform::vbOK);
  });
}
// All the edit reads and writes: the month file checked and written (with
// the lot, the stock file too) and the refreshes' reading after it.
void 底線_修改(benchmark::State& state) {
  const bool 改批 = state.range(0) == 1;  // 2: the same as 0
  for (auto _ : state) 變更底線(改批);
}

// ---- The entry -------------------------------------------------------------------------------------

// The supplier of every one of the 10,000 lots chosen: its goods listed.
void 供貨清單(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.新增進貨鈕_MouseUp();
  const QString 廠商 = std::as_const(ds::庫存商品表)[0].進貨廠商;
  for (auto _ : state) {
    state.PauseTiming();
    w.進貨廠商2.Text = QString();
    state.ResumeTiming();
    w.進貨廠商2.Text = 廠商;
  }
  state.counters["lines"] = w.供貨清單.listCount();
  w.關閉視窗_Click(4);
}
// The stock-supplier panel with 10,000 lots without a supplier.
void 庫存廠商(benchmark::State& state) {
  進貨商窗& w = 視窗();
  std::vector<QString> 原;
  for (int i = 0; i < ds::庫存商品筆數; ++i) {
    原.push_back(std::as_const(ds::庫存商品表)[i].進貨廠商);
    ds::庫存商品表[i].進貨廠商 = QString();
  }
  for (auto _ : state) w.查詢庫存_Click();
  state.counters["lines"] = w.未確認庫存.listCount();
  for (int i = 0; i < ds::庫存商品筆數; ++i) ds::庫存商品表[i].進貨廠商 = 原[static_cast<size_t>(i)];
  w.關閉視窗_Click(2);
}
// The supplier picker: the address book of 3,000 read and listed.
void 廠商選單(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.新增進貨鈕_MouseUp();
  for (auto _ : state) w.讀取通訊簿();
  state.counters["lines"] = w.廠商清單.listCount();
  w.關閉視窗_Click(3);
  w.關閉視窗_Click(4);
}
// The same after each change of the address book (a digit of the last
// phone number another, written untimed): the book decoded anew.
void 廠商選單_改過(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.新增進貨鈕_MouseUp();
  const QByteArray 原 = platform::readAll(ds::通訊簿檔);
  QByteArray 改 = 原;
  const qsizetype 末 = 改.lastIndexOf("02-");
  if (末 >= 0) 改[末 + 3] = static_cast<char>(改[末 + 3] ^ 1);
  bool 換 = false;
  for (auto _ : state) {
    state.PauseTiming();
    platform::replaceFile(ds::通訊簿檔, 換 ? 改 : 原);
    換 = !換;
    state.ResumeTiming();
    w.讀取通訊簿();
  }
  state.counters["lines"] = w.廠商清單.listCount();
  platform::replaceFile(ds::通訊簿檔, 原);
  w.關閉視窗_Click(3);
  w.關閉視窗_Click(4);
}
// The same picker opened on no address book (the file put aside meanwhile):
// the frame and its list shown the first time with nothing to read, a part
// of the picker's floor as the empty window is of the opening's (showing
// controls is no data work).
void 廠商選單_空(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.新增進貨鈕_MouseUp();
  bench::沒有檔案時(ds::通訊簿檔, [&] {
    for (auto _ : state) w.讀取通訊簿();
  });
  w.關閉視窗_Click(3);
  w.關閉視窗_Click(4);
}
void 底線_庫存(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取解碼(ds::庫存商品檔));
}
void 底線_通訊簿(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(讀取解碼(ds::通訊簿檔));
}

// A grid of 996 rows; the 997th added from the goods list and the grid
// drawn again.
void 加入列(benchmark::State& state) {
  進貨商窗& w = 視窗();
  w.新增進貨鈕_MouseUp();
  w.進貨廠商2.Text = std::as_const(ds::庫存商品表)[0].進貨廠商;
  w.供貨清單.ListIndex = 1;
  while (w.表格列數 < 997) w.供貨清單_MouseUp();
  for (auto _ : state) {
    state.PauseTiming();
    w.表格列數 = 997;
    state.ResumeTiming();
    w.供貨清單_MouseUp();
  }
  w.清除表格_Click();
  w.關閉視窗_Click(4);
}

// 998 grid rows saved: 998 records appended to the month file and 998 new
// lots beside 9,000, one action.
const QString k儲存月檔 = ds::進貨記錄檔名(年, 2);
void 儲存(benchmark::State& state) {
  進貨商窗& w = 視窗();
  platform::setMessageBoxHandler([](const QString&, int, const QString&) { return int(platform::vbOK); });
  for (auto _ : state) {
    state.PauseTiming();
    platform::replaceFile(ds::庫存商品檔, 原庫存檔);
    platform::deleteFile(k儲存月檔);
    ds::讀取庫存資料();
    ds::庫存商品筆數 = 9000;
    w.新增進貨鈕_MouseUp();
    w.寫入標題();
    for (int i = 1; i <= 998; ++i) {
      purchases::表格列& c = w.表格內容[static_cast<size_t>(i)];
      c = {QStringLiteral(" ╳"), QStringLiteral("供應廠商%1").arg(i % 999), QStringLiteral("471%1").arg(i),
           QStringLiteral("類別%1").arg(i % 50), QStringLiteral("新品%1").arg(i), QStringLiteral("大"),
           QStringLiteral("12.5"), QStringLiteral("4"), QStringLiteral("50"), QStringLiteral("月結"),
           QStringLiteral("%1年2月3日").arg(年), QString(), QStringLiteral("6個月"), QStringLiteral("提醒"),
           QString(), QStringLiteral("3")};
    }
    w.表格列數 = 999;
    state.ResumeTiming();
    w.進貨儲存_MouseUp();
    if (ds::庫存商品筆數 != 9998) {
      state.SkipWithError("not stored");
      break;
    }
  }
  state.counters["lots"] = ds::庫存商品筆數;
  platform::replaceFile(ds::庫存商品檔, 原庫存檔);
  platform::deleteFile(k儲存月檔);
  ds::讀取庫存資料();
  w.關閉視窗_Click(4);
}
// The new month file and the stock file of 9,998 lots encoded and written;
// the files the refreshes after it read (the year's month files, the
// payments, the stock file) read and decoded.
void 底線_儲存(benchmark::State& state) {
  const QString 庫存 = 讀取解碼(ds::庫存商品檔);
  const QString 月 = 讀取解碼(ds::進貨記錄檔名(年, 1)).left(998 * 60);
  for (auto _ : state) {
    編碼寫入(ds::庫存商品檔, 庫存);
    編碼寫入(k儲存月檔, 月);
    benchmark::DoNotOptimize(讀取解碼(ds::庫存商品檔));
    benchmark::DoNotOptimize(讀取解碼(ds::進貨記錄檔名(年, 1)));
    benchmark::DoNotOptimize(讀取解碼(ds::結款狀況檔名(年)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(0));
  if (!start) return 1;
  if (!bench::啟動::量首次()) bench::產生通訊簿();
  原月檔 = bench::進貨::產生年資料(start);
  原結款檔 = platform::readAll(ds::結款狀況檔名(年));
  原庫存檔 = platform::readAll(ds::庫存商品檔);
  bench::登記({
           {"開啟視窗", 開啟視窗}, {"開啟空視窗", 開啟空視窗}, {"底線_開啟資料", 底線_開啟資料}, {"年表", 年表},
           {"月查詢", 月查詢}, {"月表重繪", 月表重繪}, {"結款", 結款}, {"底線_年表", 底線_年表}, {"底線_月檔", 底線_月檔},
           {"底線_結款", 底線_結款}, {"供貨清單", 供貨清單}, {"庫存廠商", 庫存廠商}, {"廠商選單", 廠商選單}, {"廠商選單_改過", 廠商選單_改過}, {"廠商選單_空", 廠商選單_空},
           {"底線_庫存", 底線_庫存}, {"底線_通訊簿", 底線_通訊簿}, {"加入列", 加入列}, {"儲存", 儲存},
           {"底線_儲存", 底線_儲存}});
  benchmark::RegisterBenchmark("修改", 修改)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("底線_修改", 底線_修改)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
  const auto s = bench::執行(argc, argv);
  bench::印出比較(s, {{"window opened at capacity", "開啟視窗", "底線_開啟資料", "開啟空視窗"},
                      {"year table (10,000 lines)", "年表", "底線_年表"},
                      {"month query with drawing", "月查詢", "底線_月檔"},
                      {"payment recorded", "結款", "底線_結款"},
                      {"edit in the large month", "修改/0", "底線_修改/0"},
                      {"edit with the lot", "修改/1", "底線_修改/1"},
                      {"edit over a file another program changed", "修改/2", "底線_修改/2"},
                      {"supplier goods (10,000 lots)", "供貨清單", "底線_庫存"},
                      {"stock-supplier panel", "庫存廠商", "底線_庫存"},
                      {"supplier picker (3,000)", "廠商選單", "底線_通訊簿", "廠商選單_空"},
                      {"picker, book changed", "廠商選單_改過", "底線_通訊簿", "廠商選單_空"},
                      {"row 997 added, redrawn", "加入列", "底線_庫存"},
                      {"998 rows saved by 9,000 lots", "儲存", "底線_儲存"}});
  return 0;
}

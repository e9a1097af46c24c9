// Times of the stock window at capacity (10,000 lots, an address book of
// 3,000 entries), each beside its floor measured in the same run: reading
// and decoding the same file (opening, the pickers) or encoding the same
// text and writing it (saving a lot). Prints every time and its ratio.
#include <benchmark/benchmark.h>

#include <QFile>
#include <cstdio>
#include <map>
#include <string>

#include "data_store/address_book.h"
#include "data_store/data_store.h"
#include "generator.h"
#include "report.h"
#include "start_up.h"
#include "floors.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/core/records.h"
#include "platform/windows/windows.h"
#include "stock/lots.h"
#include "stock/stock_window.h"

namespace {

namespace ds = data_store;
using stock::庫存管理;

using bench::讀取解碼;

庫存管理& 視窗() {
  庫存管理& w = platform::instance<庫存管理>();
  w.Show();
  bench::啟動::前進(200);
  return w;
}

// Opening to a drawn list with every column.
void 開啟到清單(benchmark::State& state) {
  ds::設定值[7] = QStringLiteral("11111111111");
  for (auto _ : state) {
    platform::runHandler([] {
      庫存管理& w = 視窗();
      w.顯示選項(11).Value = 1;  // the supplier column too (not stored)
      w.功能選項(0).Value = true;
    });
    state.PauseTiming();
    platform::unloadAll();
    state.ResumeTiming();
  }
}
// The same on an empty stock file (building the window is no data work).
void 開啟空到清單(benchmark::State& state) {
  const bench::原檔 原({ds::庫存商品檔});
  platform::replaceFile(ds::庫存商品檔, QByteArray());
  開啟到清單(state);
  原.還原();
}
void 底線_讀取庫存(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(ds::庫存商品檔);
}

// Saving one lot into 9,999: the whole file rewritten with the new lot.
void 儲存一批(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  platform::advanceTime(100);
  const int n = ds::庫存商品筆數 - 1;
  for (auto _ : state) {
    state.PauseTiming();
    ds::庫存商品筆數 = n;
    w.條碼編號.Text = QStringLiteral("NEW-LOT");
    w.物品類別.Text = QStringLiteral("新類別");
    w.商品名稱.Text = QStringLiteral("新品");
    w.進貨日期.Text = QStringLiteral("2024年5月1日");
    w.進貨價.Text = QStringLiteral("10");
    w.庫存數量.Text = QStringLiteral("5");
    state.ResumeTiming();
    w.商品儲存_Click();
    if (ds::庫存商品筆數 != n + 1) {
      state.SkipWithError("not stored");
      break;
    }
  }
  platform::unloadAll();
}
void 底線_寫入庫存(benchmark::State& state) {
  const QString text = platform::cp950::decode(platform::readAll(ds::庫存商品檔));
  const QString file = platform::path(QStringLiteral("\\出售資料\\floor.bat"));
  for (auto _ : state) {
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(platform::cp950::encode(text));
  }
}

// The lot in the middle of the table changed (its remark, back and forth)
// and saved as the window's 修改 saves it (修改批: the goods file read for
// its links, both files built, the stock file written): over the file the
// table was read from, over a file another program changed since (another
// lot's supplier, the same size, its modification time put back: the file
// read again and the change put on it), or after a load that could not
// read the file (the table kept), the file readable again (the same).
using bench::檔況;

void 修改一批(benchmark::State& state, 檔況 況) {
  const int j = ds::庫存商品筆數 / 2;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::備妥檔況(況, ds::庫存商品檔, QStringLiteral("大華食品"), QStringLiteral("大中食品"), j + 7,
                   [] { ds::讀取庫存資料(); });
    ds::庫存批 新值 = std::as_const(ds::庫存商品表)[j];
    新值.備註 = ++i % 2 ? QStringLiteral("甲") : QStringLiteral("乙");
    state.ResumeTiming();
    if (!stock::修改批(j, 新值)) {
      state.SkipWithError("not stored");
      break;
    }
  }
}
void 修改一批_未動(benchmark::State& state) { 修改一批(state, 檔況::未動); }
void 修改一批_他程式改過(benchmark::State& state) { 修改一批(state, 檔況::他程式改過); }
void 修改一批_讀取失敗後(benchmark::State& state) { 修改一批(state, 檔況::讀取失敗後); }

// Its floor: the stock file read, decoded, encoded and written, and the
// goods file read and decoded for the links and its bytes written again (a
// lot's change stores the goods file with the stock file, as one action,
// whether or not a link changed; the program keeps that file's records
// encoded, so its write is taken here without the encoding).
void 底線_存庫存檔(benchmark::State& state) {
  for (auto _ : state) {
    bench::讀寫(ds::庫存商品檔);
    const QByteArray 出售 = platform::readAll(ds::出售設定檔);
    benchmark::DoNotOptimize(platform::cp950::decode(出售));
    QFile f(platform::path(ds::出售設定檔) + QStringLiteral(".floor"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(出售);
  }
}

// The barcode lookup of the last lot and the new-product test of a name no
// lot has: both scan every lot.
void 條碼查詢(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  const QString code = std::as_const(ds::庫存商品表)[ds::庫存商品筆數 - 1].條碼編號;
  for (auto _ : state) {
    w.條碼編號.Text = code;
    int k = 13;
    w.條碼編號_KeyPress(k);
  }
  platform::unloadAll();
}
void 新商品查詢(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  w.物品類別.Text = QStringLiteral("無此類別");
  for (auto _ : state) w.新舊商品查詢();
  platform::unloadAll();
}

// The category history with every lot of a category of its own.
void 歷史清單(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  for (int i = 0; i < ds::庫存商品筆數; ++i) ds::庫存品名表[i].物品類別 = QStringLiteral("類別%1").arg(i);
  for (auto _ : state) w.歷史.開啟(1);
  state.counters["entries"] = w.歷史清單.listCount();
  platform::unloadAll();
}

void 廠商清單(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  for (auto _ : state) w.讀取通訊簿();
  state.counters["entries"] = w.廠商清單.listCount();
  platform::unloadAll();
}
// The same picker shown on no address book (the file put aside meanwhile),
// a part of its floor: showing the frame and its list is no data work.
void 廠商清單_空(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(1).Value = true;
  bench::沒有檔案時(ds::通訊簿檔, [&] {
    for (auto _ : state) w.讀取通訊簿();
  });
  platform::unloadAll();
}
void 底線_讀取通訊簿(benchmark::State& state) {
  for (auto _ : state) 讀取解碼(ds::通訊簿檔);
}

// The list's reports over every lot: each sort key, the reminders, the
// export text and the quick lists of the largest category.
// The sort is given a table of its own rows, as the window's table is when
// its list has let go of them.
void 排序(benchmark::State& state) {
  ds::讀取庫存資料();
  const stock::顯示資料 原 = stock::重新寫入表();
  // The table lives outside the loop: dropping the sorted one is no part
  // of the sort.
  stock::顯示資料 t;
  for (auto _ : state) {
    state.PauseTiming();
    t = 原;
    t.列 = stock::顯示列表(原.列.全部());
    t.列.設欄寬(原.列.欄寬());
    state.ResumeTiming();
    stock::排序(t, static_cast<int>(state.range(0)), {});
    benchmark::DoNotOptimize(t);
  }
}
// The list's lines with every column: all of them, and the layout with the
// first screenful, as a list drawing only what it shows asks for.
void 清單全部行(benchmark::State& state) {
  ds::讀取庫存資料();
  const stock::顯示資料 t = stock::重新寫入表();
  stock::欄選項 全{};
  全.fill(true);
  for (auto _ : state) benchmark::DoNotOptimize(stock::排列行(t.列, 全));
}
void 清單版面(benchmark::State& state) {
  ds::讀取庫存資料();
  const stock::顯示資料 t = stock::重新寫入表();
  stock::欄選項 全{};
  全.fill(true);
  for (auto _ : state) {
    const stock::排列版面 版面(t.列, 全);
    for (int i = 0; i < 40; ++i) benchmark::DoNotOptimize(版面.行(i));
  }
}
void 提醒(benchmark::State& state) {
  ds::讀取庫存資料();
  for (auto _ : state) benchmark::DoNotOptimize(stock::計算提醒({2024, 6, 1}));
}
void 匯出(benchmark::State& state) {
  ds::讀取庫存資料();
  const stock::顯示資料 t = stock::重新寫入表();
  stock::欄選項 全{};
  全.fill(true);
  for (auto _ : state) benchmark::DoNotOptimize(stock::匯出文字(t.列, 全));
}
void 快選(benchmark::State& state) {
  ds::讀取庫存資料();
  const QString 類 = std::as_const(ds::庫存商品表)[0].物品類別;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stock::快選種類項目(false));
    benchmark::DoNotOptimize(stock::快選名稱行(類, false, 1));
  }
}
// Both quick lists with one category of 5,000 lots (every other lot), the
// name list in each of its four orders.
void 快選大類(benchmark::State& state) {
  ds::讀取庫存資料();
  const QString 類 = QStringLiteral("大宗類別");
  for (int i = 0; i < ds::庫存商品筆數; i += 2) ds::庫存商品表[i].物品類別 = 類;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stock::快選種類項目(false));
    benchmark::DoNotOptimize(stock::快選名稱行(類, false, static_cast<int>(state.range(0))));
  }
}
// Both quick lists in the window: the barcode list (0: every lot its own)
// or the category list (1) filled, then the name list of the last lot's
// barcode or of the category of 5,000 lots, as a click on it fills it.
// The lists are those of the list mode, shown and drawn before a click in
// them can come.
void 快選視窗(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(0).Value = true;
  bench::啟動::前進(200);
  const int 模式 = static_cast<int>(state.range(0));
  const QString 類 = QStringLiteral("大宗類別");
  for (int i = 0; i < ds::庫存商品筆數; i += 2) ds::庫存商品表[i].物品類別 = 類;
  const QString 選 = 模式 == 0 ? std::as_const(ds::庫存商品表)[ds::庫存商品筆數 - 1].條碼編號 : 類;
  for (auto _ : state) {
    w.寫入現有種類(模式);
    w.快選種類.ListIndex = w.快選種類.findExact(選);
  }
  state.counters["lines"] = w.快選名稱.listCount();
  platform::unloadAll();
}
// The price query with its redraw, as one keystroke in a bound runs it.
void 價格查詢(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(0).Value = true;
  w.詳細查詢_MouseUp();
  int k = 0;
  for (auto _ : state) {
    w.上下金額(0).Text = QString::number(1 + (k++ % 9));
    benchmark::DoNotOptimize(w.顯示筆數);
  }
  platform::unloadAll();
}

// The same with a bound that lists other lots at each keystroke (the
// prices run from 20 to 89): the listed rows and their amounts are new.
void 價格查詢換列(benchmark::State& state) {
  庫存管理& w = 視窗();
  w.功能選項(0).Value = true;
  w.詳細查詢_MouseUp();
  int k = 0;
  for (auto _ : state) {
    w.上下金額(0).Text = QString::number(20 + 8 * (k++ % 9));
    benchmark::DoNotOptimize(w.顯示筆數);
  }
  platform::unloadAll();
}

}  // namespace

BENCHMARK(開啟到清單)->Unit(benchmark::kMillisecond);
BENCHMARK(開啟空到清單)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(儲存一批)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_寫入庫存)->Unit(benchmark::kMillisecond);
BENCHMARK(條碼查詢)->Unit(benchmark::kMillisecond);
BENCHMARK(新商品查詢)->Unit(benchmark::kMillisecond);
BENCHMARK(歷史清單)->Unit(benchmark::kMillisecond);
BENCHMARK(廠商清單)->Unit(benchmark::kMillisecond);
BENCHMARK(廠商清單_空)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_讀取通訊簿)->Unit(benchmark::kMillisecond);
BENCHMARK(排序)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(清單全部行)->Unit(benchmark::kMillisecond);
BENCHMARK(清單版面)->Unit(benchmark::kMillisecond);
BENCHMARK(提醒)->Unit(benchmark::kMillisecond);
BENCHMARK(匯出)->Unit(benchmark::kMillisecond);
BENCHMARK(快選)->Unit(benchmark::kMillisecond);
BENCHMARK(快選大類)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(快選視窗)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(價格查詢)->Unit(benchmark::kMillisecond);
BENCHMARK(價格查詢換列)->Unit(benchmark::kMillisecond);
BENCHMARK(修改一批_未動)->Unit(benchmark::kMillisecond);
BENCHMARK(修改一批_他程式改過)->Unit(benchmark::kMillisecond);
BENCHMARK(修改一批_讀取失敗後)->Unit(benchmark::kMillisecond);
BENCHMARK(底線_存庫存檔)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  bench::啟動 start(argc, argv, bench::啟動設定().月份(1));
  if (!start) return 1;
  if (!bench::啟動::量首次()) {
    bench::產生通訊簿();
    // 9,999 lots, so that a lot can be saved.
    QByteArray bytes = platform::readAll(ds::庫存商品檔);
    bytes.chop(1);
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    platform::replaceFile(ds::庫存商品檔, bytes);
  }
  // As the program starts, before its windows are opened (a first call's
  // process too): the main window loads the goods and stock and makes the
  // bytes of their next save in idle time, which a save from this window
  // then finds.
  ds::讀取出售設定();
  ds::讀取庫存資料();
  ds::開始預備寫入();
  while (ds::預備寫入(500)) {
  }

  const auto s = bench::執行(argc, argv);

  bench::印出比較(s, {
      {"open to the list, all columns", "開啟到清單", "底線_讀取庫存", "開啟空到清單"},
      {"save one lot (no fsync)", "儲存一批", "底線_寫入庫存"},
      {"barcode lookup (last lot)", "條碼查詢", "底線_讀取庫存"},
      {"new-product test", "新商品查詢", "底線_讀取庫存"},
      {"history list, 10,000 entries", "歷史清單", "底線_讀取庫存"},
      {"supplier picker, 3,000", "廠商清單", "底線_讀取通訊簿", "廠商清單_空"},
      {"sort by category", "排序/0", "底線_讀取庫存"},
      {"sort by purchase date", "排序/1", "底線_讀取庫存"},
      {"sort by price", "排序/2", "底線_讀取庫存"},
      {"sort by quantity", "排序/3", "底線_讀取庫存"},
      {"sort by barcode", "排序/4", "底線_讀取庫存"},
      {"list lines, every one", "清單全部行", "底線_讀取庫存"},
      {"list layout, one screenful", "清單版面", "底線_讀取庫存"},
      {"reminders and totals", "提醒", "底線_讀取庫存"},
      {"export text, all columns", "匯出", "底線_讀取庫存"},
      {"quick lists", "快選", "底線_讀取庫存"},
      {"quick lists, 5,000 lots, slots", "快選大類/0", "底線_讀取庫存"},
      {"quick lists, 5,000 lots, dates", "快選大類/1", "底線_讀取庫存"},
      {"quick lists, 5,000 lots, price", "快選大類/2", "底線_讀取庫存"},
      {"quick lists, 5,000 lots, qty", "快選大類/3", "底線_讀取庫存"},
      {"quick lists window, barcodes", "快選視窗/0", "底線_讀取庫存"},
      {"quick lists window, 5,000 lots", "快選視窗/1", "底線_讀取庫存"},
      {"price query with redraw", "價格查詢", "底線_讀取庫存"},
      {"price query, new rows each key", "價格查詢換列", "底線_讀取庫存"},
      {"a lot's change saved", "修改一批_未動", "底線_存庫存檔"},
      {"  over a file another program changed", "修改一批_他程式改過", "底線_存庫存檔"},
      {"  after a failed read, mended", "修改一批_讀取失敗後", "底線_存庫存檔"},
  });
  return 0;
}

#pragma once
// What the two purchases bench programs share: the purchases window opened
// once, the capacity-sized year of purchases, and the floor of a change.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "data_store/data_store.h"
#include "data_store/purchase_changes.h"
#include "data_store/purchase_files.h"
#include "floors.h"
#include "generator.h"
#include "platform/core/cp950.h"
#include "platform/core/files.h"
#include "platform/windows/windows.h"
#include "purchases/purchases_window.h"
#include "start_up.h"

namespace bench::進貨 {

// The floors' file work, for the programs that use this namespace.
using bench::編碼寫入;
using bench::讀取解碼;
using bench::讀寫;

// The window, shown (and its start-up timers run) the first time.
inline purchases::進貨商窗& 視窗() { return 顯示視窗<purchases::進貨商窗>(300); }

// The year of the purchases picked in the list, as the user picks it: the
// list read (again when the year is picked already).
inline void 選年(purchases::進貨商窗& w) {
  const int i = w.清單年份.findExact(QString::number(年份) + QStringLiteral("年"));
  if (w.清單年份.listIndex() != i)
    w.清單年份.ListIndex = i;
  else
    w.清單年份_Click();
}

// January holds the year: 10,000 lines from 999 suppliers; 6,000 payment
// records (the twelve months of 500 suppliers), made unless a first call is
// timed (they are there then). The stock lots read. The month file's bytes
// as generated.
inline QByteArray 產生年資料(const 啟動& start) {
  if (!啟動::量首次()) 產生進貨資料(start.資料夾(), 1, 10000, 999, 6000);
  data_store::讀取庫存資料();
  return platform::readAll(data_store::進貨記錄檔名(年份, 1));
}

// The floor of a change of a purchase line as the window makes it: the
// month file read and written (with the lot, the stock file too), then the
// month file read again by the year table, the list and the month table,
// and the payment file by the year table.
inline void 變更底線(bool 含庫存) {
  const QString 月檔 = data_store::進貨記錄檔名(年份, 1);
  讀寫(月檔);
  if (含庫存) 讀寫(data_store::庫存商品檔);
  for (int k = 0; k < 3; ++k) benchmark::DoNotOptimize(讀取解碼(月檔));
  benchmark::DoNotOptimize(讀取解碼(data_store::結款狀況檔名(年份)));
}

}  // namespace bench::進貨

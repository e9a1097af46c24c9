#pragma once
// Capacity-sized data for the benchmarks: a goods file of 10,000 items with
// 15 stock links each, a stock file of 10,000 lots and a year of month sales
// files of 20,000 lines each, written into a program folder.
#include <QString>

namespace bench {

inline constexpr int 年份 = 2024;
inline constexpr int 每月筆數 = 20000;

// Writes the files under `programFolder` ("出售資料" is created).
void 產生資料(const QString& programFolder, int 月數 = 12);

// A few records of every other data file the store reads (settings,
// options, print arrangements, members, points offers, monthly customers,
// address book), written as their writers write them: the fuzz targets'
// seeds beside the first lines of the capacity-sized files.
void 產生其他資料檔(const QString& programFolder);

// A year (年份) of purchases in "進貨資料": 月數 month files of 每月行數
// lines each from 廠商數 suppliers (every third line paid cash), and the
// year's payment file of 結款數 records (a month and supplier each, every
// other one paid), written as the purchase save and the payment append
// write them.
void 產生進貨資料(const QString& programFolder, int 月數, int 每月行數, int 廠商數, int 結款數);

// An address book of 3,000 suppliers in the program folder (the most the
// address book lists), each with a contact, a phone, an address and a
// company name.
void 產生通訊簿();

}  // namespace bench

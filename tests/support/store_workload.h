#pragma once
// A shop storing sales and returns while it is killed at any moment, and the
// check that the files it leaves, after the next start's recovery, agree
// with one another. Used by the kill test and by the longer kill run in
// bench/ (at capacity).
#include <QString>
#include <functional>

#include "platform/core/files.h"

namespace store_workload {

struct 規模 {
  int 商品數 = 20;      // goods items
  int 連結數 = 3;       // stock links per item (distinct products)
  int 庫存數 = 40;      // stock lots, one per product
  int 月行數 = 30;      // lines already in the month file
  int 會員數 = 3;
};

enum class 種類 { 出售, 退貨, 交替 };

// Writes a consistent set of files into the program folder (which holds the
// data folders): every sold count, stock quantity, transaction number and
// member's spending agrees with the month file.
void 產生資料(const 規模& s);

// Runs in a child process: loads the tables, writes one byte to `readyFd`
// (when >= 0), then stores actions of the kind until killed or `次數`
// actions are done (0: no end), and ends with _exit(0). `殺於步驟` > 0 kills
// the process with SIGKILL at that file step (counted from the first
// action).
[[noreturn]] void 執行(種類 k, int 殺於步驟, unsigned seed, int readyFd, int 次數 = 0);

// After the recovery: empty when every file is whole and they all agree
// (sold counts, stock, transaction numbers, month lines, member spending)
// and no temporary file of ours is left; else what disagrees.
QString 檢查(const 規模& s);

// Kills one child of the kind: forked, killed after `延遲微秒` from its
// being ready (or at step `殺於步驟`), waited for. Then the start-up
// recovery runs; `恢復`, when given, gets what it found. False when the
// child ended otherwise than killed (or exited after its actions when not
// killed).
bool 殺一次(種類 k, int 殺於步驟, int 延遲微秒, unsigned seed, int 次數 = 0, platform::Recovery* 恢復 = nullptr);

}  // namespace store_workload

// The longer kill run: a shop at capacity (10,000 goods with 15 stock links,
// 10,000 lots, a month of 20,000 lines) storing sales, or returns, with
// fsync on, killed with SIGKILL at a random moment, again and again; after
// every kill the start-up recovery runs and the files are checked to agree
// (sold counts, stock, transaction numbers, month lines, member spending, no
// temporary file left).
//   store_kill_run [kills per kind = 1000] [folder]
#include <chrono>
#include <cstdio>
#include <random>

#include "data_store/data_store.h"
#include "platform/core/files.h"
#include "platform/core/services.h"
#include "start_up.h"
#include "support/store_workload.h"

using namespace store_workload;

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  // No application: the run forks a child for every kill.
  bench::啟動 start(argc, argv,
                    bench::啟動設定().不產生資料().不用應用程式().在(
                        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString()));
  if (!start) return 1;
  const 規模 s{10000, 15, 10000, 20000, 100};
  std::fprintf(stderr, "generating capacity-sized data in %s ...\n", qPrintable(start.資料夾()));
  產生資料(s);
  if (!檢查(s).isEmpty()) {
    std::printf("generated data do not agree: %s\n", qPrintable(檢查(s)));
    return 1;
  }
  platform::setSyncEnabled(true);
  std::mt19937 rnd(2026);
  int total = 0, bad = 0;
  for (種類 k : {種類::出售, 種類::退貨}) {
    const char* name = k == 種類::出售 ? "sales" : "returns";
    int inconsistent = 0, odd = 0, completed = 0, discarded = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kills; ++i) {
      // A kill somewhere in the next few actions (a sale at capacity takes
      // some 10 to 100 ms with fsync).
      const int delay = std::uniform_int_distribution<int>(0, 120000)(rnd);
      platform::Recovery found = platform::Recovery::Nothing;
      if (!殺一次(k, 0, delay, rnd(), 0, &found)) ++odd;
      if (found == platform::Recovery::Completed) ++completed;
      if (found == platform::Recovery::Discarded) ++discarded;
      const QString why = 檢查(s);
      if (!why.isEmpty()) {
        ++inconsistent;
        std::printf("  %s kill %d after %d us: %s\n", name, i, delay, qPrintable(why));
      }
      if ((i + 1) % 100 == 0) std::fprintf(stderr, "%s: %d kills, %d inconsistent\n", name, i + 1, inconsistent);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-8s kills %5d  inconsistent sets %d  (completed at the next start %d, dropped %d; "
                "children not killed by the signal %d; %.0f s)\n",
                name, kills, inconsistent, completed, discarded, odd, secs);
    total += kills;
    bad += inconsistent;
  }
  std::printf("total kills %d, inconsistent sets %d\n", total, bad);
  return bad == 0 ? 0 : 1;
}

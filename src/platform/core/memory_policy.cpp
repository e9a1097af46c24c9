#include "platform/core/memory_policy.h"

#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

bool startedWithHugePageSetting() {
  const char* t = std::getenv("GLIBC_TUNABLES");
  if (!t) return false;
  for (const char* p = t; (p = std::strstr(p, "glibc.malloc.hugetlb=")); ++p)
    if (p == t || p[-1] == ':') return true;
  return false;
}

// The program reads files of megabytes again and again (the goods and stock
// after every sale, a year of month files for a query or the statistics),
// and a page of fresh memory costs a page fault (15 to 20 us on a virtual
// machine) besides its zeroing: fresh memory, not the reading, was most of
// the time such a read took. Hence:
//   - Large blocks come from huge pages (kHugePageTunable): a year's read
//     takes a few dozen faults instead of tens of thousands. glibc reads
//     that setting only as a process starts, so ./run starts the program
//     with it (and a bench program starts itself again with it). main()
//     does not start itself again: loading the program's libraries a second
//     time would add about 1,000 page faults to every start. They cost
//     memory: about 5.5 MiB more at the peak at capacity (pages of 2 MiB
//     taken whole), where a start and six sales take about 1,900 page
//     faults instead of 11,800, the start's load of the tables is about a
//     third quicker and a first query of a year's sales takes 0.4 to 0.9
//     of its time without them: they pay, and the peak stays well within
//     what a shop's machine gives the program.
//   - Blocks up to 32 MiB come from the heap (glibc maps larger ones apart
//     from 128 KiB on, raising that bound only after such a block is freed),
//     so that a freed one serves the next read: a fresh process's first
//     year query takes about 800 faults beyond reading its files instead
//     of 3,200, and the PDF writer's two 16 MiB buffers are taken again
//     page after page.
//   - Up to 48 MiB free at the heap's top is kept, the least above those
//     two buffers: at 32 MiB a long list's PDF faults them in again every
//     page (twice its time). More would hold freed memory for nothing:
//     repeated reads, sales and statistics reuse memory in the heap (no
//     new faults a run at 48 MiB as at 256), and a read larger than that
//     is given back when it is freed.
//   - What is kept is kept for the work that repeats while a window is
//     open, not for the rest of the run: a window whose closing ends a
//     stretch of work (a Form marked giveBackMemoryWhenDestroyed) hands
//     back, once destroyed, all the freed memory the heap keeps
//     (giveBackFreedMemory). At capacity that is about 35 MiB once each
//     window of the main window's buttons has been opened and closed, and
//     55 MiB after a year was listed, which the thresholds above would hold
//     for the rest of the day. Closing is no hot path: the trim takes some
//     5 to 15 ms of processor time, from the event loop once the window is
//     gone (the main window is back by then), and the next year's read
//     takes about 300 page faults more, fresh pages as a fresh process's
//     first read takes them.
//   - One arena: the start's read-ahead threads allocate the tables' texts
//     from the program's own, where an arena each would keep its partly
//     used pages beside the tables for the whole run (about 6 MiB more at
//     capacity).
void setMemoryPolicy() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 48 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace platform

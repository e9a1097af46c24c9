// The process's memory policy, as the tests' main sets it (the same call as
// the program's main): what it keeps for the next read, what it gives back,
// and where threads allocate.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/memory_policy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr size_t MiB = size_t(1) << 20;

long faults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt + u.ru_majflt;
}

size_t residentBytes() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  unsigned long size = 0, resident = 0;
  if (f) {
    if (std::fscanf(f, "%lu %lu", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

// A block taken and written whole, as a read fills its buffer (the
// optimiser may not drop it).
char* takeAndFill(size_t n) {
  char* p = static_cast<char*>(std::malloc(n));
  std::memset(p, 1, n);
  asm volatile("" : : "r"(p) : "memory");
  return p;
}
void giveBack(char* p) {
  asm volatile("" : : "r"(p) : "memory");
  std::free(p);
}

}  // namespace

TEST(MemoryPolicy, HugePageSettingFromTheEnvironment) {
  struct Case {
    const char* tunables;  // null: not set
    bool set;
  };
  const Case cases[] = {
      {nullptr, false},
      {"glibc.malloc.hugetlb=1", true},
      {"glibc.malloc.hugetlb=0", true},  // one's own: kept
      {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1", true},
      {"glibc.malloc.arena_max=2", false},
      {"xglibc.malloc.hugetlb=1", false},
  };
  const char* before = std::getenv("GLIBC_TUNABLES");
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
  for (const Case& c : cases) {
    if (c.tunables) setenv("GLIBC_TUNABLES", c.tunables, 1);
    else unsetenv("GLIBC_TUNABLES");
    EXPECT_EQ(platform::startedWithHugePageSetting(), c.set) << (c.tunables ? c.tunables : "(not set)");
  }
  if (kept) setenv("GLIBC_TUNABLES", kept->c_str(), 1);
  else unsetenv("GLIBC_TUNABLES");
}

#ifdef __GLIBC__

// A file's buffer of megabytes freed and taken again for the next read
// reuses the same memory: no fresh pages.
TEST(MemoryPolicy, FreedBlockServesTheNextRead) {
  giveBack(takeAndFill(12 * MiB));
  const long before = faults();
  giveBack(takeAndFill(12 * MiB));
  EXPECT_LT(faults() - before, 64);
}

// The PDF writer's two buffers of 16 MiB, taken and given back page after
// page, are kept between pages.
TEST(MemoryPolicy, PdfBuffersKeptFromPageToPage) {
  long last = 0;
  for (int page = 0; page < 3; ++page) {
    const long before = faults();
    char* a = takeAndFill(16 * MiB);
    char* b = takeAndFill(16 * MiB);
    giveBack(b);
    giveBack(a);
    last = faults() - before;
  }
  EXPECT_LT(last, 64);
}

// Much freed memory is not held: 96 MiB of buffers given back leave at
// most the 48 MiB the policy keeps, plus a little.
TEST(MemoryPolicy, FreedMemoryGivenBackBeyondWhatIsKept) {
  std::vector<char*> blocks;
  blocks.reserve(96);
  malloc_trim(0);  // nothing kept from earlier tests
  const size_t before = residentBytes();
  for (int i = 0; i < 96; ++i) blocks.push_back(takeAndFill(MiB));
  EXPECT_GE(residentBytes(), before + 72 * MiB);
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) giveBack(*it);
  EXPECT_LT(residentBytes(), before + 56 * MiB);
}

// A thread allocates from the program's one arena.
TEST(MemoryPolicy, ThreadsShareTheProgramsArena) {
  std::thread([] { giveBack(takeAndFill(64 * 1024)); }).join();
  char* text = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&text, &size);
  ASSERT_NE(f, nullptr);
  malloc_info(0, f);
  std::fclose(f);
  int heaps = 0;
  for (const char* p = text; (p = std::strstr(p, "<heap nr=")); ++p) ++heaps;
  std::free(text);
  EXPECT_EQ(heaps, 1);
}

#endif

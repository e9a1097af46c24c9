#pragma once
// The process's anonymous resident memory (the heap and the like, without
// pages of files), and memory freed the way a read frees its buffers: for
// tests of what the program keeps and what it gives back.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace shoptest {

inline constexpr size_t MiB = size_t(1) << 20;

// A field of /proc/self/status told in kB ("RssAnon", "VmHWM", ...), in
// bytes (0 where it is not told).
inline size_t statusBytes(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  const size_t n = std::strlen(field);
  char line[256];
  unsigned long kib = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0 && line[n] == ':' && std::sscanf(line + n + 1, "%lu", &kib) == 1) break;
  std::fclose(f);
  return size_t(kib) * 1024;
}

// RssAnon: the heap, stacks and the like, without pages of files.
inline size_t anonymousResident() { return statusBytes("RssAnon"); }

// The heap's bytes in use (in its chunks and in blocks mapped apart), and
// the freed bytes it keeps in its lists.
inline size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}
inline size_t heapFreeKept() { return mallinfo2().fordblks; }

// `mib` blocks of 1 MiB from the heap, written whole (freed with the
// vector).
inline std::vector<std::vector<char>> heldBlocks(int mib) {
  std::vector<std::vector<char>> blocks;
  blocks.reserve(size_t(mib));
  for (int i = 0; i < mib; ++i) blocks.emplace_back(MiB, char(1));
  return blocks;
}

// The same taken, written and freed, as a read frees its buffers (the
// optimiser may not drop them).
inline void freedBlocks(int mib) {
  auto blocks = heldBlocks(mib);
  for (auto& b : blocks) asm volatile("" : : "r"(b.data()) : "memory");
}

}  // namespace shoptest

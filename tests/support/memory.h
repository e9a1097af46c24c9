#pragma once
// The process's anonymous resident memory (the heap and the like, without
// pages of files), and memory freed the way a read frees its buffers: for
// tests of what the program keeps and what it gives back.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace shoptest {

inline constexpr size_t MiB = size_t(1) << 20;

// RssAnon of /proc/self/status in bytes (0 where it is not told).
inline size_t anonymousResident() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  unsigned long kib = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "RssAnon: %lu kB", &kib) == 1) break;
  std::fclose(f);
  return size_t(kib) * 1024;
}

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

#pragma once
// How this process's allocator keeps memory: set once, first thing in
// main(), before a second thread starts (the reasons are in
// memory_policy.cpp).

namespace platform {

// The allocator's setting that must be in the environment when a process
// starts (glibc reads it only then): large blocks in huge pages. ./run
// starts the program with it; a program that starts itself again to have
// it adds this to GLIBC_TUNABLES.
inline constexpr char kHugePageTunable[] = "glibc.malloc.hugetlb=1";

// Whether this process started with a huge-page setting in GLIBC_TUNABLES
// (this one, or one's own such as glibc.malloc.hugetlb=0).
bool startedWithHugePageSetting();

// Sets the rest of the policy.
void setMemoryPolicy();

// Gives the freed memory the allocator keeps back to the system: the free
// top of the heap and every whole free page inside it. For a moment that is
// no hot path (a window closed): the reads after it take fresh pages again.
void giveBackFreedMemory();

}  // namespace platform

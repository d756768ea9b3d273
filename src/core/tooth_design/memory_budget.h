#pragma once
// How much memory the results list may take, and handing freed memory back to the system.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace planetary {

// The smallest of half the physical memory, half of a cgroup memory limit (v2 memory.max or
// v1 memory.limit_in_bytes, of the program's cgroup or the root when that is not visible) and
// half of what the address-space limit (RLIMIT_AS) leaves beyond the address space in use. The
// halves leave the rest of the program, the window system and the allocator their room.
// `addressSpaceTaken`: address space that is about to be taken besides the list (the search
// threads' stacks and allocation arenas), counted as used.
std::uint64_t ListMemoryBudget(std::uint64_t addressSpaceTaken = 0);

// The limits the budget is taken from, each as a number of bytes (the largest count where no
// limit is set).
struct MemoryLimits {
  std::uint64_t physicalMemory;    // installed memory
  std::uint64_t cgroupLimit;       // memory limit of the program's cgroup
  std::uint64_t addressSpaceLeft;  // what RLIMIT_AS leaves beyond the address space in use
};
// The limits of this process, read from the system.
MemoryLimits SystemMemoryLimits();
// The address space that a `limit` on it leaves beyond the `mapped` bytes in use; none once
// they reach it.
std::uint64_t AddressSpaceLeft(std::uint64_t limit, std::uint64_t mapped);
// The smallest memory limit of the cgroups that `cgroupList` names (lines as in
// /proc/self/cgroup), read from the cgroup file system at `root` (v2 memory.max, v1
// memory/memory.limit_in_bytes), of each cgroup's own directory or, where that is not
// visible, the root's; the largest count where none is set.
std::uint64_t CgroupLimit(std::istream& cgroupList, const std::string& root);
// The budget of ListMemoryBudget from the given limits.
std::uint64_t ListMemoryBudget(const MemoryLimits& limits, std::uint64_t addressSpaceTaken);

// Returns the free pages of the heap to the system (after a large list was released), so that
// the program's resident size shrinks back.
void ReturnFreeMemory();

// Makes every thread allocate from the main heap, so that ReturnFreeMemory gives back what
// the search threads freed too. Called before the first search.
void ShareOneAllocationArena();

}  // namespace planetary

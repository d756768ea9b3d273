// The memory budget of the results list from the limits Linux sets on the program.

#include "core/tooth_design/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace planetary {
namespace {

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

std::optional<std::uint64_t> NumberIn(const std::string& path) {
  std::ifstream file(path);
  std::uint64_t value = 0;
  if (file >> value) return value;
  return std::nullopt;  // missing, unreadable, or "max"
}

std::uint64_t PageSize() {
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? static_cast<std::uint64_t>(page) : 4096;
}

std::uint64_t PhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  return pages > 0 ? static_cast<std::uint64_t>(pages) * PageSize() : kNoLimit;
}

// The address space that RLIMIT_AS leaves beyond the program's present size.
std::uint64_t SystemAddressSpaceLeft() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoLimit;
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(statm >> pages)) return 0;
  return AddressSpaceLeft(static_cast<std::uint64_t>(limit.rlim_cur), pages * PageSize());
}

}  // namespace

std::uint64_t AddressSpaceLeft(std::uint64_t limit, std::uint64_t mapped) {
  return limit > mapped ? limit - mapped : 0;
}

std::uint64_t CgroupLimit(std::istream& cgroupList, const std::string& root) {
  std::uint64_t limit = kNoLimit;
  std::string line;
  while (std::getline(cgroupList, line)) {
    // "0::/path" (v2) or "4:memory:/path" (v1)
    const std::size_t first = line.find(':');
    const std::size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    std::string directory, file;
    if (controllers.empty()) {
      directory = root, file = "/memory.max";
    } else if (controllers == "memory") {
      directory = root + "/memory", file = "/memory.limit_in_bytes";
    } else {
      continue;
    }
    // Inside a container the path may not be visible; the root then holds the limit.
    std::optional<std::uint64_t> value = NumberIn(directory + path + file);
    if (!value) value = NumberIn(directory + file);
    if (value) limit = std::min(limit, *value);
  }
  return limit;
}

MemoryLimits SystemMemoryLimits() {
  std::ifstream groups("/proc/self/cgroup");
  return {PhysicalMemory(), CgroupLimit(groups, "/sys/fs/cgroup"), SystemAddressSpaceLeft()};
}

std::uint64_t ListMemoryBudget(const MemoryLimits& limits, std::uint64_t addressSpaceTaken) {
  const std::uint64_t left = limits.addressSpaceLeft;
  const std::uint64_t addressSpace = left > addressSpaceTaken ? left - addressSpaceTaken : 0;
  // A v1 cgroup without a limit reports about 2^63, so halving every figure keeps that apart.
  return std::min({limits.physicalMemory, limits.cgroupLimit, addressSpace}) / 2;
}

std::uint64_t ListMemoryBudget(std::uint64_t addressSpaceTaken) {
  return ListMemoryBudget(SystemMemoryLimits(), addressSpaceTaken);
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void ShareOneAllocationArena() {
#if defined(__GLIBC__)
  // The search threads allocate one buffer per work unit, far too seldom to contend for one
  // arena; in arenas of their own, the freed buffers would stay at arena tops that
  // malloc_trim does not shrink.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace planetary

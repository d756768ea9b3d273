#include "core/tooth_design/memory_budget.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace planetary {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

struct BudgetCase {
  const char* name;
  MemoryLimits limits;
  std::uint64_t taken;   // address space about to be taken besides the list
  std::uint64_t budget;  // half of the smallest limit, worked out by hand
};

std::ostream& operator<<(std::ostream& os, const BudgetCase& c) {
  return os << c.name;
}

class ListBudgetOf : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(ListBudgetOf, IsHalfTheSmallestLimit) {
  const BudgetCase& c = GetParam();
  EXPECT_EQ(ListMemoryBudget(c.limits, c.taken), c.budget);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ListBudgetOf,
    ::testing::Values(
        // A 2 GiB container on a 64 GiB host: 1 GiB, not 32.
        BudgetCase{"Cgroup", {64 * kGiB, 2 * kGiB, kNone}, 0, kGiB},
        // 8 GiB installed, no container, no address limit: 4 GiB.
        BudgetCase{"PhysicalMemory", {8 * kGiB, kNone, kNone}, 0, 4 * kGiB},
        // 3 GiB of address space left, 256 MiB of it about to go to the threads: 1.375 GiB.
        BudgetCase{"AddressSpace", {64 * kGiB, 16 * kGiB, 3 * kGiB}, kGiB / 4, 11 * kGiB / 8},
        // Less address space left than the threads take: nothing, not a wrapped 2^64 - 1 GiB
        // that would leave the cgroup's 8 GiB as the limit.
        BudgetCase{"AddressSpaceTakenAlready", {64 * kGiB, 16 * kGiB, kGiB}, 2 * kGiB, 0},
        // A v1 cgroup without a limit reports about 2^63: the physical memory holds.
        BudgetCase{"UnlimitedCgroupV1", {16 * kGiB, std::uint64_t{1} << 63, kNone}, 0, 8 * kGiB},
        BudgetCase{"NoLimitAtAll", {kNone, kNone, kNone}, 0, kNone / 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a 1 GiB address-space limit with 605 MiB mapped, 419 MiB are left; with 97 MiB of it
// about to go to the threads the budget is (419 - 97) / 2 = 161 MiB, not the (1024 - 97) / 2
// = 463.5 MiB of a limit taken whole.
TEST(AddressSpaceLeft, IsTheLimitLessWhatIsMapped) {
  EXPECT_EQ(AddressSpaceLeft(kGiB, 605 * kMiB), 419 * kMiB);
  EXPECT_EQ(ListMemoryBudget({64 * kGiB, kNone, AddressSpaceLeft(kGiB, 605 * kMiB)}, 97 * kMiB),
            161 * kMiB);
  // More mapped than the limit allows (it was lowered after the start): nothing is left.
  EXPECT_EQ(AddressSpaceLeft(kGiB, 2 * kGiB), 0u);
}

struct CgroupCase {
  const char* name;
  const char* cgroupList;                                  // as /proc/self/cgroup reads
  std::vector<std::pair<const char*, const char*>> files;  // below the cgroup root: contents
  std::uint64_t physicalMemory;
  std::uint64_t budget;  // half of the smaller of the installed memory and the cgroup's limit
};

std::ostream& operator<<(std::ostream& os, const CgroupCase& c) {
  return os << c.name;
}

// A cgroup file system in a scratch directory, as the cases lay it out.
class CgroupBudget : public ::testing::TestWithParam<CgroupCase> {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("cgroup_" + std::to_string(getpid()) + "_" + GetParam().name);
    std::filesystem::remove_all(root_);
    for (const auto& [path, text] : GetParam().files) {
      const std::filesystem::path file = root_ / path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text << "\n";
    }
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
};

TEST_P(CgroupBudget, TakesTheSmallerOfCgroupAndInstalledMemory) {
  const CgroupCase& c = GetParam();
  std::istringstream list(c.cgroupList);
  const std::uint64_t cgroup = CgroupLimit(list, root_.string());
  EXPECT_EQ(ListMemoryBudget({c.physicalMemory, cgroup, kNone}, 0), c.budget);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CgroupBudget,
    ::testing::Values(
        // A 2 GiB limit on a 64 GiB host: 1 GiB.
        CgroupCase{"V2BelowPhysicalMemory",
                   "0::/user.slice/planetary.scope",
                   {{"user.slice/planetary.scope/memory.max", "2147483648"}},
                   64 * kGiB,
                   kGiB},
        // A 128 GiB limit on an 8 GiB host: the installed memory holds, 4 GiB.
        CgroupCase{"V2AbovePhysicalMemory",
                   "0::/user.slice/planetary.scope",
                   {{"user.slice/planetary.scope/memory.max", "137438953472"}},
                   8 * kGiB,
                   4 * kGiB},
        CgroupCase{"V2WithoutLimit",
                   "0::/user.slice/planetary.scope",
                   {{"user.slice/planetary.scope/memory.max", "max"}},
                   8 * kGiB,
                   4 * kGiB},
        // In a container the program's cgroup is not visible; the root holds its 2 GiB.
        CgroupCase{"ContainerRoot",
                   "0::/system.slice/docker-1f2e.scope",
                   {{"memory.max", "2147483648"}},
                   64 * kGiB,
                   kGiB},
        CgroupCase{"V1BelowPhysicalMemory",
                   "12:memory:/docker/1f2e\n11:cpu,cpuacct:/docker/1f2e",
                   {{"memory/docker/1f2e/memory.limit_in_bytes", "2147483648"},
                    {"cpu,cpuacct/docker/1f2e/memory.limit_in_bytes", "1073741824"}},
                   64 * kGiB,
                   kGiB},
        // A v1 cgroup without a limit reports about 2^63: the installed memory holds.
        CgroupCase{"V1WithoutLimit",
                   "12:memory:/user.slice",
                   {{"memory/user.slice/memory.limit_in_bytes", "9223372036854771712"}},
                   16 * kGiB,
                   8 * kGiB},
        // Both hierarchies, the smaller limit first: 2 GiB of v1 under 3 GiB of v2.
        CgroupCase{"HybridTakesTheSmaller",
                   "4:memory:/user.slice\n0::/user.slice",
                   {{"memory/user.slice/memory.limit_in_bytes", "2147483648"},
                    {"user.slice/memory.max", "3221225472"}},
                   64 * kGiB,
                   kGiB},
        CgroupCase{"NoCgroups", "", {}, 8 * kGiB, 4 * kGiB}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits of this process as the system reports them: the installed memory is known and
// bounds the budget.
TEST(SystemMemoryLimits, BoundTheBudget) {
  const MemoryLimits system = SystemMemoryLimits();
  EXPECT_GT(system.physicalMemory, 0u);
  EXPECT_LT(system.physicalMemory, kNone);
  EXPECT_LE(ListMemoryBudget(), system.physicalMemory / 2);
}

// The address space this process has mapped, from /proc/self/statm.
std::uint64_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Under a limit 512 MiB above what this process has mapped, about 512 MiB are left: not the
// whole limit. The soft limit is lowered for the reading only and then restored.
TEST(SystemMemoryLimits, AddressSpaceLeftUnderALimit) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
  const std::uint64_t limit = MappedBytes() + 512 * kMiB;
  if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < limit) {
    GTEST_SKIP() << "the hard address-space limit is below " << limit;
  }
  rlimit lowered = saved;
  lowered.rlim_cur = limit;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
  const std::uint64_t left = SystemMemoryLimits().addressSpaceLeft;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
  EXPECT_LE(left, 512 * kMiB);
  EXPECT_GE(left, 448 * kMiB);
}

}  // namespace
}  // namespace planetary

#include "core/tooth_design/memory_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace planetary {
namespace {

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

// The limits of this process as the system reports them: the installed memory is known and
// bounds the budget.
TEST(SystemMemoryLimits, BoundTheBudget) {
  const MemoryLimits system = SystemMemoryLimits();
  EXPECT_GT(system.physicalMemory, 0u);
  EXPECT_LT(system.physicalMemory, kNone);
  EXPECT_LE(ListMemoryBudget(), system.physicalMemory / 2);
}

}  // namespace
}  // namespace planetary

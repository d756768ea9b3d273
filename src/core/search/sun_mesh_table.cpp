// Rows of sun–satellite solutions, solved once per tooth sum of a search.

#include "core/search/sun_mesh_table.h"

#include <limits>
#include <optional>

#include "core/search/mesh_kernel.h"

namespace planetary {

SunMeshTable::SunMeshTable(const SearchSetup& setup, const SearchPlan& plan)
    : setup_(setup), plan_(plan), leastSum_(plan.LeastToothSum()) {
  const std::uint64_t classes = plan.ShiftClasses();
  if (classes == 0) return;
  const auto sums = static_cast<std::uint64_t>(plan.GreatestToothSum() - leastSum_ + 1);
  if (sums * classes > kMostEntries) return;
  solved_ = std::make_unique<std::once_flag[]>(sums);
  rows_.resize(sums);
}

std::size_t SunMeshTable::BytesUsed() const {
  return rows_.size() * (plan_.ClassSums().size() * sizeof(double) + sizeof(std::once_flag)) +
         rows_.capacity() * sizeof(rows_[0]);
}

const double* SunMeshTable::CosinesFor(int toothSum) {
  const auto at = static_cast<std::size_t>(toothSum - leastSum_);
  std::call_once(solved_[at], [&] {
    const std::vector<double>& shiftSums = plan_.ClassSums();
    auto row = std::make_unique<double[]>(shiftSums.size());
    const double sum1S = mesh_kernel::AsReal(toothSum);
    for (std::size_t c = 0; c < shiftSums.size(); ++c) {
      const std::optional<SunMesh> sun =
          SolveSunMesh(mesh_kernel::InvAlphaTW1(setup_.Mesh, sum1S, shiftSums[c]));
      row[c] = sun ? sun->cosAngle : std::numeric_limits<double>::quiet_NaN();
    }
    rows_[at] = std::move(row);
  });
  return rows_[at].get();
}

}  // namespace planetary

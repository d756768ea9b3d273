// The inner loop of the search. The geometry is that of SolveMesh, step for step; what it
// keeps is only what the same operations would give again: the terms of the tooth set, and
// the cosines of the sun–satellite working angles of its tooth sum.

#include "core/search/unit_search.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/search/mesh_kernel.h"

namespace planetary {
namespace {

constexpr std::uint64_t kEvaluationsPerCheck = std::uint64_t{1} << 16;

double SunCosine(const MeshSetup& m, double sum1S, double x1, double xS) {
  const std::optional<SunMesh> sun = SolveSunMesh(mesh_kernel::InvAlphaTW1(m, sum1S, x1 + xS));
  return sun ? sun->cosAngle : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

UnitSearch::UnitSearch(const SearchSetup& setup, const SearchPlan& plan, SunMeshTable* table)
    : setup_(setup), plan_(plan), table_(table && table->Usable() ? table : nullptr) {}

bool UnitSearch::Run(std::size_t unit, std::vector<ListedSet>& out, SearchControl& control) {
  const SearchPlan::Span span = plan_.UnitRows(unit);
  if (span.rows == 0) return true;
  SearchPlan::Row row = plan_.RowAt(span.firstRow);
  const std::vector<double>& x1ByPosition = plan_.X1ByPosition();
  if (!x1ByPosition.empty()) {
    for (std::uint64_t i = 0; i < span.rows; ++i) {
      if (!RunRow(row, x1ByPosition[row.i1], out, control)) return false;
      plan_.Next(row);
    }
    return true;
  }
  // Whole tooth sets, each over the whole x1 grid.
  for (std::uint64_t set = 0; set < span.rows / plan_.X1Values(); ++set) {
    for (double x1 : setup_.X1) {
      if (!RunRow(row, x1, out, control)) return false;
    }
    row.i1 = plan_.X1Values() - 1;
    plan_.Next(row);
  }
  return true;
}

bool UnitSearch::RunRow(const SearchPlan::Row& row, double x1, std::vector<ListedSet>& out,
                        SearchControl& control) {
  const MeshSetup& m = setup_.Mesh;
  const Teeth teeth{plan_.Z1(row), row.zS, plan_.Z2(row)};
  const mesh_kernel::ToothTerms terms = mesh_kernel::TermsOf(m, teeth);
  const bool gapTest = m.K > 2;
  const double* cosines = table_ ? table_->CosinesFor(teeth.z1 + teeth.zS) : nullptr;
  const std::uint32_t* classes =
      table_ ? plan_.ShiftClass().data() + row.i1 * plan_.XSValues() : nullptr;
  std::uint64_t iS = 0, sinceCheck = 0;
  for (double xS : setup_.XS) {
    const double cosAlphaTW1 = cosines ? cosines[classes[iS]] : SunCosine(m, terms.sum1S, x1, xS);
    ++iS;
    if (++sinceCheck == kEvaluationsPerCheck) {
      sinceCheck = 0;
      if (!control.GoOn(kEvaluationsPerCheck)) return false;
    }
    Mesh mesh;
    double cosAlphaTW2 = 0;
    if (!mesh_kernel::RingMesh(m, terms, xS, cosAlphaTW1, mesh, cosAlphaTW2)) continue;
    if (gapTest) {
      const double aw = mesh_kernel::CentreDistance(m, terms.sum1S, cosAlphaTW1);
      const double gap = mesh_kernel::Gap(m, terms, teeth.zS, xS, aw, mesh.XSPlusX2, cosAlphaTW2);
      if (!(gap > 0)) continue;
    }
    out.push_back({static_cast<std::uint16_t>(teeth.z1), static_cast<std::uint16_t>(teeth.zS),
                   static_cast<std::uint16_t>(teeth.z2), m.K >= 3, x1, xS});
  }
  return control.GoOn(sinceCheck);
}

}  // namespace planetary

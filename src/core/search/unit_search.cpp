// The inner loop of the search. The geometry is that of SolveMesh, step for step; what it
// keeps is only what the same operations would give again: the terms of the tooth set, and
// the cosines of the sun–satellite working angles of its tooth sum.

#include "core/search/unit_search.h"

#include <algorithm>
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

bool UnitSearch::Run(std::uint64_t unit, std::vector<ListedSet>& out, SearchControl& control) {
  const SearchPlan::Span span = plan_.UnitSpan(unit);
  if (span.count == 0) return true;
  const std::size_t most = out.size() + static_cast<std::size_t>(span.count);
  SearchPlan::Position p = plan_.PositionAt(span.first);
  // The unit's first values by position; each next one is formed by the loop's own addition.
  double x1 = setup_.X1.ValueAt(p.i1), xS = setup_.XS.ValueAt(p.iS);
  const double firstX1 = setup_.X1.ValueAt(0), firstXS = setup_.XS.ValueAt(0);
  for (std::uint64_t left = span.count;;) {
    const std::uint64_t n = std::min(left, plan_.XSValues() - p.iS);
    if (!RunRow(p, x1, xS, n, out, most, control)) return false;
    left -= n;
    if (left == 0) return true;
    p.iS = 0;
    xS = firstXS;
    if (++p.i1 < plan_.X1Values()) {
      x1 = x1 + setup_.X1.step;
    } else {
      plan_.NextToothSet(p);
      x1 = firstX1;
    }
  }
}

bool UnitSearch::RunRow(const SearchPlan::Position& p, double x1, double xS, std::uint64_t count,
                        std::vector<ListedSet>& out, std::size_t most, SearchControl& control) {
  const MeshSetup& m = setup_.Mesh;
  const Teeth teeth{plan_.Z1(p), p.zS, plan_.Z2(p)};
  const mesh_kernel::ToothTerms terms = mesh_kernel::TermsOf(m, teeth);
  const bool gapTest = m.K > 2;
  const double* cosines = table_ ? table_->CosinesFor(teeth.z1 + teeth.zS) : nullptr;
  const std::uint64_t rowStart = p.i1 * plan_.XSValues();
  const std::uint32_t* classes = table_ ? plan_.ShiftClass().data() + rowStart : nullptr;
  const double stepS = setup_.XS.step;
  std::uint64_t sinceCheck = 0;
  for (std::uint64_t iS = p.iS, end = p.iS + count; iS < end; ++iS, xS = xS + stepS) {
    const double cosAlphaTW1 = cosines ? cosines[classes[iS]] : SunCosine(m, terms.sum1S, x1, xS);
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
    // Grown by hand so that the buffer never holds room beyond the unit's evaluations.
    if (out.size() == out.capacity()) out.reserve(std::min(most, 2 * out.capacity() + 16));
    out.push_back(ListedSet::Of(teeth.z1, teeth.zS, teeth.z2, rowStart + iS));
  }
  return control.GoOn(sinceCheck);
}

}  // namespace planetary

// One listed row through mesh, checks and rating.

#include "core/ranking/list_rater.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "core/checks/gear_checks.h"
#include "core/ranking/stage_mass.h"

namespace planetary::ranking {
namespace {

std::size_t Mix(std::size_t h, double v) {
  return h * 1000003u ^ std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(v));
}

checks::GearSet GearSetOf(const SearchSetup& setup, const ListedRow& r, const Mesh& mesh) {
  return {r.z1,          r.zS,         r.z2,       r.x1,           r.xS,   ListedX2(mesh.X2),
          setup.Mesh.Mn, setup.AlphaN, setup.Beta, setup.Mesh.HaS, mesh.Aw};
}

bool Passes(const checks::GearSetChecks& c) {
  for (const checks::CheckResult& r : c.results) {
    if (r.verdict == checks::Verdict::kFault) return false;
  }
  return true;
}

double RequiredOf(const strength::RatingInputs& in, strength::Figure f) {
  return strength::OfFlank(f) ? in.sHMin : in.sFMin;
}

// The width at which a set of key `scale` per face width ties the last set kept.
double TyingWidth(double worstKept, double scale) {
  return worstKept / scale * (1 + 1e-9);
}

}  // namespace

std::optional<checks::GearSet> ListedGearSet(const SearchSetup& setup, const ListedSet& set) {
  const ListedRow r = ListGrids(setup).Row(set);
  const std::optional<Mesh> mesh = SolveMesh(setup.Mesh, {r.z1, r.zS, r.z2}, {r.x1, r.xS});
  if (!mesh) return std::nullopt;
  return GearSetOf(setup, r, *mesh);
}

std::size_t ListRater::SectionHash::operator()(const SectionKey& k) const {
  return Mix(static_cast<std::size_t>(k.gear) * 65599u + static_cast<std::size_t>(k.z), k.x);
}

std::size_t ListRater::CellHash::operator()(const CellKey& k) const {
  return Mix(Mix(std::hash<std::int64_t>()(k.cell), k.zn), k.z0);
}

ListRater::ListRater(const SearchSetup& setup, const RankingRule& rule,
                     std::shared_ptr<RingSections> ringSections)
    : setup_(setup), grids_(setup), rule_(rule), ring_(std::move(ringSections)) {}

std::optional<Mesh> ListRater::MeshOf(const ListedRow& r) {
  const Teeth teeth{r.z1, r.zS, r.z2};
  const Shifts shifts{r.x1, r.xS};
  // The working involute depends on z1 + zS and x1 + xS alone: its angle is solved once.
  const double inv = WorkingInvolute(setup_.Mesh, teeth, shifts);
  const auto key = std::bit_cast<std::uint64_t>(inv);
  SunSlot& slot = sunMeshes_[std::hash<std::uint64_t>()(key) % kSlots];
  if (!slot.filled || slot.key != key) {
    const std::optional<SunMesh> sun = SolveSunMesh(inv);
    if (!sun) return std::nullopt;
    slot = {key, true, *sun};
  }
  return SolveMesh(setup_.Mesh, teeth, shifts, inv, slot.mesh);
}

strength::RootSection ListRater::ExternalSection(int gear, int z, double x, double zn) {
  const SectionKey key{gear, z, x};
  auto found = sections_.find(key);
  if (found == sections_.end()) {
    const strength::BasicRack& rack = rule_.rating.racks[static_cast<std::size_t>(gear)];
    found = sections_.emplace(key, strength::ExternalRootSection(rack, zn, x)).first;
  }
  return found->second;
}

strength::RootSection ListRater::RingSection(const strength::RingCut& cut, double x2) {
  const CellKey key{cut.zn, cut.cutter.z0, RingSections::Cell(x2)};
  CellSlot& slot = stencils_[CellHash()(key) % kSlots];
  if (!slot.filled || !(slot.key == key)) slot = {key, true, ring_->StencilOf(cut, x2)};
  return ring_->Section(cut, slot.stencil, x2);
}

bool ListRater::FigureDecides(const checks::SetGeometry& g, double worstKept, double scale) {
  const strength::RatingInputs& in = rule_.rating;
  const checks::GearSet& s = g.set;
  strength::RootSection section;
  if (boundFigure_ == strength::Figure::kRootSun) {
    section = ExternalSection(0, s.z1, s.x1, strength::VirtualTeeth(g, s.z1));
  } else if (boundFigure_ == strength::Figure::kRootSatellite) {
    section = ExternalSection(1, s.zS, s.xS, strength::VirtualTeeth(g, s.zS));
  } else if (boundFigure_ == strength::Figure::kRootRing) {
    section = RingSection(strength::RingCutOf(g, in), s.x2);
  }
  const strength::FigureMargin figure(g, in, boundFigure_, section);
  if (rule_.criterion == Criterion::kLargestSafety) {
    // Below 1 it does not carry, and its weakest margin, no larger, ranks it behind the last
    // set kept.
    const double margin = figure.At(in.faceWidth);
    return margin < 1 && -margin > worstKept;
  }
  // Short at the larger of the rating's face width and the width that ties the last set kept:
  // it neither carries nor ranks.
  return figure.At(std::max(in.faceWidth, TyingWidth(worstKept, scale))) < 1;
}

bool ListRater::Bound::Pays() {
  if (paused == 0) return true;
  --paused;
  return false;
}

void ListRater::Bound::Count(bool rowDecided) {
  ++tried;
  decided += rowDecided;
  if (tried < kWindow) return;
  if (decided * 8 < tried * 3) {
    paused = pause;
    pause = std::min(2 * pause, kLongestPause);
  } else {
    pause = kWindow;
  }
  tried = decided = 0;
}

RowVerdict ListRater::Rate(std::uint64_t row, const ListedSet& listed, double worstKept) {
  RowVerdict verdict;
  const ListedRow r = grids_.Row(listed);
  const std::optional<Mesh> mesh = MeshOf(r);
  if (!mesh) return verdict;
  const checks::SetGeometry g = checks::DeriveGeometry(GearSetOf(setup_, r, *mesh));
  verdict.passes = Passes(checks::CheckGearSet(g));
  if (!verdict.passes) return verdict;

  const strength::RatingInputs& in = rule_.rating;
  const checks::GearSet& s = g.set;
  // The key per face width of a ranking by the width or the mass. By the mass, a row the figure
  // decides takes its least mass, which needs no cutter, and one rated whole its mass.
  const bool byMass = rule_.criterion == Criterion::kLeastMass;
  if (std::isfinite(worstKept) && bound_.Pays()) {
    const double least = byMass ? LeastMassPerFaceWidth(g, in.satellites) : 1.0;
    const bool decided = FigureDecides(g, worstKept, least);
    bound_.Count(decided);
    if (decided) return verdict;
  }
  const double scale = byMass ? MassPerFaceWidth(g, in.satellites, in.ringCutter) : 1.0;
  const strength::RootSections sections{
      ExternalSection(0, s.z1, s.x1, strength::VirtualTeeth(g, s.z1)),
      ExternalSection(1, s.zS, s.xS, strength::VirtualTeeth(g, s.zS)),
      RingSection(strength::RingCutOf(g, in), s.x2)};
  const strength::RatedSet rated(g, in, sections);
  const strength::SetRating at = rated.Stresses();
  const double margin = at.margins[static_cast<std::size_t>(at.weakest)];
  verdict.carries = margin >= 1;
  // The next rows are decided by the figure that governs this one, where it is one of the
  // required life's (the peak's seldom governs and always takes the whole rating).
  if (static_cast<int>(at.weakest) < strength::kFigureCount / 2) boundFigure_ = at.weakest;

  RankedSet set;
  set.row = row;
  set.z1 = s.z1, set.zS = s.zS, set.z2 = s.z2;
  set.x1 = s.x1, set.xS = s.xS, set.x2 = s.x2, set.aw = s.aw;
  set.weakest = at.weakest;
  set.weakestMargin = margin;
  set.weakestSafety = margin * RequiredOf(in, at.weakest);
  if (rule_.criterion == Criterion::kLargestSafety) {
    set.key = -margin;
    if (std::isnan(set.key) || set.key > worstKept) return verdict;
  } else if (std::isfinite(worstKept)) {
    // The margins grow with the face width: one below 1 at the width that would tie the last
    // set kept puts this set behind it, without solving for its width. The margin at the
    // rating's own face width tells it without another rating where that width lies beyond it
    // (a margin below 1) or short of it (1 or more).
    const double tying = TyingWidth(worstKept, scale);
    const bool behind = in.faceWidth >= tying && margin < 1    ? true
                        : in.faceWidth <= tying && margin >= 1 ? false
                                                               : rated.WeakestMarginAt(tying) < 1;
    if (behind) return verdict;
  }
  set.requiredWidth = rated.RequiredFaceWidth();
  set.mass =
      set.requiredWidth * (byMass ? scale : MassPerFaceWidth(g, in.satellites, in.ringCutter));
  if (rule_.criterion != Criterion::kLargestSafety) {
    set.key = set.requiredWidth * scale;
    if (std::isnan(set.key)) return verdict;
  }
  verdict.ranked = set;
  return verdict;
}

}  // namespace planetary::ranking

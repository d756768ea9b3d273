#pragma once
// The rating of listed sets one after another, as cheap as the rating allows: the sun–satellite
// mesh kept per working involute, the roots' sections of sun and satellite per teeth and shift,
// the ring's from the shared RingSections, and each row first judged by the one figure that
// governs its neighbours, rated whole only where that figure cannot tell. One rater per thread;
// every figure is the one the rating code gives for the set (the ring's sections within
// RingSections' bound).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/checks/gear_set.h"
#include "core/ranking/best_sets.h"
#include "core/ranking/ranking_rule.h"
#include "core/ranking/ring_sections.h"
#include "core/search/listed_set.h"
#include "core/search/mesh_solver.h"
#include "core/search/search_setup.h"

namespace planetary::ranking {

struct RowVerdict {
  bool passes = false;   // no check faults
  bool carries = false;  // the weakest margin at the rating's face width is 1 or more
  // The set with its key, when it passes and might rank before `worstKept`; a set shown to rank
  // behind it is not solved further.
  std::optional<RankedSet> ranked;
};

// The gear set of a listed row with the search's module, angles and addendum factor, and x2 and
// aw as the list shows them; none for a set without a mesh.
std::optional<checks::GearSet> ListedGearSet(const SearchSetup& setup, const ListedSet& set);

class ListRater {
 public:
  ListRater(const SearchSetup& setup, const RankingRule& rule,
            std::shared_ptr<RingSections> ringSections);

  RowVerdict Rate(std::uint64_t row, const ListedSet& set,
                  double worstKept = std::numeric_limits<double>::infinity());

 private:
  std::optional<Mesh> MeshOf(const ListedRow& row);
  // Whether boundFigure_ alone shows that the set neither carries the load nor ranks.
  bool FigureDecides(const checks::SetGeometry& g, double worstKept, double scale);
  strength::RootSection ExternalSection(int gear, int z, double x, double zn);
  strength::RootSection RingSection(const strength::RingCut& cut, double x2);

  SearchSetup setup_;
  ListGrids grids_;  // the coefficients' values, as the list forms them
  RankingRule rule_;
  std::shared_ptr<RingSections> ring_;
  // Caches of fixed size, each slot keeping the last entry whose key maps there: the rows come in
  // list order, where neighbours share their working involutes and ring cells, and the memory
  // stays the same however long the list.
  static constexpr std::size_t kSlots = 1024;
  struct SunSlot {
    std::uint64_t key = 0;  // the bits of the working involute
    bool filled = false;
    SunMesh mesh;
  };
  std::vector<SunSlot> sunMeshes_ = std::vector<SunSlot>(kSlots);
  struct SectionKey {
    int gear, z;
    double x;
    bool operator==(const SectionKey&) const = default;
  };
  struct SectionHash {
    std::size_t operator()(const SectionKey& k) const;
  };
  std::unordered_map<SectionKey, strength::RootSection, SectionHash> sections_;
  struct CellKey {
    double zn, z0;
    std::int64_t cell;
    bool operator==(const CellKey&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const CellKey& k) const;
  };
  struct CellSlot {
    CellKey key{};
    bool filled = false;
    RingSections::Stencil stencil;
  };
  std::vector<CellSlot> stencils_ = std::vector<CellSlot>(kSlots);
  // Most rows of a list are governed by one figure, whose margin, at a third of the rating's
  // work or less, then decides them alone: the figure that governed the last row rated whole.
  // Where rows carry the load or rank, or the figures change from row to row, it seldom decides:
  // after a window of rows in which it decided fewer than 3 in 8, it is left out for a while,
  // twice as long after each such window in a row.
  strength::Figure boundFigure_ = strength::Figure::kRootSatellite;
  struct Bound {
    static constexpr unsigned kWindow = 256, kLongestPause = 16384;
    unsigned tried = 0, decided = 0, paused = 0, pause = kWindow;
    bool Pays();
    void Count(bool rowDecided);
  };
  Bound bound_;
};

}  // namespace planetary::ranking

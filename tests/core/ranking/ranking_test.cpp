// The ranking after a search against a brute-force rating of every listed row by the data sheet's
// own rating, for each criterion, on a helical, profile-shifted search of a few thousand rows;
// the ranked figures against the data sheet of the top sets; the mass model at a worked point.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "core/checks/gear_checks.h"
#include "core/data_sheet/data_sheet.h"
#include "core/ranking/list_rater.h"
#include "core/ranking/load_ranking.h"
#include "core/ranking/stage_mass.h"
#include "ranking_search.h"

namespace planetary::ranking::test {
namespace {

// The sheet's rating of one listed row, as an engineer would work it set by set.
struct Brute {
  std::uint64_t row = 0;
  bool passes = false, carries = false;
  double width = 0, mass = 0, margin = 0;
  strength::Figure weakest{};
};

std::vector<Brute> RateEveryRow(const SearchSetup& setup, const SolutionStore& store,
                                const RankingRule& rule) {
  std::vector<Brute> all;
  for (std::size_t i = 0; i < store.Size(); ++i) {
    Brute b;
    b.row = i;
    const checks::SetGeometry g = checks::DeriveGeometry(*ListedGearSet(setup, store[i]));
    const checks::GearSetChecks c = checks::CheckGearSet(g);
    b.passes = std::none_of(c.results.begin(), c.results.end(), [](const checks::CheckResult& r) {
      return r.verdict == checks::Verdict::kFault;
    });
    if (b.passes) {
      const strength::SetRating r = strength::RateSet(g, rule.rating);
      b.weakest = r.weakest;
      b.margin = r.margins[static_cast<std::size_t>(r.weakest)];
      b.carries = b.margin >= 1;
      b.width = r.requiredFaceWidth;
      b.mass = b.width * MassPerFaceWidth(g, rule.rating.satellites, rule.rating.ringCutter);
    }
    all.push_back(b);
  }
  return all;
}

double KeyOf(const Brute& b, Criterion c) {
  return c == Criterion::kLeastMass        ? b.mass
         : c == Criterion::kLeastFaceWidth ? b.width
                                           : -b.margin;
}

RankingState RankAll(const SearchSetup& setup, const SolutionStore& store,
                     const RankingRule& rule) {
  LoadRanking ranking(3);
  ranking.NewList(setup);
  ranking.SetRule(rule);
  ranking.Listed(store.Snapshot());
  while (!ranking.State().Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return ranking.State();
}

class Ranking : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setup_ = new SearchSetup(HelicalShiftedSetup());
    store_ = new SolutionStore();
    FillList(*setup_, *store_);
    brute_ = new std::vector<Brute>(
        RateEveryRow(*setup_, *store_, RuleOf(Inputs(), Criterion::kLeastMass, 1)));
  }
  static void TearDownTestSuite() {
    delete brute_;
    delete store_;
    delete setup_;
  }
  static SearchSetup* setup_;
  static SolutionStore* store_;
  static std::vector<Brute>* brute_;
};
SearchSetup* Ranking::setup_ = nullptr;
SolutionStore* Ranking::store_ = nullptr;
std::vector<Brute>* Ranking::brute_ = nullptr;

// The ranking under `inputs` against `brute`, the rating of every row under them.
void ExpectTheRankingOfEveryRow(const SearchSetup& setup, const SolutionStore& store,
                                const data_sheet::SheetInputs& inputs,
                                const std::vector<Brute>& brute) {
  const std::uint64_t passing =
      std::count_if(brute.begin(), brute.end(), [](const Brute& b) { return b.passes; });
  const std::uint64_t carrying =
      std::count_if(brute.begin(), brute.end(), [](const Brute& b) { return b.carries; });
  // The search lists sets that fail a check, sets that carry the load and sets that do not.
  ASSERT_LT(passing, store.Size());
  ASSERT_GT(carrying, 0u);
  ASSERT_LT(carrying, passing);

  for (const Criterion c :
       {Criterion::kLeastMass, Criterion::kLeastFaceWidth, Criterion::kLargestSafety}) {
    SCOPED_TRACE(static_cast<int>(c));
    const int best = 25;
    const RankingState ranked = RankAll(setup, store, RuleOf(inputs, c, best));
    EXPECT_EQ(ranked.rated, store.Size());
    EXPECT_EQ(ranked.passing, passing);
    EXPECT_EQ(ranked.carrying, carrying);

    std::vector<Brute> order;
    // A set whose figure has no value takes no place.
    std::copy_if(brute.begin(), brute.end(), std::back_inserter(order),
                 [&](const Brute& b) { return b.passes && !std::isnan(KeyOf(b, c)); });
    std::stable_sort(order.begin(), order.end(),
                     [&](const Brute& a, const Brute& b) { return KeyOf(a, c) < KeyOf(b, c); });
    ASSERT_EQ(ranked.best.size(), static_cast<std::size_t>(best));
    for (std::size_t i = 0; i < ranked.best.size(); ++i) {
      const RankedSet& r = ranked.best[i];
      const Brute& b = brute[r.row];
      // Place by place the same key; rows swap only where their keys tie within the ring's
      // interpolation.
      EXPECT_NEAR(r.key, KeyOf(order[i], c), 1e-6 * std::abs(KeyOf(order[i], c))) << i;
      if (i > 0) {
        EXPECT_TRUE(RanksBefore(ranked.best[i - 1], r)) << i;
      }
      EXPECT_NEAR(r.requiredWidth, b.width, 1e-6 * b.width) << i;
      EXPECT_NEAR(r.mass, b.mass, 1e-6 * b.mass) << i;
      EXPECT_NEAR(r.weakestMargin, b.margin, 1e-6 * b.margin) << i;
      EXPECT_EQ(r.weakest, b.weakest) << i;
    }
  }
}

TEST_F(Ranking, AgreesWithARatingOfEveryRowForEachCriterion) {
  ASSERT_GT(store_->Size(), 2000u);
  ASSERT_LT(store_->Size(), 20000u);
  // The flanks govern these sets, and the flank that governed the last row decides most of the
  // next.
  EXPECT_TRUE(std::none_of(brute_->begin(), brute_->end(), [](const Brute& b) {
    return b.passes && !strength::OfFlank(b.weakest);
  }));
  ExpectTheRankingOfEveryRow(*setup_, *store_, Inputs(), *brute_);
}

// With a weaker satellite its root governs, and decides most rows: the ranking is still that of
// every row.
TEST_F(Ranking, AgreesWhereTheSatellitesRootGoverns) {
  data_sheet::SheetInputs inputs = Inputs();
  inputs.sigmaFlim = {500, 250, 500};
  const std::vector<Brute> brute =
      RateEveryRow(*setup_, *store_, RuleOf(inputs, Criterion::kLeastMass, 1));
  const auto passing =
      std::count_if(brute.begin(), brute.end(), [](const Brute& b) { return b.passes; });
  EXPECT_GT(std::count_if(brute.begin(), brute.end(),
                          [](const Brute& b) {
                            return b.passes && b.weakest == strength::Figure::kRootSatellite;
                          }),
            passing * 9 / 10);
  ExpectTheRankingOfEveryRow(*setup_, *store_, inputs, brute);
}

TEST_F(Ranking, TopSetsReadAsTheirDataSheet) {
  const data_sheet::SheetInputs inputs = Inputs();
  const RankingState ranked =
      RankAll(*setup_, *store_, RuleOf(inputs, Criterion::kLeastMass, kDefaultBest));
  ASSERT_EQ(ranked.best.size(), static_cast<std::size_t>(kDefaultBest));
  for (std::size_t i = 0; i < 5; ++i) {
    const RankedSet& r = ranked.best[i];
    data_sheet::SheetSet set;
    set.set = *ListedGearSet(*setup_, (*store_)[r.row]);
    set.derived = checks::DeriveGeometry(set.set);
    set.results = checks::CheckGearSet(set.derived);
    EXPECT_EQ(set.set.z1, r.z1);
    EXPECT_EQ(set.set.x2, r.x2);
    // The sheet's inputs follow its selected set: the ring's cutter takes the set's zS.
    data_sheet::SheetInputs shown = inputs;
    data_sheet::FollowSet(shown, set.set.mn, 3, set.set.zS);
    const data_sheet::DataSheet sheet = data_sheet::ComputeSheet(set, Load(), shown);
    const strength::SetRating& s = sheet.rating;
    EXPECT_NEAR(r.requiredWidth, s.requiredFaceWidth, 1e-4 * s.requiredFaceWidth) << i;
    EXPECT_EQ(r.weakest, s.weakest) << i;
    EXPECT_NEAR(r.weakestMargin, s.margins[static_cast<std::size_t>(s.weakest)],
                1e-4 * r.weakestMargin)
        << i;
    const double safety = s.margins[static_cast<std::size_t>(s.weakest)] *
                          (strength::OfFlank(s.weakest) ? shown.sHMin : shown.sFMin);
    EXPECT_NEAR(r.weakestSafety, safety, 1e-4 * safety) << i;
    EXPECT_NEAR(r.mass, r.requiredWidth * MassPerFaceWidth(sheet.geometry.derived, 3, {}), 1e-9)
        << i;
    // The ring's annulus starts at the root the sheet shows.
    EXPECT_NEAR(RingRootDiameter(sheet.geometry.derived, {}), sheet.geometry.ring.df, 1e-9) << i;
  }
}

TEST_F(Ranking, FewerBestSetsAreTheFirstOfMore) {
  const RankingState many = RankAll(*setup_, *store_, RuleOf(Inputs(), Criterion::kLeastMass, 40));
  const RankingState one = RankAll(*setup_, *store_, RuleOf(Inputs(), Criterion::kLeastMass, 1));
  ASSERT_EQ(many.best.size(), 40u);
  ASSERT_EQ(one.best.size(), 1u);
  EXPECT_EQ(one.best[0].row, many.best[0].row);
}

// 20/40/100 teeth, module 2, no shift: d 40, 80 and 200 mm; the ring cut by a cutter of the
// satellite's 40 teeth at the reference distance 60 mm, its root 2·60 + 80 + 2·1.25·2 = 205 mm,
// its rim 217 mm: (40² + 3·80² + 217² − 205²)·π/4·7.85e-6 = 0.159461 kg per mm. With x2 = 0.5
// the cutter works at inv αwt0 = inv 20° − 2·0.5·tan 20°/60, αwt0 = 16.8849°, a0 = 60·cos 20°/
// cos αwt0 = 58.9216 mm, and the root moves in to 202.843 mm.
TEST(StageMass, CylindersAndTheRingsAnnulus) {
  checks::GearSet s;
  s.z1 = 20, s.zS = 40, s.z2 = 100, s.mn = 2, s.alphaN = 20 * std::numbers::pi / 180, s.haS = 1;
  s.aw = 60;
  const checks::SetGeometry g = checks::DeriveGeometry(s);
  EXPECT_NEAR(RingRootDiameter(g, {}), 205, 1e-9);
  EXPECT_NEAR(MassPerFaceWidth(g, 3, {}), 0.159461, 1e-6);
  // The ring's root taken at its tip circle, 196 mm for 205: the annulus (d + 6·mn)² − d² is
  // 12·mn·(205 − 196) mm² smaller.
  EXPECT_NEAR(LeastMassPerFaceWidth(g, 3), 0.159461 - 7.85e-6 * std::numbers::pi / 4 * 12 * 2 * 9,
              1e-6);
  s.x2 = 0.5;
  EXPECT_NEAR(RingRootDiameter(checks::DeriveGeometry(s), {}), 202.843, 0.001);
  EXPECT_LT(LeastMassPerFaceWidth(checks::DeriveGeometry(s), 3),
            MassPerFaceWidth(checks::DeriveGeometry(s), 3, {}));
}

}  // namespace
}  // namespace planetary::ranking::test

namespace planetary::ranking::test {
namespace {

// Sets of equal keys keep their list order, whatever order the workers offer them in, and the
// later rows of a tie are the ones left out.
TEST(BestSets, TiesInListOrder) {
  const auto set = [](double key, std::uint64_t row) {
    RankedSet s;
    s.key = key;
    s.row = row;
    return s;
  };
  BestSets a(3), b(3);
  for (const std::uint64_t row : {9u, 7u, 5u}) a.Offer(set(1.0, row));
  for (const std::uint64_t row : {6u, 8u}) b.Offer(set(1.0, row));
  b.Offer(set(0.5, 12));
  a.Merge(b);
  ASSERT_EQ(a.Sets().size(), 3u);
  EXPECT_EQ(a.Sets()[0].row, 12u);
  EXPECT_EQ(a.Sets()[1].row, 5u);
  EXPECT_EQ(a.Sets()[2].row, 6u);
  EXPECT_EQ(a.WorstKey(), 1.0);
  EXPECT_EQ(BestSets(2).WorstKey(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace planetary::ranking::test

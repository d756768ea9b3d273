#pragma once
// Random design documents whose every value its field admits: every bit of a mantissa, the
// ends of the ranges, zeros, subnormals and the largest doubles.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/design_file/design_document.h"
#include "core/gear/arrangement.h"
#include "core/gear/gear_train.h"
#include "core/gear/number_text.h"
#include "core/strength/gear_steels.h"

namespace planetary::design_file {

class RandomDocuments {
 public:
  explicit RandomDocuments(unsigned seed) : rng_(seed) {}

  DesignDocument Next() {
    DesignDocument d;
    d.main = Main();
    d.inputs = Inputs();
    if (Chance(0.7)) {
      SavedSelection s;
      s.set.Z1 = Whole(5, 200);
      s.set.ZS = Whole(5, 200);
      s.set.Z2 = s.set.ZS + Whole(1, 2000);
      s.set.GapShown = Chance(0.5);
      s.set.X1 = Real(-1.5, 3);
      s.set.XS = Real(-1.5, 3);
      s.set.X2 = Real(-10, 5);
      s.set.Gap = Real(-100, 100);
      s.set.Deviation = Chance(0.2) ? 0.0 : Real(-20, 20);
      s.set.Aw = Real(1, 10000);
      s.version = Whole(1, 6);
      s.target = Real(0.01, 100);
      s.inputs = Inputs();
      d.selection = s;
    }
    if (Chance(0.7)) {
      data_sheet::SheetInputs in =
          data_sheet::DefaultInputs(Real(0.1, 50), Whole(2, 12), Whole(5, 200));
      for (int& steel : in.steel)
        steel = Whole(0, static_cast<int>(strength::kGearSteels.size()) - 1);
      in.faceWidth = Real(0.001, 10000);
      for (double& limit : in.sigmaHlim) limit = Real(1, 5000);
      for (double& limit : in.sigmaFlim) limit = Real(1, 2000);
      in.kA = Real(1, 10);
      in.kGamma = Real(1, 5);
      in.grade = Whole(5, 12);
      in.kHBeta = Real(1, 10);
      in.sHMin = Real(0.1, 10);
      in.sFMin = Real(0.1, 10);
      in.faceWidthEntered = Chance(0.5);
      in.kGammaEntered = Chance(0.5);
      in.cutterTeethEntered = Chance(0.5);
      // The sheet's other fields, each a random value its field takes (or its default).
      for (int f = static_cast<int>(data_sheet::SheetField::kRootRadiusSun);
           f < data_sheet::kSheetFieldCount; ++f) {
        const auto field = static_cast<data_sheet::SheetField>(f);
        for (int attempt = 0; attempt < 8; ++attempt) {
          const double value = data_sheet::IsIntegerField(field)
                                   ? Whole(-5, 600)
                                   : (Chance(0.2) ? 0.0 : Real(-1, Chance(0.5) ? 10 : 100000));
          const std::string text = data_sheet::IsIntegerField(field)
                                       ? std::to_string(static_cast<int>(value))
                                       : ShortestText(value);
          if (!data_sheet::EnterField(in, field, text)) break;
        }
      }
      d.sheet = in;
    }
    return d;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  // Every bit of the mantissa set at random, now and then an end of the range or a round figure.
  double Real(double low, double high) {
    const int pick = Whole(0, 9);
    if (pick == 0) return low;
    if (pick == 1) return high;
    if (pick == 2) return std::clamp(std::round(Real(low, high)), low, high);
    return std::uniform_real_distribution<double>(low, high)(rng_);
  }
  // A magnitude anywhere in the doubles' range, subnormals and zero included.
  double Magnitude() {
    if (Chance(0.1)) return 0.0;
    return std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(rng_), Whole(-1073, 1023));
  }

  MainState Main() {
    MainState m;
    m.version = Whole(1, 15);
    m.blockedVersion = m.version <= 6 ? m.version : Whole(1, 6);
    const Arrangement& range = ArrangementOf(m.version <= 6 ? m.version : 3);
    const double high = std::isinf(range.highest) ? range.lowest + 1e6 : range.highest;
    do {
      m.ratio = Real(range.lowest, high);
    } while (!GearTrain::RatioAdmissible(range.version, m.ratio));
    m.ratioEntered = Chance(0.8) ? m.ratio : Real(-1e9, 1e9);
    for (double* v : {&m.p1, &m.p2, &m.pU, &m.n1, &m.n2, &m.nU, &m.t1, &m.t2, &m.tU}) {
      *v = Magnitude();
    }
    m.nS = Chance(0.5) ? Magnitude() : -Magnitude();
    m.z1 = Whole(5, 200);
    m.zS = Whole(5, 200);
    m.z2 = Whole(10, 2000);
    m.lastEntry = QuantityOf(Whole(0, 2), static_cast<QuantityKind>(Whole(0, 2)));
    const Arrangement& a = ArrangementOf(m.version);
    if (a.DifferentialKind()) m.inputs = a.inputs;
    if (Chance(0.3)) m.boxesEnabled[static_cast<std::size_t>(Whole(0, 2))] = false;
    return m;
  }

  DesignInputs Inputs() {
    DesignInputs in;
    in.K = Whole(2, 100000);
    in.Z1Min = Whole(5, 200);
    in.Z1Max = Whole(-100, 200);
    in.ZSMin = Whole(5, 200);
    in.ZSMax = Whole(-100, 200);
    in.Z2Max = Whole(-100, 2000);
    in.Tolerance = Real(1e-9, 20);
    in.Mn = Chance(0.1) ? Magnitude() + 1e-300 : Real(0.01, 100);
    in.AlphaNDeg = Real(1e-9, 40);
    in.AlphaN = kPi * in.AlphaNDeg / 180;
    in.BetaDeg = Real(0, 50);
    in.Beta = kPi * in.BetaDeg / 180;
    in.HaS = Real(1e-9, 3);
    in.XStep = Chance(0.1) ? Magnitude() : Real(0, 1);
    in.X1Min = Real(-1.5, 3);
    in.X1Max = Real(-1e6, 3);
    in.XSMin = Real(-1.5, 3);
    in.XSMax = Real(-1e6, 3);
    in.X2Min = Real(-10, 5);
    in.X2Max = Real(-1e6, 5);
    return in;
  }

  std::mt19937_64 rng_;
};

}  // namespace planetary::design_file

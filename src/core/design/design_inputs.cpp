// The design window's start values, its eighteen field entries and the normalisation of the
// ranges before a search.

#include <cmath>
#include <type_traits>

#include "core/design/design_messages.h"
#include "core/design/tooth_design.h"
#include "core/gear/number_text.h"

namespace planetary {

namespace msg = design_messages;
using C = DesignControl;

void ToothDesign::FormCreate() {
  struct Start {
    DesignControl field;
    const char* text;
  };
  static constexpr Start kTexts[] = {
      {C::Edit1, " 3"},      {C::Edit2, "27"},      {C::Edit3, "30"},     {C::Edit4, "27"},
      {C::Edit5, "30"},      {C::Edit6, "120"},     {C::Edit7, "0.0"},    {C::Edit8, "1.000"},
      {C::Edit9, "20.0000"}, {C::Edit10, "0.0000"}, {C::Edit11, "1.000"}, {C::Edit12, "0.0"},
      {C::Edit13, "0.000"},  {C::Edit14, "0.000"},  {C::Edit15, "0.000"}, {C::Edit16, "0.000"},
      {C::Edit17, "-5.000"}, {C::Edit18, "0.000"}};
  K = 3;
  Z1Min = 27;
  Z1Max = 30;
  ZSMin = 27;
  ZSMax = 30;
  Z2Max = 120;
  Tolerance = 1e-5;
  Mn = 1.0;
  AlphaNDeg = 20.0;
  AlphaN = kPi * AlphaNDeg / 180;
  BetaDeg = 0.0;
  Beta = 0.0;
  HaS = 1.0;
  XStep = 0.0;
  X1Min = 0.0;
  X1Max = 0.0;
  XSMin = 0.0;
  XSMax = 0.0;
  X2Min = -5.0;
  X2Max = 0.0;
  for (const Start& t : kTexts) view_.SetText(t.field, t.text);

  s_.StartDesignWindow();
  Rejected = 0;
  Gap = 10.0;
  DW1 = 40;
  DW2 = 120;
  DWS = 40;
  DA1 = 45;
  DA2 = 115;
  DAS = 45;
}

template <typename T>
bool ToothDesign::Convert(DesignControl field, T& variable) {
  const std::string text = view_.Text(field);
  if constexpr (std::is_same_v<T, int>) {
    const Converted<std::int32_t> c = ConvertInteger(text);
    variable = c.value;
    s_.ValCode = c.code;
  } else {
    const Converted<double> c = ConvertReal(text);
    variable = c.value;
    s_.ValCode = c.code;
  }
  if (s_.ValCode == 0) return true;
  Reject(field, kInvalidFormatMessage);
  return false;
}

void ToothDesign::Reject(DesignControl field, std::string_view message) {
  view_.ShowMessage(kErrorTitle, message);
  view_.Focus(field);
}

void ToothDesign::EnterK() {
  if (Convert(C::Edit1, K) && K <= 1) Reject(C::Edit1, msg::kK);
}

void ToothDesign::EnterZ1Min() {
  if (Convert(C::Edit2, Z1Min) && Z1Min <= 4) Reject(C::Edit2, msg::kZ1Min);
}

void ToothDesign::EnterZ1Max() {
  if (Convert(C::Edit3, Z1Max) && Z1Max > 200) Reject(C::Edit3, msg::kZ1Max);
}

void ToothDesign::EnterZSMin() {
  if (Convert(C::Edit4, ZSMin) && ZSMin <= 4) Reject(C::Edit4, msg::kZSMin);
}

void ToothDesign::EnterZSMax() {
  if (Convert(C::Edit5, ZSMax) && ZSMax > 200) Reject(C::Edit5, msg::kZSMax);
}

void ToothDesign::EnterZ2Max() {
  if (Convert(C::Edit6, Z2Max) && Z2Max > 2000) Reject(C::Edit6, msg::kZ2Max);
}

void ToothDesign::EnterTolerance() {
  if (!Convert(C::Edit7, Tolerance)) return;
  if (Tolerance < 0 || Tolerance > 20) {
    Reject(C::Edit7, msg::kTolerance);
    return;
  }
  // A zero tolerance would make the ratio window a single real number that no tooth ratio
  // hits exactly; the field keeps the typed text.
  if (Tolerance == 0) Tolerance = 1e-5;
  RatioLow = std::abs(s_.RatioEntered) * (100 - Tolerance) / 100;
  RatioHigh = std::abs(s_.RatioEntered) * (100 + Tolerance) / 100;
}

void ToothDesign::EnterMn() {
  if (Convert(C::Edit8, Mn) && Mn <= 0) Reject(C::Edit8, msg::kMn);
}

void ToothDesign::EnterAlphaN() {
  if (!Convert(C::Edit9, AlphaNDeg)) return;
  if (AlphaNDeg <= 0 || AlphaNDeg > 40) {
    Reject(C::Edit9, msg::kAlphaN);
  } else {
    AlphaN = kPi * AlphaNDeg / 180;
  }
}

void ToothDesign::EnterBeta() {
  if (!Convert(C::Edit10, BetaDeg)) return;
  if (BetaDeg < 0 || BetaDeg > 50) {
    Reject(C::Edit10, msg::kBeta);
  } else {
    Beta = kPi * BetaDeg / 180;
  }
}

void ToothDesign::EnterHaS() {
  if (Convert(C::Edit11, HaS) && (HaS <= 0 || HaS > 3)) Reject(C::Edit11, msg::kHaS);
}

void ToothDesign::EnterXStep() {
  if (Convert(C::Edit12, XStep) && XStep < 0) Reject(C::Edit12, msg::kXStep);
}

void ToothDesign::EnterX1Min() {
  if (Convert(C::Edit13, X1Min) && X1Min < -1.5) Reject(C::Edit13, msg::kX1Min);
}

void ToothDesign::EnterX1Max() {
  if (Convert(C::Edit14, X1Max) && X1Max > 3) Reject(C::Edit14, msg::kX1Max);
}

void ToothDesign::EnterXSMin() {
  if (Convert(C::Edit15, XSMin) && XSMin < -1.5) Reject(C::Edit15, msg::kXSMin);
}

void ToothDesign::EnterXSMax() {
  if (Convert(C::Edit16, XSMax) && XSMax > 3) Reject(C::Edit16, msg::kXSMax);
}

void ToothDesign::EnterX2Min() {
  if (Convert(C::Edit17, X2Min) && X2Min < -10) Reject(C::Edit17, msg::kX2Min);
}

void ToothDesign::EnterX2Max() {
  if (Convert(C::Edit18, X2Max) && X2Max > 5) Reject(C::Edit18, msg::kX2Max);
}

void ToothDesign::EditExit(DesignControl field) {
  using Entry = void (ToothDesign::*)();
  static constexpr Entry kEntries[] = {
      &ToothDesign::EnterK,         &ToothDesign::EnterZ1Min, &ToothDesign::EnterZ1Max,
      &ToothDesign::EnterZSMin,     &ToothDesign::EnterZSMax, &ToothDesign::EnterZ2Max,
      &ToothDesign::EnterTolerance, &ToothDesign::EnterMn,    &ToothDesign::EnterAlphaN,
      &ToothDesign::EnterBeta,      &ToothDesign::EnterHaS,   &ToothDesign::EnterXStep,
      &ToothDesign::EnterX1Min,     &ToothDesign::EnterX1Max, &ToothDesign::EnterXSMin,
      &ToothDesign::EnterXSMax,     &ToothDesign::EnterX2Min, &ToothDesign::EnterX2Max};
  const auto index = static_cast<std::size_t>(field);
  if (index <= static_cast<std::size_t>(C::Edit18)) (this->*kEntries[index])();
}

void ToothDesign::FormKeyPress(DesignControl focused, char key) {
  if (key == 13) EditExit(focused);
}

void ToothDesign::NormalizeRanges() {
  if (Z1Max < Z1Min) {
    Z1Max = Z1Min;
    view_.SetText(C::Edit3, IntegerText(Z1Max));
  }
  if (ZSMax < ZSMin) {
    ZSMax = ZSMin;
    view_.SetText(C::Edit5, IntegerText(ZSMax));
  }
  if (!(X1Max >= X1Min)) {
    X1Max = X1Min;
    view_.SetText(C::Edit14, FixedText(X1Max, 0, 4));
  }
  if (!(XSMax >= XSMin)) {
    XSMax = XSMin;
    view_.SetText(C::Edit16, FixedText(XSMax, 0, 4));
  }
  if (!(X2Max >= X2Min)) {
    X2Max = X2Min;
    view_.SetText(C::Edit18, FixedText(X2Max, 0, 4));
  }
}

}  // namespace planetary

// Readouts of the selection and the status line; the copied lines of the selection.

#include "core/tooth_design/selection_readout.h"

#include <array>

#include "core/gear/number_text.h"
#include "core/gear/readout_text.h"

namespace planetary {
namespace {

using C = DesignControl;

struct SelectionValue {
  DesignControl label;
  const char* readout;
};

constexpr std::array<SelectionValue, 8> kValues = {{
    {C::Label28, "Sun gear teeth z1"},
    {C::Label30, "Satellite teeth zS"},
    {C::Label32, "Ring gear teeth z2"},
    {C::Label34, "Sun gear AMC x1"},
    {C::Label36, "Satellite AMC xS"},
    {C::Label38, "Ring gear AMC x2"},
    {C::Label49, "Ratio u"},
    {C::Label59, "Working centre distance aw [mm]"},
}};

}  // namespace

std::string SelectionReadout(DesignControl label, std::string_view text) {
  for (const SelectionValue& value : kValues) {
    if (value.label == label) return NameEqualsValue(value.readout, ValueAfterEquals(text));
  }
  return {};
}

std::string StatusReadout(std::string_view status) {
  std::string text(kResultsCaption);
  const std::string_view shown = Trimmed(status);
  if (!shown.empty()) {
    text += ": ";
    text += shown;
  }
  return text;
}

std::string SelectionAnnouncement(const Selection& shown, const checks::CheckTexts& texts) {
  const SolutionRecord& r = shown.set;
  std::string text = "Selected solution: z1 = " + IntegerText(r.Z1) +
                     ", zS = " + IntegerText(r.ZS) + ", z2 = " + IntegerText(r.Z2) +
                     ", x1 = " + Fixed3Text(r.X1) + ", xS = " + Fixed3Text(r.XS) +
                     ", x2 = " + Fixed3Text(r.X2) + ", u = " + Fixed3Text(shown.ratio) +
                     ", aw = " + Fixed3Text(r.Aw) + " mm; ";
  text += texts.firstFailing.empty() ? std::string("every check passes")
                                     : "first failing check: " + texts.firstFailing;
  return text;
}

std::string SelectionLines(const Selection& shown) {
  const SolutionRecord& r = shown.set;
  std::string text;
  text += "z1 = " + IntegerText(r.Z1) + '\n';
  text += "zS = " + IntegerText(r.ZS) + '\n';
  text += "z2 = " + IntegerText(r.Z2) + '\n';
  text += "x1 = " + Fixed3Text(r.X1) + '\n';
  text += "xS = " + Fixed3Text(r.XS) + '\n';
  text += "x2 = " + Fixed3Text(r.X2) + '\n';
  text += "u = " + Fixed3Text(shown.ratio) + '\n';
  text += "aw = " + Fixed3Text(r.Aw) + " mm\n";
  text += "mn = " + ShortestText(shown.inputs.Mn) + " mm\n";
  text += "\u03b1n = " + ShortestText(shown.inputs.AlphaNDeg) + "\u00b0\n";
  text += "\u03b2 = " + ShortestText(shown.inputs.BetaDeg) + "\u00b0\n";
  text += "h*aS = " + ShortestText(shown.inputs.HaS) + '\n';
  return text;
}

}  // namespace planetary

// The design file's writer and reader. The reader takes every design input through the entry of
// its field and every sheet input through the sheet's entry, so a file admits exactly what a
// user could type, with the same messages.

#include "core/design_file/design_document.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <system_error>
#include <type_traits>

#include "core/design_file/json_value.h"
#include "core/design_file/json_writer.h"
#include "core/gear/arrangement.h"
#include "core/gear/gear_train.h"
#include "core/gear/number_text.h"
#include "core/strength/gear_steels.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary::design_file {
namespace {

using Kind = JsonValue::Kind;
using data_sheet::SheetField;
using data_sheet::SheetInputs;

// The names of the design inputs in the file, in the order of their fields Edit1 … Edit18.
constexpr std::string_view kDesignKeys[kDesignFields] = {
    "K",       "Z1Min", "Z1Max", "ZSMin", "ZSMax", "Z2Max", "Tolerance", "Mn",    "AlphaNDeg",
    "BetaDeg", "HaS",   "XStep", "X1Min", "X1Max", "XSMin", "XSMax",     "X2Min", "X2Max"};

constexpr std::string_view kQuantityKeys[9] = {"P1", "P2", "PU", "N1", "N2",
                                               "NU", "T1", "T2", "TU"};
constexpr std::string_view kGearKeys[3] = {"sun", "satellite", "ring"};
constexpr std::string_view kInputKeys[3] = {"1", "2", "U"};

// The sheet's fields by the names of the file, in the order of SheetField: a field added to the
// sheet needs its name here, and is then written and read as its field shows and takes it.
constexpr std::string_view kSheetKeys[] = {"faceWidth",
                                           "sigmaHlimSun",
                                           "sigmaHlimSatellite",
                                           "sigmaHlimRing",
                                           "sigmaFlimSun",
                                           "sigmaFlimSatellite",
                                           "sigmaFlimRing",
                                           "KA",
                                           "KGamma",
                                           "grade",
                                           "KHBeta",
                                           "SHmin",
                                           "SFmin",
                                           "rackRootRadiusSun",
                                           "rackRootRadiusSatellite",
                                           "cutterTeeth",
                                           "cutterShift",
                                           "cutterTipRadius",
                                           "lifeHours",
                                           "peakFactor",
                                           "oilViscosity40",
                                           "flankRoughness",
                                           "rootRoughness",
                                           "ringRim",
                                           "KV"};
static_assert(std::size(kSheetKeys) == data_sheet::kSheetFieldCount,
              "a name in the design file for each field of the data sheet");

int QuantityIndex(MemberQuantity q) {
  return static_cast<int>(q.kind) * 3 + q.Index();
}

// ---- writing ----

void WriteInputs(JsonWriter& w, std::string_view key, const DesignInputs& in) {
  w.BeginObject(key);
  for (std::size_t i = 0; i < kDesignFields; ++i) {
    const InputField& f = kInputFields[i];
    if (f.whole != nullptr) {
      w.Integer(kDesignKeys[i], in.*f.whole);
    } else {
      w.Real(kDesignKeys[i], in.*f.real);
    }
  }
  w.EndObject();
}

void WriteMain(JsonWriter& w, const MainState& m) {
  w.BeginObject("main");
  w.Integer("version", m.version);
  w.Integer("blockedVersion", m.blockedVersion);
  w.Real("ratio", m.ratio);
  w.Real("ratioEntered", m.ratioEntered);
  const double values[9] = {m.p1, m.p2, m.pU, m.n1, m.n2, m.nU, m.t1, m.t2, m.tU};
  for (int i = 0; i < 9; ++i) w.Real(kQuantityKeys[i], values[i]);
  w.Real("NS", m.nS);
  w.Integer("Z1", m.z1);
  w.Integer("ZS", m.zS);
  w.Integer("Z2", m.z2);
  w.Text("lastEntry", kQuantityKeys[QuantityIndex(m.lastEntry)]);
  w.BeginObject("differentialInputs");
  for (int i = 0; i < 3; ++i) w.Bool(kInputKeys[i], m.inputs[static_cast<std::size_t>(i)]);
  w.EndObject();
  w.BeginObject("differentialBoxesEnabled");
  for (int i = 0; i < 3; ++i) w.Bool(kInputKeys[i], m.boxesEnabled[static_cast<std::size_t>(i)]);
  w.EndObject();
  w.EndObject();
}

void WriteSelection(JsonWriter& w, const std::optional<SavedSelection>& s) {
  if (!s) {
    w.Null("selection");
    return;
  }
  w.BeginObject("selection");
  w.Integer("z1", s->set.Z1);
  w.Integer("zS", s->set.ZS);
  w.Integer("z2", s->set.Z2);
  w.Real("x1", s->set.X1);
  w.Real("xS", s->set.XS);
  w.Real("x2", s->set.X2);
  w.Real("gap", s->set.Gap);
  w.Bool("gapShown", s->set.GapShown);
  w.Real("deviation", s->set.Deviation);
  w.Real("aw", s->set.Aw);
  w.Integer("version", s->version);
  w.Real("target", s->target);
  WriteInputs(w, "design", s->inputs);
  w.EndObject();
}

void WriteSheet(JsonWriter& w, const std::optional<SheetInputs>& s) {
  if (!s) {
    w.Null("sheet");
    return;
  }
  w.BeginObject("sheet");
  for (int f = 0; f < data_sheet::kSheetFieldCount; ++f) {
    const auto field = static_cast<SheetField>(f);
    const double value = data_sheet::FieldValue(*s, field);
    if (data_sheet::IsIntegerField(field)) {
      w.Integer(kSheetKeys[f], static_cast<long long>(value));
    } else {
      w.Real(kSheetKeys[f], value);
    }
  }
  w.BeginObject("steel");
  for (std::size_t g = 0; g < 3; ++g) w.Integer(kGearKeys[g], s->steel[g]);
  w.EndObject();
  w.Bool("faceWidthEntered", s->faceWidthEntered);
  w.Bool("KGammaEntered", s->kGammaEntered);
  w.Bool("cutterTeethEntered", s->cutterTeethEntered);
  w.EndObject();
}

// ---- reading ----

// A fault of the document: what is wrong, and where.
struct Fault {
  std::string message;
};

class Reader {
 public:
  const JsonValue& Group(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue& v = Member(parent, path, key);
    if (v.kind != Kind::kObject) Wrong(Path(path, key), "a group of values", v);
    return v;
  }
  bool IsNull(const JsonValue& parent, std::string_view path, std::string_view key) {
    return Member(parent, path, key).kind == Kind::kNull;
  }
  double Real(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue& v = Member(parent, path, key);
    if (v.kind != Kind::kNumber) Wrong(Path(path, key), "a number", v);
    double value = 0;
    const char* end = v.text.data() + v.text.size();
    const auto [ptr, ec] = std::from_chars(v.text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
      throw Fault{Path(path, key) + ": the number " + v.text + " is out of the range of doubles"};
    }
    if (ec != std::errc() || ptr != end) throw Fault{Path(path, key) + ": no number"};
    return value;
  }
  int Integer(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue& v = Member(parent, path, key);
    if (v.kind != Kind::kNumber) Wrong(Path(path, key), "a whole number", v);
    int value = 0;
    const char* end = v.text.data() + v.text.size();
    const auto [ptr, ec] = std::from_chars(v.text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
      throw Fault{Path(path, key) + ": the number " + v.text + " is out of the range of integers"};
    }
    if (ec != std::errc() || ptr != end) {
      throw Fault{Path(path, key) + ": expected a whole number, found " + v.text};
    }
    return value;
  }
  bool Bool(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue& v = Member(parent, path, key);
    if (v.kind != Kind::kBool) Wrong(Path(path, key), "true or false", v);
    return v.boolean;
  }
  const std::string& Text(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue& v = Member(parent, path, key);
    if (v.kind != Kind::kString) Wrong(Path(path, key), "text", v);
    return v.text;
  }

  static std::string Path(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
  }

 private:
  const JsonValue& Member(const JsonValue& parent, std::string_view path, std::string_view key) {
    const JsonValue* v = parent.Find(key);
    if (v == nullptr) throw Fault{Path(path, key) + " is missing"};
    return *v;
  }
  [[noreturn]] static void Wrong(const std::string& where, std::string_view expected,
                                 const JsonValue& found) {
    throw Fault{where + ": expected " + std::string(expected) + ", found " +
                std::string(KindName(found.kind))};
  }
};

// A design window that only takes texts into its fields: the file's inputs pass through the
// entries a user's typing passes through.
class EntryView : public DesignView {
 public:
  std::string Text(DesignControl control) const override {
    const auto it = texts_.find(control);
    return it == texts_.end() ? std::string() : it->second;
  }
  void SetText(DesignControl control, std::string_view text) override {
    texts_[control] = std::string(text);
  }
  void RepaintNow(DesignControl) override {}
  void SetStatusStyle(StatusStyle) override {}
  void ShowMessage(std::string_view, std::string_view text) override {
    if (refused.empty()) refused = text;
  }
  void Focus(DesignControl) override {}
  void RowsAppended(std::size_t, std::size_t) override {}
  void AllRowsRemoved() override {}
  void ScrollToLastRow() override {}
  std::optional<std::size_t> SelectedRow() const override { return std::nullopt; }
  void ScheduleSearchStep() override {}
  void ShowProgress(std::uint64_t, std::uint64_t, double) override {}
  void HideProgress() override {}
  void ShowSelectionChecks(const checks::CheckTexts&) override {}
  void PaintSketchWhite() override {}
  void RepaintSketch() override {}
  void CloseWindow() override {}
  void EndProgram() override {}

  std::string refused;

 private:
  std::map<DesignControl, std::string> texts_;
};

DesignInputs ReadInputs(Reader& r, const JsonValue& parent, const std::string& path,
                        std::string_view key) {
  const JsonValue& group = r.Group(parent, path, key);
  const std::string at = Reader::Path(path, key);
  GearTrain state;
  EntryView view;
  ToothDesign entries(state, view);
  for (std::size_t i = 0; i < kDesignFields; ++i) {
    const std::string_view name = kDesignKeys[i];
    const auto field = static_cast<DesignControl>(i);
    view.SetText(field, kInputFields[i].whole != nullptr ? IntegerText(r.Integer(group, at, name))
                                                         : ShortestText(r.Real(group, at, name)));
    view.refused.clear();
    entries.EditExit(field);
    if (!view.refused.empty()) {
      throw Fault{Reader::Path(at, name) + ": " + view.Text(field) +
                  " is refused: " + view.refused};
    }
  }
  return entries.Inputs;
}

void Admit(bool admitted, const std::string& where, std::string_view why) {
  if (!admitted) throw Fault{where + ": " + std::string(why)};
}

double Magnitude(Reader& r, const JsonValue& group, std::string_view key) {
  const double value = r.Real(group, "main", key);
  Admit(std::isfinite(value) && value >= 0, Reader::Path("main", key),
        "a power, speed or torque is a magnitude of zero or more");
  return value;
}

MainState ReadMain(Reader& r, const JsonValue& root) {
  const JsonValue& g = r.Group(root, "", "main");
  MainState m;
  m.version = r.Integer(g, "main", "version");
  Admit(m.version >= 1 && m.version <= 15, "main.version", "a version is 1 to 15");
  m.blockedVersion = r.Integer(g, "main", "blockedVersion");
  Admit(m.blockedVersion >= 1 && m.blockedVersion <= 6, "main.blockedVersion",
        "a blocked version is 1 to 6");
  Admit(m.version >= 7 || m.blockedVersion == m.version, "main.blockedVersion",
        "outside differential mode it is the version");
  m.ratio = r.Real(g, "main", "ratio");
  // In differential mode the ratio is held as the base ratio, that of version 3.
  const int ratioVersion = m.version >= 7 ? 3 : m.version;
  Admit(GearTrain::RatioAdmissible(ratioVersion, m.ratio), "main.ratio",
        "the ratio lies outside the admissible range of version " + std::to_string(ratioVersion));
  m.ratioEntered = r.Real(g, "main", "ratioEntered");
  Admit(std::isfinite(m.ratioEntered), "main.ratioEntered", "no finite ratio");
  double* values[9] = {&m.p1, &m.p2, &m.pU, &m.n1, &m.n2, &m.nU, &m.t1, &m.t2, &m.tU};
  for (int i = 0; i < 9; ++i) *values[i] = Magnitude(r, g, kQuantityKeys[i]);
  m.nS = r.Real(g, "main", "NS");
  Admit(std::isfinite(m.nS), "main.NS", "no finite speed");
  int* teeth[3] = {&m.z1, &m.zS, &m.z2};
  const char* teethKeys[3] = {"Z1", "ZS", "Z2"};
  for (int i = 0; i < 3; ++i) {
    *teeth[i] = r.Integer(g, "main", teethKeys[i]);
    Admit(*teeth[i] > 0, Reader::Path("main", teethKeys[i]), "a gear has one tooth at least");
  }
  const std::string& last = r.Text(g, "main", "lastEntry");
  bool known = false;
  for (int i = 0; i < 9; ++i) {
    if (last == kQuantityKeys[i]) {
      m.lastEntry = QuantityOf(i % 3, static_cast<QuantityKind>(i / 3));
      known = true;
    }
  }
  Admit(known, "main.lastEntry", "\"" + last + "\" names none of P1 … TU");
  const JsonValue& boxes = r.Group(g, "main", "differentialInputs");
  for (std::size_t i = 0; i < 3; ++i) {
    m.inputs[i] = r.Bool(boxes, "main.differentialInputs", kInputKeys[i]);
  }
  const Arrangement& a = ArrangementOf(m.version);
  const std::array<bool, 3> expected = a.DifferentialKind() ? a.inputs : std::array<bool, 3>{};
  Admit(m.inputs == expected, "main.differentialInputs",
        "the boxes do not give version " + std::to_string(m.version));
  const JsonValue& enabled = r.Group(g, "main", "differentialBoxesEnabled");
  int disabled = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    m.boxesEnabled[i] = r.Bool(enabled, "main.differentialBoxesEnabled", kInputKeys[i]);
    if (!m.boxesEnabled[i]) ++disabled;
  }
  // Two ticked boxes disable the third: never more than one.
  Admit(disabled <= 1, "main.differentialBoxesEnabled", "more than one box disabled");
  return m;
}

std::optional<SavedSelection> ReadSelection(Reader& r, const JsonValue& root) {
  if (r.IsNull(root, "", "selection")) return std::nullopt;
  const JsonValue& g = r.Group(root, "", "selection");
  const std::string at = "selection";
  SavedSelection s;
  s.set.Z1 = r.Integer(g, at, "z1");
  s.set.ZS = r.Integer(g, at, "zS");
  s.set.Z2 = r.Integer(g, at, "z2");
  Admit(s.set.Z1 > 0 && s.set.ZS > 0 && s.set.Z2 > s.set.ZS, at,
        "the teeth are no planetary set (z1, zS > 0, z2 > zS)");
  const auto finite = [&](std::string_view key) {
    const double value = r.Real(g, at, key);
    Admit(std::isfinite(value), Reader::Path(at, key), "no finite number");
    return value;
  };
  s.set.X1 = finite("x1");
  s.set.XS = finite("xS");
  s.set.X2 = finite("x2");
  s.set.Gap = finite("gap");
  s.set.GapShown = r.Bool(g, at, "gapShown");
  s.set.Deviation = finite("deviation");
  s.set.Aw = finite("aw");
  Admit(s.set.Aw > 0, "selection.aw", "a centre distance is greater than 0");
  s.version = r.Integer(g, at, "version");
  Admit(s.version >= 1 && s.version <= 6, "selection.version", "a blocked version is 1 to 6");
  s.target = finite("target");
  s.inputs = ReadInputs(r, g, at, "design");
  return s;
}

std::optional<SheetInputs> ReadSheet(Reader& r, const JsonValue& root) {
  if (r.IsNull(root, "", "sheet")) return std::nullopt;
  const JsonValue& g = r.Group(root, "", "sheet");
  const std::string at = "sheet";
  SheetInputs in = data_sheet::DefaultInputs(1, 3, 27);
  const JsonValue& steel = r.Group(g, at, "steel");
  for (std::size_t i = 0; i < 3; ++i) {
    const int index = r.Integer(steel, "sheet.steel", kGearKeys[i]);
    Admit(index >= 0 && index < static_cast<int>(strength::kGearSteels.size()),
          Reader::Path("sheet.steel", kGearKeys[i]), "no steel of the table");
    in.steel[i] = index;
  }
  in.faceWidthEntered = r.Bool(g, at, "faceWidthEntered");
  in.kGammaEntered = r.Bool(g, at, "KGammaEntered");
  in.cutterTeethEntered = r.Bool(g, at, "cutterTeethEntered");
  for (int f = 0; f < data_sheet::kSheetFieldCount; ++f) {
    const auto field = static_cast<SheetField>(f);
    const double value = data_sheet::IsIntegerField(field) ? r.Integer(g, at, kSheetKeys[f])
                                                           : r.Real(g, at, kSheetKeys[f]);
    // A value not entered follows the set (10·mn, Kγ by K, the satellite's teeth), which gives
    // it again when the sheet shows the set; the entry's bounds are for typed values.
    const bool follows = (field == SheetField::kFaceWidth && !in.faceWidthEntered) ||
                         (field == SheetField::kKGamma && !in.kGammaEntered) ||
                         (field == SheetField::kCutterTeeth && !in.cutterTeethEntered);
    if (follows) {
      Admit(std::isfinite(value) && value >= 0, Reader::Path(at, kSheetKeys[f]),
            "no value a set gives");
      data_sheet::SetFieldValue(in, field, value);
      continue;
    }
    // The text the field would show for the value, taken as if typed: the file admits what the
    // field admits, and a value the field would show otherwise (a negative life) is refused.
    SheetInputs shown = in;
    data_sheet::SetFieldValue(shown, field, value);
    const std::string text = data_sheet::FieldText(shown, field);
    const std::optional<std::string> refused = data_sheet::EnterField(in, field, text);
    if (refused || std::bit_cast<std::uint64_t>(data_sheet::FieldValue(in, field)) !=
                       std::bit_cast<std::uint64_t>(value)) {
      throw Fault{Reader::Path(at, kSheetKeys[f]) + ": " + ShortestText(value) + " is refused" +
                  (refused ? ": " + *refused : std::string())};
    }
  }
  return in;
}

}  // namespace

std::string WriteDesign(const DesignDocument& d) {
  JsonWriter w;
  w.BeginObject({});
  w.Text("format", kFormatName);
  w.Integer("formatVersion", kFormatVersion);
  WriteMain(w, d.main);
  WriteInputs(w, "design", d.inputs);
  WriteSelection(w, d.selection);
  WriteSheet(w, d.sheet);
  w.EndObject();
  return w.Take();
}

std::variant<DesignDocument, std::string> ReadDesign(std::string_view text) {
  std::variant<JsonValue, JsonFault> parsed = ParseJson(text);
  if (const JsonFault* fault = std::get_if<JsonFault>(&parsed)) {
    return "The file is no JSON text: line " + std::to_string(fault->line) + ", column " +
           std::to_string(fault->column) + ": " + fault->what + ".";
  }
  const JsonValue& root = std::get<JsonValue>(parsed);
  if (root.kind != Kind::kObject) return std::string("The file holds no design.");
  try {
    Reader r;
    const JsonValue* format = root.Find("format");
    if (format == nullptr || format->kind != Kind::kString || format->text != kFormatName) {
      return std::string("The file is no design of this program (no \"format\": \"") +
             std::string(kFormatName) + "\").";
    }
    const int version = r.Integer(root, "", "formatVersion");
    if (version > kFormatVersion) {
      return "The design was written by a newer version of the program (format " +
             std::to_string(version) + "; this one reads format " + std::to_string(kFormatVersion) +
             ").";
    }
    if (version < 1) return "formatVersion: " + std::to_string(version) + " is no format.";
    DesignDocument d;
    d.main = ReadMain(r, root);
    d.inputs = ReadInputs(r, root, "", "design");
    d.selection = ReadSelection(r, root);
    d.sheet = ReadSheet(r, root);
    return d;
  } catch (const Fault& fault) {
    // The entries' own messages end with their full stop.
    return fault.message.ends_with('.') ? fault.message : fault.message + ".";
  }
}

}  // namespace planetary::design_file

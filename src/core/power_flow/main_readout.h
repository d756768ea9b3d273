#pragma once
// What the main window reads out to a screen reader and copies as its values: sentences that
// name the members, the quantities with their symbols and units, and the version's
// arrangement, in place of the symbol fragments (letters, subscripts, arrows, strokes of the
// fork) that the window draws.

#include <string>

#include "core/power_flow/main_view.h"

namespace planetary {

// The labels that read out as a whole; every other label of the window is a fragment of a
// symbol, unit or caption whose meaning the readouts below carry.
inline constexpr MainControl kReadLabels[] = {MainControl::Label4,  MainControl::Label47,
                                              MainControl::Label49, MainControl::Label51,
                                              MainControl::Label53, MainControl::Label55};

// A field Edit1 … Edit10 in `version`, with the member's part in the power flow as the arrows
// show it: "Power P1 of the sun gear [kW], input", "Ratio u from the sun gear to the carrier,
// ring gear blocked". Empty for any other control.
std::string FieldReadout(MainControl field, int version);

// The speed field Edit4 … Edit6 of a member in `version`: whether the member turns with the
// sun gear, against it, or is blocked ("The ring gear turns against the sun gear"). With the
// sun gear blocked, the other two are compared with each other. Empty for any other control.
std::string SenseReadout(MainControl field, int version);

// The picture Image1 … Image7 while `version` is in force: the arrangement it draws.
std::string PictureReadout(MainControl picture, int version);

// A label of kReadLabels with the symbols it stands beside folded in, from the texts the
// window shows: "Satellite speed nS relative to the carrier [rev/min] = 9750",
// "Admissible range > 2". Empty for any other control.
std::string LabelReadout(const MainView& view, MainControl label);

// "Copy values": the arrangement, the ratio and the nine member fields as "name = value unit"
// lines, each value as its field shows it without padding.
std::string CopiedValues(const MainView& view, int version);

}  // namespace planetary

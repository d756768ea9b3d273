#pragma once
// The list of the default search (version 3, u = 4, three satellites, z1 and zS 27…30, no
// shifts) as its cells read with "." as decimal separator, for the core's and the window's
// tests alike.
//
// Gaps without shifts: cos αt / cos αtw2 = (z1 + zS)/(z2 − zS), so the tip shortening of the
// ring mesh is (zS − z1)/2 + x2, the satellite's tip for the gap zS + 2·(1 − (zS − z1)/2 − x2)
// and the gap 2·aw·sin 60° minus that: 27/27/81: 46.7654 − 29 = 17.765; 27/28/81:
// 47.6314 − 30.2536 = 17.378; 27/29/81: 48.4974 − 31.9382 = 16.559; 27/30/81:
// 49.3635 − 33.976 = 15.387; 30/30/90: 51.9615 − 32 = 19.962.

inline constexpr int kDefaultSearchRows = 5;
inline constexpr const char* kDefaultSearchTexts[kDefaultSearchRows][9] = {
    {"27", "27", "81", "0", "0", "0", "17.8", "0", "27"},
    {"27", "28", "81", "0", "0", "-1.127", "17.4", "0", "27.5"},
    {"27", "29", "81", "0", "0", "-2.469", "16.6", "0", "28"},
    {"27", "30", "81", "0", "0", "-3.988", "15.4", "0", "28.5"},
    {"30", "30", "90", "0", "0", "0", "20", "0", "30"},
};

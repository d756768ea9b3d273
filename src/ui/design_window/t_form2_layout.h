#pragma once
// Where the design window's controls stand: the window and font sizes, the tables of labels,
// fields and buttons with their texts, and the small helpers that place them.

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <chrono>

#include "core/tooth_design/selection_readout.h"
#include "core/tooth_design/tooth_design.h"

namespace planetary::design_window_layout {

using C = DesignControl;

inline constexpr QSize kClientSize(909, 574);
inline constexpr QPoint kPlace(76, 45);
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kControlFontPixels = 16;  // fields, buttons, the list
inline constexpr int kGroupFontPixels = 15;
inline constexpr int kCopyStatusPixels = 13;
// The copy status beside the status label: gap, offset to the common baseline, and the
// distance up to where it goes when the status leaves no room beside it [px].
inline constexpr int kCopyStatusGap = 14;
inline constexpr int kCopyStatusRaise = 3;
inline constexpr int kCopyStatusAbove = 22;
inline constexpr int kCopyStatusHeight = 16;
// Shows appended rows this soon when no search dispatches them [ms].
inline constexpr int kRowsPublishMs = 5;
// A running search brings the list and its count up to date at most this often: a repaint of
// the list costs far more than a dispatch, and 20 updates a second look continuous.
inline constexpr std::chrono::milliseconds kSearchRefresh{50};
// Resolution of the progress bar, its place right of the status, and its least gap to the
// status text [px].
inline constexpr int kProgressSteps = 1000;
inline constexpr int kProgressLeft = 600;
inline constexpr int kProgressGap = 8;

inline constexpr const char* kDelta = "\u0394";
inline constexpr const char* kAlpha = "\u03b1";
inline constexpr const char* kBeta = "\u03b2";
inline constexpr const char* kDegrees = "[\u00b0]";

enum class Host { Window, Group };

struct LabelLayout {
  const char* name;
  const char* text;
  int x, y, width, height;
  int pixels;  // character height
  Host host;
};

// In stacking order: a subscript or superscript lies above the label it belongs to.
inline constexpr LabelLayout kLabels[] = {
    {"Label1", "Satellites  k", 10, 21, 85, 20, 16, Host::Window},
    {"Label2", "Teeth z", 10, 60, 55, 20, 16, Host::Window},
    {"Label3", "1min", 66, 73, 22, 13, 11, Host::Window},
    {"Label4", "Teeth z", 10, 94, 55, 20, 16, Host::Window},
    {"Label5", "1max", 66, 107, 25, 13, 11, Host::Window},
    {"Label6", "Teeth z", 11, 135, 55, 20, 16, Host::Window},
    {"Label7", "Smin", 67, 148, 23, 13, 11, Host::Window},
    {"Label8", "Teeth z", 14, 175, 55, 20, 16, Host::Window},
    {"Label9", "Smax", 70, 188, 26, 13, 11, Host::Window},
    {"Label10", "Teeth z", 15, 212, 55, 20, 16, Host::Window},
    {"Label11", "2max", 70, 225, 25, 13, 11, Host::Window},
    {"Label12", "Accuracy", 193, 21, 70, 20, 16, Host::Window},
    {"Label23", kDelta, 267, 20, 10, 20, 16, Host::Window},
    {"Label24", "[%]", 282, 24, 20, 16, 13, Host::Window},
    {"Label13", "Module m", 194, 60, 72, 20, 16, Host::Window},
    {"Label14", "n", 266, 72, 6, 13, 11, Host::Window},
    {"Label25", "[mm]", 275, 63, 30, 16, 13, Host::Window},
    {"Label15", "Angle", 196, 100, 42, 20, 16, Host::Window},
    {"Label16", kAlpha, 246, 100, 11, 20, 16, Host::Window},
    {"Label48", "n", 257, 110, 6, 13, 11, Host::Window},
    {"Label26", kDegrees, 284, 100, 12, 16, 13, Host::Window},
    {"Label17", "Angle", 196, 137, 42, 20, 16, Host::Window},
    {"Label46", kBeta, 247, 138, 10, 20, 16, Host::Window},
    {"Label47", kDegrees, 286, 138, 12, 16, 13, Host::Window},
    {"Label19", "Addendum h", 196, 175, 92, 20, 16, Host::Window},
    {"Label50", "*", 290, 171, 6, 20, 16, Host::Window},
    {"Label57", "aS", 288, 186, 13, 13, 11, Host::Window},
    {"Label21", "Step for  x  , x", 196, 212, 98, 20, 16, Host::Window},
    {"Label18", "1", 272, 226, 6, 13, 11, Host::Window},
    {"Label20", "S", 295, 226, 7, 13, 11, Host::Window},
    {"Label40", "AMC   x", 406, 20, 57, 20, 16, Host::Window},
    {"Label22", "1min", 464, 32, 22, 13, 11, Host::Window},
    {"Label41", "AMC   x", 408, 59, 57, 20, 16, Host::Window},
    {"Label51", "1max", 466, 70, 25, 13, 11, Host::Window},
    {"Label42", "AMC   x", 410, 99, 57, 20, 16, Host::Window},
    {"Label52", "Smin", 470, 110, 23, 13, 11, Host::Window},
    {"Label43", "AMC   x", 407, 134, 57, 20, 16, Host::Window},
    {"Label53", "Smax", 469, 145, 26, 13, 11, Host::Window},
    {"Label44", "AMC   x", 410, 174, 57, 20, 16, Host::Window},
    {"Label54", "2min", 470, 184, 22, 13, 11, Host::Window},
    {"Label45", "AMC   x", 411, 211, 57, 20, 16, Host::Window},
    {"Label55", "2max", 472, 221, 25, 13, 11, Host::Window},
    // "Selected solution"
    {"Label28", "z  =", 9, 22, 27, 20, 16, Host::Group},
    {"Label27", "1", 19, 31, 6, 13, 11, Host::Group},
    {"Label30", "z  =", 103, 22, 27, 20, 16, Host::Group},
    {"Label29", "S", 113, 31, 7, 13, 11, Host::Group},
    {"Label32", "z  =", 192, 22, 27, 20, 16, Host::Group},
    {"Label31", "2", 202, 31, 6, 13, 11, Host::Group},
    {"Label49", "u  =", 276, 22, 27, 20, 16, Host::Group},
    {"Label34", "x  =", 9, 60, 26, 20, 16, Host::Group},
    {"Label33", "1", 19, 69, 6, 13, 11, Host::Group},
    {"Label36", "x  =", 103, 60, 26, 20, 16, Host::Group},
    {"Label35", "S", 113, 69, 7, 13, 11, Host::Group},
    {"Label38", "x  =", 192, 60, 26, 20, 16, Host::Group},
    {"Label37", "2", 202, 69, 6, 13, 11, Host::Group},
    {"Label59", "a  =", 276, 60, 27, 20, 16, Host::Group},
    {"Label58", "w", 287, 69, 8, 13, 11, Host::Group},
    // results
    {"Label56", kResultsCaption.data(), 142, 370, 329, 20, 16, Host::Window},
    {"Label39", "", 476, 371, 0, 20, 16, Host::Window},
};

struct FieldLayout {
  int x, y;
  const char* accessibleName;
};

inline constexpr int kFieldWidth = 72;
inline constexpr int kFieldHeight = 28;

// Edit1 … Edit18.
inline constexpr FieldLayout kFields[18] = {
    {103, 18, "Number of satellites k"},
    {103, 57, "Least teeth of the sun gear z1min"},
    {103, 96, "Most teeth of the sun gear z1max"},
    {103, 136, "Least teeth of the satellite zSmin"},
    {103, 175, "Most teeth of the satellite zSmax"},
    {103, 214, "Most teeth of the ring gear z2max"},
    {314, 17, "Accuracy of the ratio \u0394 [%]"},
    {314, 56, "Normal module mn [mm]"},
    {314, 96, "Normal pressure angle \u03b1n [\u00b0]"},
    {314, 135, "Helix angle \u03b2 [\u00b0]"},
    {314, 175, "Addendum factor h*aS"},
    {314, 214, "Step for x1, xS"},
    {504, 16, "Least AMC of the sun gear x1min"},
    {504, 55, "Most AMC of the sun gear x1max"},
    {504, 93, "Least AMC of the satellite xSmin"},
    {504, 134, "Most AMC of the satellite xSmax"},
    {504, 174, "Least AMC of the ring gear x2min"},
    {504, 213, "Most AMC of the ring gear x2max"},
};

struct ButtonLayout {
  const char* name;
  const char* text;
  int x, y, width, height;
  void (ToothDesign::*click)();
};

// In the tab order.
inline constexpr ButtonLayout kButtons[] = {
    {"Button1", "Start", 397, 285, 87, 30, &ToothDesign::Button1Click},
    {"Button4", "Erase", 493, 265, 87, 30, &ToothDesign::Button4Click},
    {"Button5", "Hold up", 494, 309, 85, 30, &ToothDesign::Button5Click},
    {"Button2", "Back", 796, 429, 87, 32, &ToothDesign::Button2Click},
    {"Button3", "End", 798, 494, 87, 32, &ToothDesign::Button3Click},
};

// The results list's column widths, left to right [px].
inline constexpr std::array<int, kSolutionColumns> kSolutionColumnWidths = {80, 80, 80, 80, 80,
                                                                            80, 78, 78, 92};

QFont FontOf(const QFont& base, int pixels, bool bold = false);
// Labels grow to the right with their text, as the layout's labels size themselves.
void FitLabel(QLabel* label);
bool IsEnter(const QKeyEvent* key);
// The label is one whose text the accessible tree reads out.
bool ReadsOut(const QString& name);

}  // namespace planetary::design_window_layout

#pragma once
// The checks of the list's current row as a popup a keyboard and a screen reader can use: a
// list of one line per check that takes the focus and reads the row's verdict as its
// description. Escape, Enter or a click outside closes it.

class QString;

namespace planetary {

class SolutionListView;

// The popup's object name, for finding it.
inline constexpr const char* kChecksPopupName = "ChecksPopup";

// Opens the popup below the current (or else the selected) row of `list`; nothing without one.
void OpenChecksPopup(SolutionListView* list);

}  // namespace planetary

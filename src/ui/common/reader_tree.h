#pragma once
// What a screen reader sees of a window: labels that are fragments of a symbol or caption (a
// subscript, an arrow, a stroke of a drawn fork) leave the accessible tree, the control they
// label carries their meaning in its name, and drawn pictures read as graphics.

#include <QAccessible>

class QWidget;

namespace planetary {

// The fragment stays on the screen but is no child of its parent in the accessible tree.
void HideFromReaders(QWidget* fragment);

// Gives the widget an accessible interface with `role`, whose children leave out the
// fragments. Containers of fragments need one; so do drawn pictures, which would read as
// unnamed fillers.
void SetReaderRole(QWidget* widget, QAccessible::Role role);

// Sets the accessible name only when it changes: every setting notifies the readers.
void SetReaderName(QWidget* widget, const QString& name);

}  // namespace planetary

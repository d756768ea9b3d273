#pragma once
// What a screen reader sees of a window: labels that are fragments of a symbol or caption (a
// subscript, an arrow, a stroke of a drawn fork) leave the accessible tree, the control they
// label carries their meaning in its name, and drawn pictures read as graphics. Hidden
// controls are not in the tree, and the shown ones come in reading order: top to bottom, left
// to right.

#include <QAccessible>
#include <QRect>

class QWidget;

namespace planetary {

// The fragment stays on the screen but is no child of its parent in the accessible tree.
void HideFromReaders(QWidget* fragment);

// A container that readers do not see (a scroll area and its viewport): the nodes with a role
// of their own below it are children of the container's parent.
void PassToReaders(QWidget* container);

// Gives the widget an accessible interface with `role`, whose children leave out the
// fragments. Containers of fragments need one; so do drawn pictures, which would read as
// unnamed fillers.
void SetReaderRole(QWidget* widget, QAccessible::Role role);

// Reading order: `a` comes before `b` when it lies wholly above it, or wholly left of it on the
// same lines (they overlap by at least half the lower one's height).
bool ReadBefore(const QRect& a, const QRect& b);

// Sets the accessible name only when it changes: every setting notifies the readers.
void SetReaderName(QWidget* widget, const QString& name);

}  // namespace planetary

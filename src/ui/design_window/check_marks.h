#pragma once
// How the results list marks a set that fails an engineering check: a light tint behind its
// cells and a sign at the right end of its first cell, each distinct for a warning and a fault.

#include <QBrush>
#include <QPixmap>

#include "core/checks/gear_checks.h"

namespace planetary {

QBrush CheckTint(checks::Verdict verdict);   // kOk: no brush
QPixmap CheckSign(checks::Verdict verdict);  // kOk: no pixmap

}  // namespace planetary

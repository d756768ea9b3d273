// Which text of the ten fields is the user's and which the program's: Enter and leaving a
// field, refused and proposed texts, and the rewriting of the fields from the state.

#include <cstddef>

#include "core/power_flow/power_flow.h"

namespace planetary {
namespace {

std::size_t Index(MainControl field) {
  return static_cast<std::size_t>(field);
}

}  // namespace

void PowerFlow::EnterField(MainControl field) {
  static constexpr void (PowerFlow::*kEntries[kEditFields])() = {
      &PowerFlow::EnterP1, &PowerFlow::EnterP2,   &PowerFlow::EnterPU, &PowerFlow::EnterN1,
      &PowerFlow::EnterN2, &PowerFlow::EnterNU,   &PowerFlow::EnterT1, &PowerFlow::EnterT2,
      &PowerFlow::EnterTU, &PowerFlow::EnterRatio};
  if (Index(field) < kEditFields) (this->*kEntries[Index(field)])();
}

void PowerFlow::LeaveField(MainControl field) {
  // Re-reading a text the program wrote would replace the exact value by its rounded text.
  if (Index(field) < kEditFields && (edited_[Index(field)] || held_[Index(field)])) {
    EnterField(field);
  }
}

void PowerFlow::FieldEdited(MainControl field) {
  if (Index(field) < kEditFields) edited_[Index(field)] = true;
}

void PowerFlow::TakeText(MainControl field) {
  edited_[Index(field)] = false;
  held_[Index(field)] = false;
}

void PowerFlow::Hold(MainControl field) {
  held_[Index(field)] = true;
}

void PowerFlow::Reject(MainControl field, std::string_view message) {
  // Held before the box opens: the repaints while it is shown keep the user's text.
  Hold(field);
  view_.ShowMessage(kErrorTitle, message);
  view_.Focus(field);
}

void PowerFlow::Propose(MainControl field, std::string_view text) {
  Hold(field);
  view_.SetText(field, text);
}

void PowerFlow::ShowField(MainControl field, std::string_view text) {
  if (held_[Index(field)]) return;
  edited_[Index(field)] = false;
  view_.SetText(field, text);
}

}  // namespace planetary

#pragma once
// The program right after start, with the design window created, as the design tests start.

#include <string_view>

#include "core/design/tooth_design.h"
#include "core/gear/gear_train.h"
#include "fake_design_view.h"

namespace planetary {

struct DesignFixture {
  DesignFixture() {
    state.StartMainWindow();
    design.FormCreate();
  }

  // Types a text into a field and leaves it.
  void Type(DesignControl field, std::string_view text) {
    view.SetText(field, text);
    design.EditExit(field);
  }

  GearTrain state;
  FakeDesignView view;
  ToothDesign design{state, view};
};

}  // namespace planetary

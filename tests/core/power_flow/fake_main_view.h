#pragma once
// A main window without a window: records texts, messages, focus and control states, and
// starts with the selections the real window is laid out with (version 3).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/gear/gear_train.h"
#include "core/power_flow/main_view.h"
#include "core/power_flow/power_flow.h"

namespace planetary {

struct Message {
  std::string title;
  std::string text;
};

class FakeMainView : public MainView {
 public:
  std::string Text(MainControl c) const override {
    const auto it = texts.find(c);
    return it == texts.end() ? std::string() : it->second;
  }
  void SetText(MainControl c, std::string_view text) override { texts[c] = std::string(text); }
  void RepaintNow(MainControl c) override { repainted.push_back(c); }
  void ShowMessage(std::string_view title, std::string_view text) override {
    messages.push_back({std::string(title), std::string(text)});
  }
  void Focus(MainControl c) override { focused.push_back(c); }
  void SetVisible(MainControl c, bool v) override { Set(hidden, c, !v); }
  void SetEnabled(MainControl c, bool e) override { Set(disabled, c, !e); }
  void SetReadOnly(MainControl c, bool r) override { Set(readOnly, c, r); }
  int ItemIndex(MainControl group) const override { return itemIndex.at(group); }
  void SetItemIndex(MainControl group, int index) override { itemIndex[group] = index; }
  void SetItemEnabled(MainControl group, int index, bool enabled) override {
    Set(disabledItems, std::make_pair(group, index), !enabled);
  }
  bool Checked(MainControl box) const override { return checked.count(box) > 0; }
  void SetChecked(MainControl box, bool c) override { Set(checked, box, c); }

  bool Visible(MainControl c) const { return hidden.count(c) == 0; }
  bool Enabled(MainControl c) const override { return disabled.count(c) == 0; }
  bool ReadOnly(MainControl c) const { return readOnly.count(c) > 0; }
  bool ItemEnabled(MainControl group, int index) const {
    return disabledItems.count({group, index}) == 0;
  }

  std::map<MainControl, std::string> texts;
  std::vector<Message> messages;
  std::vector<MainControl> focused;
  std::vector<MainControl> repainted;
  std::set<MainControl> hidden{MainControl::Label6, MainControl::Label19, MainControl::Label33,
                               MainControl::GroupBox1};
  std::set<MainControl> disabled{MainControl::Edit2, MainControl::Edit5, MainControl::Edit8};
  std::set<MainControl> readOnly;
  std::set<MainControl> checked;
  std::set<std::pair<MainControl, int>> disabledItems;
  std::map<MainControl, int> itemIndex{{MainControl::RadioGroup1, 1},
                                       {MainControl::RadioGroup2, 0}};

 private:
  template <typename Container, typename Key>
  static void Set(Container& set, const Key& key, bool in) {
    if (in) {
      set.insert(key);
    } else {
      set.erase(key);
    }
  }
};

// The program right after start and the first repaint of the main window.
struct MainWindowFixture {
  MainWindowFixture() {
    flow.FormCreate();
    state.StartDesignWindow();
    flow.FormPaint();
    view.messages.clear();
    view.focused.clear();
  }

  // Types a text into a field and confirms it with `enter`, as Enter or leaving the field.
  template <typename Entry>
  void Type(MainControl field, std::string_view text, Entry entry) {
    view.SetText(field, text);
    (flow.*entry)();
  }

  // Types a text into a field without confirming it.
  void Edit(MainControl field, std::string_view text) {
    view.SetText(field, text);
    flow.FieldEdited(field);
  }

  // Chooses an item of a radio group as a user click does.
  void ChooseBlocked(int item) {
    view.SetItemIndex(MainControl::RadioGroup1, item);
    flow.RadioGroup1Click();
  }
  void ChooseInput(int item) {
    view.SetItemIndex(MainControl::RadioGroup2, item);
    flow.RadioGroup2Click();
  }
  // Toggles a check box as a user click does.
  void Toggle(int box) {
    static constexpr MainControl kBoxes[3] = {MainControl::CheckBox1, MainControl::CheckBox2,
                                              MainControl::CheckBox3};
    view.SetChecked(kBoxes[box], !view.Checked(kBoxes[box]));
    if (box == 0) flow.CheckBox1Click();
    if (box == 1) flow.CheckBox2Click();
    if (box == 2) flow.CheckBox3Click();
  }

  GearTrain state;
  FakeMainView view;
  PowerFlow flow{state, view};
};

}  // namespace planetary

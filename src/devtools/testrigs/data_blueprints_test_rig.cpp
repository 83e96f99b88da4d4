/*
 * Draws a small form, rebuilds the children when their number is edited, and times a test over
 * them on request. The number fields edit texts, which EditNumber turns into numbers.
 * CreateObjects and RunTest both get the children from Behaviours, so they agree on which ones
 * count.
 */
#include "devtools/testrigs/data_blueprints_test_rig.h"

#include "devtools/testrigs/test_data_blueprint_behaviour.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/time/date_time.h"
#include "save/blueprints/blueprint_manager.h"

void DataBlueprintsTestRig::OnCreated() {
  _numObjectsText = ToText(_numObjects);
  _numTestIterationsText = ToText(_numTestIterations);
  CreateObjects();
}

void DataBlueprintsTestRig::OnGUI() {
  if (EditNumber(0, "Objects:", _numObjectsText, _numObjects)) CreateObjects();
  EditNumber(1, "Iterations:", _numTestIterationsText, _numTestIterations);
  if (Gui::Button({0, 2 * LINE_HEIGHT, COLUMN_WIDTH_1 + COLUMN_WIDTH_2, LINE_HEIGHT}, "Test")) RunTest();
  Gui::Label({0, 3 * LINE_HEIGHT, COLUMN_WIDTH_1, LINE_HEIGHT}, Format("{}ms", _lastTestTime));
}

bool DataBlueprintsTestRig::EditNumber(int line, std::string_view label, std::string& text, int& number) {
  const float top = static_cast<float>(line) * LINE_HEIGHT;
  Gui::Label({0, top, COLUMN_WIDTH_1, LINE_HEIGHT}, label);
  if (!Gui::TextField({COLUMN_WIDTH_1, top, COLUMN_WIDTH_2, LINE_HEIGHT}, text)) return false;
  // Text that gives no number leaves the old one in place, which then doesn't count as a change
  // and rebuilds nothing.
  const int typed = Text::ParseInt(text).value_or(number);
  return std::exchange(number, typed) != typed;
}

std::vector<Handle<TestDataBlueprintBehaviour>> DataBlueprintsTestRig::Behaviours() const {
  auto behaviours = Owner().GetComponentsInChildren<TestDataBlueprintBehaviour>();
  // Leaves out children already marked for destruction, and a behaviour on the rig's own object,
  // which CreateObjects would otherwise destroy together with the rig.
  std::erase_if(behaviours,
                [&](const auto& behaviour) { return behaviour->IsDoomed() || &behaviour->Owner() == &Owner(); });
  return behaviours;
}

void DataBlueprintsTestRig::CreateObjects() {
  for (const auto& behaviour : Behaviours()) behaviour->Owner().Destroy();
  // Without a template, or with a count of 0 or less, the old children go and no new ones are
  // made.
  for (int i = 0; i < _numObjects && _dbb; ++i) Instantiate(*_dbb, Owner());
}

void DataBlueprintsTestRig::RunTest() {
  const DateTime start = DateTime::UtcNow();
  const auto behaviours = Behaviours();
  for (int i = 0; i < _numTestIterations; ++i) {
    for (auto next = behaviours.rbegin(); next != behaviours.rend(); ++next) {
      TestDataBlueprintBehaviour& behaviour = **next;
      const auto blueprint = behaviour._pBlueprint();
      if (!blueprint) continue;
      // Both copiers run within the one measured time: 10 children with blueprints and 5
      // iterations make 50 calls of each.
      DataBlueprints::BlueprintManager::SetValuesFromBlueprint(behaviour.Reflect(), blueprint);
      behaviour.SetValues(*blueprint);
    }
  }
  // Cut to whole milliseconds, so 2.9 shows as 2, and a run of under one shows as 0.
  _lastTestTime = Math::TruncateToInt(DateTime::UtcNow().SecondsSince(start) * 1000);
}

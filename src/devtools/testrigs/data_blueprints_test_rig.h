#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class TestDataBlueprintBehaviour;

// Times the copying of blueprints into a number of TestDataBlueprintBehaviours, which it keeps as its children. Its
// controls and the result are in the top left corner of the screen.
class DataBlueprintsTestRig : public Component {
 protected:
  void OnCreated() override;
  void OnGUI() override;

 private:
  static constexpr float UI_SCALE = 3;
  static constexpr float LINE_HEIGHT = 30 * UI_SCALE;
  static constexpr float COLUMN_WIDTH_1 = 80 * UI_SCALE;
  static constexpr float COLUMN_WIDTH_2 = 100 * UI_SCALE;

  // True when it changed the number.
  static bool EditNumber(int line, std::string_view label, std::string& text, int& number);

  std::vector<Handle<TestDataBlueprintBehaviour>> Behaviours() const;
  void CreateObjects();
  void RunTest();

  Handle<SceneObject> _dbb;  // the template of those children
  int _numObjects = 10;
  int _numTestIterations = 1;

  int _lastTestTime = 0;  // milliseconds
  // Kept apart from the numbers, so that a field can be emptied on the way to another value.
  std::string _numObjectsText;
  std::string _numTestIterationsText;

  VELTO_REFLECT(DataBlueprintsTestRig, Component, _dbb, _numObjects, _numTestIterations)
};

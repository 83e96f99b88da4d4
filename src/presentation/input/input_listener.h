#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"

// A developer's aid that lists the moving axes and the held keys on the screen. It survives scene loads.
class InputListener : public Component {
 protected:
  void OnCreated() override;
  void Tick() override;
  void OnGUI() override;

 private:
  static constexpr std::string_view axisNames[] = {
      "Horizontal", "Vertical",          "Fire1",    "Fire2",    "Fire3",    "Jump",     "Mouse X",
      "Mouse Y",    "Mouse ScrollWheel", "JoyAxis0", "JoyAxis1", "JoyAxis2", "JoyAxis3", "JoyAxis4",
      "JoyAxis5",   "JoyAxis6",          "JoyAxis7", "JoyAxis8", "JoyAxis9"};

  std::vector<Key> keysDown;
  std::vector<Key> allKeys;

  VELTO_REFLECT(InputListener, Component)
};

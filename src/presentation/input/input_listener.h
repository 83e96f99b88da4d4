#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"

// A developer's aid that lists the moving axes and the held keys on the screen. It survives scene loads.
class InputListener : public Component {
 protected:
  void OnCreated() override { Owner().KeepAcrossScenes(); }
  void Tick() override;
  void OnGUI() override;

 private:
  std::vector<Key> _keysDown;

  VELTO_REFLECT(InputListener, Component)
};

#pragma once

#include <vector>

#include "platform/scene/component.h"

class FlowerTrigger;
class InteractiveObject;

// Sets something off whenever a tap leaves all of its flowers the same colour.
class FlowerController : public Component {
 protected:
  void OnCreated() override;

 private:
  void OnFlowerChangedColor();

  std::vector<Handle<FlowerTrigger>> _flowers;
  Handle<InteractiveObject> _objectToTriggerOnSync;

  VELTO_REFLECT(FlowerController, Component, _flowers, _objectToTriggerOnSync)
};

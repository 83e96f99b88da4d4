#pragma once

#include <string>

#include "platform/scene/component.h"

class Label;

// Fills the Label on its object with a localised text whenever it is enabled. A key without a text shows as itself.
class VeltoQuibLocalize : public Component {
 public:
  void AssignTextFromKey();
  Handle<Label> _pUILabel();

  std::string key;

 protected:
  void OnEnabled() override { AssignTextFromKey(); }

 private:
  Handle<Label> _uiLabel;

  VELTO_REFLECT(VeltoQuibLocalize, Component, key)
};

#pragma once

#include "platform/scene/component.h"

// Shrinks the text of the Label on its object, if it is wider than allowed.
class TitleResizer : public Component {
 protected:
  void OnFirstFrame() override;

 private:
  int _labelWidth = 0;

  VELTO_REFLECT(TitleResizer, Component, _labelWidth)
};

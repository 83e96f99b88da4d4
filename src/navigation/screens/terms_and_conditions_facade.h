#pragma once

#include <string>

#include "platform/geometry/shapes.h"
#include "platform/gui/gui_style.h"
#include "platform/scene/component.h"

class LocalisationNode;

// Shows the localised terms of use as a plain page over everything, apart from the flow and its screens. It is found in
// Facades<TermsAndConditionsFacade>. An open page goes with the scene.
class TermsAndConditionsFacade : public Component {
 public:
  void showPage();
  void hidePage();

 protected:
  void OnCreated() override;
  void OnDestroyed() override { hidePage(); }

 private:
  static std::string getLocalisedText(const std::string& localisationTarget);
  static std::string ReadBody(const LocalisationNode& terms);
  void setRects();
  void onGUI();

  Handle<SceneObject> onGUIForwarderObject;  // none while hidden
  std::string localisedTextToDisplay;
  std::string localisedBackButtonText;
  Vector2 scrollPosition;

  Rect backgroundRect;  // the screen that the layout was made for
  Rect buttonRect;
  Rect scrollAreaRect;
  GuiStyle buttonStyle;
  GuiStyle displayStyle;

  VELTO_REFLECT(TermsAndConditionsFacade, Component, showPage, hidePage)
};

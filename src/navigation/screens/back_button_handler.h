#pragma once

#include "core/services/singleton.h"
#include "core/util/boolean_state_requests.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// Turns the back key into a press of a screen's back button, or else into the link "BackButton". One belongs on an
// object that lasts for the run.
class BackButtonHandler : public Component {
 public:
  static constexpr char LOG_TAG[] = "[BackButtonHandler] ";

  // The key does nothing while any context disables it. Nothing is remembered while no handler is enabled.
  static void DisableBackButton(BooleanStateRequests::Source context);
  static void EnableBackButton(BooleanStateRequests::Source context);
  void RequestDisable(bool wantDisabled, BooleanStateRequests::Source context);

  // Both say whether they dealt with the key.
  static bool DefaultScreenHandler();
  static bool DefaultFlowHandler();

 protected:
  void OnEnabled() override { _singleton->Set(this); }
  void OnDisabled() override { _singleton->Unset(this); }
  void Tick() override;

  virtual void OnBackButtonPressed() { OnBackButtonPressedDefaultImpl(); }
  void OnBackButtonPressedDefaultImpl();

 private:
  static inline RunLocal<VeltoEngine::Singleton<BackButtonHandler>> _singleton;

  bool _isDisabled = false;
  BooleanStateRequests _disableRequests{[this](bool state) { _isDisabled = state; }, [this] { return _isDisabled; },
                                        false};

  VELTO_REFLECT(BackButtonHandler, Component)
};

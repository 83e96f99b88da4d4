#pragma once

#include <functional>

#include "platform/scene/component.h"

// Answers whether the device is online, from what the host knows already. It needs no instance.
class InternetCheckFacade : public Component {
 public:
  static bool _pIsReadyForInternetChecks() { return true; }
  // False when the host has no way to tell.
  static bool _pIsOnline();
  // Answers inside this call.
  static void RequestInternetCheck(const std::function<void(bool isOnline)>& onResult);
  // The host keeps checking by itself, so there is nothing to start.
  static void DoRecheckInternetFromFlow() {}

 protected:
  void OnCreated() override { Owner().KeepAcrossScenes(); }

  VELTO_REFLECT(InternetCheckFacade, Component)
};

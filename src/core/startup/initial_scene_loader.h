#pragma once

#include "core/signals/signal_sender.h"
#include "platform/render/quality_settings.h"

// When signalled, applies the scene's render settings and then sends the signals that launch the game.
class InitialSceneLoader : public Component {
 public:
  // There is no low mode here: the FidelityFacade is what suits the game to a weak device.
  static constexpr bool IS_LO_MODE() { return false; }

  void OnSignal();
  void SendLaunchSignals() { signals.SendSignals(*this); }

  AnisotropicFiltering _anisotropicFiltering = AnisotropicFiltering::Disable;
  int antiAliasing = 4;  // samples
  int vSyncCount = 1;
  int maxQueuedFrames = 0;
  SignalSender signals;

  VELTO_REFLECT(InitialSceneLoader, Component, _anisotropicFiltering, antiAliasing, vSyncCount, maxQueuedFrames,
                signals, OnSignal, SendLaunchSignals)
};

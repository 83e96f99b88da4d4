#pragma once

#include "core/services/fidelity.h"
#include "platform/base/event.h"

class SceneObject;

class IFidelitySource {
 public:
  virtual ~IFidelitySource() = default;
  virtual Fidelity fidelity() const = 0;
};

class IInGameOverlay {
 public:
  virtual ~IInGameOverlay() = default;
  virtual bool IsShownInGame() const = 0;
};

class IObjectRecycler {
 public:
  virtual ~IObjectRecycler() = default;
  // Takes back an object that it handed out, and destroys any other.
  virtual void Recycle(SceneObject& object) = 0;
};

// What this layer needs of the services above it. Each service enters itself when it wakes, and lapses when destroyed.
struct CoreHooks {
  static CoreHooks& Current();

  // Logs an error and gives Normal when nothing has chosen a tier.
  Fidelity CurrentFidelity() const;

  Handle<IFidelitySource> fidelitySource;
  Handle<IInGameOverlay> inGameOverlay;
  Handle<IObjectRecycler> objectRecycler;
  // Whenever the mute flag is written.
  Event<bool> onMuteSet;
  // Asks for everything to be saved before the call returns, and gives the action to call once it is.
  Event<const std::function<void()>&> onSaveBeforeQuit;
};

#pragma once

#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// The ears of the scene: spatial sounds are heard from the one that was enabled last, or else from the origin.
class AudioListener : public Component {
 public:
  // From 0 to 1, over every source, with or without a listener in the scene. A change is heard at once.
  static float Volume() { return *_volume; }
  static void SetVolume(float volume);

  // Where a point of the world lies as seen by the listener.
  static Vector3 Locate(Vector3 point);

 protected:
  void OnEnabled() override { _enabled->emplace_back(this); }
  void OnDisabled() override { std::erase(*_enabled, Handle(this)); }

 private:
  static inline RunLocal<float> _volume{[] { return 1.0f; }};
  static inline RunLocal<std::vector<Handle<AudioListener>>> _enabled;

  VELTO_REFLECT(AudioListener, Component)
};

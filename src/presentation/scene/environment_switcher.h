#pragma once

#include <memory>

#include "platform/render/light_probes.h"
#include "platform/render/material.h"

// Changes the light probes and the sky, and fades the fog and the sky's tints, whenever anything enters the trigger
// beside it. A fade is not stopped by a later one.
class EnvironmentSwitcher : public Component {
 public:
  Routine InterpolateFogSettings();
  Routine InterpolateSkyColor();

  std::shared_ptr<LightProbes> lightProbes;
  std::shared_ptr<Material> newSkyboxMaterial;  // the scene gets a copy
  Color skyDesiredTint1 = Colors::WHITE;
  Color skyDesiredTint2 = Colors::WHITE;
  float skyColorTransitionTime = 2;
  bool changeFogSettings = false;
  float fogDensity = 0.01f;
  Color fogColor = Colors::WHITE;
  float fogTransitionTime = 2;

 protected:
  void OnTriggerEntered(Collider& other) override;

 private:
  void ReadTints(const Material& sky);
  void WriteTints(Material& sky) const;
  bool HasDesiredTints() const;

  Color _currentTint1 = Colors::WHITE;
  Color _currentTint2 = Colors::WHITE;
  bool _usesTint2 = false;  // stays set, even for a later sky with one tint

  VELTO_REFLECT(EnvironmentSwitcher, Component, lightProbes, newSkyboxMaterial, skyDesiredTint1, skyDesiredTint2,
                skyColorTransitionTime, changeFogSettings, fogDensity, fogColor, fogTransitionTime)
};

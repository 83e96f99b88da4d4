#pragma once

#include <memory>
#include <vector>

#include "platform/render/light_probes.h"
#include "platform/render/material.h"

// The sky, the fog and the light that comes from all around. The run has one, which anything may change.
struct Environment {
  static Environment& Current();

  std::shared_ptr<Material> skybox;  // with one of the "Skybox/" shaders

  // Of a surface at distance d, exp(-(density * d)^2) shows through.
  bool hasFog = false;
  Color fogColor = Colors::GREY;
  float fogDensity = 0.01f;

  // What falls on surfaces that face up, and down.
  Color skyLight{0.84f, 0.85f, 0.885f};
  Color groundLight{0.85f, 0.795f, 0.78f};
  // The amount of light added along outlines.
  float rimLight = 0.15f;

  std::vector<std::shared_ptr<Texture>> lightmaps;
  std::shared_ptr<LightProbes> lightProbes;

  VELTO_RECORD(Environment, skybox, hasFog, fogColor, fogDensity, skyLight, groundLight, rimLight, lightmaps,
               lightProbes)
};

// How a scene sets the environment: its settings become the current ones whenever it begins to run.
class SceneEnvironment : public Component {
 protected:
  void OnEnabled() override { Environment::Current() = _settings; }

 private:
  Environment _settings;

  VELTO_REFLECT(SceneEnvironment, Component, _settings)
};

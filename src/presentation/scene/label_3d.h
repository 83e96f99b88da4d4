#pragma once

#include <string>

#include "platform/geometry/color.h"
#include "platform/scene/component.h"

class Camera;
class TextMesh;

// Keeps the text mesh beside it turned to the scene's first camera, at one size on the screen whatever the distance.
class Label3d : public Component {
 public:
  void text(const std::string& value);
  void color(Color value);

  float size = 1;

 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  Handle<TextMesh> textMesh;
  Handle<Camera> camera;

  VELTO_REFLECT(Label3d, Component, size, text, color)
};

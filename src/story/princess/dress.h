#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

class Material;
class Renderer;
struct Outfit;

// Shows an outfit, either on a princess or on a hanger. It owns its copy of the hanger.
class Dress : public Component {
 public:
  void SetOutfit(const Outfit& outfit);
  void ChangeDressMaterial(const std::shared_ptr<Material>& material);

 private:
  std::vector<Handle<Renderer>> _dressRenderersToSwitch;
  Handle<SceneObject> _ballgownObject;
  Handle<SceneObject> _skirtObject;
  bool _isHangar = false;

  Handle<SceneObject> _hangarObject;

  VELTO_REFLECT(Dress, Component, _dressRenderersToSwitch, _ballgownObject, _skirtObject, _isHangar)
};

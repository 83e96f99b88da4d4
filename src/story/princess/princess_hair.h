#pragma once

#include <memory>
#include <vector>

#include "platform/base/event.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/scene_object.h"

class Material;
class Renderer;

// The really long hair is part of every princess, and is shown or hidden instead of being copied from a template.
enum class PrincessHairType { HAIR_WITH_CROWN, HAIR_WITHOUT_CROWN, REALLY_LONG_HAIR };
VELTO_ENUM(PrincessHairType, HAIR_WITH_CROWN, HAIR_WITHOUT_CROWN, REALLY_LONG_HAIR)

// Tells the locks of a head of hair from its crown or bows.
bool IsHairMaterial(const Material& material);

// A head of hair in the scene, as the PrincessManager lists it.
struct HairInstance {
  void SetMaterial(const std::shared_ptr<Material>& material) const;

  PrincessHairType _type{};
  Handle<SceneObject> _sceneObject;
  std::vector<Handle<Renderer>> _renderers;
};

// A hair style and its present colour, which it shares with every style of its type. The PrincessManager owns it.
class PrincessHair {
 public:
  static constexpr int NO_COLOUR = -1;

  Handle<SceneObject> _pWigCabinetPrefab() const {
    return _altWigCabinetHairPrefab ? _altWigCabinetHairPrefab : _hairPrefab;
  }
  int _pColourIndex() const { return _colourIndex; }
  // Clamped to the manager's materials. It recolours every style of this type and all worn hair of it.
  void SetColourIndex(int newColourIndex);

  Event<const std::shared_ptr<Material>&> _onHairMaterialChanged;

  PrincessHairType _type{};
  Handle<SceneObject> _hairPrefab;
  int _startingColourIdx = 0;

 private:
  Handle<SceneObject> _altWigCabinetHairPrefab;

  int _colourIndex = NO_COLOUR;

  VELTO_RECORD(PrincessHair, _type, _hairPrefab, _altWigCabinetHairPrefab, _startingColourIdx)
};

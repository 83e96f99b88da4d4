#pragma once

#include <memory>

#include "story/princess/dress_up_drag.h"

class Material;
class PrincessHair;
class WigCabinet;

// A place in the wig cabinet, which is empty while the princess wears its style. A drag puts the wig on her, and a
// quick tap changes its colour. It owns its copy of the wig.
class InteractiveDragWig : public DressUpDrag {
 public:
  void ResetObject() override;
  bool IsAskedFor(ThoughtBubbleContents wish) const override {
    return !IsWish(wish) || wish == ThoughtBubbleContents::WIG;
  }

  // Chooses its hair style; an index outside the list counts as the nearer end.
  void SetWigIdx(int newWigIdx);
  void CycleWigColour();
  void ClearFlash() { _shouldFlash = false; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnDragStart(Vector2 point) override;
  void OnDragEnd(Vector2 point) override;
  void PutOn() override;

 private:
  static constexpr float LONGEST_TAP = 0.5f;  // seconds of real time
  static constexpr int NO_WIG = -1;

  PrincessHair& Style() const;
  bool IsWorn() const;
  void RemoveCurrentWig();
  void SetHairRendererMaterials();
  void OnHairIndexChanged(int hairIndex);
  void OnHairMaterialChanged(const std::shared_ptr<Material>& material);

  // Those that have been reset at least once.
  static inline RunLocal<std::vector<Handle<InteractiveDragWig>>> _allWigs;

  Handle<WigCabinet> _wigCab;

  int _currWigIdx = NO_WIG;
  Handle<SceneObject> _wigInstance;
  std::vector<Handle<Renderer>> _hairRenderers;
  float _startDragTime = 0;

  VELTO_REFLECT(InteractiveDragWig, DressUpDrag, _wigCab)
};

#pragma once

#include "story/props/garden_trigger.h"

// A flower that steps through its colours. Phase_4 keeps it disabled until the balloons are done.
class FlowerTrigger : public GardenTrigger {
 public:
  bool MeetsWish() const override;

 private:
  bool IsKindWanted() const override;
  void DrawLook() override;
  void StepLook() override;
  Handle<SceneObject> CorrectEffect() const override { return _correctFlowerPrefabFX; }
  void ReportChange() override;
  void ApplyFlowerSettings() { ShowColour(); }

  Handle<SceneObject> _correctFlowerPrefabFX;

  VELTO_REFLECT(FlowerTrigger, GardenTrigger, _correctFlowerPrefabFX)
};

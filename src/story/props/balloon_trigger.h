#pragma once

#include "story/props/garden_trigger.h"

// A balloon that steps through its colours as a star, and then through them again as a heart.
class BalloonTrigger : public GardenTrigger {
 public:
  bool _pIsStar() const { return _isA; }
  bool MeetsWish() const override;

 private:
  bool IsKindWanted() const override;
  void DrawLook() override;
  void StepLook() override;
  Handle<SceneObject> CorrectEffect() const override { return _correctBalloonPrefabFX; }
  void ReportChange() override;
  void ApplyBalloonSettings();

  Handle<SceneObject> _correctBalloonPrefabFX;
  Handle<SceneObject> objectA;  // the star
  Handle<SceneObject> objectB;  // the heart

  bool _isA = false;

  VELTO_REFLECT(BalloonTrigger, GardenTrigger, _correctBalloonPrefabFX, objectA, objectB)
};

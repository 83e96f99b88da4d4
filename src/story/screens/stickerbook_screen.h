#pragma once

#include <memory>
#include <vector>

#include "story/screens/story_screen.h"
#include "story/unlockables/unlockables.h"

class Camera;
class Material;
class ParticleSystem;
class Renderer;

// A sticker that is a model, and is blacked out while it is locked.
struct StickerbookObject {
  Unlockables _unlockType{};
  Handle<SceneObject> _object;
  Handle<SceneObject> _objectNewIndicator;  // may be empty

  std::vector<Handle<Renderer>> _objectRenderer;
  std::vector<std::shared_ptr<Material>> _objectMaterial;  // what each renderer had at first

  VELTO_RECORD(StickerbookObject, _unlockType, _object, _objectNewIndicator)
};

// A sticker that is a picture, and is covered while it is locked.
struct StickerbookUIObject {
  Unlockables _unlockType{};
  Handle<SceneObject> _lockedWidget;
  Handle<SceneObject> _objectNewIndicator;  // may be empty

  VELTO_RECORD(StickerbookUIObject, _unlockType, _lockedWidget, _objectNewIndicator)
};

// Pauses the game and shows the stickers. The new ones are marked, the first of them with an effect, and closing the
// book makes them old.
class StickerbookScreen : public StoryScreen {
 public:
  void OnBackPressed() { ResumeAndNavigate("Back"); }
  void OnSettingsPressed() { ResumeAndNavigate("Settings"); }

 protected:
  void OnCreated() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void Tick() override;

 private:
  void EnsureObjects();
  // Both give the first new indicator that is showing, if any.
  Handle<SceneObject> RefreshModels();
  Handle<SceneObject> RefreshPictures();
  void SpawnNewObjectEffect(Vector2 viewportPoint);
  void FitEffectCamera();

  std::vector<StickerbookObject> _stickerbookObjects;
  Handle<Camera> _stickerbookObjectCam;
  std::shared_ptr<Material> _blackoutMaterial;
  std::vector<StickerbookUIObject> _stickerbookUIObjects;
  Handle<Camera> _newObjectEffectCam;
  Handle<SceneObject> _newObjectEffect;
  float _effectFieldOfView = 0;  // the effect camera's, over a screen of the least height

  std::vector<Handle<ParticleSystem>> _allParticleSystems;
  bool _hasInitialisedObjects = false;

  VELTO_REFLECT(StickerbookScreen, StoryScreen, _stickerbookObjects, _stickerbookObjectCam, _blackoutMaterial,
                _stickerbookUIObjects, _newObjectEffectCam, _newObjectEffect, OnBackPressed, OnSettingsPressed)
};

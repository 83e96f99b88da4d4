/*
 * Shows the stickers over the paused game and keeps their look in step with the
 * StickerbookManager. Opening the book notes the models' own materials once, refreshes models and
 * pictures, and places the star effect on the first new sticker, looking among the models before
 * the pictures. While the book is open, each tick fits the effect camera to the window and moves
 * the particles by real time.
 */
#include "story/screens/stickerbook_screen.h"

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/text/format.h"
#include "platform/time/time.h"
#include "platform/ui/widget_root.h"
#include "story/story_sounds.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

constexpr float PAUSED_BELOW_SCALE = 0.01f;
constexpr float EFFECT_DISTANCE = 5;
// The camera of the models fills this much of the screen's height, from the top.
constexpr float MODEL_CAMERA_HEIGHT = 0.75f;

// Whether the indicator now shows.
bool RefreshNewIndicator(Handle<SceneObject> indicator, Unlockables item) {
  if (!indicator) return false;
  // The answer is the indicator's resulting state and not IsNew itself, so one that still does not
  // show gives the effect no place.
  indicator->SetActive(StickerbookManager::_pInstance()->IsNew(item));
  return indicator->IsActive();
}

}  // namespace

void StickerbookScreen::OnCreated() {
  StoryScreen::OnCreated();
  if (!GlobalDefines::_pUseLowNumberOfCameras()) _newObjectEffectCam->Owner().SetActive(true);
  // Kept as the base of each fit. Starting from the angle that was last set would widen the view
  // further with every call.
  _effectFieldOfView = _newObjectEffectCam->FieldOfView();
  _allParticleSystems = Owner().GetComponentsInChildren<ParticleSystem>(Include::INACTIVE_TOO);
}

void StickerbookScreen::OnShowScreen() {
  Pause();
  EnsureObjects();
  // The effect is placed along a ray of this camera, which depends on the field of view, so the
  // fit has to come first.
  FitEffectCamera();
  _newObjectEffect->SetActive(false);

  const Handle<SceneObject> newModel = RefreshModels();
  const Handle<SceneObject> newPicture = RefreshPictures();
  if (newModel) {
    Vector3 point = _stickerbookObjectCam->WorldToViewportPoint(newModel->Position());
    // The models' picture covers only the upper part of the screen, so its heights are mapped to
    // the screen's: 0 becomes 0.25, 0.5 becomes 0.625 and 1 stays 1.
    point.y = point.y * MODEL_CAMERA_HEIGHT + (1 - MODEL_CAMERA_HEIGHT);
    Log::Message(Format("Viewport pos [{}]", point));
    SpawnNewObjectEffect(point);
  } else if (newPicture) {
    SpawnNewObjectEffect(Facades<ScreenFacade>::Instance()->_uiCamera->WorldToViewportPoint(newPicture->Position()));
  }
  if (newModel || newPicture) StorySounds::Play(GlobalDefines::SFX_UI_UNLOCK_FLOURISH);
}

void StickerbookScreen::OnExitScreen() { StickerbookManager::_pInstance()->ClearNewForAll(); }

void StickerbookScreen::Tick() {
  StoryScreen::Tick();
  FitEffectCamera();
  if (Time::Scale() >= PAUSED_BELOW_SCALE || _allParticleSystems.empty()) return;
  for (const Handle<ParticleSystem>& system : _allParticleSystems) {
    // Scaled time stands still while the book is open, so the particles would freeze without this
    // step.
    if (system && system->Owner().IsActive()) system->Advance(Time::RealDelta());
  }
  if (TakeBackKey()) OnBackPressed();
}

void StickerbookScreen::EnsureObjects() {
  // The materials have to be read before RefreshModels first blacks a model out, and only once,
  // since each run adds to the list.
  if (std::exchange(_hasInitialisedObjects, true)) return;
  for (StickerbookObject& sticker : _stickerbookObjects) {
    sticker._objectRenderer = sticker._object->GetComponentsInChildren<Renderer>();
    for (const Handle<Renderer>& renderer : sticker._objectRenderer) {
      // One is added per renderer in the same order, so RefreshModels can pair the two lists by
      // index.
      sticker._objectMaterial.push_back(renderer->SharedMaterial());
    }
  }
}

Handle<SceneObject> StickerbookScreen::RefreshModels() {
  Handle<SceneObject> firstNew;
  for (const StickerbookObject& sticker : _stickerbookObjects) {
    const bool isLocked = StickerbookManager::_pInstance()->IsLocked(sticker._unlockType);
    for (size_t i = 0; i < sticker._objectRenderer.size(); ++i) {
      sticker._objectRenderer[i]->SetSharedMaterial(isLocked ? _blackoutMaterial : sticker._objectMaterial[i]);
    }
    const bool isNew = RefreshNewIndicator(sticker._objectNewIndicator, sticker._unlockType);
    // The order of the list decides; later new stickers are marked but do not move the effect.
    if (isNew && !firstNew) firstNew = sticker._objectNewIndicator;
  }
  return firstNew;
}

Handle<SceneObject> StickerbookScreen::RefreshPictures() {
  Handle<SceneObject> firstNew;
  for (const StickerbookUIObject& sticker : _stickerbookUIObjects) {
    sticker._lockedWidget->SetActive(StickerbookManager::_pInstance()->IsLocked(sticker._unlockType));
    const bool isNew = RefreshNewIndicator(sticker._objectNewIndicator, sticker._unlockType);
    if (isNew && !firstNew) firstNew = sticker._objectNewIndicator;
  }
  return firstNew;
}

// The widgets' screen grows taller than the least one in a narrow window. The effect camera widens its view as much,
// so that the stars keep their size beside the stickers, and their place on them when the window changes shape.
void StickerbookScreen::FitEffectCamera() {
  // In double, so that a screen of the least height gets back the very angle that it began with.
  const double heightRatio = WidgetRoot::ScreenSize().y / WidgetRoot::LEAST_SIZE.y;
  // The tangent of the half angle grows with the height, not the angle itself: 60 degrees at a
  // ratio of 1.5 becomes about 81.8.
  const double halfView = std::atan(std::tan(glm::radians(double{_effectFieldOfView}) / 2) * heightRatio);
  _newObjectEffectCam->SetFieldOfView(static_cast<float>(glm::degrees(2 * halfView)));
}

void StickerbookScreen::SpawnNewObjectEffect(Vector2 viewportPoint) {
  // In this mode OnCreated does not switch the effect camera on either.
  if (GlobalDefines::_pUseLowNumberOfCameras()) return;
  // A viewport point is a fraction of the picture, so one that was measured by another camera can
  // be used with this one.
  const Ray ray = _newObjectEffectCam->ViewportPointToRay(viewportPoint);
  _newObjectEffect->SetPosition(_newObjectEffectCam->Owner().Position() + ray.direction * EFFECT_DISTANCE);
  _newObjectEffect->SetActive(true);
}

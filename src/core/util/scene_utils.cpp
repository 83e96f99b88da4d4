#include "core/util/scene_utils.h"

#include <vector>

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

namespace Utils {

void ForAllChildren(Handle<SceneObject> obj, const std::function<void(SceneObject&)>& action, bool isRecursive) {
  if (!obj || !action) return;
  const std::vector<Handle<SceneObject>> children(obj->Children().begin(), obj->Children().end());
  for (const Handle<SceneObject>& child : children) {
    if (child) action(*child);
    if (isRecursive) ForAllChildren(child, action, true);
  }
}

void DestroySceneObject(Handle<SceneObject> objectToDestroy) {
  if (!objectToDestroy) return;
  if (Application::IsPlaying()) {
    objectToDestroy->Destroy();
  } else {
    objectToDestroy->DestroyNow();
  }
}

void EnsureActiveState(Handle<SceneObject> objectToCheck, bool isEnabled) {
  if (objectToCheck && objectToCheck->IsActive() != isEnabled) objectToCheck->SetActive(isEnabled);
}

std::shared_ptr<Texture> GetSolidTexture(Color colour, int width, int height) {
  return std::make_shared<Texture>(width, height, colour);
}

void Log(Color, std::string_view message, const Trackable* o) { Log::Message(message, o); }
void LogBold(Color, std::string_view message, const Trackable* o) { Log::Message(message, o); }
void LogBold(std::string_view message, const Trackable* o) { Log::Message(message, o); }

void LogSignal(std::string_view function, SceneObject& sender) {
  Log::Message(Format("{}: from {}", function, sender.Path()), &sender);
}

int _pTouchCount_NoDoubles() {
  Log::Error("Obsolete: This workaround is now no longer needed as the issue it fixes has been resolved in Horlo");
  return Input::TouchCount();
}

}  // namespace Utils

/*
 * Destroys the listed objects, and reports names that match nothing in development builds only.
 */
#include "core/signals/object_destroy.h"

#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/scene/scene.h"

void ObjectDestroy::OnSignal() {
  // The flag is set before the loop, so a signal that arrives during it is ignored too.
  if (std::exchange(_wasSignalled, true)) return;
  for (const std::string& name : objects) {
    if (const Handle<SceneObject> object = Scene::FindObject(name)) {
      object->Destroy();
    } else if (Application::IsDevelopmentBuild()) {
      Log::Warning(Format("Object Destroy could not find {} (will not be able to destroy)", name), this);
    }
  }
}

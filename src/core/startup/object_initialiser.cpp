/*
 * Lists the hierarchy on the first frame, then activates one entry a tick; entries that AddToList
 * appends after that are reached too.
 */
#include "core/startup/object_initialiser.h"

#include "platform/base/log.h"

void ObjectInitialiser::AddToList(SceneObject& obj) {
  obj.ForEachObject(Include::INACTIVE_TOO, [this](SceneObject& object) { _enableList.emplace_back(object); });
}

void ObjectInitialiser::OnFirstFrame() {
  _enableList.clear();
  if (!toEnable) return Log::Message("Initialiser found nothing to initialise", this);
  AddToList(*toEnable);
}

void ObjectInitialiser::Tick() {
  if (_enableIndex >= _enableList.size()) return;
  // The index moves on even when the object has been destroyed, which uses up that frame.
  if (const Handle<SceneObject> next = _enableList[_enableIndex++]) next->SetActive(true);
}

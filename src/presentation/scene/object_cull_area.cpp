#include "presentation/scene/object_cull_area.h"

void ObjectCullArea::OnTriggerEntered(Collider&) {
  if (!objectCullList) return;
  // A copy, since what wakes may change the list.
  for (const Handle<SceneObject>& object : std::vector(objectCullList->objectList)) {
    if (object) object->SetActive(enableState);
  }
}

#pragma once

#include "presentation/scene/object_cull_list.h"

// Switches a group of objects on or off whenever anything enters the trigger beside it. Leaving changes nothing.
class ObjectCullArea : public Component {
 public:
  Handle<ObjectCullList> objectCullList;
  bool enableState = true;

 protected:
  void OnTriggerEntered(Collider& other) override;

  VELTO_REFLECT(ObjectCullArea, Component, objectCullList, enableState)
};

#pragma once

#include "platform/scene/component.h"

// Components that mark an object of the first scene and do nothing.

class JobObject : public Component {
  VELTO_REFLECT(JobObject, Component)
};

class ResourceManager : public Component {
  VELTO_REFLECT(ResourceManager, Component)
};

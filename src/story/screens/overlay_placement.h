#pragma once

#include "platform/scene/scene_object.h"

// Moves a widget's object to where the castle camera shows that point of the world.
void PlaceOverCastlePoint(SceneObject& object, Vector3 point);

#pragma once

#include "platform/geometry/shapes.h"
#include "platform/scene/scene_object.h"

// Moves a widget's object to where the castle camera shows that point of the world.
void PlaceOverCastlePoint(SceneObject& object, Vector3 point);
// Moves a widget's object by as little as brings `area`, what of it shows on the screen, a margin inside the screen.
void KeepOnScreen(SceneObject& object, const Rect& area, float margin);

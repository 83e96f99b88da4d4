#pragma once

#include <string_view>

#include "platform/base/handle.h"
#include "platform/geometry/vector.h"

class Camera;
class Component;
class SceneObject;
class Widget;

// Questions and helpers that concern all widgets.
namespace UI {

// The topmost visible widget that takes touches at that screen point, if any.
Handle<Widget> WidgetAt(Vector2 screenPoint);
// The one that was under the first finger, or else under the mouse, when this frame began.
Handle<Widget> HoveredWidget();

// Moves the object to where the UI camera shows it over the point that the world camera sees. It keeps its depth.
void PlaceOver(SceneObject& object, Vector3 worldPoint, const Camera& worldCamera, const Camera& uiCamera);

// Calls a handler that a scene names. "OnPlayPressed" is the method of that name on the sender's object, or on the
// nearest one above it that has it; "../Door:Open" gives the path to the object. A method with a parameter gets the
// sender's widget. An empty name calls nothing, and one that leads nowhere logs an error.
void CallHandler(Component& sender, std::string_view handler);

}  // namespace UI

#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry/shapes.h"
#include "platform/geometry/vector.h"

class Camera;
class InteractiveObject;
class SceneObject;

// What the player can see of the game: where a thing is on the screen, and whether a finger put there would reach it.
// It looks through the camera that draws the story, and never trusts what it cannot see: a point off the screen,
// behind the camera, under a widget or behind another object is no point at all.
namespace Eyes {

// The castle camera, while it is the one that draws.
const Camera* StoryCamera();

// Where the camera shows that place, if it is on the screen, a margin from the edges.
std::optional<Vector2> PointOf(Vector3 place);
// A point at which a touch reaches the object itself: its collider is the first that the ray meets, and no widget
// that takes touches covers it. Nothing when the object is inactive, disabled or out of sight.
std::optional<Vector2> PointOn(const InteractiveObject& object);
// The middle of a button below the screen's object, when it is shown and is the widget that a touch there would reach.
std::optional<Vector2> ButtonPoint(SceneObject& screen, std::string_view path);
// The smaller side of what the collider covers on the screen, as a share of the screen's shorter side. Zero when it is
// out of sight.
float ShareOfShorterSide(const InteractiveObject& object);
// The upright rectangle of the screen around the collider. Nothing when it is off, or some of it is behind the camera.
std::optional<Rect> ScreenBounds(const InteractiveObject& object);
// The same around a ball of the world.
std::optional<Rect> ScreenBounds(Vector3 centre, float radius);
// Whether a touch somewhere in the area, a widget's or not, would reach the object: its collider is the first that the
// ray meets there.
bool IsReachedWithin(const InteractiveObject& object, const Rect& area);
// Whether the area lies wholly on the screen, a margin from the edges.
bool IsWhollyOnScreen(const Rect& area);
// Whether a touch there would meet neither a widget nor an interactive object, and so only swipe.
bool IsClear(Vector2 point);

}  // namespace Eyes

/*
 * Finds where on the screen a player could see or touch a thing of the story, and how much room it
 * takes there. Places and colliders are projected through the story's camera; a ray is then cast
 * back through the pixel, and the widgets there are asked for, to learn whether something else is
 * in the way. An empty, false or zero answer also covers the case that no story camera is running.
 * Nothing is kept between calls, so an answer holds for the moment at which it was asked.
 */
#include "eyes.h"

#include <array>
#include <limits>

#include "core/data/global_defines.h"
#include "platform/collision/collider.h"
#include "platform/collision/collision.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "story/camera/camera_framing.h"
#include "story/camera/camera_manager.h"
#include "story/interactives/interactive_object.h"

namespace {

constexpr float MARGIN = 0.02f;  // of the screen's shorter side, kept clear at the edges
constexpr float RAY_LENGTH = 1000;
// The ray of the story goes through widgets of these names.
constexpr std::string_view SEE_THROUGH_WIDGETS[] = {"ScreenFacade"};

float ShorterSide() { return static_cast<float>(std::min(Display::Width(), Display::Height())); }

// On a screen of 1280 by 720 the margin is 0.02 * 720 = 14.4 pixels on all four sides.
bool IsOnScreen(Vector2 point) {
  const float margin = MARGIN * ShorterSide();
  return point.x >= margin && point.y >= margin && point.x <= static_cast<float>(Display::Width()) - margin &&
         point.y <= static_cast<float>(Display::Height()) - margin;
}

// No widget at the point counts as uncovered, and so does one that the story's ray goes through.
bool IsUncovered(Vector2 point) {
  const Handle<Widget> widget = UI::WidgetAt(point);
  return !widget || std::ranges::count(SEE_THROUGH_WIDGETS, widget->Name()) > 0;
}

// Uses the game's own mask for interactive objects. The hit may still be scenery, so callers look
// at whose collider it is.
std::optional<RaycastHit> FirstHit(const Camera& camera, Vector2 point) {
  return Collision::Raycast(camera.ScreenPointToRay(point), RAY_LENGTH,
                            GameDefines::GlobalDefines::INTERACTIVE_OBJECT_RAYCAST_MASK());
}

}  // namespace

// The manager must be known to exist before its instance is asked for. The pointer is not owned,
// and the camera may go or stop, so fetch it anew for each question.
const Camera* Eyes::StoryCamera() {
  if (!CameraManager::_pExists()) return nullptr;
  const Handle<Camera> camera = CameraManager::_pInstance()->_castleCamera;
  return camera && camera->IsRunning() ? camera.Get() : nullptr;
}

std::optional<Vector2> Eyes::PointOf(Vector3 place) {
  const Camera* camera = StoryCamera();
  if (!camera) return std::nullopt;
  const Vector3 screen = camera->WorldToScreenPoint(place);
  // Depth is checked as well, since a place behind the camera can also project to a point within
  // the screen.
  if (screen.z <= camera->NearClip() || !IsOnScreen(screen)) return std::nullopt;
  return Vector2(screen);
}

std::optional<Vector2> Eyes::PointOn(const InteractiveObject& object) {
  const Camera* camera = StoryCamera();
  const Handle<Collider> collider = object.GetCollider();
  if (!camera || !object.IsRunning() || !collider || !collider->IsRunning()) return std::nullopt;

  // The middle first, and then points towards the corners of the bounds, for an object that is partly hidden.
  const Bounds bounds = collider->WorldBounds();
  // Draws the corners in to 0.6 of the way, as a round or turned shape often leaves the corners of
  // its bounds empty.
  constexpr float REACH = 0.6f;
  const std::array<Vector3, 9> offsets{
      {{0, 0, 0}, {1, 1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, 1}, {1, 1, -1}, {-1, 1, 1}, {1, -1, 1}, {-1, -1, -1}}};
  for (const Vector3& offset : offsets) {
    const std::optional<Vector2> point = PointOf(bounds.center + offset * bounds.extents * REACH);
    // A point that fails rules out itself and not the object, so the search goes on with the next
    // corner.
    if (!point || !IsUncovered(*point)) continue;
    const std::optional<RaycastHit> hit = FirstHit(*camera, *point);
    // The ray decides: the candidate may lie beside the shape, or something nearer may hide it,
    // and in both cases another collider or none is hit.
    if (hit && hit->collider == collider) return point;
  }
  return std::nullopt;
}

std::optional<Vector2> Eyes::ButtonPoint(SceneObject& screen, std::string_view path) {
  const Handle<SceneObject> button = screen.Find(path);
  const Handle<Widget> widget = button ? button->GetComponent<Widget>() : nullptr;
  if (!widget || !widget->IsRunning() || widget->Alpha() <= 0) return std::nullopt;
  const Vector2 middle = widget->ScreenRect().Center();
  // Only the middle is tried. Another widget found there means that the button is covered, or
  // takes no touches itself.
  if (!IsOnScreen(middle) || UI::WidgetAt(middle) != widget) return std::nullopt;
  return middle;
}

bool Eyes::IsClear(Vector2 point) {
  if (!IsOnScreen(point) || !IsUncovered(point)) return false;
  const Camera* camera = StoryCamera();
  // Without the camera nobody can tell what lies under the point, so it does not count as clear.
  if (!camera) return false;
  // Scenery such as the castle's reach takes no touch, and lets a swipe by.
  const std::optional<RaycastHit> hit = FirstHit(*camera, point);
  return !hit || !hit->collider->Owner().GetComponent<InteractiveObject>();
}

namespace {

// What balls cover on the screen, from their outlines, which the camera's pose and lens turn into pixels.
class ScreenArea {
 public:
  // Keeps a reference, so the camera must outlive the area.
  explicit ScreenArea(const Camera& camera) : _camera(camera) {}

  void AddBall(Vector3 centre, float radius) {
    const SceneObject& eye = _camera.Owner();
    // The tangents are two opposite corners of the ball's outline, as slopes: sideways and upwards
    // per unit of depth. With a depth of 1 they make a direction, which is turned into the world
    // and projected below.
    const auto tangents = CameraFraming::TangentsOf(eye.Position(), eye.Rotation(), centre, radius);
    const Vector3 nearest = eye.Position() + eye.Forward() * _camera.NearClip();
    // A ball that touches or crosses the near plane has no usable outline. With the plane at 0.3
    // and a radius of 1, a centre at a depth of 1.3 or less is refused. One such ball spoils the
    // whole area, whatever is added after it.
    _isBehind = _isBehind || !tangents || glm::dot(centre - nearest, eye.Forward()) <= std::abs(radius);
    if (!tangents) return;
    for (const Vector2& tangent : {tangents->first, tangents->second}) {
      const Vector3 screen = _camera.WorldToScreenPoint(eye.Position() + eye.Rotation() * Vector3(tangent, 1));
      _least = glm::min(_least, Vector2(screen));
      _most = glm::max(_most, Vector2(screen));
    }
  }

  std::optional<Rect> Area() const {
    // The corners are still the wrong way round if no ball was added, and then there is no area.
    if (_isBehind || _least.x > _most.x) return std::nullopt;
    return Rect::FromCorners(_least, _most);
  }

 private:
  const Camera& _camera;
  // Starts inside out, so that the first point sets both corners.
  Vector2 _least{std::numeric_limits<float>::max()}, _most{std::numeric_limits<float>::lowest()};
  bool _isBehind = false;
};

}  // namespace

// By the collider's very shape, as a touch finds it: a box by its own turned corners, and a ball by its round outline,
// which the box of the world around either would overreach.
std::optional<Rect> Eyes::ScreenBounds(const InteractiveObject& object) {
  const Camera* camera = StoryCamera();
  const Handle<Collider> collider = object.GetCollider();
  if (!camera || !collider || !collider->IsRunning()) return std::nullopt;
  std::vector<ConvexPiece> pieces;
  // Asking within the collider's own bounds collects the whole of it.
  collider->CollectPieces(collider->WorldBounds(), pieces);
  ScreenArea area(*camera);
  for (const ConvexPiece& piece : pieces) {
    // A piece is a set of points with a shared radius. It is convex, so the outlines of its points
    // enclose its own, and a sharp corner is a ball of radius 0.
    for (int point = 0; point < piece.count; ++point) area.AddBall(piece.points[point], piece.radius);
  }
  return area.Area();
}

std::optional<Rect> Eyes::ScreenBounds(Vector3 centre, float radius) {
  const Camera* camera = StoryCamera();
  if (!camera) return std::nullopt;
  ScreenArea area(*camera);
  area.AddBall(centre, radius);
  return area.Area();
}

// Unlike PointOn, this asks about colliders alone: widgets over the area do not count, nor does
// the edge of the screen.
bool Eyes::IsReachedWithin(const InteractiveObject& object, const Rect& area) {
  const Camera* camera = StoryCamera();
  const Handle<Collider> collider = object.GetCollider();
  if (!camera || !collider || !collider->IsRunning()) return false;
  // Every pixel or two, and no more than a grid of 32 by 32 however large the area.
  constexpr float FINEST = 2;
  constexpr int MOST_STEPS = 32;
  // An area of 320 by 32 gets steps of 10 and 2 pixels, which makes 32 by 16 rays.
  const Vector2 step = glm::max(area.Size() / static_cast<float>(MOST_STEPS), FINEST);
  // Rays go through the middles of the cells. A side of one pixel or less holds no such middle,
  // and the answer is then false.
  for (float y = area.y + step.y / 2; y < area.YMax(); y += step.y) {
    for (float x = area.x + step.x / 2; x < area.XMax(); x += step.x) {
      const std::optional<RaycastHit> hit = FirstHit(*camera, {x, y});
      if (hit && hit->collider == collider) return true;
    }
  }
  return false;
}

// Two opposite corners are enough, since the clear part of the screen is itself an upright
// rectangle.
bool Eyes::IsWhollyOnScreen(const Rect& area) { return IsOnScreen(area.Min()) && IsOnScreen(area.Max()); }

float Eyes::ShareOfShorterSide(const InteractiveObject& object) {
  const std::optional<Rect> area = ScreenBounds(object);
  // Goes by the narrower side: an area of 90 by 36 on a screen 720 high gives 0.05. An object that
  // cannot be measured gives 0, the same as one too small to see.
  return area ? std::min(area->width, area->height) / ShorterSide() : 0;
}

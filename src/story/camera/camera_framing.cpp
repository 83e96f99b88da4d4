#include "story/camera/camera_framing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/widget_root.h"
#include "story/camera/overlay_covers.h"

namespace {

constexpr float NEAREST = 0.01f;  // of the distance along the axis, below which a point is beside the camera

}  // namespace

CameraFraming::Sight CameraFraming::Sight::Lerp(const Sight& from, const Sight& to, float t) {
  if (from.IsEmpty()) return to;
  if (to.IsEmpty()) return from;
  Sight between;
  between.least = Math::Lerp(from.least, to.least, t);
  between.most = Math::Lerp(from.most, to.most, t);
  const std::optional<Thinker> thinker = from.thinker ? from.thinker : to.thinker;
  if (thinker) {
    const Thinker &start = from.thinker.value_or(*thinker), &end = to.thinker.value_or(*thinker);
    between.thinker = {Math::Lerp(start.least, end.least, t), Math::Lerp(start.most, end.most, t)};
  }
  between.isThoughtLeft = to.thinker ? to.isThoughtLeft : from.isThoughtLeft;
  between.floorShare = Math::Lerp(from.floorShare, to.floorShare, t);
  between.things = to.things.empty() ? from.things : to.things;
  return between;
}

void CameraFraming::Sight::Add(Vector2 tangent) {
  least = glm::min(least, tangent);
  most = glm::max(most, tangent);
}

void CameraFraming::Sight::AddThinker(Vector2 head) {
  thinker = thinker ? Thinker{glm::min(thinker->least, head), glm::max(thinker->most, head)} : Thinker{head, head};
}

void CameraFraming::Sight::Add(const Sight& other) {
  if (other.IsEmpty()) return;
  Add(other.least);
  Add(other.most);
}

void CameraFraming::Sight::AddThing(const void* key, const Sight& thing) {
  if (thing.IsEmpty()) return;
  Add(thing);
  const auto seen = std::ranges::find(things, key, &Thing::key);
  if (seen == things.end()) return things.push_back({key, thing.least, thing.most});
  seen->least = glm::min(seen->least, thing.least);
  seen->most = glm::max(seen->most, thing.most);
}

void CameraFraming::Sight::AddBox(Vector3 position, Quaternion rotation, Vector3 centre, Vector3 extents) {
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
    if (const std::optional<Vector2> tangent = TangentOf(position, rotation, centre + sign * extents)) Add(*tangent);
  }
}

void CameraFraming::Sight::AddBall(Vector3 position, Quaternion rotation, Vector3 centre, float radius) {
  if (const auto tangents = TangentsOf(position, rotation, centre, radius)) {
    Add(tangents->first);
    Add(tangents->second);
  }
}

std::optional<Vector2> CameraFraming::TangentOf(Vector3 position, Quaternion rotation, Vector3 point) {
  const Vector3 local = Math::Inverse(rotation) * (point - position);
  if (local.z <= NEAREST * glm::length(local)) return std::nullopt;
  return Vector2(local) / local.z;
}

// Along each axis of the picture, the planes through the pose that touch the ball: |a - t z| = r sqrt(1 + t^2) for the
// ball's place (a, z) across and along the axis.
std::optional<std::pair<Vector2, Vector2>> CameraFraming::TangentsOf(Vector3 position, Quaternion rotation,
                                                                     Vector3 centre, float radius) {
  const Vector3 local = Math::Inverse(rotation) * (centre - position);
  const float r = std::abs(radius);
  if (local.z - r <= NEAREST * glm::length(local)) return std::nullopt;
  const float below = local.z * local.z - r * r;
  Vector2 least, most;
  for (int axis = 0; axis < 2; ++axis) {
    const float across = local[axis];
    const float spread = r * std::sqrt(across * across + below);
    least[axis] = (across * local.z - spread) / below;
    most[axis] = (across * local.z + spread) / below;
  }
  return std::pair{least, most};
}

void CameraFraming::Init(const Camera& camera) { _madeFieldOfView = camera.FieldOfView(); }

Vector2 CameraFraming::MadeHalfSize() const {
  const float height = std::tan(_madeFieldOfView / 2 * Math::DEG_TO_RAD);
  return {height * MADE_ASPECT, height};
}

bool CameraFraming::IsNarrow(const Camera& camera) { return camera.Aspect() < MADE_ASPECT; }

Vector2 CameraFraming::ShownPlace(const Camera& camera, Vector2 madePlace) const {
  const Vector2 tangent = madePlace * MadeHalfSize().y / (WidgetRoot::LEAST_SIZE.y / 2);
  const float halfHeight = std::tan(camera.FieldOfView() / 2 * Math::DEG_TO_RAD);
  const Vector2 half{halfHeight * camera.Aspect(), halfHeight};
  const Vector2 fromMiddle = (tangent / half - camera.LensShift()) / 2.0f;  // in shares of the picture
  return fromMiddle * camera.PixelRect().Size() / WidgetRoot::PixelsPerUnit();
}

void CameraFraming::Frame(Camera& camera, const Sight& sight) {
  const float aspect = camera.Aspect();
  if (aspect >= MADE_ASPECT) {
    camera.SetFieldOfView(_madeFieldOfView);
    camera.SetLensShift({});
    _shown.reset();
    _isCut = false;
    return;
  }

  const Picture target = Fit(aspect, sight);
  const bool isAtOnce = !_shown || _isCut || aspect != _shownAspect || Time::Delta() <= 0;
  if (isAtOnce) {
    _shown = target;
  } else {
    const float step = 1 - std::exp2(-Time::Delta() / HALF_LIFE);
    _shown->halfWidth += (target.halfWidth - _shown->halfWidth) * step;
    _shown->middle += (target.middle - _shown->middle) * step;
  }
  _shownAspect = aspect;
  _isCut = false;

  const Vector2 half{_shown->halfWidth, _shown->halfWidth / aspect};
  camera.SetFieldOfView(2 * std::atan(half.y) * Math::RAD_TO_DEG);
  camera.SetLensShift(_shown->middle / half);
}

// The bubble grows with the picture, as it keeps its size on the screen: a few rounds settle what it needs.
CameraFraming::Picture CameraFraming::Fit(float aspect, const Sight& sight) const {
  Picture picture = FitBox(aspect, sight);
  if (sight.IsEmpty() || !sight.thinker) return picture;
  constexpr int ROUNDS = 3;
  for (int round = 0; round < ROUNDS; ++round) {
    const Vector2 reach = BubbleReach(picture, aspect, sight.isThoughtLeft);
    const Sight::Thinker& head = *sight.thinker;
    const std::array bubble{head.least, head.most, head.least + reach, head.most + reach};
    picture = FitBox(aspect, sight, bubble);
  }
  return picture;
}

Vector2 CameraFraming::BubbleReach(const Picture& picture, float aspect, bool isThoughtLeft) {
  const float perUnit = 2 * picture.halfWidth / aspect / WidgetRoot::ScreenSize().y;
  return BUBBLE_REACH * Vector2(isThoughtLeft ? -1 : 1, 1) * perUnit;
}

// Within the edge of the picture, and clear of the corner buttons and the phase dots, as ClearHeights keeps the things.
bool CameraFraming::HasRoomForThought(Vector2 head, bool isThoughtLeft) const {
  if (!_shown) return false;
  const Picture& picture = *_shown;
  const Vector2 half{picture.halfWidth, picture.halfWidth / _shownAspect};
  const float perUnit = 2 * half.y / WidgetRoot::ScreenSize().y;
  const Vector2 reach = BubbleReach(picture, _shownAspect, isThoughtLeft);
  const Vector2 least = glm::min(head, head + reach), most = glm::max(head, head + reach);
  const Vector2 edge(EDGE_UNITS * perUnit);
  const Vector2 from = picture.middle - half, to = picture.middle + half;
  if (glm::any(glm::lessThan(least, from + edge)) || glm::any(glm::greaterThan(most, to - edge))) return false;
  return OverlayCovers(picture.middle, half, Vector2(perUnit)).IsClear(least, most);
}

// The least picture that holds the box with its margins, centred on it as far as the made width allows. An empty box
// gets what the made picture showed of this window's shape: its full height, and as much width as there was room for.
CameraFraming::Picture CameraFraming::FitBox(float aspect, const Sight& sight, std::span<const Vector2> also) const {
  const Vector2 made = MadeHalfSize();
  Picture picture{.halfWidth = made.y * aspect, .middle = {}};
  if (sight.IsEmpty()) return picture;
  Sight box;
  box.Add(sight);
  for (const Vector2& point : also) box.Add(point);

  // No window is so narrow that it could show more than the made width above and below.
  const Vector2 least = glm::max(box.least, -made.x), most = glm::min(box.most, made.x);
  const Vector2 size = glm::max(most - least, 0.0f);
  const float screenUnits = WidgetRoot::ScreenSize().y;
  // Shares of the height.
  const float top = OverlayCovers::TOP_UNITS / screenUnits, bottom = OverlayCovers::BOTTOM_UNITS / screenUnits;

  const float forWidth = size.x / 2 / (1 - 2 * SIDE_MARGIN);
  const float forHeight = aspect * size.y / 2 / std::max(1 - top - bottom, 0.5f);
  picture.halfWidth = std::min(std::max({picture.halfWidth, forWidth, forHeight}), made.x);

  const float halfWidth = picture.halfWidth, halfHeight = halfWidth / aspect;
  picture.middle.x = std::clamp((least.x + most.x) / 2, halfWidth - made.x, made.x - halfWidth);
  // In a room the made picture's floor keeps towards the bottom, as firmly as the share says, where the box allows it:
  // far below it the room may end, and above it there is more of its walls or the sky. Where the whole is too high for
  // both margins, the middle keeps between the heights that each would have, so that what either lacks grows from
  // nothing as the window narrows or the sight grows, and as far as it can within what the things themselves need.
  const float lowest = most.y - halfHeight * (1 - 2 * top), highest = least.y + halfHeight * (1 - 2 * bottom);
  const float level = Math::Lerp((least.y + most.y) / 2, std::max(halfHeight - made.y, 0.0f), sight.floorShare);
  picture.middle.y = std::clamp(level, std::min(lowest, highest), std::max(lowest, highest));
  if (lowest > highest) {
    const auto [clearLowest, clearHighest] = ClearHeights(picture, aspect, box.least.y, box.most.y, sight.things);
    picture.middle.y = clearLowest <= clearHighest ? std::clamp(picture.middle.y, clearLowest, clearHighest)
                                                   : (clearLowest + clearHighest) / 2;
  }
  // It leaves out no more of the made height, at the top or the bottom, than of the made width at a side, so that the
  // picture becomes the made one as the window widens to its shape.
  const float leftOut = std::max(halfHeight - made.y + made.x - halfWidth, 0.0f);
  picture.middle.y = std::clamp(picture.middle.y, -leftOut, leftOut);
  return picture;
}

std::pair<float, float> CameraFraming::ClearHeights(const Picture& picture, float aspect, float least, float most,
                                                    const std::vector<Sight::Thing>& things) {
  const float halfHeight = picture.halfWidth / aspect;
  const float perUnit = 2 * halfHeight / WidgetRoot::ScreenSize().y;  // tangent
  const float edge = EDGE_UNITS * perUnit;
  const OverlayCovers covers(picture.middle, {picture.halfWidth, halfHeight}, Vector2(perUnit));
  float lowest = most - halfHeight + edge, highest = least + halfHeight - edge;
  for (const Sight::Thing& thing : things) {
    if (covers.IsAcrossACorner(thing.least.x, thing.most.x)) {
      lowest = std::max(lowest, thing.most.y - halfHeight + covers.ButtonsDepth());
    }
    if (covers.IsAcrossTheDots(thing.least.x, thing.most.x)) {
      highest = std::min(highest, thing.least.y + halfHeight - covers.DotsHeight());
    }
  }
  return {lowest, highest};
}

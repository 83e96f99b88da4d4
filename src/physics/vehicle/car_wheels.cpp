/*
 * Moves the wheel objects of a car body by values that its owner sets, and fits a ground plane to
 * the contacts below them. Slots are made on creation and filled from the setups on the first
 * frame. Steering, roll speed and bumps are only stored when set; LateTick writes them to the
 * scene. FindGround stands apart from the ticks, and SetOnGround uses whatever plane is then in
 * place.
 */
#include "physics/vehicle/car_wheels.h"

#include <algorithm>
#include <array>

#include "devtools/drawing/debug_draw.h"
#include "math/math_helper.h"
#include "platform/collision/collision.h"
#include "platform/render/renderer.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

namespace VeltoVehicle {
namespace {

using VeltoPhysics::SurfacePlane;

constexpr float DRAWN_PLANE_SIZE = 4;

// Of one to four contacts, in the order of their wheels.
Vector3 FitNormal(std::span<const RaycastHit> hits, Vector3 up) {
  // The sign of a cross product depends on the order of the points, so the normal is turned to the
  // side of `up`. It keeps its length, so in the sum for four contacts the larger triangle counts
  // for more.
  const auto upwardNormal = [&](int a, int b, int c) {
    const Vector3 normal = glm::cross(hits[b].point - hits[a].point, hits[c].point - hits[b].point);
    return glm::dot(normal, up) < 0 ? -normal : normal;
  };
  switch (hits.size()) {
    case 1: return hits[0].normal;
    // Two contacts fix only a line, so the tilt about it is taken from their surface normals.
    case 2: {
      const Vector3 line = Math::Normalized(hits[1].point - hits[0].point);
      return Math::Normalized(MathHelper::ClipVector3(hits[0].normal + hits[1].normal, line));
    }
    case 3: return Math::Normalized(upwardNormal(0, 1, 2));
    default: return Math::Normalized(upwardNormal(0, 1, 2) + upwardNormal(2, 3, 0));
  }
}

// Four contacts need not lie in one plane. It then rests on the one that is highest along its normal.
SurfacePlane FitPlane(std::span<const RaycastHit> hits, Vector3 up) {
  // Needs at least one contact. If they lie at 1.0, 1.2, 1.1 and 1.0 along the normal, the
  // distance starts at 1.0 and ends at 1.2.
  SurfacePlane plane = SurfacePlane::Through(hits.front().point, FitNormal(hits, up));
  for (const RaycastHit& hit : hits) plane.distance = std::max(plane.distance, glm::dot(hit.point, plane.normal));
  return plane;
}

}  // namespace

void CarWheels::OnCreated() { _wheelData.resize(kNumWheelPositions); }

void CarWheels::OnFirstFrame() {
  InitWheelData(kWheelPositionFrontLeft, _frontLeftWheelSetup);
  InitWheelData(kWheelPositionFrontRight, _frontRightWheelSetup);
  InitWheelData(kWheelPositionRearLeft, _rearLeftWheelSetup);
  InitWheelData(kWheelPositionRearRight, _rearRightWheelSetup);
}

void CarWheels::FixedTick() {
  for (std::optional<WheelData>& wheel : _wheelData) {
    if (wheel) wheel->_bumpOffset = MathHelper::LambdaDecay(wheel->_bumpOffset, _bumpLambda, Time::FixedStep());
  }
}

void CarWheels::Tick() {
  DebugDraw::DrawPlane(Owner().Position(), _groundPlane.normal, _groundPlane.distance, DRAWN_PLANE_SIZE, Colors::GREEN);
}

void CarWheels::LateTick() {
  for (const std::optional<WheelData>& wheel : _wheelData) {
    if (!wheel || !wheel->_attachGo) continue;
    // Set afresh from the rest position, so bumps do not pile up from frame to frame.
    wheel->_attachGo->SetLocalPosition(wheel->_attachPos + wheel->_bumpOffset * Math::UP);
    wheel->_attachGo->SetLocalEulerAngles({0, wheel->_steerAngleDeg, 0});
    // Roll adds to the wheel's own rotation, while steering replaces the attachment's. At 360
    // degrees per second, a frame of 0.02 seconds turns the wheel by 7.2.
    if (wheel->_setup._go) wheel->_setup._go->Rotate(Time::Delta() * wheel->_rollSpeedDeg * wheel->_rollAxis);
  }
}

void CarWheels::InitWheelData(int wheelPos, const WheelSetupData& wheelSetup) {
  if (!HasSlot(wheelPos)) return;
  std::optional<WheelData>& wheel = _wheelData[wheelPos];
  if (!wheel) wheel.emplace();
  wheel->_setup = wheelSetup;
  wheel->_attachGo = nullptr;
  if (!wheelSetup._go) return;

  SceneObject& attachment = SceneObject::Create(Format("WheelAttach{}", wheelPos), Owner());
  // Placed on the wheel before that becomes its child, so steering turns about the wheel's
  // position.
  attachment.SetPosition(wheelSetup._go->Position());
  wheelSetup._go->SetParent(attachment);
  wheel->_attachGo = attachment;
  wheel->_attachPos = attachment.LocalPosition();
  wheel->_rollAxis = wheelSetup._go->InverseTransformDirection(Owner().Right());
}

void CarWheels::FindGround() {
  const Vector3 up = Owner().Up();
  std::array<RaycastHit, kNumWheelPositions> hits;
  size_t hitCount = 0;
  for (std::optional<WheelData>& wheel : _wheelData) {
    if (!wheel) continue;
    // Cleared first, so a wheel without an attachment or a hit counts as off the ground.
    wheel->_isOnGround = false;
    if (!wheel->_attachGo) continue;
    const Ray ray(wheel->_attachGo->Position(), -up);
    if (const auto hit = Collision::Raycast(ray, _groundCollisionRayLength, _groundCollisionLayerMask)) {
      wheel->_isOnGround = true;
      wheel->_groundPoint = hit->point;
      // Hits are packed without gaps: if only the rear left wheel misses, the rear right one takes
      // index 2.
      hits[hitCount++] = *hit;
    }
  }
  if (hitCount > 0) _groundPlane = FitPlane(std::span(hits).first(hitCount), up);
}

const CarWheels::WheelData* CarWheels::Wheel(int wheelPos) const {
  return HasSlot(wheelPos) && _wheelData[wheelPos] ? &*_wheelData[wheelPos] : nullptr;
}

CarWheels::WheelData* CarWheels::EditWheel(int wheelPos) { return Wheel(wheelPos) ? &*_wheelData[wheelPos] : nullptr; }

void CarWheels::SetOnGround(int wheelPos, bool isOnGround) {
  WheelData* wheel = EditWheel(wheelPos);
  if (!wheel) return;
  wheel->_isOnGround = isOnGround;
  // Uses the plane as it is now, so a new plane must be set before this call. Off the ground, the
  // last point is kept.
  if (isOnGround && wheel->_attachGo) wheel->_groundPoint = _groundPlane.Project(wheel->_attachGo->Position());
}

void CarWheels::SetSteerAngleDeg(int wheelPos, float steerAngle) {
  if (WheelData* wheel = EditWheel(wheelPos)) wheel->_steerAngleDeg = steerAngle;
}

void CarWheels::SetRollSpeedLinear(int wheelPos, float rollSpeed) {
  WheelData* wheel = EditWheel(wheelPos);
  // A speed of 10 and a radius of 0.5 give 20 radians, about 1146 degrees, per second. A radius of
  // 0 leaves the old roll speed.
  if (wheel && wheel->_setup._radius != 0) wheel->_rollSpeedDeg = rollSpeed / wheel->_setup._radius * Math::RAD_TO_DEG;
}

void CarWheels::SetColour(int wheelPos, Color colour) {
  const WheelData* wheel = Wheel(wheelPos);
  if (!wheel || !wheel->_setup._go) return;
  for (const Handle<Renderer>& renderer : wheel->_setup._go->GetComponentsInChildren<Renderer>()) {
    if (renderer->SharedMaterial()) renderer->OwnMaterial()->SetMainColor(colour);
  }
}

void CarWheels::AddBump(int wheelPos, float bumpSize) {
  // Bumps that come before the last has faded add up.
  if (WheelData* wheel = EditWheel(wheelPos)) wheel->_bumpOffset += bumpSize;
}

}  // namespace VeltoVehicle

#include "physics/bodies/wall_collision_params.h"

namespace VeltoPhysics {
namespace {

void Read(const JsonNode& node, float& field) {
  ConfigData::ReadFloat(node, [&](float value) { field = value; });
}

void Read(const JsonNode& node, bool& field) {
  ConfigData::ReadBool(node, [&](bool value) { field = value; });
}

void Read(const JsonNode& node, LayerMask& field) {
  ConfigData::ReadInt(node, [&](int value) { field.bits = static_cast<uint32_t>(value); });
}

JsonNode Write(float field) { return JsonNode(static_cast<double>(field)); }
JsonNode Write(bool field) { return JsonNode(field); }
JsonNode Write(LayerMask field) { return JsonNode(static_cast<int32_t>(field.bits)); }

}  // namespace

template <class Visit>
void RollingParticle::WallCollisionParams::VisitField(const ConfigData::Path& path, Visit visit) {
  const std::string& key = path._pFullPath();
  if (key == "radius") visit(_radius);
  if (key == "extraRadius") visit(_extraRadius);
  if (key == "heightAboveGround") visit(_heightAboveGround);
  if (key == "maxPreserveSpeedAngleDeg") visit(_maxPreserveSpeedAngleDeg);
  if (key == "extraBounceForce") visit(_extraBounceForce);
  if (key == "wallCollisionLayerMask") visit(_wallCollisionLayerMask);
  if (key == "isIgnoreMaterialBounce") visit(_isIgnoreMaterialBounce);
  if (key == "isRotateToResultVel") visit(_isRotateToResultVel);
}

void RollingParticle::WallCollisionParams::SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) {
  VisitField(path, [&](auto& field) { Read(valueData, field); });
}

JsonNode RollingParticle::WallCollisionParams::GetConfigValue(const ConfigData::Path& path) {
  JsonNode value;
  VisitField(path, [&](auto field) { value = Write(field); });
  return value;
}

}  // namespace VeltoPhysics

#pragma once

#include "core/data/config/config_schema.h"
#include "physics/bodies/rolling_particle.h"
#include "platform/reflect/reflect.h"

namespace VeltoPhysics {

// How a particle meets walls: a value among its owner's settings. In a configuration each key is the name of a field
// without the underscore.
class RollingParticle::WallCollisionParams : public ConfigData::TargetSourceBase {
 public:
  // In radians.
  float _maxPreserveSpeedAngle() const { return _maxPreserveSpeedAngleDeg * Math::DEG_TO_RAD; }
  void _maxPreserveSpeedAngle(float angle) { _maxPreserveSpeedAngleDeg = angle * Math::RAD_TO_DEG; }

  void Copy(const WallCollisionParams& src) { *this = src; }

  // An unknown key or an unreadable value changes nothing.
  void SetConfigValue(const ConfigData::Path& path, const JsonNode& valueData) override;
  JsonNode GetConfigValue(const ConfigData::Path& path) override;

  float _radius = 0;
  float _extraRadius = 0;  // how far the rays reach beyond the radius
  float _heightAboveGround = 0;
  float _maxPreserveSpeedAngleDeg = 0;  // a graze at less than this costs no speed
  float _extraBounceForce = 0;
  LayerMask _wallCollisionLayerMask;
  // Despite its name, on which configurations rely, the wall's bounce counts only when this is set.
  bool _isIgnoreMaterialBounce = false;
  bool _isRotateToResultVel = false;

 private:
  template <class Visit>
  void VisitField(const ConfigData::Path& path, Visit visit);

  VELTO_RECORD(WallCollisionParams, _radius, _extraRadius, _heightAboveGround, _maxPreserveSpeedAngleDeg,
               _extraBounceForce, _wallCollisionLayerMask, _isIgnoreMaterialBounce, _isRotateToResultVel)
};

}  // namespace VeltoPhysics

#pragma once

#include <optional>

#include "platform/geometry/color.h"
#include "platform/particles/particle.h"
#include "platform/scene/component.h"

class ParticleSystem;

// Emits particles by hand into the ParticleSystem beside it, with values drawn from its own settings. Of each pair of
// settings the first is used alone, unless the pair's flag makes them the ends of a range.
class ParticleSystemController : public Component {
 public:
  enum class EShape { NULL_, SPHERE, HEMISPHERE };
  VELTO_NESTED_ENUM(EShape, NULL_, SPHERE, HEMISPHERE)

  // For a controller that has not woken.
  void OfflineAwake() { Construct(); }
  bool _pIsAlive() const;

  // Each call draws afresh.
  float _pNewStartLifetime() const { return Draw(_startLifetime, _startLifetime2, _isStartLifetimeRange); }
  float _pNewStartSpeed() const { return Draw(_startSpeed, _startSpeed2, _isStartSpeedRange); }
  float _pNewStartSize() const { return Draw(_startSize, _startSize2, _isStartSizeRange); }
  float _pNewStartRotation() const { return Draw(_startRotation, _startRotation2, _isStartRotationRange); }
  float _pNewStartAngularVelocity() const { return 0; }
  Color _pNewStartColour() const { return _startColour; }
  Vector3 _pNewStartDirection() const;
  float _pNewStartOffset() const;
  int _pNewEmitCount() const;

  // Both move the position to a point of the shape. The velocity leads on outwards from there.
  void AdjustPosition(Vector3& position) const;
  Vector3 AdjustPositionGetVelocity(Vector3& position) const;

  // A burst of _pNewEmitCount particles.
  void EmitParticles(Vector3 position) { EmitParticles(position, _startColour); }
  void EmitParticles(Vector3 position, Color colour);
  void EmitParticles(Vector3 position, float rotation, Vector3 velocity, float angVelocity, float size, float lifetime,
                     Color colour);

  // One particle. What is not given is drawn.
  void EmitParticle(Vector3 position) { Emit(position, {}, {}, _startColour); }
  void EmitParticle(Vector3 position, Vector3 velocity) { Emit(position, velocity, {}, _startColour); }
  void EmitParticle(Vector3 position, float size) { Emit(position, {}, size, _startColour); }
  void EmitParticle(Vector3 position, Color colour) { Emit(position, {}, {}, colour); }
  void EmitParticle(Vector3 position, Vector3 velocity, float size) { Emit(position, velocity, size, _startColour); }
  void EmitParticle(Vector3 position, Vector3 velocity, Color colour) { Emit(position, velocity, {}, colour); }
  void EmitParticle(Vector3 position, float size, Color colour) { Emit(position, {}, size, colour); }
  void EmitParticle(Vector3 position, Vector3 velocity, float size, Color colour) {
    Emit(position, velocity, size, colour);
  }
  void EmitParticle(Vector3 position, float rotation, Vector3 velocity, float angVelocity, float size, float lifetime,
                    Color colour);

 protected:
  void OnCreated() override { Construct(); }

 private:
  static float Draw(float first, float second, bool isRange);

  void Construct();
  int NewBurstSize() const;
  void Emit(Vector3 position, std::optional<Vector3> velocity, std::optional<float> size, Color colour);
  void _EmitParticle(Vector3 position, float rotation, Vector3 velocity, float angVelocity, float size, float lifetime,
                     Color colour);

  float _startLifetime = 0, _startLifetime2 = 0;
  bool _isStartLifetimeRange = false;
  float _startSpeed = 0, _startSpeed2 = 0;
  bool _isStartSpeedRange = false;
  float _startSize = 0, _startSize2 = 0;
  bool _isStartSizeRange = false;
  float _startRotation = 0, _startRotation2 = 0;
  bool _isStartRotationRange = false;
  bool _isRandomRotationAxis = false;
  Color _startColour;
  int _emitCount = 0, _emitCount2 = 0;
  bool _isEmitCountRange = false;
  EShape _shape = EShape::NULL_;
  float _shapeRadius = 0;
  bool _isEmitFromShell = false;

  Handle<ParticleSystem> _particleSystem;
  Particle _newParticle;  // filled by every emission, which hands the system a copy

  VELTO_REFLECT(ParticleSystemController, Component, _startLifetime, _startLifetime2, _isStartLifetimeRange,
                _startSpeed, _startSpeed2, _isStartSpeedRange, _startSize, _startSize2, _isStartSizeRange,
                _startRotation, _startRotation2, _isStartRotationRange, _isRandomRotationAxis, _startColour, _emitCount,
                _emitCount2, _isEmitCountRange, _shape, _shapeRadius, _isEmitFromShell)
};

/*
 * Draws the values of a particle, fills the shared _newParticle with them and passes it to the
 * ParticleSystem. Every emission ends in _EmitParticle: the short forms come through Emit, which
 * draws what the caller left out, while the full form leaves just the place in the shape, the
 * rotation axis and the seed to chance. Bursts repeat the single call. Construct has to run first,
 * since without a system nothing is emitted.
 */
#include "presentation/effects/particle_system_controller.h"

#include <algorithm>
#include <limits>

#include "platform/geometry/random.h"
#include "platform/particles/particle_system.h"
#include "platform/render/pixel.h"

namespace {

// Exclusive, so the seeds run from 1 to 1023.
constexpr int SEED_LIMIT = 1024;

}  // namespace

bool ParticleSystemController::_pIsAlive() const { return _particleSystem && _particleSystem->IsAlive(); }

Vector3 ParticleSystemController::_pNewStartDirection() const {
  if (_shape == EShape::NULL_) return Math::ZERO;
  Vector3 direction = Random::OnUnitSphere();
  // Mirrors the lower half upwards, which avoids drawing again for a direction that points down.
  if (_shape == EShape::HEMISPHERE) direction.y = std::abs(direction.y);
  return direction;
}

float ParticleSystemController::_pNewStartOffset() const {
  if (_shape == EShape::NULL_) return 0;
  // The radius itself is drawn evenly, so particles lie denser near the centre than an even fill
  // of the volume would.
  return _isEmitFromShell ? _shapeRadius : Random::Float(0, _shapeRadius);
}

int ParticleSystemController::_pNewEmitCount() const {
  if (!_isEmitCountRange) return _emitCount;
  // The two counts may stand in either order: 5 and 2 give Random::Int(2, 6), that is 2 to 5. The
  // largest int is passed as it is, because adding 1 would overflow.
  const auto [least, most] = std::minmax(_emitCount, _emitCount2);
  return Random::Int(least, most == std::numeric_limits<int>::max() ? most : most + 1);
}

void ParticleSystemController::AdjustPosition(Vector3& position) const {
  const Vector3 direction = _pNewStartDirection();
  position += direction * _pNewStartOffset();
}

Vector3 ParticleSystemController::AdjustPositionGetVelocity(Vector3& position) const {
  // One draw serves both the offset and the velocity; a second draw could send the particle back
  // across the shape.
  const Vector3 direction = _pNewStartDirection();
  position += direction * _pNewStartOffset();
  return direction * _pNewStartSpeed();
}

void ParticleSystemController::EmitParticles(Vector3 position, Color colour) {
  // The count is drawn once, as the loop starts. In the condition it would be drawn anew for each
  // particle.
  for (int left = NewBurstSize(); left > 0; --left) EmitParticle(position, colour);
}

void ParticleSystemController::EmitParticles(Vector3 position, float rotation, Vector3 velocity, float angVelocity,
                                             float size, float lifetime, Color colour) {
  for (int left = NewBurstSize(); left > 0; --left) {
    EmitParticle(position, rotation, velocity, angVelocity, size, lifetime, colour);
  }
}

void ParticleSystemController::EmitParticle(Vector3 position, float rotation, Vector3 velocity, float angVelocity,
                                            float size, float lifetime, Color colour) {
  // Works on this call's own copy, so every particle of a burst is offset from the same centre and
  // not from the one before.
  AdjustPosition(position);
  _EmitParticle(position, rotation, velocity, angVelocity, size, lifetime, colour);
}

float ParticleSystemController::Draw(float first, float second, bool isRange) {
  return isRange ? Random::Float(first, second) : first;
}

void ParticleSystemController::Construct() {
  _particleSystem = GetComponent<ParticleSystem>();
  _newParticle = {.position = Math::ZERO,
                  .velocity = Math::ZERO,
                  .size = 0,
                  .rotation = 0,
                  .angularVelocity = 0,
                  .rotationAxis = Math::ZERO,
                  .startLifetime = 0,
                  .remainingLifetime = 0,
                  .color = Color(0, 0, 0, 0),
                  .randomSeed = 0};
}

// The system would drop any beyond its limit.
int ParticleSystemController::NewBurstSize() const {
  return _particleSystem ? std::min(_pNewEmitCount(), _particleSystem->maxParticles) : 0;
}

void ParticleSystemController::Emit(Vector3 position, std::optional<Vector3> velocity, std::optional<float> size,
                                    Color colour) {
  if (velocity) {
    // A given velocity is kept as it is, but the position still moves to a random point of the
    // shape.
    AdjustPosition(position);
  } else {
    velocity = AdjustPositionGetVelocity(position);
  }
  if (!size) size = _pNewStartSize();
  // Drawn in its own statement because C++ leaves the order of arguments open; this way the
  // rotation is drawn before the lifetime.
  const float rotation = _pNewStartRotation();
  _EmitParticle(position, rotation, *velocity, _pNewStartAngularVelocity(), *size, _pNewStartLifetime(), colour);
}

void ParticleSystemController::_EmitParticle(Vector3 position, float rotation, Vector3 velocity, float angVelocity,
                                             float size, float lifetime, Color colour) {
  if (!_particleSystem) return;
  _newParticle.position = position;
  _newParticle.rotation = rotation;
  _newParticle.rotationAxis = _isRandomRotationAxis ? Random::OnUnitSphere() : Math::FORWARD;
  _newParticle.velocity = velocity;
  _newParticle.angularVelocity = angVelocity;
  _newParticle.size = size;
  // Both start equal, so the particle begins with its whole life ahead.
  _newParticle.startLifetime = _newParticle.remainingLifetime = lifetime;
  _newParticle.color = Pixel::From(colour).ToColor();
  _newParticle.randomSeed = static_cast<uint32_t>(Random::Int(1, SEED_LIMIT));
  _particleSystem->Emit(_newParticle);
}

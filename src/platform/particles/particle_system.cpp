/*
 * Simulates particles on the CPU and turns them into camera-facing quads. Animate hands the
 * frame's time to Advance, which cuts it into steps and in each one first moves the particles,
 * then emits new ones; Draw rebuilds the batch from what is left. Emission state (whether it
 * emits, time in the round, fraction of a particle owed) is reset by StartEmitting and carried
 * from step to step by EmitFor. Play, Stop and IsAlive reach the enabled systems of the object and
 * those below it, while Advance works on one system.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/time/time.h"

namespace {

// A long step is cut up, so that its particles do not all leave in one clump.
constexpr float LONGEST_STEP = 0.05f;
// Covers 10 seconds at the longest step; for more time than that, the steps themselves grow
// longer.
constexpr int MOST_STEPS = 200;
constexpr float SWAYS_PER_SECOND = 0.6f;

struct Launch {
  Vector3 position;
  Vector3 direction;
};

Launch DrawLaunch(const ParticleSystem& system) {
  using namespace ParticleRandom;
  using enum ParticleSystem::Shape;
  if (system.shape == SPHERE) {
    const Vector3 outwards = Direction();
    // Volume grows with the cube of the radius, so without the cube root the particles would crowd
    // at the centre.
    return {outwards * system.radius * std::cbrt(Float()), outwards};
  }
  if (system.shape == BOX) return {system.box * (Vector3{Float(), Float(), Float()} - 0.5f), Direction(system.angle)};

  const float turn = Float(0, 2 * Math::PI);
  const Vector3 onCircle(std::cos(turn), std::sin(turn), 0);
  if (system.shape == RING) return {onCircle * system.radius, onCircle};
  // The square root does the same for area: a draw of 0.25 lands at half the radius, whose circle
  // holds a quarter of the floor.
  const Vector3 onFloor = Vector3(onCircle.x, 0, onCircle.y) * system.radius * std::sqrt(Float());
  return {onFloor, Direction(system.angle)};
}

Vector4 FactorAt(std::span<const Keyframe> keys, float age) {
  return keys.empty() ? Vector4(1) : SampleKeys(keys, age);
}

// From -1 to 1, and 0 at birth.
float SwayOf(const Particle& particle) {
  const float time = particle.startLifetime - particle.remainingLifetime;
  const float phase = static_cast<float>(particle.randomSeed % 360) * Math::DEG_TO_RAD;
  // The clamp fades the sway in over the first second, so a particle leaves its launch point
  // without a jump whatever its phase.
  return std::sin(phase + time * SWAYS_PER_SECOND * 2 * Math::PI) * Math::Clamp01(time);
}

Bounds BoundsOf(const TriangleBatch& batch) {
  // Needs at least one vertex; Draw ensures it by returning early when there are no particles.
  Vector3 min = batch.vertices.front().position, max = min;
  for (const BatchVertex& vertex : batch.vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return Bounds::FromCorners(min, max);
}

}  // namespace

template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) const {
  Owner().ForEachObject(Include::ACTIVE, [&](SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->IsEnabled()) visit(*system);
    }
  });
}

void ParticleSystem::Play() {
  ForEachSystem([](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
  ForEachSystem([](ParticleSystem& system) { system._isEmitting = false; });
}

bool ParticleSystem::IsAlive() const {
  bool isAlive = false;
  ForEachSystem([&](const ParticleSystem& system) { isAlive |= system._isEmitting || !system._particles.empty(); });
  return isAlive;
}

void ParticleSystem::Emit(const Particle& particle) {
  // The negated test also turns away a NaN lifetime, which would never count as run out in
  // MoveParticles.
  if (std::ssize(_particles) >= maxParticles || !(particle.remainingLifetime > 0)) return;
  // The limit is above zero here, since a lower one has already returned.
  _particles.reserve(maxParticles);
  _particles.push_back(particle);
}

void ParticleSystem::Advance(float seconds) {
  if (!(seconds > 0) || (!_isEmitting && _particles.empty())) return;
  // For example, 0.12 seconds become 3 steps of 0.04.
  const int steps = Math::Clamp(Math::CeilToInt(seconds / LONGEST_STEP), 1, MOST_STEPS);
  const float step = seconds / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Moving comes first, so that a new particle keeps its launch point and full lifetime until
    // the next step.
    MoveParticles(step);
    if (_isEmitting) EmitFor(step);
  }
}

void ParticleSystem::OnEnabled() {
  Drawable::OnEnabled();
  if (playsWhenEnabled) StartEmitting();
}

void ParticleSystem::OnDisabled() {
  Drawable::OnDisabled();
  _particles.clear();
  _isEmitting = _hasPlayed = false;
}

void ParticleSystem::Animate() {
  Advance(usesRealTime ? Time::RealDelta() : Time::Delta());
  // _hasPlayed keeps an object whose effect has not started yet. The cheap checks of this system
  // come before IsAlive, which walks the systems below and makes the object wait for them too.
  if (removesWhenDone && _hasPlayed && !_isEmitting && _particles.empty() && !IsAlive()) Owner().Destroy();
}

void ParticleSystem::StartEmitting() {
  if (std::exchange(_isEmitting, true)) return;
  _hasPlayed = true;
  _timeInRound = 0;
  _particlesOwed = 0;
}

void ParticleSystem::MoveParticles(float seconds) {
  // World-space particles live in world units, so the object's scale goes in here; for the others
  // the matrix in Draw applies it.
  const float fall = gravity * seconds * (isInWorldSpace ? ObjectScale() : 1);
  // Exponential decay makes the loss independent of the step length: two half steps keep as much
  // speed as a whole one.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity.y -= fall;
    particle.velocity *= keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particle.remainingLifetime -= seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitFor(float seconds) {
  const float round = std::max(duration, LONGEST_STEP);
  const float from = std::exchange(_timeInRound, _timeInRound + seconds);
  // The span includes its start but not its end, so a burst on the border of two steps fires once.
  // One timed at or after the round's end does not fire.
  EmitBursts(from, std::min(_timeInRound, round));

  // Fractions carry over: at a rate of 10 and steps of 0.04, 0.4 is owed per step, and the third
  // step reaches 1.2, emits one and keeps 0.2. Without looping, only time inside the round counts.
  _particlesOwed += rate * (loops ? seconds : std::min(seconds, round - from));
  const int due = Math::FloorToInt(_particlesOwed);
  _particlesOwed -= static_cast<float>(due);
  EmitNew(due);

  if (_timeInRound < round) return;
  _isEmitting = loops;
  _timeInRound = Math::Repeat(_timeInRound, round);
  // With a round of 1, a step from 0.98 to 1.02 has fired the bursts up to 1 above, and fires
  // those from 0 to 0.02 here.
  if (loops) EmitBursts(0, _timeInRound);
}

void ParticleSystem::EmitBursts(float from, float until) {
  for (const Burst& burst : bursts) {
    if (burst.time >= from && burst.time < until) EmitNew(burst.count);
  }
}

void ParticleSystem::EmitNew(int count) {
  // Particles beyond the limit are dropped, not owed for later.
  const int room = maxParticles - static_cast<int>(_particles.size());
  for (int i = 0; i < std::min(count, room); ++i) Emit(NewParticle());
}

Particle ParticleSystem::NewParticle() const {
  using namespace ParticleRandom;
  const Launch launch = DrawLaunch(*this);
  const float life = In(lifetime);
  Particle particle{.position = launch.position,
                    .velocity = launch.direction * In(speed),
                    .size = In(size),
                    .rotation = In(rotation),
                    .angularVelocity = In(spin),
                    .rotationAxis = tumbles ? Direction() : Math::FORWARD,
                    .startLifetime = life,
                    .remainingLifetime = life,
                    .color = palette.empty() ? startColor : startColor * palette[Bits() % palette.size()],
                    .randomSeed = Bits()};
  // The object's transform is applied once, at birth, so particles stay behind when the object
  // moves on.
  if (isInWorldSpace) {
    particle.position = Owner().TransformPoint(particle.position);
    particle.velocity = Owner().TransformVector(particle.velocity);
    particle.size *= ObjectScale();
  }
  return particle;
}

// The length of the matrix's Y column: under uneven scaling, the Y scale stands for all axes.
float ParticleSystem::ObjectScale() const { return glm::length(Vector3(Owner().LocalToWorld()[1])); }

void ParticleSystem::Draw(DrawList& list) {
  if (_particles.empty()) return;
  const Quaternion view = list.GetCamera().Owner().Rotation();
  const Matrix4 toWorld = isInWorldSpace ? Matrix4() : Owner().LocalToWorld();
  const float halfScale = (isInWorldSpace ? 1 : ObjectScale()) / 2;
  // Added after the change to world space, so it needs the scale in either mode.
  const Vector3 fullSway = view * Math::RIGHT * sway * ObjectScale();

  _batch.Clear();
  _batch.texture = texture;
  _batch.blend = blend;
  for (const Particle& particle : _particles) {
    const Vector3 center = Math::TransformPoint(toWorld, particle.position) + fullSway * SwayOf(particle);
    const float half = particle.size * FactorAt(sizeOverLife, particle.Age()).x * halfScale;
    const Vector4 tint = FactorAt(colorOverLife, particle.Age());
    const Pixel color = Pixel::From(particle.color * Color(tint.r, tint.g, tint.b, tint.a));
    // The particle's own turn applies first, in camera space, and then the camera's rotation;
    // about FORWARD the picture therefore keeps facing the camera.
    const Quaternion facing = view * Math::AngleAxis(particle.rotation, particle.rotationAxis);
    const Vector3 right = facing * Math::RIGHT * half, up = facing * Math::UP * half;
    _batch.AddQuad({center - right - up, {0, 0}, color}, {center - right + up, {0, 1}, color},
                   {center + right + up, {1, 1}, color}, {center + right - up, {1, 0}, color});
  }
  const Bounds bounds = BoundsOf(_batch);
  if (list.Sees(bounds))
    list.AddBatch(_batch, {.order = order, .center = bounds.center, .isDepthTested = isDepthTested});
}

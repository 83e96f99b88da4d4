#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/animation/keyframe.h"
#include "platform/particles/particle.h"
#include "platform/particles/particle_random.h"
#include "platform/render/drawable.h"
#include "platform/render/triangle_batch.h"

// Emits, moves and draws particles of one picture, in one draw call. An effect of several pictures has a system on
// each of its objects. Its object's scale scales the whole effect. Its particles vanish when it stops running.
class ParticleSystem : public Drawable {
 public:
  // Where particles start, and which way they set off.
  enum class Shape {
    SPHERE,  // within the radius, outwards
    CONE,    // within the radius on the XZ plane, up to the angle from +Y
    RING,    // at the radius on the XY plane, outwards
    BOX,     // within the box, up to the angle from +Y
  };
  VELTO_NESTED_ENUM(Shape, SPHERE, CONE, RING, BOX)

  struct Burst {
    float time = 0;  // into each round
    int count = 0;

    VELTO_RECORD(Burst, time, count)
  };

  // These three take in the systems below it. Playing while it emits changes nothing, and after Stop its particles live
  // out their time. It is alive while it emits or has particles.
  void Play();
  void Stop();
  bool IsAlive() const;

  bool IsEmitting() const { return _isEmitting; }
  std::span<const Particle> Particles() const { return _particles; }
  // Takes the particle as it is, emitting or not, unless the system is full.
  void Emit(const Particle& particle);
  // The same for particles of its own kind.
  void EmitNew(int count);
  // This system alone, by that much time.
  void Advance(float seconds);

  void Draw(DrawList& list) override;

  std::shared_ptr<Texture> texture;
  BlendMode blend = BlendMode::ALPHA;
  int order = 0;  // among transparent things, the highest last
  bool isDepthTested = true;

  bool playsWhenEnabled = true;
  float duration = 1;  // of a round, in seconds
  bool loops = false;
  float rate = 0;  // per second
  std::vector<Burst> bursts;
  int maxParticles = 200;
  // Destroys its object once it has played and is no longer alive.
  bool removesWhenDone = false;
  bool usesRealTime = false;
  // Otherwise particles move along with the object.
  bool isInWorldSpace = true;

  Shape shape = Shape::SPHERE;
  float radius = 0;
  float angle = 25;
  Vector3 box = Math::ONE;

  ParticleRange lifetime{1};
  ParticleRange speed{1};
  ParticleRange size{0.1f};
  ParticleRange rotation;
  ParticleRange spin;    // degrees per second
  bool tumbles = false;  // each spins about an axis of its own, like confetti
  // For new particles. With a palette, each also takes one of its colours.
  Color startColor = Colors::WHITE;
  std::vector<Color> palette;

  float gravity = 0;  // down the simulation's Y axis, per second squared
  float drag = 0;     // 1 leaves about a third of the speed after a second
  float sway = 0;     // how far they swing from side to side
  // Factors, from time 0 at birth to 1 at death.
  std::vector<Keyframe> sizeOverLife;
  std::vector<Keyframe> colorOverLife;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void Animate() override;

 private:
  template <class Visit>
  void ForEachSystem(Visit visit) const;
  void StartEmitting();
  void MoveParticles(float seconds);
  void EmitFor(float seconds);
  void EmitBursts(float from, float until);
  Particle NewParticle() const;
  float ObjectScale() const;

  std::vector<Particle> _particles;
  TriangleBatch _batch;
  float _timeInRound = 0;
  float _particlesOwed = 0;
  bool _isEmitting = false;
  bool _hasPlayed = false;

  VELTO_REFLECT(ParticleSystem, Drawable, texture, blend, order, isDepthTested, playsWhenEnabled, duration, loops, rate,
                bursts, maxParticles, removesWhenDone, usesRealTime, isInWorldSpace, shape, radius, angle, box,
                lifetime, speed, size, rotation, spin, tumbles, startColor, palette, gravity, drag, sway, sizeOverLife,
                colorOverLife, Play, Stop)
};

/*
 * Routes an emission to the controller registered for its type, and keeps live emitters in front
 * of a chosen root. The facade registers itself on creation, but Emit works only once Initialize
 * has built the type map.
 */
#include "presentation/effects/particles_facade.h"

#include "core/services/facades.h"
#include "platform/render/camera.h"

void ParticlesFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  Initialize();
  _currentState = InitialisationState::FINISHED;
}

void ParticlesFacade::Emit(Type type, Vector3 position, Color colour) {
  if (const auto controller = _particlesTypeDict.ServerOrWarn(type)) controller->EmitParticles(position, colour);
}

void ParticlesFacade::_pKeepOnScreenCamera(const Camera& camera) {
  _keepOnScreenRoot = camera.Owner();
  // Clip planes at 1 and 99 put the emitters 50 units ahead.
  _keepOnScreenOffset = Math::FORWARD * ((camera.NearClip() + camera.FarClip()) / 2);
}

void ParticlesFacade::KeepEmittersOnScreen() {
  if (!_keepOnScreenRoot) return;
  for (const ParticlesTypeInfo& info : _particlesTypes) {
    // Emitters with no live particles stay where they are until they emit again.
    if (!info._controller || !info._controller->_pIsAlive()) continue;
    info._controller->Owner().SetPosition(_keepOnScreenRoot->TransformPoint(_keepOnScreenOffset));
  }
}

void ParticlesFacade::OnCreated() {
  InitialisationObject::OnCreated();
  Facades<ParticlesFacade>::Register(this);
}

void ParticlesFacade::OnDestroyed() {
  // Withdrawn before the base class is torn down, so that Facades does not keep a pointer to a
  // dead object.
  Facades<ParticlesFacade>::Register(nullptr);
  InitialisationObject::OnDestroyed();
}

#pragma once

#include "core/startup/initialisation_object.h"
#include "presentation/effects/particle_system_controller.h"
#include "presentation/facade_type_map.h"

class Camera;

namespace GameDefines {

enum class EParticlesType { NULL_ };
VELTO_ENUM(EParticlesType, NULL_)

}  // namespace GameDefines

// The start-up job through which particles are emitted by type, without knowing their system. It is found through
// Facades.
class ParticlesFacade : public InitialisationObject {
 public:
  using Type = GameDefines::EParticlesType;

  struct ParticlesTypeInfo {
    Type _type = Type::NULL_;
    Handle<ParticleSystemController> _controller;

    VELTO_RECORD(ParticlesTypeInfo, _type, _controller)
  };

  void startInitialising() override;
  // For use without the start-up queue.
  void Initialize() { _particlesTypeDict.Initialize(); }
  void RefreshDict() { _particlesTypeDict.Refresh(); }
  const ParticlesTypeInfo* GetParticlesTypeInfo(Type type) const { return _particlesTypeDict.Find(type); }

  // Warns and emits nothing before start-up, or for a type without a controller.
  void Emit(Type type, Vector3 position, Color colour);

  // While there is a root, every live emitter is moved after each frame to the offset in the root's space.
  void _pKeepOnScreenRoot(Handle<SceneObject> root) { _keepOnScreenRoot = root; }
  void _pKeepOnScreenOffset(Vector3 offset) { _keepOnScreenOffset = offset; }
  // Sets both, to the point half way between the camera's clip planes.
  void _pKeepOnScreenCamera(const Camera& camera);
  void KeepEmittersOnScreen();

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void LateTick() override { KeepEmittersOnScreen(); }

 private:
  static constexpr std::string_view LOG_TAG = "[ParticlesFacade] ";

  std::vector<ParticlesTypeInfo> _particlesTypes;
  FacadeTypeMap<ParticlesTypeInfo, &ParticlesTypeInfo::_controller> _particlesTypeDict{
      *this,
      _particlesTypes,
      {"[ParticlesFacade] Not initialized", "[ParticlesFacade] No info for particles type: ",
       "[ParticlesFacade] No particles for particles type: ", "[ParticlesFacade] Particles type ", " is duplicate",
       " has no controller"}};
  Handle<SceneObject> _keepOnScreenRoot;
  Vector3 _keepOnScreenOffset;

  VELTO_REFLECT(ParticlesFacade, InitialisationObject, _particlesTypes)
};

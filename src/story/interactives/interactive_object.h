#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/run_local.h"
#include "platform/geometry/color.h"
#include "platform/render/material_property_block.h"
#include "platform/scene/component.h"
#include "story/phases/phase.h"

class Collider;
class Renderer;

// Something in the castle that can be touched, through the collider on its own object. Waking moves that object, but
// not its children, to the interactive layer. It belongs to some phases, and flashes to invite a tap.
class InteractiveObject : public Component {
 public:
  // All that have woken, oldest first. Walk a copy when the loop may make or destroy one.
  static inline RunLocal<std::vector<Handle<InteractiveObject>>> _allInteractiveObjects;

  // OnReset on all of them, newest first.
  static void ResetAllInteractiveObjects(Phase phase);

  // An empty list means visible in every phase, but interactive in none.
  bool IsVisibleInPhase(Phase phase) const;
  bool IsInteractiveInPhase(Phase phase) const;
  bool IsStoryObject() const { return _isStoryObject; }
  // Whether a phase that it is interactive in asks a child for it while that wish shows; without a wish, whether it is
  // a goal or a part of one. The camera keeps it in the picture.
  virtual bool IsAskedFor(ThoughtBubbleContents /*wish*/) const { return false; }
  Handle<Collider> GetCollider() const { return _collider; }

  // In every frame that a finger is on it. Only the first frame of a touch has `wasMouseDownLastFrame` clear.
  virtual void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false);
  void OnPhaseStarted(Phase phase);
  virtual void OnPhaseStopped(Phase phase);
  // Resets it if that is its reset phase, or either is ANY.
  void OnReset(Phase phase);
  virtual void ResetObject();

  virtual bool _pFlashWhenInteractive() const { return true; }
  virtual bool _pPreventScrollingWhileMouseOver() const { return true; }
  virtual void SetShouldFlash(bool shouldFlash) { _shouldFlash = shouldFlash; }
  bool ShouldFlash() const { return _shouldFlash; }
  Color _pRenderersEmission() const { return _renderersEmission; }
  void _pRenderersEmission(Color colour);

  Vector3 _pSparklePos() const;
  // How far round _pSparklePos the magic sparkle's stars and twinkles are born, in the world.
  static constexpr float SPARKLE_REACH = 0.3f;
  virtual void AddSparkles(SceneObject& sparkles);
  // Only forgets the effect; whoever lent it switches it off.
  virtual void RemoveSparkles() { _sparkleEffect = nullptr; }

  Event<InteractiveObject&> _onObjectInteracted;

 protected:
  void OnCreated() override;
  void OnEnabled() override { CollectRenderers(); }
  void OnDestroyed() override;
  void Tick() override;

  // Makes the present local pose the one that a reset goes back to.
  void RecordStartingPose();
  void CollectRenderers();

  bool _doSFXOnInteract = true;
  std::string _sfxOnInteract;
  Handle<Collider> _collider;
  Vector3 _startingPos;
  Quaternion _startingRot;
  bool _shouldFlash = false;

 private:
  static constexpr std::string_view FLASH_SHADER_PROPERTY = MaterialProperties::EMISSIVE_COLOR;
  static constexpr Color FLASH_COLOR{1, 0.7f, 1};
  static constexpr float MAX_FLASH_BRIGHTNESS = 0.3f;
  static constexpr float FLASH_FADE_TIME = 0.5f;  // seconds
  static constexpr float SPARKLE_LIFT = 0.1f;

  const SceneObject& SparkleAnchor() const { return _sparklePosition ? *_sparklePosition : Owner(); }

  Phase _resetPhase = Phase::ANY;
  std::vector<Phase> _visibleInPhases;
  std::vector<Phase> _interactiveInPhases;
  bool _isStoryObject = false;  // and so never magic, and never wiggled
  Handle<SceneObject> _sparklePosition;

  std::vector<Handle<Renderer>> _renderers;
  MaterialPropertyBlock _matPropertyBlock;
  Color _renderersEmission = Colors::BLACK;
  float _flashAmount = 0;
  Handle<SceneObject> _sparkleEffect;

  VELTO_REFLECT(InteractiveObject, Component, _resetPhase, _visibleInPhases, _interactiveInPhases, _isStoryObject,
                _sparklePosition, _doSFXOnInteract, _sfxOnInteract)
};

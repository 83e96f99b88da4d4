#pragma once

#include <string>

#include "platform/scene/component.h"

class Animator;

// An animated finger that teaches one gesture, while the camera stands still. The first pose of its animation shows no
// finger. The tutorials belong to the InGameHUDScreen, which shows each at most once in a run.
class PointerTutorial : public Component {
 public:
  bool _pIsRunningTutorial() const { return _isRunningTutorial; }
  // Stored, but it does not keep the tutorial from showing again in a later run.
  bool _pHasDoneTutorialEver() const { return _hasDoneTutorialEver; }
  bool _pHasDoneTutorialThisSession() const { return _hasDoneTutorialThisSession; }
  void _pHasDoneTutorialThisSession(bool hasDone) { _hasDoneTutorialThisSession = hasDone; }

  virtual void RunTutorial();
  virtual void StopTutorial();
  void MarkAsViewed();

 protected:
  PointerTutorial(const char* doneSaveKey, const char* fingerAnimName)
      : _doneSaveKey(doneSaveKey), _fingerAnimName(fingerAnimName) {}

  void OnCreated() override;
  void Tick() override;

  virtual void StartFinger() { Rewind(/*isPlaying=*/true); }
  // Its place and its way were set for the made picture of the castle camera: in a window that frames the castle
  // otherwise, it moves them onto the same things, and keeps the size of the finger.
  void FollowFraming();
  // In every frame that it runs, with the animation's normalised time.
  virtual void OnFingerMoved(float /*time*/) {}

  Handle<SceneObject> _pointerWidget;

 private:
  void Rewind(bool isPlaying);

  Handle<Animator> _animator;
  Vector3 _madePlace;
  Vector3 _madeScale;
  Vector3 _fingerScale;

  const char* _doneSaveKey;
  const char* _fingerAnimName;
  bool _hasDoneTutorialEver = false;
  bool _hasDoneTutorialThisSession = false;
  bool _isRunningTutorial = false;

  VELTO_REFLECT(PointerTutorial, Component, _pointerWidget, _animator)
};

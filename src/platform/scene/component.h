#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/handle.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

class Collider;

// The calls that come round every frame. A component is listed only for those that its class overrides.
enum class FrameStep { FIXED_TICK, TICK, ANIMATE, LATE_TICK, GUI, GIZMOS, COUNT };

// One behaviour of a SceneObject, which owns it; hold it by Handle. Subclasses override the callbacks, call their base
// class's first, and keep constructors and destructors free of anything that touches the scene.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Components of one size lie side by side, so that a frame walks through memory instead of jumping about in it.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  SceneObject& Owner() const { return *_owner; }
  const std::string& Name() const { return _owner->Name(); }
  template <class T>
  Handle<T> GetComponent() const {
    return _owner->GetComponent<T>();
  }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Awake and enabled, on an active object.
  bool IsRunning() const { return _isRunning; }

  // Like those of SceneObject, but the object stays.
  void Destroy();
  void DestroyNow();
  bool IsDoomed() const { return _isDoomed || _owner->IsDoomed(); }

  // Runs to its first wait inside this call. It goes on while the component is disabled, and ends when the object is
  // deactivated or the component destroyed. On an inactive object it is refused with an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls run on game time until they are cancelled by name or the component is destroyed, even while it is
  // disabled or inactive. The action is a method or a lambda; without one, the reflected method of that name.
  void Invoke(std::string name, float delay) { InvokeRepeating(std::move(name), delay, 0); }
  void InvokeRepeating(std::string name, float delay, float interval);
  template <class Action>
  void Invoke(std::string name, float delay, Action action) {
    Schedule(std::move(name), delay, 0, Bound(std::move(action)));
  }
  template <class Action>
  void InvokeRepeating(std::string name, float delay, float interval, Action action) {
    Schedule(std::move(name), delay, interval, Bound(std::move(action)));
  }
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  // A view of the component as its own class, or as its nearest registered one.
  Value Reflect();
  std::string ToString() const override;

  template <class T>
  static constexpr uint32_t FrameStepsOf() {
    // An override either has another type or cannot be named from here; both fail the test.
#define VELTO_STEP_BIT(step, callback)                                                       \
  (requires { requires std::is_same_v<decltype(&T::callback), void (Component::*)()>; } ? 0u \
                                                                                        : 1u << int(FrameStep::step))
    return VELTO_STEP_BIT(FIXED_TICK, FixedTick) | VELTO_STEP_BIT(TICK, Tick) | VELTO_STEP_BIT(ANIMATE, Animate) |
           VELTO_STEP_BIT(LATE_TICK, LateTick) | VELTO_STEP_BIT(GUI, OnGUI) | VELTO_STEP_BIT(GIZMOS, OnDrawGizmos);
#undef VELTO_STEP_BIT
  }

 protected:
  // Once, when its object is first active, even if the component is disabled. Its fields are filled by then.
  virtual void OnCreated() {}
  // Whenever IsRunning changes.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Once, while running, before any of the steps below.
  virtual void OnFirstFrame() {}
  // Only if it woke. Handles to what is destroyed along with it still work.
  virtual void OnDestroyed() {}

  virtual void FixedTick() {}
  virtual void Tick() {}
  // For the platform's animators, tweens and particles: after routines, before LateTick.
  virtual void Animate() {}
  virtual void LateTick() {}
  virtual void OnGUI() {}
  // In editor mode only.
  virtual void OnDrawGizmos() {}

  // These reach every component that is awake on an active object, enabled or not.
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  enum class Life : uint8_t { HELD, ASLEEP, WAKING, AWAKE, ENDED };

  // Makes whichever of the waking, enabling and disabling calls are due. Safe to re-enter.
  void Refresh();
  void End();
  void Schedule(std::string name, float delay, float interval, std::function<void()> action);

  template <class T>
  std::function<void()> Bound(void (T::*method)()) {
    return [self = static_cast<T*>(this), method] { (self->*method)(); };
  }
  static std::function<void()> Bound(std::function<void()> action) { return action; }

  SceneObject* _owner = nullptr;
  const Type* _type = nullptr;
  std::array<uint32_t, size_t(FrameStep::COUNT)> _stepPositions{};
  uint8_t _frameSteps = 0;
  Life _life = Life::HELD;
  bool _isEnabled = true;
  bool _isRunning = false;
  bool _isStepping = false;
  bool _hadFirstFrame = false;
  bool _isDoomed = false;
  bool _hasStartedRoutines = false;

  VELTO_RECORD(Component)
};

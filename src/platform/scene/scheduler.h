#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/scene/routine.h"

class Component;

// One started routine, with the routines nested in it.
struct RoutineState {
  struct Wait {
    bool isForEndOfFrame = false;
    int afterFrame = -1;
    double time = 0;
    std::function<bool()> isOver{};
  };

  void End();

  Handle<Component> owner;
  std::optional<Routine> outermost;
  Routine::Frame innermost;
  std::optional<Wait> wait;
  bool isExecuting = false;
  bool hasEnded = false;
};

// Holds the run's routines and delayed calls. Components are its only callers, and the engine drives it.
class Scheduler {
 public:
  static Scheduler& Current();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void ResumeRoutines() { ResumeWaiting(false); }
  void ResumeEndOfFrameRoutines() { ResumeWaiting(true); }

  // An interval of 0 or less calls once.
  void Schedule(Component& owner, std::string name, float delay, float interval, std::function<void()> action);
  // No name matches every call of the owner.
  void Cancel(const Component& owner, std::optional<std::string_view> name);
  bool IsScheduled(const Component& owner, std::optional<std::string_view> name) const;
  // Earliest first. A call that this pass schedules, or has already made, waits for the next pass.
  void RunDueCalls();

 private:
  struct DelayedCall {
    bool Matches(const Component& caller, std::optional<std::string_view> wantedName) const;

    Handle<Component> owner;
    std::string name;
    double time;
    float interval;
    std::shared_ptr<std::function<void()>> action;
    int notInPass;
  };

  void ResumeWaiting(bool isEndOfFrame);
  static void Execute(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> _routines;
  std::vector<DelayedCall> _calls;
  int _pass = 0;
};

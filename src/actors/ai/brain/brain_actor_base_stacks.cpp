// The brain's behaviour stacks. Any call to a behaviour may change them, so no top is kept across one.

#include "actors/ai/brain/behave_base.h"
#include "actors/ai/brain/behave_pool.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "platform/base/log.h"

namespace {

// In the order of EBType's values, because RemoveBehaviour uses one index for both this array and
// _behaviour. A new stack needs the same place in both.
constexpr std::array ALL_STACKS{EBType::MOVE, EBType::ATTACK, EBType::MISC, EBType::ROOT};

bool Covers(EBType wanted, EBType stack) { return wanted == stack || wanted == EBType::NUM_BTYPE; }

void WarnOfMissingType(const auto& behaviour) {
  Log::Warning(
      Format("BrainActorBase::PushBehaviour - not type was specified so we dont know which list to add the new "
             "behaviour to, nothing will be done. behaviour: {}",
             behaviour));
}

// One that came from the pool is shut down a second time there.
void Release(std::vector<std::shared_ptr<BehaveBase>>& stack, size_t index) {
  // Taken off the stack before Shutdown, so that a push from OnShutdown finds the stack in order.
  // The local share keeps the behaviour alive until the pool has it back.
  const std::shared_ptr<BehaveBase> behaviour = std::move(stack[index]);
  stack.erase(stack.begin() + index);
  behaviour->Shutdown();
  BehavePool::_pInstance().FreeBehaviour(behaviour->_pBehaviourType(), behaviour->_pIdBehave());
}

}  // namespace

void BrainActorBase::LookUpDefaultBehaviours() {
  // An empty _behaviour marks a brain that is not initialised, and the pushes test for it.
  _behaviour.resize(ALL_STACKS.size());
  for (Stack& stack : _behaviour) stack.reserve(_cStartingNumOfBehaviours);
  _defaultBehaviours.fill(EBehaviourCore::NONE);
}

Handle<BehaveBase> BrainActorBase::PushBehaviour(int behaviour, EBType type, bool replace) {
  if (type == EBType::NUM_BTYPE) {
    WarnOfMissingType(behaviour);
    return nullptr;
  }
  if (_behaviour.empty()) return nullptr;
  if (behaviour == EBehaviourCore::NONE || behaviour == EBehaviourCore::USE_DEFAULT) {
    behaviour == EBehaviourCore::NONE ? RemoveBehaviour(type) : RevertToDefaultBehaviours(type);
    return nullptr;
  }
  // With id 5 on top of ATTACK, pushing 5 to MOVE is refused; a paused 5 further down a stack does
  // not count.
  if (const std::optional<EBType> running = FindStackToppedBy(behaviour, EBType::NUM_BTYPE)) {
    Log::Message(
        Format("BrainActorBase::PushBehaviour - Behaviour not added because we already have one of that kind running. "
               "Behaviour Requested: {}, Type Requested: {}, Type Already Running: {}",
               behaviour, type, *running));
    return nullptr;
  }

  // Fetched before the stack changes, so an id that cannot be made leaves it as it was.
  const std::shared_ptr<BehaveBase> pushed = BehavePool::_pInstance().GetBehaviour(behaviour, *this);
  if (!pushed) return nullptr;
  // With [A, B], replacing by C releases B, unpauses A, pauses A again and ends as [A, C], so A's
  // two hooks both run.
  if (replace) PopTop(type);
  PauseTop(type);
  // Runs before the behaviour is on the stack, so the hook cannot rely on _pBType yet; the other
  // form puts it on first.
  pushed->InitialiseData();
  PutOnTop(pushed, type);
  return pushed.get();
}

Handle<BehaveBase> BrainActorBase::PushBehaviour(std::shared_ptr<BehaveBase> behaviour, EBType type, bool replace) {
  if (!behaviour) return nullptr;
  if (type == EBType::NUM_BTYPE) {
    WarnOfMissingType(behaviour->ToString());
    return nullptr;
  }
  if (_behaviour.empty()) return nullptr;

  if (replace) PopTop(type);
  // The behaviour given may itself be the top that is popped here, and Shutdown then clears its
  // brain, so the owner is set after this.
  PopBehaviour(behaviour->_pBehaviourType(), EBType::NUM_BTYPE);
  PauseTop(type);
  behaviour->_pOwnerBrain(this);
  PutOnTop(behaviour, type);
  behaviour->InitialiseData();
  return behaviour.get();
}

void BrainActorBase::PopBehaviour(int behaviour, EBType type) {
  if (const std::optional<EBType> stack = FindStackToppedBy(behaviour, type)) PopTop(*stack);
}

void BrainActorBase::RemoveBehaviour(EBType type) {
  for (size_t i = 0; i < _behaviour.size(); ++i) {
    if (!Covers(type, ALL_STACKS[i])) continue;
    // Bottom first, and counted, since a behaviour may push another as it shuts down.
    Stack& stack = _behaviour[i];
    // With [A, B, C], if B pushes D as it shuts down, the count still ends after C, and D stays.
    // No UnPause runs here, unlike in PopTop.
    for (size_t left = stack.size(); left > 0 && !stack.empty(); --left) Release(stack, 0);
  }
}

void BrainActorBase::RevertToDefaultBehaviours(EBType type) {
  for (const EBType stack : ALL_STACKS) {
    const int defaultBehaviour = _defaultBehaviours[size_t(stack)];
    if (!Covers(type, stack) || GetCurrentBehaviourFromType(stack) == defaultBehaviour) continue;
    RemoveBehaviour(stack);
    // Refused when the default already tops another stack, which leaves this one empty.
    if (defaultBehaviour != EBehaviourCore::NONE) PushBehaviour(defaultBehaviour, stack, /*replace=*/false);
  }
}

int BrainActorBase::GetCurrentBehaviourFromType(EBType type) const {
  const std::shared_ptr<BehaveBase> top = Top(type);
  return top ? top->_pBehaviourType() : EBehaviourCore::NONE;
}

Handle<BehaveBase> BrainActorBase::_pMoveBehaviour() const { return Top(EBType::MOVE).get(); }

std::shared_ptr<BehaveBase> BrainActorBase::Top(EBType type) const {
  // NUM_BTYPE is index 4, past the four stacks, and so gives null, as does any type before the
  // stacks are sized.
  const auto index = size_t(type);
  return index < _behaviour.size() && !_behaviour[index].empty() ? _behaviour[index].back() : nullptr;
}

std::optional<EBType> BrainActorBase::FindStackToppedBy(int behaviour, EBType among) const {
  for (const EBType stack : ALL_STACKS) {
    const std::shared_ptr<BehaveBase> top = Top(stack);
    if (Covers(among, stack) && top && top->_pBehaviourType() == behaviour) return stack;
  }
  return std::nullopt;
}

void BrainActorBase::RunTops(void (BehaveBase::*step)()) {
  // Each top is looked up when its turn comes: what MOVE pushes onto ATTACK runs in this pass,
  // while what it pushes onto MOVE waits for the next.
  for (const EBType stack : ALL_STACKS) {
    if (const std::shared_ptr<BehaveBase> top = Top(stack)) (*top.*step)();
  }
}

void BrainActorBase::PopTop(EBType type) {
  Stack& stack = _behaviour[size_t(type)];
  if (stack.empty()) return;
  Release(stack, stack.size() - 1);
  // Looked up afresh, since OnShutdown may have changed the stack.
  if (const std::shared_ptr<BehaveBase> uncovered = Top(type)) uncovered->UnPause();
}

void BrainActorBase::PauseTop(EBType type) {
  if (const std::shared_ptr<BehaveBase> top = Top(type)) top->Pause();
}

void BrainActorBase::PutOnTop(std::shared_ptr<BehaveBase> behaviour, EBType type) {
  behaviour->_pBType(type);
  _behaviour[size_t(type)].push_back(std::move(behaviour));
}

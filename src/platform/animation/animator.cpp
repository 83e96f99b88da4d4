/*
 * Plays one state at a time, with at most one fade into the next. The first use builds the nodes
 * from clips and states, then the links; links and playing states hold pointers into _nodes, so it
 * must not change after that. A step begins a due transition, advances both sides, ends a finished
 * fade and shows the mix.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace {

// A fade ends this early, so that rounding never shows a state past the end at which it is left.
constexpr float FADE_TOLERANCE = 1e-4f;

}  // namespace

void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (TryPlay(Hash(stateName), normalizedTime)) return;
  Log::Warning(Format("{} has no state \"{}\"", Owner().Path(), stateName), this);
}

void Animator::Play(int stateHash, float normalizedTime) {
  if (TryPlay(stateHash, normalizedTime)) return;
  Log::Warning(Format("{} has no state with the hash {}", Owner().Path(), stateHash), this);
}

bool Animator::TryPlay(int stateHash, float normalizedTime) {
  Load();
  const Node* node = FindNode(stateHash);
  if (!node) return false;
  // A cut: a running fade is dropped and the new pose shows at once.
  _current = {node, normalizedTime};
  _next = {};
  ShowPose();
  return true;
}

void Animator::Advance(float seconds) {
  Load();
  if (!_current.node) return;
  if (!_next.node) BeginDueTransition(seconds);
  _current.Advance(seconds);
  if (_next.node) {
    _next.Advance(seconds);
    _fadeTime += seconds;
    // The next state becomes current with the time it has reached. A fade of 0 ends here in the
    // step that began it, so ShowPose does not divide by it.
    if (_fadeTime >= _fadeLength - FADE_TOLERANCE) _current = std::exchange(_next, {});
  }
  ShowPose();
}

Animator::StateInfo Animator::CurrentState() {
  Load();
  return _current.node ? _current.Info() : StateInfo{};
}

std::optional<Animator::StateInfo> Animator::NextState() const {
  return _next.node ? std::optional(_next.Info()) : std::nullopt;
}

void Animator::OnDisabled() {
  // Switching off the component alone keeps its place; only an inactive object starts over.
  if (!restartsWhenHidden || Owner().IsActive()) return;
  _current = {_startNode};
  _next = {};
}

void Animator::Load() {
  if (std::exchange(_isLoaded, true)) return;
  for (const Reel& reel : LoadReels()) _nodes.push_back({Hash(reel.name), reel});
  if (_nodes.empty()) return;  // its model is missing, which has been reported

  // Ahead of the clips' own states, so that one of the same name is replaced.
  for (const State& state : states) {
    Guarded(this, [&] {
      const Reel& reel = RequireNode(state.clip.empty() ? state.name : state.clip).reel;
      _nodes.insert(_nodes.begin(), {Hash(state.name), reel, state.speed});
    });
  }
  for (const Transition& transition : transitions) {
    Guarded(this, [&] {
      const Node* from = transition.from == "*" ? nullptr : &RequireNode(transition.from);
      _links.push_back({from, &RequireNode(transition.to), _parameters.Parse(transition.when), transition.fade});
    });
  }

  _startNode = FindNode(Hash("Idle"));
  if (!_startNode) _startNode = &_nodes.front();
  // An unknown `start` throws before the assignment, so "Idle" or the front node remains.
  if (!start.empty()) Guarded(this, [&] { _startNode = &RequireNode(start); });
  _current = {_startNode};
}

const Animator::Node* Animator::FindNode(int hash) const {
  const auto found = std::ranges::find(_nodes, hash, &Node::hash);
  return found == _nodes.end() ? nullptr : &*found;
}

const Animator::Node& Animator::RequireNode(std::string_view name) const {
  const Node* node = FindNode(Hash(name));
  if (!node) throw Error(Format("{} has no clip or state \"{}\"", Owner().Path(), name));
  return *node;
}

void Animator::BeginDueTransition(float comingStep) {
  const Node& node = *_current.node;
  const float timeLeft = static_cast<float>(1 - _current.normalizedTime) * node.reel.length / node.speed;
  for (const Link& link : _links) {
    // A link from any state is skipped while the state it leads to is playing, or it would restart
    // that state again and again.
    if (link.from ? link.from != &node : link.to == &node) continue;
    const bool waitsForEnd = link.conditions.empty();
    // Without conditions the link waits for the end: with a fade of 0.2 and 0.19 seconds left it
    // begins, and fades over 0.19.
    if (waitsForEnd ? timeLeft > std::max(link.fade, comingStep + FADE_TOLERANCE) : !_parameters.Pass(link.conditions))
      continue;
    _next = {link.to};
    _fadeLength = waitsForEnd ? timeLeft : link.fade;
    _fadeTime = 0;
    // The first due link wins, so their order is their priority.
    return;
  }
}

void Animator::ShowPose() {
  Mix(_current.node->reel, _current.normalizedTime);
  // After 0.1 seconds of a 0.25 second fade, the next state's weight is 0.4.
  if (_next.node) Mix(_next.node->reel, _next.normalizedTime, _fadeTime / _fadeLength);
  ApplyPose();
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_parameters.h"
#include "platform/animation/clip_driver.h"
#include "platform/text/text_hash.h"

// A state machine that plays one clip at a time and fades between them. Every clip is a state of its own name.
// Disabling or deactivating it keeps the state, its time and the pose.
class Animator : public ClipDriver {
 public:
  // There is only the base layer, and a state's full path is just its name.
  static constexpr int LAYER_COUNT = 1;

  // A further name for a clip, or another speed.
  struct State {
    std::string name{};
    std::string clip{};
    float speed = 1;

    VELTO_RECORD(State, name, clip, speed)
  };

  // The first that applies is taken, and none while another is under way.
  struct Transition {
    std::string from{};  // "*" for any other state
    std::string to{};
    std::string when{};  // see AnimatorParameters; when empty, it is taken so as to finish as the clip ends
    float fade = 0.1f;   // seconds

    VELTO_RECORD(Transition, from, to, when, fade)
  };

  struct StateInfo {
    int hash = 0;
    float normalizedTime = 0;  // counts on past 1, whether the clip loops or not
  };

  static constexpr int Hash(std::string_view stateName) { return Text::Hash(stateName); }

  // Jumps to a state and sets its pose at once, also while disabled. An unknown state logs a warning.
  void Play(std::string_view stateName, float normalizedTime = 0);
  void Play(int stateHash, float normalizedTime = 0);
  void Advance(float seconds) override;

  // During a transition, the state being left. All zero when there are no states.
  StateInfo CurrentState();
  // The state being faded into; none outside a transition.
  std::optional<StateInfo> NextState() const;

  void SetBool(std::string_view name, bool value) { _parameters.Set(name, value); }
  void SetFloat(std::string_view name, float value) { _parameters.Set(name, value); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { _parameters.Set(name, 1, /*isTrigger=*/true); }
  bool GetBool(std::string_view name) const { return _parameters.Get(name) != 0; }
  float GetFloat(std::string_view name) const { return _parameters.Get(name); }

  // When empty, "Idle" if there is such a state, else the first.
  std::string start;
  std::vector<State> states;
  std::vector<Transition> transitions;
  // Goes back to the start state when its object is deactivated.
  bool restartsWhenHidden = false;

 protected:
  void OnDisabled() override;

 private:
  struct Node {
    int hash;
    Reel reel;
    float speed = 1;
  };

  struct Link {
    const Node* from;  // null for any
    const Node* to;
    std::vector<AnimatorParameters::Condition> conditions;
    float fade;
  };

  struct Playhead {
    StateInfo Info() const { return {node->hash, static_cast<float>(normalizedTime)}; }
    void Advance(float seconds) { normalizedTime += seconds * node->speed / node->reel.length; }

    const Node* node = nullptr;
    double normalizedTime = 0;
  };

  void Load();
  const Node* FindNode(int hash) const;
  const Node& RequireNode(std::string_view name) const;
  bool TryPlay(int stateHash, float normalizedTime);
  void BeginDueTransition(float comingStep);
  void ShowPose();

  AnimatorParameters _parameters;
  std::vector<Node> _nodes;
  std::vector<Link> _links;
  const Node* _startNode = nullptr;
  Playhead _current;
  Playhead _next;  // without a node outside a transition
  float _fadeLength = 0;
  float _fadeTime = 0;
  bool _isLoaded = false;

  VELTO_REFLECT(Animator, ClipDriver, start, states, transitions, restartsWhenHidden)
};

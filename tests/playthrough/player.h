#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "hand.h"
#include "platform/base/handle.h"
#include "platform/geometry/shapes.h"
#include "story/phases/phase.h"

class InteractiveObject;
class InteractiveSpringDrag;
class PhaseProgressTrigger;
class SceneObject;

// Plays the shipped game from the splash screen on, as a child would who does what the princess wishes. It looks at the
// scene to find things, but acts only with its Hand, and only on what it can see. Between the wishes it taps the magic
// object and toys, opens the sticker book when it shines, and once a round goes through the settings; in the first
// round it also leaves to the title and its credits, and starts again. The seed chooses among what there is to do.
class Player {
 public:
  Player(uint64_t seed, int framesPerSecond);

  // Before each frame: the hand goes on with its gesture, or the player looks and starts the next.
  void BeforeFrame();
  // After each frame, to see what came of it.
  void AfterFrame();

  // Prints what it does and why, a line for each gesture, to standard error.
  void SetTracing(bool isTracing) { _isTracing = isTracing; }
  // Waits that long at every new sight before it acts, so that there is time to take its picture.
  void SetLingering(float seconds) { _lingering = seconds; }
  // Whole rounds that it played itself: from the first room, where the title or the splash screen start the story
  // anew or its last round ended, through all five in turn and on to the first again. A restart of the story, or any
  // other change of room, leaves the round in hand unplayed.
  int Rounds() const { return _rounds; }
  // The rooms of those rounds in which it judged no sight, though the window was of a promised shape there, in a few
  // words each. Only a player that sees every frame can tell, and so not the grown-up's hand between a toddler's turns.
  const std::vector<std::string>& UnjudgedRooms() const { return _unjudgedRooms; }
  // How many states of a view it has judged, in all.
  int SightsJudged() const { return _sightsJudged; }
  // While its hand is in the middle of something.
  bool IsBusy() const { return _hand.IsBusy(); }
  // Once nothing has moved on for too long: where it stands, for the report.
  std::optional<std::string> Stuck() const;
  // What it found wrong with a sight since they were last taken: something that answers a touch and cannot be seen
  // whole or lies under a button or the phase dots, or something that it is asked for and is too small to touch.
  std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }
  // The smallest thing that it was asked for, as a share of the screen's shorter side, and where that was; 0 before
  // any.
  float LeastAskedShare() const { return _leastAskedShare; }
  const std::string& LeastAsked() const { return _leastAsked; }
  // Where the game stands, in a few words fit for a file name: "Game-PHASE_3-0-CARROT".
  std::string Whereabouts() const;
  static int UnlockedCount();
  // A promised shape of window, in which the sight must be right; in any other the player plays, and judges nothing.
  static bool IsPromisedShape();

 private:
  // A room of the round in hand.
  struct Room {
    Phase phase;
    int sightsJudged = 0;
    bool isPromisedShape = false;  // at some time while it played there
  };

  void Decide();
  void FollowRooms(Phase phase, bool isInStory);
  void LeaveRound();
  void OnSplash(SceneObject& screen);
  void OnSettings(SceneObject& screen);
  void OnTitle(SceneObject& screen);
  void OnCredits(SceneObject& screen);
  void OnStickerbook(SceneObject& screen);
  void PlayStory();

  // Each starts a gesture and answers true, or does nothing and answers false.
  bool PressButton(SceneObject& screen, std::string_view path);
  bool VisitScreens(SceneObject& overlay);
  bool SwipeTowardsView();
  bool TapMagicObject();
  bool FollowWish();
  bool MeetOpenGoal();
  bool PlayWithToy();
  bool ActOn(InteractiveObject& object);
  void Watch(InteractiveObject& object);
  static std::optional<Vector2> AimFor(const InteractiveSpringDrag& drag, int destination);
  bool Drag(InteractiveObject& object, Vector2 from, Vector2 to);
  bool Brush(InteractiveObject& brush, Vector2 from, Vector2 middle);

  void Trace(std::string_view what, std::optional<Vector2> point) const;
  void TraceSmallTargets() const;
  // What a thing of the scene must not lie under.
  struct Cover {
    std::string name;
    Rect area;
  };
  void CheckSight();
  std::vector<const SceneObject*> MovingThings();
  static std::vector<Cover> Covers(SceneObject& overlay);
  void CheckAsked(const InteractiveObject& object, const std::vector<Cover>& covers);
  // `object`, where there is one, lies under a cover only where a touch on the cover would reach it.
  void CheckOnScreen(std::string_view name, const Rect& area, const std::vector<Cover>& covers, bool isOnlySeen = false,
                     const InteractiveObject* object = nullptr);
  std::vector<Handle<InteractiveObject>> WishedObjects(ThoughtBubbleContents wish) const;
  bool IsAtRest() const;
  // Whether the picture has kept still for a while, as a child would see it: its place round the castle, how close it
  // has come into the view, its lens and the window alike.
  bool IsPictureStill() const;
  void WatchPicture();
  static bool IsAdrift();
  std::string Progress() const;
  bool Chance(float probability) { return std::uniform_real_distribution<float>()(_random) < probability; }
  float Seconds() const { return static_cast<float>(_frame) / static_cast<float>(_framesPerSecond); }

  std::mt19937_64 _random;  // its own, so that the game's random numbers are the same with any player
  int _framesPerSecond;
  Hand _hand;
  int _frame = 0;
  int _rounds = 0;
  bool _isTracing = false;
  float _lingering = 0;
  std::string _sight;
  float _sightAt = 0;
  std::vector<Room> _round;  // the rooms of the round in hand, in the order in which it played them
  bool _isStoryNew = false;  // since the title or the splash screen, which start it anew when they go on to it
  std::vector<std::string> _unjudgedRooms;
  int _sightsJudged = 0;

  // Plans that run over several screens.
  std::deque<std::string> _settingsPlan;  // the buttons to press there; BACK_KEY for the key
  int _settingsPhase = 1;                 // the phase of this round in which it goes there
  bool _hasVisitedSettingsThisRound = false;
  bool _hasSeenTheTitle = false;
  bool _hasSeenTheCredits = false;
  float _openedAt = 0;  // when the current screen came up

  // What it last saw of the story.
  std::string _location;
  Phase _phase = Phase::ANY;
  float _ringProgress = 0;
  float _lastRingProgress = -1;
  std::vector<Vector2> _stillPicture;  // where it showed some places that never move, since it last moved
  float _stillSince = 0;
  int _toysToPlayWith = 0;  // before it turns to the wish in this view
  std::string _view;
  Handle<PhaseProgressTrigger> _watched;  // lifts the finger once this goal is met
  std::string _progress;
  std::string _checked;  // the progress at which it last checked the sight
  // Where the things that answer a touch were in the last frame, and in which state of the story.
  std::vector<std::pair<const SceneObject*, Bounds>> _places;
  std::string _placesOf;
  std::vector<std::string> _faults;
  float _leastAskedShare = 0;
  std::string _leastAsked;
  float _progressAt = 0;
};

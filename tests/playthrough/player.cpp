#include "player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include <fmt/format.h>

#include "core/services/facades.h"
#include "eyes.h"
#include "navigation/flow/flow_facade.h"
#include "platform/collision/collider.h"
#include "platform/engine/application.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "scene_fields.h"
#include "story/camera/camera_manager.h"
#include "story/camera/camera_orbital_ring.h"
#include "story/camera/camera_phase.h"
#include "story/interactives/interactive_drag.h"
#include "story/phases/phase_3.h"
#include "story/phases/phase_manager.h"
#include "story/phases/phase_progress_trigger.h"
#include "story/princess/dress_rack_side.h"
#include "story/princess/interactive_drag_wig.h"
#include "story/props/balloon_trigger.h"
#include "story/props/flower_trigger.h"
#include "story/props/interactive_drag_carrot.h"
#include "story/props/interactive_horsebrush.h"
#include "story/props/interactive_present.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/screens/settings_screen.h"
#include "story/screens/stickerbook_screen.h"
#include "story/screens/title_screens.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

constexpr float STUCK_SECONDS = 120;         // of game time without progress
constexpr float SCREEN_LOOK_SECONDS = 1.2f;  // on a screen before it acts, so that it has come up
constexpr float DRAG_SECONDS = 0.6f;
constexpr float BRUSH_SECONDS = 5;
constexpr float SETTLING_SECONDS = 1.5f;  // since the story last moved on, before a view is checked
constexpr float STILLING_SECONDS = 3;     // after that, for things that move by themselves to come to rest
// Of a turn round the castle, in a frame: far less than an eye can see. A camera that has come to rest in a view may
// still be nudged onto its centre once, by a few millionths of a turn.
constexpr float STILL = 1e-4f;
constexpr char BACK_KEY[] = "BACK_KEY";  // in a plan of buttons: the back key instead
// What a child must touch should be at least this much of the screen's shorter side across, collider and all.
constexpr float LEAST_SHARE = 0.09f;
// The picture counts as still once nothing in it has moved by more than that many pixels for that many seconds.
constexpr float STILL_PIXELS = 0.5f;
constexpr float STILL_PICTURE_SECONDS = 0.25f;
// The shapes of window that the game promises to frame, from upright to wide, and the least of them, below which no
// screen is made; the toddler may leave the window any shape.
constexpr int TALLEST_SHAPE[] = {9, 21};
constexpr int WIDEST_SHAPE[] = {32, 9};
constexpr int LEAST_SIDE = 240;

float ShorterSide() { return static_cast<float>(std::min(Display::Width(), Display::Height())); }

template <class T>
std::vector<Handle<T>> RunningInPhase(Phase phase) {
  std::vector<Handle<T>> found;
  for (const Handle<InteractiveObject>& object : *InteractiveObject::_allInteractiveObjects) {
    if (!object || !object->IsRunning() || !object->IsInteractiveInPhase(phase)) continue;
    if (const Handle<T> match = object.As<T>()) found.push_back(match);
  }
  return found;
}

std::string CurrentLocation() {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  return flow ? flow->CurrentLocation() : "";
}

ThoughtBubbleContents ShownWish() {
  if (!InGameHUDScreen::_pInstance()) return ThoughtBubbleContents::NONE;
  const ThoughtBubble& bubble = InGameHUDScreen::_pInstance()->Bubble();
  return bubble.IsShown() ? bubble.Contents() : ThoughtBubbleContents::NONE;
}

// In [-0.5, 0.5): the shorter way round the ring.
float TurnBetween(float from, float to) { return std::fmod(to - from + 1.5f, 1.0f) - 0.5f; }

// Active or not, so that anything left behind by a round shows.
int CountObjects() {
  int count = 0;
  for (SceneObject* root : Scene::Roots()) root->ForEachObject(Include::INACTIVE_TOO, [&](SceneObject&) { ++count; });
  return count;
}

template <class T>
SceneObject* ScreenOf() {
  const Handle<T> screen = Scene::Find<T>();
  return screen && screen->IsRunning() && screen->_pIsShowing() ? &screen->Owner() : nullptr;
}

// Where a drag takes it: the place that it goes to, or for a carrot the mouths of both horses.
std::vector<const SceneObject*> Destinations(const InteractiveObject& object) {
  std::vector<const SceneObject*> places;
  for (const char* field : {"_toPoint", "_toPointA", "_toPointB"}) {
    if (const auto place = OptionalSceneField<Handle<SceneObject>>(object, field); place && *place) {
      places.push_back(place->Get());
    }
  }
  return places;
}

}  // namespace

Player::Player(uint64_t seed, int framesPerSecond)
    : _random(seed), _framesPerSecond(framesPerSecond), _hand(framesPerSecond) {
  _settingsPhase = std::uniform_int_distribution<int>(1, 5)(_random);
}

int Player::UnlockedCount() {
  if (!StickerbookManager::_pExists()) return 0;
  const auto& book = *StickerbookManager::_pInstance();
  return static_cast<int>(Enums::Members<Unlockables>().size()) - book._pNumItemsLeftToUnlock();
}

void Player::BeforeFrame() {
  if (!_hand.IsBusy()) Decide();
  _hand.BeforeFrame();
}

void Player::AfterFrame() {
  ++_frame;
  const std::string location = CurrentLocation();
  if (location != _location) _openedAt = Seconds();
  // The story moves on from room to room only while it is shown; elsewhere it can only start again.
  const bool isInStory = location == "Game" && _location == "Game";
  _location = location;

  if (location == "Title" || location == "Splash") {
    _isStoryNew = true;
    LeaveRound();
  }
  if (PhaseManager::_pExists()) {
    const Phase phase = PhaseManager::_pInstance()->_pCurrentGamePhase();
    if (location == "Game" && std::exchange(_isStoryNew, false)) {
      if (phase == Phase::PHASE_1) _round = {{phase}};
    } else if (phase != _phase) {
      FollowRooms(phase, isInStory);
    }
    _phase = phase;
  }
  if (!_round.empty() && IsPromisedShape()) _round.back().isPromisedShape = true;
  if (CameraManager::_pExists()) {
    _lastRingProgress = std::exchange(_ringProgress, CameraManager::_pInstance()->RingProgress());
  }
  WatchPicture();
  if (_watched && _hand.IsDown() && _watched->_pIsTriggered()) {
    _watched = nullptr;
    _hand.LiftNow();
  }

  if (const std::string sight = Whereabouts(); sight != _sight) {
    _sight = sight;
    _sightAt = Seconds();
  }
  const std::string progress = Progress();
  if (progress != _progress) {
    _progress = progress;
    _progressAt = Seconds();
  }
  CheckSight();
}

// The round in hand goes on into the next room, and from the fifth into the first it is done. Any other change, such as
// a restart or a room that it did not see come, leaves it unplayed.
void Player::FollowRooms(Phase phase, bool isInStory) {
  constexpr int ROOMS = 5;
  const bool isNextRoom =
      isInStory && !_round.empty() && static_cast<int>(phase) == static_cast<int>(_round.back().phase) % ROOMS + 1;
  if (!isNextRoom) return LeaveRound();
  if (phase != Phase::PHASE_1) return _round.push_back({phase});

  ++_rounds;
  for (const Room& room : _round) {
    if (room.isPromisedShape && room.sightsJudged == 0) {
      _unjudgedRooms.push_back(Format("round {} judged no sight in {}", _rounds, room.phase));
    }
  }
  Trace(Format("round {} done, with {} objects in the scene", _rounds, CountObjects()), std::nullopt);
  _round = {{phase}};
  _hasVisitedSettingsThisRound = false;
  _settingsPhase = std::uniform_int_distribution<int>(1, 5)(_random);
}

void Player::LeaveRound() {
  if (_round.empty()) return;
  Trace(Format("the round is left unplayed in {}", _round.back().phase), std::nullopt);
  _round.clear();
}

std::optional<std::string> Player::Stuck() const {
  if (Seconds() - _progressAt < STUCK_SECONDS) return std::nullopt;
  return Format("Nothing has moved on for {} s at {}", STUCK_SECONDS, Whereabouts());
}

std::string Player::Whereabouts() const {
  if (SceneObject* settings = ScreenOf<SettingsScreen>()) {
    const Handle<SceneObject> question = settings->Find("**/Question");
    return question && question->IsActive() ? "Settings-Question" : "Settings";
  }
  const bool isBookFull = UnlockedCount() == static_cast<int>(Enums::Members<Unlockables>().size());
  if (_location == "Stickerbook" && isBookFull) return "Stickerbook-Full";
  if (_location != "Game" || !CameraManager::_pExists()) return _location.empty() ? "Starting" : _location;
  CameraManager& camera = *CameraManager::_pInstance();
  if (camera._pIsTransitioning()) return "Transition";
  const CameraPhase* view = camera.GetCurrentCameraPhase();
  const bool isInView = view && view->_pCurrentPosition().IsInArea(camera.RingProgress());
  return Format("Game-{}-{}-{}{}", _phase, view ? view->_pCurrentCameraIndex() : 0, ShownWish(),
                isInView ? "" : "-Front");
}

// What counts as getting on: a new screen, phase, view, wish, sticker or met goal.
std::string Player::Progress() const {
  int metGoals = 0;
  for (const Handle<PhaseProgressTrigger>& goal : RunningInPhase<PhaseProgressTrigger>(_phase)) {
    metGoals += goal->_pIsTriggered();
  }
  const Handle<InGameHUDScreen> overlay = InGameHUDScreen::_pInstance();
  const Handle<SceneObject> next = overlay ? overlay->Owner().Find("Controls/Next") : nullptr;
  const bool isNextShown = next && next->IsActive();
  return Format("{} {} {} {} {} {}", Whereabouts(), metGoals, UnlockedCount(), isNextShown, _settingsPlan.size(),
                _rounds);
}

void Player::Trace(std::string_view what, std::optional<Vector2> point) const {
  if (!_isTracing) return;
  const std::string where = point ? fmt::format(" at {:.0f}, {:.0f}", point->x, point->y) : "";
  fmt::print(stderr, "{:8.2f} s  {}: {}{}\n", Seconds(), Whereabouts(), what, where);
}

void Player::Decide() {
  if (Seconds() - _openedAt < SCREEN_LOOK_SECONDS || Seconds() - _sightAt < _lingering) return;
  if (SceneObject* screen = ScreenOf<StickerbookScreen>()) return OnStickerbook(*screen);
  if (SceneObject* screen = ScreenOf<SettingsScreen>()) return OnSettings(*screen);
  if (SceneObject* screen = ScreenOf<CreditsScreen>()) return OnCredits(*screen);
  if (SceneObject* screen = ScreenOf<TitleScreen>()) return OnTitle(*screen);
  if (SceneObject* screen = ScreenOf<SplashScreen>()) return OnSplash(*screen);
  if (_location == "Game") return PlayStory();
}

bool Player::PressButton(SceneObject& screen, std::string_view path) {
  const std::optional<Vector2> point = Eyes::ButtonPoint(screen, path);
  if (!point) return false;
  Trace(Format("press {}", path), *point);
  _hand.Tap(*point);
  _hand.Wait(0.8f);
  return true;
}

void Player::OnSplash(SceneObject& screen) {
  if (!PressButton(screen, "Content/Play")) _hand.Wait(0.2f);
}

// Round one goes all the way to the title: the sound off and on, leaving but no, and then the back key, which asks the
// same, and yes. Later rounds think better of it.
void Player::OnSettings(SceneObject& screen) {
  // The back key here asks whether to leave the story, and on the question says yes; so it goes back by the button.
  if (_settingsPlan.empty()) _settingsPlan.emplace_back(Whereabouts() == "Settings-Question" ? "**/No" : "**/Back");
  const std::string step = _settingsPlan.front();
  if (step == BACK_KEY) {
    Trace("the back key", std::nullopt);
    _hand.PressBack();
    _hand.Wait(0.8f);
  } else if (!PressButton(screen, step)) {
    return _hand.Wait(0.2f);
  }
  _settingsPlan.pop_front();
}

void Player::OnTitle(SceneObject& screen) {
  _hasSeenTheTitle = true;
  if (!_hasSeenTheCredits) {
    if (PressButton(screen, "**/Credits")) return;
  } else if (PressButton(screen, "**/Play")) {
    return;
  }
  _hand.Wait(0.2f);
}

void Player::OnCredits(SceneObject& screen) {
  _hasSeenTheCredits = true;
  if (!PressButton(screen, "**/Back")) _hand.PressBack();
}

void Player::OnStickerbook(SceneObject& screen) {
  _hand.Wait(0.5f);  // a look at the new sticker
  if (Chance(0.5f) || !PressButton(screen, "**/Back")) {
    Trace("the back key", std::nullopt);
    _hand.PressBack();
    _hand.Wait(0.8f);
  }
}

void Player::PlayStory() {
  CameraManager& camera = *CameraManager::_pInstance();
  SceneObject& overlay = InGameHUDScreen::_pInstance()->Owner();
  if (camera._pIsTransitioning() || !IsAtRest()) return _hand.Wait(0.1f);
  if (VisitScreens(overlay)) return;

  const CameraPhase* phase = camera.GetCurrentCameraPhase();
  if (!phase) return _hand.Wait(0.2f);
  const std::string view = Format("{}-{}", _phase, phase->_pCurrentCameraIndex());
  if (!phase->_pCurrentPosition().IsInArea(camera.RingProgress()) || IsAdrift()) {
    if (!camera.IsUserMovementEnabled() || !SwipeTowardsView()) _hand.Wait(0.2f);
    return;
  }
  if (view != _view) {
    _view = view;
    TraceSmallTargets();
    _toysToPlayWith = std::uniform_int_distribution<int>(0, 2)(_random);
    return _hand.Wait(0.5f);
  }
  // It looks at each new state of the view before it touches anything, so that every one is checked as it stands,
  // whatever the timing of its hand.
  if (_progress != _checked && Seconds() - _progressAt < SETTLING_SECONDS + STILLING_SECONDS) return _hand.Wait(0.1f);

  _watched = nullptr;
  if (TapMagicObject()) return;
  if (PressButton(overlay, "Controls/Next")) return;
  if (_toysToPlayWith > 0 && PlayWithToy()) {
    --_toysToPlayWith;
    return;
  }
  if (FollowWish() || MeetOpenGoal()) return;
  // Waiting for the story to go on: a toy now and then passes the time.
  if (Chance(0.3f) && PlayWithToy()) return;
  _hand.Wait(0.5f);
}

void Player::TraceSmallTargets() const {
  for (const Handle<InteractiveObject>& object : RunningInPhase<InteractiveObject>(_phase)) {
    const float share = Eyes::ShareOfShorterSide(*object);
    if (share > 0 && share < LEAST_SHARE && Eyes::PointOn(*object)) {
      Trace(fmt::format("{} is only {:.1f}% of the shorter side across", object->Owner().Name(), share * 100),
            std::nullopt);
    }
  }
}

// Once in each state of the story, when the camera has settled in a view, no finger is down and what moves by itself
// has come to rest, or has had its time for that: everything of the room of the view that answers a touch, and above
// all what is asked for, where that is to be dragged, the magic sparkle, the wish in the thought bubble and the green
// arrow to the next room. Only what belongs to the room of the view counts, and of that what its made picture shows the
// middle of, as another view shows the rest.
void Player::CheckSight() {
  if (_progress == _checked || Seconds() - _progressAt < SETTLING_SECONDS || !IsAtRest() || _hand.IsDown()) return;
  if (_location != "Game" || !CameraManager::_pExists() || !InGameHUDScreen::_pInstance()) return;
  if (!IsPictureStill() || !IsPromisedShape()) return;
  CameraManager& camera = *CameraManager::_pInstance();
  const CameraPhase* phase = camera.GetCurrentCameraPhase();
  if (camera._pIsTransitioning() || !phase || !phase->_pCurrentPosition().IsInArea(camera.RingProgress()) || IsAdrift())
    return;
  if (InteractiveDrag::_pIsDraggingAnything() || !Eyes::StoryCamera() || ScreenOf<SettingsScreen>()) return;
  const std::vector<const SceneObject*> moving = MovingThings();
  if (!moving.empty() && Seconds() - _progressAt < SETTLING_SECONDS + STILLING_SECONDS) return;
  _checked = _progress;
  ++_sightsJudged;
  if (!_round.empty()) ++_round.back().sightsJudged;

  const std::vector<Cover> covers = Covers(InGameHUDScreen::_pInstance()->Owner());
  SceneObject& view = *phase->_pCurrentPosition()._cameraTransform;
  const auto isInRoom = [&](const InteractiveObject& object) { return &object.Owner().Root() == &view.Root(); };
  const Vector2 made = camera.Framing().MadeHalfSize();
  const auto isInMadePicture = [&](const InteractiveObject& object) {
    const Handle<Collider> collider = object.GetCollider();
    const std::optional<Vector2> middle =
        collider ? CameraFraming::TangentOf(view.Position(), view.Rotation(), collider->WorldBounds().center)
                 : std::nullopt;
    return middle && std::abs(middle->x) <= made.x && std::abs(middle->y) <= made.y;
  };

  std::vector<Handle<InteractiveObject>> asked = WishedObjects(ShownWish());
  if (ShownWish() == ThoughtBubbleContents::NONE || ShownWish() == ThoughtBubbleContents::EXCLAMATION) {
    for (const Handle<PhaseProgressTrigger>& goal : RunningInPhase<PhaseProgressTrigger>(_phase)) {
      const bool isUnwished =
          goal->_bubbleRef == ThoughtBubbleContents::NONE || goal->_bubbleRef == ThoughtBubbleContents::EXCLAMATION;
      if (isUnwished && !goal->_pIsTriggered()) asked.emplace_back(goal.Get());
    }
  }
  const Handle<InteractiveObject> magic = PhaseManager::_pInstance()->GetCurrentMagicObject();
  if (magic) asked.push_back(magic);
  // An object may carry more than one of them.
  std::set<const SceneObject*> checked;
  for (const Handle<InteractiveObject>& object : asked) {
    if (object && isInRoom(*object) && checked.insert(&object->Owner()).second) CheckAsked(*object, covers);
  }
  for (const Handle<InteractiveObject>& object : RunningInPhase<InteractiveObject>(_phase)) {
    if (!isInRoom(*object) || !isInMadePicture(*object) || std::ranges::count(moving, &object->Owner()) > 0) continue;
    if (!checked.insert(&object->Owner()).second) continue;
    const std::optional<Rect> area = Eyes::ScreenBounds(*object);
    if (area) CheckOnScreen(object->Owner().Name(), *area, covers, /*isOnlySeen=*/false, object.Get());
  }
  if (magic && isInRoom(*magic)) {
    const std::optional<Rect> sparkle = Eyes::ScreenBounds(magic->_pSparklePos(), InteractiveObject::SPARKLE_REACH);
    const std::string name = Format("the sparkle of {}", magic->Owner().Name());
    if (!sparkle) {
      _faults.push_back(Format("at {} {} is behind the camera", Whereabouts(), name));
    } else {
      CheckOnScreen(name, *sparkle, covers, /*isOnlySeen=*/true);
    }
  }

  std::vector<std::pair<const char*, Rect>> widgets;
  const ThoughtBubble& bubble = InGameHUDScreen::_pInstance()->Bubble();
  if (bubble.IsShown()) widgets.emplace_back("the wish", bubble._pThoughtBubbleContentsSprite().ScreenRect());
  SceneObject& overlay = InGameHUDScreen::_pInstance()->Owner();
  if (const Handle<SceneObject> next = overlay.Find("Controls/Next"); next && next->IsActive()) {
    widgets.emplace_back("the green arrow", next->GetComponent<Widget>()->ScreenRect());
  }
  for (const auto& [name, area] : widgets) {
    CheckOnScreen(name, area, covers, /*isOnlySeen=*/true);
    if (std::min(area.width, area.height) < LEAST_SHARE * ShorterSide()) {
      _faults.push_back(fmt::format("at {} {} is only {:.0f} pixels across", Whereabouts(), name, area.width));
    }
  }
}

// What answers a touch and has moved since the player last looked, such as a bell that rings: each is judged once it is
// still again, at the place that the picture is framed for. At the first look at a state every one counts as moving.
std::vector<const SceneObject*> Player::MovingThings() {
  if (_placesOf != _progress) _places.clear();
  _placesOf = _progress;
  std::vector<std::pair<const SceneObject*, Bounds>> places;
  std::vector<const SceneObject*> moving;
  for (const Handle<InteractiveObject>& object : RunningInPhase<InteractiveObject>(_phase)) {
    const Handle<Collider> collider = object->GetCollider();
    if (!collider || !collider->IsRunning()) continue;
    const std::pair<const SceneObject*, Bounds> place{&object->Owner(), collider->WorldBounds()};
    if (std::ranges::find(_places, place) == _places.end()) moving.push_back(place.first);
    places.push_back(place);
  }
  _places = std::move(places);
  return moving;
}

// The corner buttons and the row of the phase dots, as far as they are shown.
std::vector<Player::Cover> Player::Covers(SceneObject& overlay) {
  std::vector<Cover> covers;
  for (const char* path : {"Controls/Book/Stickerbook", "Controls/Settings"}) {
    const Handle<SceneObject> button = overlay.Find(path);
    const Handle<Widget> widget = button ? button->GetComponent<Widget>() : nullptr;
    if (widget && widget->IsRunning()) covers.push_back({"a button", widget->ScreenRect()});
  }
  if (const Handle<SceneObject> dots = overlay.Find("Controls/Dots")) {
    std::optional<Rect> row;
    for (const Handle<Widget>& dot : dots->GetComponentsInChildren<Widget>()) {
      const Rect area = dot->ScreenRect();
      row = row ? Rect::FromCorners(glm::min(row->Min(), area.Min()), glm::max(row->Max(), area.Max())) : area;
    }
    if (row) covers.push_back({"the phase dots", *row});
  }
  return covers;
}

// One whose collider is off, such as the place of the wig that the princess wears, cannot be touched and is not asked.
void Player::CheckAsked(const InteractiveObject& object, const std::vector<Cover>& covers) {
  const std::string name = object.Owner().Name();
  const std::optional<Rect> area = Eyes::ScreenBounds(object);
  if (!area) return;
  CheckOnScreen(name, *area, covers, /*isOnlySeen=*/false, &object);
  const float share = Eyes::ShareOfShorterSide(object);
  if (_leastAskedShare == 0 || share < _leastAskedShare) {
    _leastAskedShare = share;
    _leastAsked = Format("{} at {}", name, Whereabouts());
  }
  if (share < LEAST_SHARE) {
    _faults.push_back(
        fmt::format("at {} {} is only {:.1f}% of the shorter side across", Whereabouts(), name, share * 100));
  }
  // Where it goes, and whom that belongs to: the princess, a horse, the fiddler.
  for (const SceneObject* destination : Destinations(object)) {
    if (!Eyes::PointOf(destination->Position())) {
      _faults.push_back(Format("at {} the place that {} goes to is not on the screen", Whereabouts(), name));
    }
    const Handle<InteractiveObject> owner = destination->GetComponentInParents<InteractiveObject>();
    const std::optional<Rect> whole = owner ? Eyes::ScreenBounds(*owner) : std::nullopt;
    if (whole) CheckOnScreen(owner->Owner().Name(), *whole, covers, /*isOnlySeen=*/false, owner.Get());
  }
}

// What is only seen, a widget or the sparkle, is whole if it lies inside the screen; what is touched must leave the
// margin that a finger needs.
void Player::CheckOnScreen(std::string_view name, const Rect& area, const std::vector<Cover>& covers, bool isOnlySeen,
                           const InteractiveObject* object) {
  const Rect screen = Display::Area();
  const bool isWhole =
      isOnlySeen ? area.Min() == glm::max(area.Min(), screen.Min()) && area.Max() == glm::min(area.Max(), screen.Max())
                 : Eyes::IsWhollyOnScreen(area);
  if (!isWhole) {
    _faults.push_back(fmt::format("at {} {} is not wholly on the screen: it covers {:.0f}, {:.0f} to {:.0f}, {:.0f}",
                                  Whereabouts(), name, area.x, area.y, area.XMax(), area.YMax()));
  }
  for (const Cover& cover : covers) {
    if (!cover.area.Overlaps(area)) continue;
    const Rect both = Rect::FromCorners(glm::max(cover.area.Min(), area.Min()), glm::min(cover.area.Max(), area.Max()));
    // The corner of the rectangle round a box or a ball may be bare where the corner of a button's is.
    if (object && !Eyes::IsReachedWithin(*object, both)) continue;
    _faults.push_back(Format("at {} {} lies under {}", Whereabouts(), name, cover.name));
  }
}

// At rest in the outer part of a view's area, where nothing pulls the camera on into the view, which still looks on
// from afar: a swipe that fell short, as a child would see, and no view to judge.
bool Player::IsAdrift() {
  constexpr float UNPULLED_RATIO = 0.3f;  // of the way in from the edge of the area
  CameraManager& camera = *CameraManager::_pInstance();
  const CameraPhase* view = camera.GetCurrentCameraPhase();
  const Handle<CameraOrbitalRing> ring = Scene::Find<CameraOrbitalRing>();
  if (!view || !ring || !view->_pCurrentPosition().IsInArea(camera.RingProgress())) return false;
  return view->_pCurrentPosition().ApproachAt(*ring, camera.RingProgress()).ratio <= UNPULLED_RATIO;
}

bool Player::IsAtRest() const { return std::abs(_ringProgress - _lastRingProgress) < STILL; }

// By where the camera shows the corners of a square before the view, which stands still: the camera may still glide
// into the view, or its lens frame a new sight, when its place round the castle has stopped changing.
void Player::WatchPicture() {
  const Camera* camera = Eyes::StoryCamera();
  const CameraPhase* phase = camera ? CameraManager::_pInstance()->GetCurrentCameraPhase() : nullptr;
  std::vector<Vector2> picture;
  if (phase) {
    const SceneObject& view = *phase->_pCurrentPosition()._cameraTransform;
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(-1, 1), Vector2(1, 1)}) {
      constexpr float HALF_SIDE = 2, DISTANCE = 6;  // of the world, about the size of a room
      picture.emplace_back(
          camera->WorldToScreenPoint(view.Position() + view.Rotation() * Vector3(corner * HALF_SIDE, DISTANCE)));
    }
  }
  const bool isStill = picture.size() == _stillPicture.size() &&
                       std::ranges::equal(picture, _stillPicture,
                                          [](Vector2 a, Vector2 b) { return glm::distance(a, b) <= STILL_PIXELS; });
  if (isStill) return;
  _stillPicture = std::move(picture);
  _stillSince = Seconds();
}

bool Player::IsPictureStill() const {
  return !_stillPicture.empty() && Seconds() - _stillSince >= STILL_PICTURE_SECONDS;
}

bool Player::IsPromisedShape() {
  const int width = Display::Width(), height = Display::Height();
  return std::min(width, height) >= LEAST_SIDE && width * TALLEST_SHAPE[1] >= height * TALLEST_SHAPE[0] &&
         width * WIDEST_SHAPE[1] <= height * WIDEST_SHAPE[0];
}

// The sticker book whenever its button shines, and the settings once a round.
bool Player::VisitScreens(SceneObject& overlay) {
  const Handle<SceneObject> shine = overlay.Find("Controls/Book/Shine");
  if (shine && shine->IsActive() && PressButton(overlay, "Controls/Book/Stickerbook")) return true;
  const bool isSettingsDue =
      !_hasSeenTheTitle || (!_hasVisitedSettingsThisRound && static_cast<int>(_phase) == _settingsPhase);
  if (!isSettingsDue || !PressButton(overlay, "Controls/Settings")) return false;
  _settingsPlan = {"**/Mute", "**/Mute", "**/Exit"};
  if (_hasSeenTheTitle) {
    _settingsPlan.insert(_settingsPlan.end(), {"**/No", "**/Back"});
  } else {
    _settingsPlan.insert(_settingsPlan.end(), {"**/No", BACK_KEY, "**/Yes"});
  }
  _hasVisitedSettingsThisRound = true;
  return true;
}

bool Player::SwipeTowardsView() {
  CameraManager& camera = *CameraManager::_pInstance();
  const float turn = TurnBetween(camera.RingProgress(), camera.GetCurrentCameraPhase()->_pCenterProgress());
  // A swipe across the whole width turns the camera by about a third of a turn, and it coasts on a little.
  const float width = static_cast<float>(Display::Width());
  const float length = std::clamp(std::abs(turn) / 0.3f * 0.6f, 0.04f, 0.6f) * width;
  const float direction = turn > 0 ? 1.0f : -1.0f;
  for (const float height : {0.3f, 0.5f, 0.7f, 0.2f, 0.8f}) {
    const Vector2 from{width / 2 - direction * length / 2, height * static_cast<float>(Display::Height())};
    if (!Eyes::IsClear(from)) continue;
    Trace(fmt::format("swipe {:.0f} to turn {:.3f}", direction * length, turn), from);
    _hand.Drag({from, from + Vector2(direction * length, 0)}, 0.35f, 0);
    _hand.Wait(0.6f);
    return true;
  }
  return false;
}

bool Player::TapMagicObject() {
  const Handle<InteractiveObject> magic = PhaseManager::_pInstance()->GetCurrentMagicObject();
  if (!magic) return false;
  const std::optional<Vector2> point = Eyes::PointOn(*magic);
  if (!point) return false;
  Trace(Format("tap the magic {}", magic->Owner().Name()), *point);
  _hand.Tap(*point);
  _hand.Wait(0.6f);
  return true;
}

bool Player::FollowWish() {
  const ThoughtBubbleContents wish = ShownWish();
  std::vector<Handle<InteractiveObject>> wished = WishedObjects(wish);
  // A colour is tapped through on one balloon or flower at a time; anything else is taken in any order.
  const bool isColour = wish == ThoughtBubbleContents::BALLOON_STAR || wish == ThoughtBubbleContents::BALLON_HEART ||
                        wish == ThoughtBubbleContents::FLOWERS;
  if (!isColour) std::ranges::shuffle(wished, _random);
  for (const Handle<InteractiveObject>& object : wished) {
    if (ActOn(*object)) return true;
  }
  return false;
}

// Goals that no wish names, such as waking the princess.
bool Player::MeetOpenGoal() {
  for (const Handle<PhaseProgressTrigger>& goal : RunningInPhase<PhaseProgressTrigger>(_phase)) {
    const bool isUnwished =
        goal->_bubbleRef == ThoughtBubbleContents::NONE || goal->_bubbleRef == ThoughtBubbleContents::EXCLAMATION;
    if (isUnwished && !goal->_pIsTriggered() && !goal.As<InteractiveDrag>() && ActOn(*goal)) return true;
  }
  return false;
}

bool Player::PlayWithToy() {
  std::vector<Handle<InteractiveObject>> toys;
  for (const Handle<InteractiveObject>& object : RunningInPhase<InteractiveObject>(_phase)) {
    if (!object->IsStoryObject() && !object.As<InteractiveDrag>()) toys.push_back(object);
  }
  std::ranges::shuffle(toys, _random);
  for (const Handle<InteractiveObject>& toy : toys) {
    if (const std::optional<Vector2> point = Eyes::PointOn(*toy)) {
      Trace(Format("play with {}", toy->Owner().Name()), *point);
      _hand.Tap(*point);
      _hand.Wait(0.8f);
      return true;
    }
  }
  return false;
}

std::vector<Handle<InteractiveObject>> Player::WishedObjects(ThoughtBubbleContents wish) const {
  using enum ThoughtBubbleContents;
  std::vector<Handle<InteractiveObject>> wished;
  const auto add = [&](const auto& objects, const auto& isWished) {
    for (const auto& object : objects) {
      if (isWished(*object)) wished.emplace_back(object.Get());
    }
  };
  switch (wish) {
    case NONE:
    case EXCLAMATION: break;
    case DRESS: add(RunningInPhase<DressRackSide>(_phase), [](const auto&) { return true; }); break;
    case WIG: add(RunningInPhase<InteractiveDragWig>(_phase), [](const auto&) { return true; }); break;
    case BALLOON_STAR:
    case BALLON_HEART:
      add(RunningInPhase<BalloonTrigger>(_phase), [](const BalloonTrigger& balloon) { return !balloon.MeetsWish(); });
      break;
    case FLOWERS:
      add(RunningInPhase<FlowerTrigger>(_phase), [](const FlowerTrigger& flower) { return !flower.MeetsWish(); });
      break;
    case HORSE_BRUSH: {
      const bool isHorseA = PhaseManager::_pInstance()->GetPhase(Phase::PHASE_3).As<Phase_3>()->_pIsHorseATarget();
      add(RunningInPhase<InteractiveHorsebrush>(_phase), [&](const InteractiveHorsebrush& brush) {
        return !brush._pIsTriggered() && SceneField<bool>(brush, "_isHorseA") == isHorseA;
      });
      break;
    }
    case PRESENT_DRAGON:
    case PRESENT_BOW:
    case PRESENT_MASK:
    case PRESENT_PURSE:
      add(RunningInPhase<InteractivePresent>(_phase), [&](const InteractivePresent& present) {
        return present._pPresentContents() == wish && present._pIsShowingBox();
      });
      break;
    default:
      add(RunningInPhase<PhaseProgressTrigger>(_phase),
          [&](const PhaseProgressTrigger& goal) { return goal._bubbleRef == wish && !goal._pIsTriggered(); });
      // What is dragged first: the fiddle before the fiddler who is to take it.
      std::ranges::stable_partition(
          wished, [](const auto& object) { return static_cast<bool>(object.template As<InteractiveDrag>()); });
  }
  return wished;
}

bool Player::ActOn(InteractiveObject& object) {
  const std::optional<Vector2> point = Eyes::PointOn(object);
  if (!point) return false;
  if (const auto* drag = dynamic_cast<InteractiveSpringDrag*>(&object)) {
    const bool isForHorseB = dynamic_cast<const InteractiveDragCarrot*>(drag) &&
                             !PhaseManager::_pInstance()->GetPhase(Phase::PHASE_3).As<Phase_3>()->_pIsHorseATarget();
    const std::optional<Vector2> aim = AimFor(*drag, isForHorseB ? 1 : 0);
    if (!aim) return false;
    return dynamic_cast<const InteractiveHorsebrush*>(drag) ? Brush(object, *point, *aim) : Drag(object, *point, *aim);
  }
  Trace(Format("tap {}", object.Owner().Name()), *point);
  _hand.Tap(*point);
  _hand.Wait(0.6f);
  return true;
}

// A drag that meets a goal can lift the finger at once. One that counts as met from the start is not watched.
void Player::Watch(InteractiveObject& object) {
  auto* goal = dynamic_cast<PhaseProgressTrigger*>(&object);
  _watched = goal && !goal->_pIsTriggered() ? goal : nullptr;
}

// Where the child takes it, by what it sees: onto the picture of whom it is for, the princess, the fiddler or the horse
// to brush. A carrot goes to the horse's mouth as drawn, and without anyone in sight it goes to the place itself.
std::optional<Vector2> Player::AimFor(const InteractiveSpringDrag& drag, int destination) {
  const InteractiveObject* receiver = drag.Receivers()[destination];
  if (receiver && !dynamic_cast<const InteractiveDragCarrot*>(&drag)) {
    if (const std::optional<Vector2> picture = Eyes::PointOn(*receiver)) return picture;
  }
  return Eyes::PointOf(drag.Destinations()[destination]->Position());
}

bool Player::Drag(InteractiveObject& object, Vector2 from, Vector2 to) {
  Trace(fmt::format("drag {} to {:.0f}, {:.0f}", object.Owner().Name(), to.x, to.y), from);
  Watch(object);
  _hand.Drag({from, to}, DRAG_SECONDS, 0.3f);
  _hand.Wait(0.8f);
  return true;
}

// Onto the horse, and then to and fro over it until it has had enough.
bool Player::Brush(InteractiveObject& brush, Vector2 from, Vector2 middle) {
  const float stroke = 0.06f * static_cast<float>(Display::Height());
  std::vector<Vector2> path{from, middle};
  for (int i = 0; i < 10; ++i) {
    path.push_back(middle + Vector2(stroke, stroke / 3));
    path.push_back(middle - Vector2(stroke, stroke / 3));
  }
  Trace(Format("brush with {}", brush.Owner().Name()), from);
  Watch(brush);
  _hand.Drag(path, BRUSH_SECONDS, 0.2f);
  _hand.Wait(0.8f);
  return true;
}

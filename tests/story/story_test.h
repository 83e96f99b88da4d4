#pragma once

#include "story/camera/camera_manager.h"
#include "story/phases/phase_manager.h"
#include "story/screens/in_game_hud_screen.h"
#include "story/unlockables/stickerbook_manager.h"
#include "support/run_test.h"

// The game's own flow and screens over a bare stage, with every manager in place. Every phase has two camera positions
// that look along +Z at the origin, from ten and from eleven metres, and so see at least 10 to each side and 5 up and
// down. Their areas reach 0.1 to either side of VIEW_PROGRESS. Phase N shows the layers "Default" and "PhaseN".
class StoryTest : public RunTest {
 protected:
  static constexpr float VIEW_PROGRESS = 0.25f;  // of the first position

  StoryTest();

  // Up to the splash screen. `objects` is the JSON list of further roots. The phases are the roots "Phase1" to
  // "Phase5": those that it lacks are plain ones, which complete when all their goals are met.
  void LoadStory(std::string_view objects = "[]");
  // The same, and on into that phase, with the camera at rest in its first position and no tutorial under way.
  void StartStory(std::string_view objects = "[]", Phase phase = Phase::PHASE_1);
  void GoToPhase(Phase phase);
  void GoToView(int index = 0);

  static PhaseManager& Phases() { return *PhaseManager::_pInstance(); }
  static CameraManager& CastleCamera() { return *CameraManager::_pInstance(); }
  static InGameHUDScreen& Overlay() { return *InGameHUDScreen::_pInstance(); }
  static StickerbookManager& Stickers();
  static std::string Location();
  // NONE while the bubble is hidden.
  static ThoughtBubbleContents Wish();
  // As a child can tell, by the button that leads on.
  static bool IsPhaseComplete() { return IsShown("Controls/Next"); }

  // By name or by the end of its path, active or not. Raises when there is none.
  static SceneObject& Object(std::string_view path);
  static bool IsShown(std::string_view path) { return Object(path).IsActive(); }
  // Where the castle camera shows it.
  static Vector2 ScreenPoint(Vector3 world);
  static Vector2 ScreenPoint(std::string_view path) { return ScreenPoint(Object(path).Position()); }

  // Gives the window a new shape that many times, upright and wide by turns, at random from 9:21 to 32:9, and calls
  // `check` with the shape a few frames after each.
  void ReshapeAtRandom(int times, const std::function<void(const std::string& shape)>& check);

  // Waits until another tap would count.
  void TapOn(std::string_view path);
  // Taps the widget that is showing under that name, and waits for the screens to settle.
  void PressButton(std::string_view path);
  // Adds the debug menu, as the developer scene does, and opens it with three fingers.
  void OpenDebugMenu();
  // Presses the menu's buttons of these labels, in turn.
  void PressDebugButtons(std::initializer_list<std::string_view> labels);

  // The names of the effects and the music asked for since they were last taken, but for the finger's twinkle.
  static std::vector<std::string> TakeSounds();
  static std::vector<std::string> TakeTwinkles();

  bool hasSaveFacade = false;
  // Further fields of the CameraManager, as members of a JSON object.
  std::string cameraFields;
  // The JSON list of the camera's phases and their positions, in place of the plain ones, when not empty. The ring's
  // centre is at (10, 0, -10) and its radius 20; progress 0 is at (10, 0, -30).
  std::string cameraPhases;
};

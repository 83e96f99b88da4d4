/*
 * Gives the story's screens their shared steps: claiming the back key, restarting the story, and
 * stopping and resuming time around a visit.
 */
#include "story/screens/story_screen.h"

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"

bool StoryScreen::TakeBackKey() {
  // In frame 120 the first caller swaps in 120, gets an older number and is told yes; the second
  // gets 120 and is told no.
  return Input::WasKeyReleased(Key::ESCAPE) && std::exchange(*_frameOfLastBackKey, Time::Frame()) != Time::Frame();
}

void StoryScreen::RestartStory() {
  *CameraManager::DID_COME_FROM_TITLE_FLAG = true;
  CameraManager::_pInstance()->SetPositionToFrontOfCastle(Phase::PHASE_1);
  PhaseManager::_pInstance()->ResetGame();
}

void StoryScreen::ClickAndNavigate(const std::string& link) {
  StorySounds::Play(GlobalDefines::SFX_UI_BUTTON);
  Navigate(link);
}

void StoryScreen::Pause() {
  Time::SetScale(0);
  const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
  if (screens && screens->_uiCamera) Graphics::HoldBelow(screens->_uiCamera->Depth());
}

void StoryScreen::ResumeAndNavigate(const std::string& link) {
  // Tested before time restarts, or a refused press would leave the screen open over a running
  // game.
  if (_pIsTweening()) return;
  Time::SetScale(1);
  Graphics::ReleaseHold();
  ClickAndNavigate(link);
}

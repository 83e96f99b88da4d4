/*
 * Starts the story afresh before either screen leaves for the game.
 */
#include "story/screens/title_screens.h"

#include "story/story_sounds.h"

void SplashScreen::OnShowScreen() { StorySounds::PlayMusic(GlobalDefines::MUSIC_MAIN_LOOP, 0); }

void SplashScreen::Tick() {
  StoryScreen::Tick();
  // While an overlay shows, the test stops early and the back key is not taken here.
  if (!_pIsOverlayShowing() && TakeBackKey()) OnSettingsPressed();
}

void SplashScreen::OnPress() {
  RestartStory();
  StorySounds::Play(GlobalDefines::SFX_UI_SPECIAL_BUTTON);
  Navigate("Game");
}

void TitleScreen::OnPlayPressed() {
  RestartStory();
  ClickAndNavigate("Game");
}

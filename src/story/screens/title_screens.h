#pragma once

#include "story/screens/story_screen.h"

// The first screen, with the castle behind it. A tap anywhere starts the story.
class SplashScreen : public StoryScreen {
 public:
  void OnPress();
  void OnSettingsPressed() { ClickAndNavigate("Settings"); }

 protected:
  void OnShowScreen() override;
  void Tick() override;

  VELTO_REFLECT(SplashScreen, StoryScreen, OnPress, OnSettingsPressed)
};

// The menu: play, settings and credits.
class TitleScreen : public StoryScreen {
 public:
  void OnPlayPressed();
  void OnSettingsPressed() { ClickAndNavigate("Settings"); }
  void OnCreditsPressed() { ClickAndNavigate("Credits"); }

  VELTO_REFLECT(TitleScreen, StoryScreen, OnPlayPressed, OnSettingsPressed, OnCreditsPressed)
};

class CreditsScreen : public StoryScreen {
 public:
  void OnBackPressed() { Navigate("Back"); }

  VELTO_REFLECT(CreditsScreen, StoryScreen, OnBackPressed)
};

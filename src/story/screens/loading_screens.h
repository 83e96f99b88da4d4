#pragma once

#include "navigation/screens/screen_base.h"

class Sprite;

// Turns a spinner while scenes load.
class LoadingScreen : public ScreenBase {
 protected:
  void Tick() override;

 private:
  static constexpr float SPIN_SPEED = 100;  // degrees per second, clockwise

  Handle<SceneObject> _spinner;

  VELTO_REFLECT(LoadingScreen, ScreenBase, _spinner)
};

// Fills a bar in one second, whatever is loading.
class HorloLoaderScreen : public ScreenBase {
 protected:
  void OnShowScreen() override;
  void Tick() override;

 private:
  Handle<Sprite> _loadingBar;

  VELTO_REFLECT(HorloLoaderScreen, ScreenBase, _loadingBar)
};

// Does nothing but come and go with its transition widgets.
class FadeOutScreen : public ScreenBase {
  VELTO_REFLECT(FadeOutScreen, ScreenBase)
};

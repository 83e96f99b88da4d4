#pragma once

#include <functional>

#include "platform/base/handle.h"
#include "platform/reflect/reflect.h"

class Widget;

// Fades the screen to white and back. The InGameHUDScreen owns and updates it.
class WhiteFade {
 public:
  // It goes on from however white the screen is, and the callbacks replace those of a fade under way.
  void Start(std::function<void()> onMidpoint, std::function<void()> onFinished);
  void Update();

 private:
  static constexpr float FADE_TO_WHITE_TIME = 0.5f;  // seconds each way

  Handle<Widget> _fadeToWhiteContainer;

  std::function<void()> _onFadeToWhiteMidpointCallback;
  std::function<void()> _onFadeToWhiteFinishedCallback;
  bool _isFadingToWhite = false;
  bool _isFadingFromWhite = false;

  VELTO_RECORD(WhiteFade, _fadeToWhiteContainer)
};

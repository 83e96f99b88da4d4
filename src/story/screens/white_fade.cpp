/*
 * Steps the alpha of one widget to 1 and then back to 0, with a callback at each end.
 */
#include "story/screens/white_fade.h"

#include "platform/time/time.h"
#include "platform/ui/widget.h"

void WhiteFade::Start(std::function<void()> onMidpoint, std::function<void()> onFinished) {
  _onFadeToWhiteMidpointCallback = std::move(onMidpoint);
  _onFadeToWhiteFinishedCallback = std::move(onFinished);
  _isFadingToWhite = true;
}

void WhiteFade::Update() {
  if (!_isFadingToWhite && !_isFadingFromWhite) return;
  // A Start on the way back leaves both flags set, and the way to white wins.
  const bool isToWhite = _isFadingToWhite;
  const float end = isToWhite ? 1 : 0;
  const float alpha = Math::MoveTowards(_fadeToWhiteContainer->Alpha(), end, Time::Delta() / FADE_TO_WHITE_TIME);
  _fadeToWhiteContainer->SetAlpha(alpha);
  if (alpha != end) return;

  // The flags change before the callback runs, and the callback is a copy, so it may itself call
  // Start.
  _isFadingToWhite = false;
  _isFadingFromWhite = isToWhite;
  if (const auto callback = isToWhite ? _onFadeToWhiteMidpointCallback : _onFadeToWhiteFinishedCallback) callback();
}

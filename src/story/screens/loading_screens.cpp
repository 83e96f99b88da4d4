/*
 * Animates the waiting screens by adding each frame's time; in a frame of 0.02 seconds the spinner
 * turns by 2 degrees.
 */
#include "story/screens/loading_screens.h"

#include "platform/time/time.h"
#include "platform/ui/sprite.h"

void LoadingScreen::Tick() {
  ScreenBase::Tick();
  _spinner->Rotate({0, 0, -SPIN_SPEED * Time::Delta()});
}

void HorloLoaderScreen::OnShowScreen() { _loadingBar->SetFillAmount(0); }

void HorloLoaderScreen::Tick() {
  ScreenBase::Tick();
  _loadingBar->SetFillAmount(_loadingBar->FillAmount() + Time::Delta());
}

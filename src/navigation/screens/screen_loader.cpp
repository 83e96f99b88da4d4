/*
 * Spreads the making of screens over frames. LoadScreens resets the counters, and each Tick then
 * copies one template, registers its screen and places it under the facade, until the count is
 * reached and the state becomes FINISHED.
 */
#include "navigation/screens/screen_loader.h"

#include "core/services/facades.h"
#include "navigation/screens/screen_facade.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

void ScreenLoader::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  LoadScreens();
}

void ScreenLoader::LoadScreens() {
  _currentScreenLoad = 0;
  _numScreensToLoad = screensToLoad.size();
  _isLoading = true;
}

void ScreenLoader::OnCreated() {
  if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
  InitialisationObject::OnCreated();
}

void ScreenLoader::Tick() {
  if (!_isLoading) return;
  // Finishing takes a tick of its own: three screens load on ticks one to three, and the fourth
  // finishes.
  if (_currentScreenLoad == _numScreensToLoad) {
    _isLoading = false;
    // The count was taken in LoadScreens, so the index is checked again in case the list has
    // shrunk since.
    _currentState = InitialisationState::FINISHED;
  } else if (const size_t index = _currentScreenLoad++; index < screensToLoad.size()) {
    LoadScreen(screensToLoad[index]);
  }
}

void ScreenLoader::LoadScreen(ScreenLoaderInfo info) {
  // An entry without a template still uses up its tick.
  if (!info.screenBase) return;
  const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  if (!facade) return Log::Error("[ScreenLoader] No screen facade to take " + info.screenBase->Name(), this);

  SceneObject& copy = Instantiate(info.screenBase->Owner());
  copy.SetName(info.screenBase->Name());
  const Handle<ScreenBase> screen = copy.GetComponent<ScreenBase>();
  screen->RegisterScreen();
  copy.SetParent(facade->Owner(), Keep::LOCAL_POSE);
  copy.SetLocalScale(Math::ONE);

  // Also before an immediate show: the facade takes a screen that is active to be showing already.
  copy.SetActive(false);
  if (info.immediatelyShowOnLoad) facade->ManualShowScreen(screen);
}

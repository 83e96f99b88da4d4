#pragma once

#include <vector>

#include "core/startup/initialisation_object.h"

class ScreenBase;

struct ScreenLoaderInfo {
  Handle<ScreenBase> screenBase;       // on a template
  bool immediatelyShowOnLoad = false;  // as a manual show, which no location ends

  VELTO_RECORD(ScreenLoaderInfo, screenBase, immediatelyShowOnLoad)
};

// The start-up job that makes the screens from their templates, one a frame, under the ScreenFacade's object.
class ScreenLoader : public InitialisationObject {
 public:
  void startInitialising() override;
  void LoadScreens();

  bool dontDestroyOnLoad = true;
  std::vector<ScreenLoaderInfo> screensToLoad;

 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  void LoadScreen(ScreenLoaderInfo info);

  size_t _currentScreenLoad = 0;
  size_t _numScreensToLoad = 0;
  bool _isLoading = false;

  VELTO_REFLECT(ScreenLoader, InitialisationObject, dontDestroyOnLoad, screensToLoad)
};

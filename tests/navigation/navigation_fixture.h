#pragma once

#include <string>
#include <vector>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/flow/flow_scene_loader.h"
#include "navigation/screens/screen_facade.h"
#include "support/run_test.h"

// A screen whose buttons follow the link that they are named after, and which notes what happens to it.
class ProbeScreen : public ScreenBase {
 public:
  void OnButton(Handle<Component> button) { Navigate(button->Name()); }
  void PollUpdate() override { ++polls; }

  std::vector<std::string> shows;  // the argument "mode" of each
  int polls = 0;
  std::function<void()> onShow;

 protected:
  void OnShowScreen() override;

  VELTO_REFLECT(ProbeScreen, ScreenBase, OnButton)
};

class LoadingProbeScreen : public ProbeScreen, public FlowSceneLoader::ILoadingScreen {
 public:
  void SetLoadingProgress(float newProgress) override { progress = newProgress; }
  int _pLoadingStage() const override { return _stage; }
  void _pLoadingStage(int stage) override { _stage = stage; }

  float progress = 0;

 private:
  int _stage = 0;
};

// A first scene as the game has it, with these screens and the scenes "castle", "garden" and "empty":
//
//   Title     fades for 0.5 s; buttons Play and Options
//   Hud       fades for 0.2 s, loses input and alpha to overlays; buttons Pause and Help
//   Pause     an overlay that fades for 0.2 s; back button Resume
//   Popup     a higher overlay, without a transition
//   Page      without a transition; buttons Next and Done
//   Loading   fades for 0.1 s
//   Blocker   the touch blocker, which fades for 0.2 s
class NavigationFixture : public RunTest {
 protected:
  NavigationFixture();

  // Runs until the start location has settled. texts/help.json is the sub-flow "help".
  void Start(std::string_view flowDocument, std::string_view moreRoots = "");
  // Until nothing loads or tweens any more.
  void Settle() { StepFor(2); }
  void TapOn(std::string_view path);

  static FlowFacade& Flow() { return *Facades<FlowFacade>::Instance(); }
  static ScreenFacade& Screens() { return *Facades<ScreenFacade>::Instance(); }
  static ProbeScreen& Screen(const std::string& name);
  static LoadingProbeScreen& Loading() { return *Screens().FindScreenOfType<LoadingProbeScreen>(); }
  // Names with spaces between them.
  static std::string Active();
  static std::string History();
};

/*
 * Runs the shipped developer scene with the real renderer and checks pixels as well as texts. The
 * fixture copies that scene into the test's content folder beside a small game scene, loads both,
 * and leaves the tools running. Each test then works the tools by touch or by calls, takes a
 * picture with Look, and asks Shows whether a text was really drawn.
 */
#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "devtools/profiling/main_profiler.h"
#include "platform/content/scene_load.h"
#include "platform/gui/gui.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "support/picture_test.h"

namespace {

// The shipped developer scene on the real renderer, over a pink backdrop and a flow that stays at the title.
class DeveloperSceneTest : public PictureTest {
 protected:
  DeveloperSceneTest() : PictureTest(1280, 720) {
    // The shipped scene is read while no content folder is set; only then is the test's own folder
    // put in place, and the second Restart takes it up.
    options.contentFolder.clear();
    Restart();
    content.Write("scenes/developer.json", Files::Read(Folders::Packaged() + "/scenes/developer.json").value());
    content.Write("texts/flow.json", R"({"StartLocation": "Title", "Title": {}})");
    content.Write("scenes/game.json", R"({"objects": [
      {"name": "Camera", "components": {"Camera": {"backgroundColor": "#F0A0B8"}}},
      {"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow"}}}]})");
    options.contentFolder = content.Path();
    Restart();
    Graphics::SetSkipsDrawing(true);

    // In this order, so that the tools have to survive a change of scene.
    SceneLoad::Now("developer", LoadMode::ADDITIVE);
    SceneLoad::Now("game", LoadMode::SINGLE);
    Step(2);
  }

  void OpenMenu() {
    for (int finger = 0; finger < 3; ++finger) Player().FingerDown(finger, {600 + 40 * finger, 400});
    StepFor(3.2);
    Player().ReleaseAll();
    Step(2);
  }

  void Press(std::string_view label) {
    Tap(Gui::FindText(label).value().Center());
    Step();
  }

  // Whether a text that starts so is on the screen, with light pixels in its area.
  bool Shows(std::string_view start) const {
    // The first text with that start decides, even if a later one would have ink.
    for (const std::string& text : Gui::ShownTexts()) {
      if (text.starts_with(start)) return HasInk(*Gui::FindText(text));
    }
    return false;
  }

  // A text can be listed without being drawn, so this looks for one pixel close to white, which
  // the pink backdrop is not.
  bool HasInk(const Rect& area) const {
    for (float y = area.y; y < area.YMax(); ++y) {
      for (float x = area.x; x < area.XMax(); ++x) {
        if (LookAlike(At({x, y}), Colors::WHITE, 0.25f)) return true;
      }
    }
    return false;
  }
};

TEST_F(DeveloperSceneTest, TheMenuOpensAndAPagesButtonWorksByTouch) {
  int presses = 0;
  const auto page = std::make_shared<VeltoDebugMenu>("PLAYER PREFS FACADE");
  page->AddButton("Press me", [&] { ++presses; });
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
  OpenMenu();
  Look("main");
  EXPECT_TRUE(Shows("MAIN DEBUG MENU"));

  Press("PLAYER PREFS FACADE");
  Press("Press me");
  EXPECT_EQ(presses, 1);
  Press("...");
  Press("SYSTEM INFO");
  Look("system");
  // True here, where the real renderer runs.
  EXPECT_TRUE(Shows("SupportsImageEffects: True"));
}

TEST_F(DeveloperSceneTest, TheOverlaysDraw) {
  for (const int rate : {60, 50, 30, 20, 10, 45, 60}) {
    // Each rate runs for rate * 1.001 / rate = 1.001 seconds, just over one second whatever the
    // frame length.
    for (int frame = 0; frame < rate; ++frame) Engine::Current().Step(1.001 / rate);
  }
  for (int tap = 0; tap < 5; ++tap) Tap({20, 20});
  OpenMenu();
  // The first \"...\" goes back to the main list and the second closes the menu, so the last two
  // labels are pressed outside it.
  for (const char* label : {"OVERLAYS", "Toggle Hierarchy", "...", "...", "Developer tools [...]", "Log [...]"}) {
    Press(label);
  }
  Look("hierarchy");
  EXPECT_GT(CountPixels(Colors::GREEN), 1000);
  EXPECT_TRUE(Shows("DATE: "));
  EXPECT_TRUE(Shows("DeveloperOverlays"));
}

TEST_F(DeveloperSceneTest, TheLogShowsWhatTheGameLogs) {
  // A line of 200 letters without a space and a message of two lines come first, and the warning
  // must still be found and pressed below them.
  Log::Message(std::string(200, 'W'));
  Log::Message("A message\nof two lines");
  Log::Warning("The frog is missing");
  Press("Show Log");
  Press("The frog is missing");
  Look();
  EXPECT_TRUE(Shows("Warning"));
  EXPECT_TRUE(Shows("Log::Warning"));
}

TEST_F(DeveloperSceneTest, TheProfilerDraws) {
  VeltoEngine::MainProfiler& profiler = *VeltoEngine::MainProfiler::_pInstance();
  profiler._pIsEnabled(true);
  Step();
  profiler.BeginSection("step");
  profiler.SetInt("bodies", 12);
  profiler.EndSection();
  Look();
  // Only the root line is checked; the section and its number just have to get through the
  // drawing.
  EXPECT_TRUE(Shows("root:"));
}

}  // namespace

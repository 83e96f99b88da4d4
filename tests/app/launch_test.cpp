#include "app/launch.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "support/run_test.h"

namespace {

using LaunchTest = RunTest;

TEST_F(LaunchTest, OnlyEditorModeBringsTheDebugMenu) {
  options.contentFolder.clear();
  for (const bool isEditor : {false, true}) {
    options.isEditor = isEditor;
    Restart();
    ASSERT_TRUE(LoadFirstScene(FIRST_SCENE));
    StepFor(2);
    EXPECT_EQ(VeltoDebugMenuManager::_pExists(), isEditor);
  }
}

}  // namespace

/*
 * Checks how number options are read and when the debug menu appears. For the numbers, each text
 * goes through a CLI11 parser of its own, which must either hand the value to the callback or
 * throw a ValidationError with the exact message. For the menu, the game is restarted with editor
 * mode off and then on, and the first scene is loaded each time.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "support/run_test.h"

namespace {

// A count is read as a person writes it, in decimal digits alone, and anything else is refused by the text given.
TEST(WholeNumberOptionTest, ReadsDecimalDigitsAloneAndNamesWhatItRefuses) {
  struct Case {
    const char* text;
    std::optional<uint64_t> number;
    uint64_t least = 0, most = std::numeric_limits<int>::max();
  };
  // A leading zero does not mean octal: 010 is ten, not eight. 2147483648 is one above the default
  // limit, and 18446744073709551616 is one more than uint64_t can hold, so it must be refused and
  // not wrap round to 0.
  const Case cases[] = {{"10", 10},
                        {"010", 10},
                        {"0", 0},
                        {"2147483647", 2147483647},
                        {"18446744073709551615", 18446744073709551615u, 0, std::numeric_limits<uint64_t>::max()},
                        {"05", 5, 1, 5},
                        {"2147483648", std::nullopt},
                        {"18446744073709551616", std::nullopt, 0, std::numeric_limits<uint64_t>::max()},
                        {"0x10", std::nullopt},
                        {"0b1", std::nullopt},
                        {"+5", std::nullopt},
                        {"-1", std::nullopt},
                        {" 5", std::nullopt},
                        {"5 ", std::nullopt},
                        {"4.5", std::nullopt},
                        {"1e2", std::nullopt},
                        {"", std::nullopt},
                        {"abc", std::nullopt},
                        {"0", std::nullopt, 1, 5},
                        {"6", std::nullopt, 1, 5}};
  for (const Case& each : cases) {
    CLI::App parser;
    std::optional<uint64_t> read;
    AddWholeNumberOption(
        parser, "--count", [&read](uint64_t number) { read = number; }, "A count", each.least, each.most);
    const char* arguments[] = {"program", "--count", each.text};
    if (each.number) {
      EXPECT_NO_THROW(parser.parse(3, arguments)) << each.text;
      EXPECT_EQ(read, each.number) << each.text;
      continue;
    }
    try {
      parser.parse(3, arguments);
      // Reached only if parse did not throw, so a text accepted by mistake fails here with the
      // number it became.
      ADD_FAILURE() << each.text << " was read as " << read.value_or(0);
    } catch (const CLI::ValidationError& error) {
      EXPECT_EQ(error.what(),
                Format("--count: \"{}\" is no whole number from {} to {}", each.text, each.least, each.most));
    }
  }
}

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

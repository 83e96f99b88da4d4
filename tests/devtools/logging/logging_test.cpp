/*
 * Checks a bounded log, the on-screen viewer that draws it and the log calls that print for one
 * user only. The log is tested on its own, including handlers that call back into it. The viewer
 * is driven by taps on its visible labels, with a frame stepped between actions, and judged by the
 * texts it shows. The personal logs take the user from the documents folder, so those tests change
 * an environment variable and restart the engine.
 */
#include <cstdlib>

#include "core/util/on_gui_forwarder.h"
#include "devtools/logging/on_screen_log.h"
#include "devtools/logging/personal_logs.h"
#include "platform/gui/gui.h"
#include "platform/time/time.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> RowsOf(const LogData& log) {
  std::vector<std::string> rows;
  for (const LogData::ILine& line : log.Lines()) rows.push_back(line._pPartMessage());
  return rows;
}

void Write(LogData& log, std::initializer_list<const char*> messages, LogLevel type = LogLevel::Message) {
  for (const char* message : messages) log.OnLog(message, "trace", type);
}

TEST(LogDataTest, DropsTheOldestLineAndSaysSoEvenToAHandlerThatLogs) {
  LogData log(3, 10);
  std::vector<std::string> removed;
  // The handler writes to the log and resets it while a line is being removed. Neither call may
  // take effect, or the rows would be lost and the handler would call itself again.
  log._pOnLineRemoved().Add([&](const LogData::ILine& line) {
    removed.push_back(line._pFullMessage());
    Write(log, {"from the handler"});
    log.Reset();
  });
  Write(log, {"1", "2", "3", "4"});
  EXPECT_THAT(RowsOf(log), ElementsAre("2", "3", "4"));
  EXPECT_THAT(removed, ElementsAre("1"));
  // A reset reports the remaining lines too, oldest first, and again ignores what the handler
  // writes.
  log.Reset();
  EXPECT_THAT(RowsOf(log), IsEmpty());
  EXPECT_THAT(removed, ElementsAre("1", "2", "3", "4"));
}

// The limit of 3 counts neither bytes nor whole characters: three two-byte letters fit, while the
// emoji takes two places. After "a" it just fits, but after "ab" it would need a fourth place, so
// it is dropped whole instead of being split.
TEST(LogDataTest, CutsRowsBetweenCharacters) {
  LogData log(9, 3);
  Write(log, {"ab", "abcdef", "åäöü", "a\U0001F438b", "ab\U0001F438"});
  EXPECT_THAT(RowsOf(log), ElementsAre("ab", "abc", "åäö", "a\U0001F438", "ab"));
}

TEST(LogDataTest, CapturesNothingThatIsFilteredOrHasNoRoom) {
  LogData log(3, 10), roomless(0, 10);
  log._pLineFilter([](auto, auto, LogLevel type) { return type != LogLevel::Warning; });
  Write(log, {"warning"}, LogLevel::Warning);
  Write(log, {"error"}, LogLevel::Error);
  Write(roomless, {"lost"});
  EXPECT_THAT(RowsOf(log), ElementsAre("error"));
  EXPECT_THAT(RowsOf(roomless), IsEmpty());
}

class OnScreenLogTest : public RunTest {
 protected:
  OnScreenLogTest() {
    log->_pOnLineRemoved().Add(&viewer, &OnScreenLog::OnLogLineRemoved);
    Add<OnGUIForwarder>().onGUIFunctionToForwardTo = [this] { viewer.DrawLog(*log); };
    Write(*log, {"first message", "second message"});
    Step();
    Press("Show Log");
  }
  // A label that is not on screen makes value() throw, so a press never passes unnoticed.
  void Press(std::string_view label) { Tap(Gui::FindText(label).value().Center()); }
  // Each line is written with the trace "trace", which is on screen only while a line has the
  // focus.
  bool ShowsDetails() {
    Step();
    return Gui::FindText("trace").has_value();
  }

  // Room for two lines of five characters, so a third message pushes out the first. It is optional
  // so that a test can replace the log while the viewer lives on.
  std::optional<LogData> log{std::in_place, 2, 5};
  OnScreenLog viewer{10};
};

TEST_F(OnScreenLogTest, ButtonsPauseMirrorAndHide) {
  Press("first");
  Press("Pause Log");
  Write(*log, {"missed"});
  Press("Switch Layout");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("Hide Log", "Resume Log", "Switch Layout", "first", "secon",
                                             "first message", "Log", "trace"));
  // The viewer is made for 10 rows, so each takes 72 of the 720 units of height. The switched
  // layout puts them in the right half.
  EXPECT_EQ(Gui::FindText("secon"), (Rect{640, 576, 640, 72}));
  Press("Hide Log");
  EXPECT_THAT(Gui::ShownTexts(), ElementsAre("Show Log"));
  Press("Show Log");
  EXPECT_FALSE(ShowsDetails());
}

TEST_F(OnScreenLogTest, TheFocusGoesWithItsLine) {
  Press("secon");
  Write(*log, {"third"});
  EXPECT_TRUE(ShowsDetails());
  Write(*log, {"fourth"});
  EXPECT_FALSE(ShowsDetails());

  Press("third");
  // This destroys the line in focus along with its log, and the viewer must not show it in the
  // next frame.
  log.emplace(2, 5);
  EXPECT_FALSE(ShowsDetails());
}

class PersonalLogsTest : public RunTest {
 protected:
  // The variable belongs to the process and would otherwise carry over into later tests.
  ~PersonalLogsTest() override { unsetenv("XDG_DOCUMENTS_DIR"); }

  // The variable and the option are set before the restart, so that the new run starts with them.
  // What the restart prints is taken away, leaving only the test's own messages to count.
  void RunAs(const char* documents, bool isEditor) {
    setenv("XDG_DOCUMENTS_DIR", documents, 1);
    options.isEditor = isEditor;
    Restart();
    TakeMessages();
  }
};

// The name has to be the folder directly above Documents, in the same case, with either kind of
// slash. Two tags are tried each time and at most one prints.
TEST_F(PersonalLogsTest, PrintsOnlyForItsOwnerInEditorMode) {
  const std::tuple<const char*, bool, size_t> cases[] = {
      {"/home/maja/Documents", true, 1}, {"/c\\Users\\maja\\Documents", true, 1}, {"/home/maja/Documents", false, 0},
      {"/home/Maja/Documents", true, 0}, {"/maja/other/Documents", true, 0},      {"/maja", true, 0}};
  for (const auto& [documents, isEditor, printed] : cases) {
    RunAs(documents, isEditor);
    PersonalLogs::MagentaTagLog("hello");
    PersonalLogs::GreenTagLog("hello");
    EXPECT_EQ(TakeMessages().size(), printed) << documents;
  }

  RunAs("/home/kim/Documents", false);
  // An excepted identity prints for another user and outside editor mode as well.
  PersonalLogs::Log(PersonalLogs::EXCEPTIONS[0], "tag ", "hello");
  PersonalLogs::FindUsername();
  EXPECT_THAT(TakeMessages(), ElementsAre("tag hello"));
  EXPECT_THAT(TakeErrors(), OneWith("Your username is [kim]"));
}

TEST_F(PersonalLogsTest, TheCyclingTagWrapsRoundItsColours) {
  RunAs("/home/cyrus/Documents", true);
  // Steps by just what is missing to 2.25 seconds, so the colours do not depend on how long the
  // start took.
  Engine::Current().Step(2.25 - Time::RealNow());
  PersonalLogs::CyclingTagLog("hello");
  // Some channels fall on a half, where the last bit of a float decides.
  EXPECT_THAT(TakeMessages(), ElementsAre(testing::MatchesRegex(
                                  "<b><color=#00FF00>C</color><color=#1[9A]00E[56]>Y</color>"
                                  "<color=#B[23]004[CD]>R</color><color=#FF4[67]01>:</color></b> hello")));
}

}  // namespace

/*
 * Tests the log file from start to end, together with the startup jobs that write to it. One test
 * runs a whole scene, in which loaded documents, language and job order all show in a single log.
 * Others raise log entries directly and compare the complete file after each event, or block the
 * file altogether. The last one looks at the script text handed to the host page, whose prefix
 * comes from the loaded configuration.
 */
#include <filesystem>

#include "core/data/json/json_access.h"
#include "core/data/json/json_loader.h"
#include "core/data/localisation/localisation_facade.h"
#include "core/startup/external_message_handler.h"
#include "core/startup/initialisation_facade.h"
#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/reflect/type_of.h"
#include "platform/storage/files.h"
#include "platform/text/text.h"
#include "support/run_test.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

// Writes one line out of both documents. Had it run before they were loaded, the line would show
// the fallbacks "?" and "nobody" instead.
struct Greeter : InitialisationObject {
  void startInitialising() override {
    const std::string guest = Extensions::TryGetString(JsonLoader::data("config"), "guest", "nobody");
    Log::Message(Format("{} {}", LocalisationFacade::Instance().GetString("Title.Greeting").value_or("?"), guest));
    _currentState = InitialisationState::FINISHED;
  }

  VELTO_REFLECT(Greeter, InitialisationObject)
};

class LogFileTest : public RunTest {
 protected:
  LogFileTest() { content.Write("texts/BuildInfo.txt", "BAMBOO_VERSION=7\nAPP_NAME=Test"); }

  // A missing file reads as empty text.
  std::string LogFile() const { return Files::Read(data / "HorloLog.txt").value_or(""); }

  // Raises the entry directly, so that the test decides on its trace.
  static void Report(LogLevel level, std::string message, std::string trace) {
    Log::OnEntry().Raise({level, std::move(message), std::move(trace), nullptr});
  }
};

TEST_F(LogFileTest, AFirstSceneRunsItsJobsInOrderReadsItsDocumentsAndLeavesALog) {
  Types::Register<Greeter>();
  Host::Current().device.language = "German";
  content.Write("texts/config.json", R"({"guest": "Rosa"})");
  content.Write(
      "texts/localisation.json",
      R"({"localisation": {"Languages": {"list": "EN|DE"}, "Title": {"Greeting": {"EN": "Hello", "DE": "Hallo"}}}})");
  // The objects stand in a different order from the one they must run in: Greeter waits for
  // Documents, which waits for Session. The paths start from the object that holds the component.
  LoadScene(R"([{"name": "Startup", "components": {"InitialisationFacade": {}}, "children": [
    {"name": "Log", "components": {"ExternalMessageHandler": {}}},
    {"name": "Greeter", "components": {"Greeter": {"initDepends": ["../Documents"]}}},
    {"name": "Documents", "components": {"TextLoaderBehaviour": {}, "JsonLoader": {"json": ["config"], "initDepends": ["../Session"]}}},
    {"name": "Session", "components": {"SessionManager": {}}}]}])");
  InitialisationFacade::Instance()->_pOnFinished().Add([] {
    Log::Message("Started");
    Application::Quit();
  });
  Engine::Current().Run(100);
  Quit();

  const std::string log = LogFile();
  size_t position = 0;
  for (const char* next :
       {"APP_NAME: Test\r\n", "BAMBOO_VERSION: 7\n", "Loading JSON [config]", "Hallo Rosa", "Started"}) {
    // Each search starts where the previous text was found, so a text that occurs only earlier in
    // the log counts as missing.
    position = log.find(next, position);
    ASSERT_NE(position, std::string::npos) << next << " is missing or out of order in\n" << log;
  }
  // The farewell names quitting as its cause; destroying the handler on its own gives another one.
  EXPECT_THAT(log, EndsWith("External Message Handler destroyed [OnQuit]\r\n\r\n"));
}

TEST_F(LogFileTest, StartsAfreshWithTheBuildAndIsFlushedWhenItMatters) {
  // Old content longer than the new header, so anything not cleared would show up behind it.
  data.Write("HorloLog.txt", std::string(5000, 'x'));
  ExternalMessageHandler& handler = Add<ExternalMessageHandler>();
  std::string expected = LogFile();
  EXPECT_THAT(expected,
              testing::AllOf(StartsWith("BAMBOO_VERSION: 7\r\nBUILD_DATE: "), EndsWith("APP_NAME: Test\r\n\r\n")));
  // Sixteen line breaks give 17 parts, the last of them empty.
  EXPECT_EQ(Text::Split(expected, '\n').size(), 17u);

  const Handle<ExternalMessageHandler> duplicate = Add<ExternalMessageHandler>();
  // Only the second line of a trace is written, so "first" and "third" are dropped, and a trace of
  // a single line adds nothing. Breaks inside the message stay as they are.
  Report(LogLevel::Message, "two\nlines", "first\nsecond\nthird");
  Report(LogLevel::Warning, "plain", "only one");
  Step();
  EXPECT_FALSE(duplicate);
  // Compares the whole file and extends the expectation for the next check. The duplicate was
  // present when the entries were raised, yet they appear once.
  EXPECT_EQ(LogFile(), expected += "two\nlines\r\nsecond\r\n\r\nplain\r\n\r\n");

  // No step follows before the file is read, so an exception has to reach the disk at once.
  Report(LogLevel::Exception, "broken", "first\nlast");
  TakeErrors();
  EXPECT_EQ(LogFile(), expected += "broken\r\nlast\r\n\r\nException detected! Flushing log file!\r\n\r\n");

  Engine::Current().SetFocus(false);
  // Only the loss of focus is noted; regaining it adds no line.
  Engine::Current().SetFocus(true);
  EXPECT_EQ(LogFile(), expected += "Application was paused!\r\n\r\n");

  handler.Owner().DestroyNow();
  // With the handler gone, this message no longer reaches the file.
  Log::Message("too late");
  EXPECT_EQ(LogFile(), expected += "External Message Handler destroyed [OnDestroyed]\r\n\r\n");
  EXPECT_FALSE(ExternalMessageHandler::Instance());
  EXPECT_THAT(TakeErrors(), OneWith("NEEDS TO BE SET UP"));
}

TEST_F(LogFileTest, TheRunGoesOnWhenTheFileCannotBeMade) {
  // A directory under the log's name makes it impossible to create the file. The job must finish
  // all the same, or jobs that depend on it would wait for ever.
  std::filesystem::create_directory(data / "HorloLog.txt");
  ExternalMessageHandler& handler = Add<ExternalMessageHandler>();
  Log::Message("nowhere");
  Step();
  EXPECT_EQ(handler._pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(LogFileTest, APageCallTakesItsNamespaceFromTheConfigurationAndQuotesItsArguments) {
  for (const auto& [config, prefix] : {std::pair{R"({"javascript": {"namespace": "game"}})", "game."},
                                       {R"({"javascript": {"namespace": 1}})", ""},
                                       {R"({"javascript": "game"})", ""}}) {
    content.Write("texts/config.json", config);
    // The restart makes each case load its own configuration instead of keeping the previous one.
    Restart();
    LoadScene(
        R"([{"name": "Documents", "components": {"TextLoaderBehaviour": {}, "JsonLoader": {"json": ["config"]}}}])");
    Step(5);
    std::string script;
    Host::Current().evaluatePageScript = [&](const std::string& text) { script = text; };
    ExternalMessageHandler::ExternalCall("show", {JsonNode("\"); steal(\""), JsonNode(2)});
    // Only a namespace that is a string inside an object gives a prefix; the number and the bare
    // string give none. The quotes in the argument are escaped, so it stays one string literal,
    // and the number is written without quotes.
    EXPECT_EQ(script, prefix + std::string(R"(show("\"); steal(\"", 2);)"));
  }
}

}  // namespace

/*
 * Checks the registry that the facade keeps under ppkd: a JSON object with the type of each key
 * written through it, itself included. A write or deletion through the facade updates value and
 * registry together, while the tests use Preferences directly to plant damage or read the raw
 * text.
 */
#include "save/preferences/player_prefs_facade.h"

#include "core/data/json/json_writing.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "support/run_test.h"

namespace {

class PlayerPrefsTest : public RunTest {
 protected:
  static PlayerPrefsFacade& Prefs() { return *PlayerPrefsFacade::_pInstance(); }
  static std::string Registry() { return Preferences::GetString("ppkd", "missing"); }
};

TEST_F(PlayerPrefsTest, TheRegistryFollowsWritesAndDeletions) {
  // Deletions on empty storage must not create a registry.
  Prefs().DeleteKey("A");
  Prefs().DeleteAll();
  EXPECT_EQ(Registry(), "missing");
  Prefs().SetInt("A", 5);
  EXPECT_EQ(Registry(), R"({"A":"INT","ppkd":"STRING"})");
  Prefs().SetLong("B", 1);
  // The new type replaces the old one in place, so A stays first.
  Prefs().SetString("A", "five");
  EXPECT_EQ(Registry(), R"({"A":"STRING","ppkd":"STRING","B":"LONG"})");

  Restart();
  Prefs().DeleteKey("A");
  EXPECT_EQ(Registry(), R"({"ppkd":"STRING","B":"LONG"})");
  Prefs().DeleteAll();
  EXPECT_EQ(Registry(), R"({"ppkd":"STRING"})");
  EXPECT_EQ(Prefs().GetLong("B", 7), 7);
}

// Another copy of the game on the same folder registers what it writes meanwhile.
TEST_F(PlayerPrefsTest, TheRegistryKeepsWhatAnotherCopyRegistered) {
  Prefs().SetInt("A", 1);
  Step();
  // The other copy adds B to the registry on disk. The two changes that follow must be merged into
  // that text, not written over it: A goes, C comes and B stays.
  PreferencesFile(data / Preferences::FILE_NAME)
      .Commit({{"ppkd", R"({"A":"INT","ppkd":"STRING","B":"INT"})"}, {"B", 2}}, {"ppkd", "B"});
  Prefs().SetInt("C", 3);
  Prefs().DeleteKey("A");
  Step();

  Restart();
  EXPECT_EQ(Registry(), R"({"ppkd":"STRING","B":"INT","C":"INT"})");
}

TEST_F(PlayerPrefsTest, ListsAndDumpsWhatIsRegistered) {
  // The type of odd is in the wrong case and that of n is not text, so neither is listed, while
  // gone has no value and comes out empty. Rewriting the registry turns odd into NULL and drops n.
  Preferences::SetString("ppkd", R"({"f":"FLOAT","odd":"int","n":3,"l":"LONG","gone":"STRING"})");
  Preferences::SetFloat("f", 0.5f);
  Preferences::SetLong("l", int64_t{1} << 40);
  EXPECT_EQ(Prefs().SerializePlayerPrefs(false), R"({"f":0.5,"l":1099511627776,"gone":""})");

  Prefs().DebugDumpPlayerPrefs();
  EXPECT_EQ(Files::Read(Folders::Writable() + "/PlayerPrefsOutput.txt"), Prefs().SerializePlayerPrefs(true));
  Prefs().EndKeyDataChange();
  EXPECT_EQ(Registry(), R"({"f":"FLOAT","odd":"NULL","l":"LONG","gone":"STRING","ppkd":"STRING"})");
}

TEST_F(PlayerPrefsTest, ADamagedRegistryIsReportedAndCostsNoValue) {
  for (const auto& [text, problem] :
       {std::pair{R"({"A":)", "failed to load json string"}, {R"([{"A":"INT"}])", "type=Array"}}) {
    Restart();
    Preferences::SetString("ppkd", text);
    Preferences::SetInt("A", 5);
    EXPECT_EQ(Prefs().GetInt("A"), 5);
    EXPECT_THAT(TakeErrors(), OneWith(problem));
  }
}

TEST_F(PlayerPrefsTest, AWriteWhileTheJsonWriterIsBusyKeepsItsValue) {
  // The open writer blocks the registry's own JSON. The value is stored all the same, and nothing
  // leaks into the outer document.
  Extensions::BeginJson(true, true);
  Prefs().SetInt("A", 5);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Can not serialize key data")));
  EXPECT_EQ(Extensions::EndJson(), "{}");
  EXPECT_EQ(Prefs().GetInt("A"), 5);
}

}  // namespace

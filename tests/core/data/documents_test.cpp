#include "core/data/json/json_access.h"
#include "core/data/json/json_loader.h"
#include "core/data/localisation/localisation_facade.h"
#include "core/services/facades.h"
#include "platform/host/host.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// Shares the loader's object in the scene, so count shows how often loadCompleteSignals fired.
struct ReadyCounter : Component {
  void OnSignal() { ++count; }

  int count = 0;

  VELTO_REFLECT(ReadyCounter, Component, OnSignal)
};

// The parameter is whether parsing is spread over frames.
class JsonLoaderTest : public RunTest, public testing::WithParamInterface<bool> {
 protected:
  // names is raw JSON spliced into the scene text, so a caller passes a whole array, quotes and
  // nulls included.
  void RunLoader(const std::string& names) {
    Types::Register<ReadyCounter>();
    LoadScene(R"([{"name": "Loader", "components": {"TextLoaderBehaviour": {}, "ReadyCounter": {}, "JsonLoader": {
        "loadCompleteSignals": {"receivers": [{"receiver": "."}]}, "json": )" +
              names + R"(, "isAsyncAddJson": )" + (GetParam() ? "true" : "false") + "}}}]");
    const JsonLoader& loader = Get<JsonLoader>("Loader");
    ASSERT_TRUE(StepUntil([&] { return loader.Ready(); }));
    // The extra frames give a second signal time to arrive before the count must still be 1.
    Step(3);
    EXPECT_EQ(loader._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_EQ(Get<ReadyCounter>("Loader").count, 1);
  }
};
INSTANTIATE_TEST_SUITE_P(, JsonLoaderTest, testing::Bool());

TEST_P(JsonLoaderTest, EachDocumentComesFromTheFirstPlaceThatHasIt) {
  for (const char* name : {"a", "b", "c", "d"}) content.Write(Format("texts/{}.json", name), R"({"from": "built in"})");
  for (const char* name : {"a.txt", "b.txt", "d.txt"}) content.Write(name, R"({"from": "packaged"})");
  data.Write("a.txt", R"({"from": "writable"})");
  // An empty writable copy does not fall through to the packaged one: d.txt exists in both
  // folders, yet d ends up with the text from texts/d.json.
  data.Write("d.txt", "");
  // The nulls, one between names and one at the end, must neither stop the loader nor keep it from
  // finishing.
  RunLoader(R"(["a", null, "b", "c", "d", null])");

  EXPECT_EQ(Extensions::JsonAtPath("json://a.from").AsString(), "writable");
  EXPECT_EQ(Extensions::JsonAtPath("json://b/from").AsString(), "packaged");
  EXPECT_EQ(Extensions::JsonAtPath("json://c.from").AsString(), "built in");
  EXPECT_EQ(Extensions::JsonAtPath("json://d.from").AsString(), "built in");
  EXPECT_THAT(TakeMessages(), testing::IsSupersetOf({"Loading JSON [a] from File [" + data / "a.txt" + "]",
                                                     std::string("Failed to find local copy of Json [c]")}));
}

TEST_P(JsonLoaderTest, OnlyANameWithoutAnEntryIsAnError) {
  for (const char* name : {"broken", "good"}) content.Write(Format("texts/{}.json", name), R"({"a": 1})");
  content.Write("texts/empty.json", "{}");
  // The cut-off writable copy is chosen before the sound texts/broken.json, and its failure does
  // not lead back to that one, so broken stays without an entry.
  data.Write("broken.txt", R"({"a":)");
  EXPECT_FALSE(JsonLoader::data("good"));
  RunLoader(R"(["broken", "empty", "good"])");
  EXPECT_THAT(TakeErrors(), OneWith("Invalid JSON"));

  EXPECT_TRUE(JsonLoader::data("good"));
  // A document of {} does get an entry, only an empty one. The look-up is false but logs nothing,
  // which the exact error list below confirms.
  EXPECT_FALSE(JsonLoader::data("empty"));
  EXPECT_FALSE(JsonLoader::data("broken"));
  JsonLoader::Dispose("good");
  EXPECT_FALSE(Extensions::JsonAtPath("json://good.a"));
  EXPECT_THAT(TakeErrors(), ElementsAre("[JsonLoader] Data 'broken' not found", "[JsonLoader] Data 'good' not found"));

  JsonLoader::DisposeAll();
  EXPECT_FALSE(JsonLoader::data("good"));
}

// With nothing to load, RunLoader still expects the finished state and one signal.
TEST_P(JsonLoaderTest, AnEmptyListFinishes) { RunLoader("[]"); }

class LocalisationTest : public RunTest {
 protected:
  LocalisationFacade& StartIn(const std::string& systemLanguage) {
    content.Write("texts/localisation.json", R"({"localisation": {
        "Languages": {"list": "EN||DE"},
        "Menu": {"Play": {"EN": "Play", "DE": "Spielen"}, "Quit": {"DE": "Ende"}}}})");
    Host::Current().device.language = systemLanguage;
    return LocalisationFacade::Instance();
  }
};

// FR becomes the language although the list lacks it. Menu.Play has no FR text and falls back to
// EN; Menu.Quit has only DE, so both steps fail and the marker comes out.
TEST_F(LocalisationTest, TextsFallBackToTheDefaultLanguageAndThenToTheMarker) {
  const LocalisationFacade& texts = StartIn("French");
  EXPECT_EQ(Facades<LocalisationFacade>::Instance().Get(), &texts);
  EXPECT_EQ(texts.language(), "FR");
  EXPECT_EQ(texts.GetString("Menu.Play"), "Play");
  EXPECT_EQ(texts.GetString("Menu/Play", "DE"), "Spielen");
  EXPECT_EQ(texts.GetString("Menu.Quit"), "INVALID");
  EXPECT_EQ(texts.GetString("Languages.list"), "INVALID");
  // A path that leads to no node gives no value at all, which callers can tell apart from the
  // marker.
  for (const char* nowhere : {"", "Menu.Absent", "Menu.Play.EN.x"}) EXPECT_EQ(texts.GetString(nowhere), std::nullopt);

  // The node is fetched before the static switches change, yet its texts follow them: Play is
  // doubled and coloured, while the marker stays bare.
  const LocalisationNode menu = texts.GetNode("Menu").value();
  *LocalisationFacade::DO_DOUBLE_TEXT = *LocalisationFacade::DO_OVERRIDE_TEXT_COLOUR = true;
  EXPECT_EQ(menu._numChildren(), 2);
  EXPECT_EQ(menu.GetString("Play"), "[C90020]Play Play[-]");
  EXPECT_EQ(menu.GetString("Quit"), "INVALID");
}

TEST_F(LocalisationTest, OnlyAListedLanguageCanBeChosen) {
  LocalisationFacade& texts = StartIn("Turkish");
  // The empty piece between the two bars of EN||DE is kept as an entry.
  EXPECT_THAT(texts.availableLanguages().value(), ElementsAre("EN", "", "DE"));
  // The comparison with the list is exact, so the lower-case code is refused and EN stays.
  texts.language("de");
  EXPECT_EQ(texts.language(), "EN");
  texts.language("DE");
  EXPECT_EQ(texts.GetString("Menu.Play"), "Spielen");
  // Starting again drops the language chosen above.
  texts.Reinitialize();
  EXPECT_EQ(texts.language(), "EN");
  EXPECT_THAT(
      TakeMessages(),
      ElementsAre("LocalisationFacade: Defualt language code [EN].",
                  "LocalisationFacade: Cannot set language to 'de' because it is not in available list of languages",
                  "LocalisationFacade: Defualt language code [DE]."));
}

TEST_F(LocalisationTest, AnUnusableDocumentLeavesAFacadeWithoutTexts) {
  for (const char* document : {"", "{broken", R"([{"a": 1}])", R"({"other": 1})"}) {
    content.Write("texts/localisation.json", document);
    // Each document needs a fresh run, so that the facade asked for next starts from it.
    Restart();
    LocalisationFacade& texts = LocalisationFacade::Instance();
    EXPECT_EQ(texts.GetString("Menu.Play"), std::nullopt);
    EXPECT_FALSE(texts.availableLanguages());
    EXPECT_FALSE(texts.GetNode("Menu"));
    EXPECT_THAT(TakeMessages(),
                Contains("LocalisationFacade: The localisation node at [Menu] has no localisation data"));
  }
}

TEST_F(LocalisationTest, LanguageTagsMatchAsWholeTextsInAnyCase) {
  EXPECT_EQ(LocalisationFacade::GetLanguageCode("GER"), "DE");
  EXPECT_EQ(LocalisationFacade::GetLanguageCode("zh-Hant"), "ZH");
  // A non-empty text that matches no tag gives EN, even if it begins like one; only the empty text
  // gives no code.
  EXPECT_EQ(LocalisationFacade::GetLanguageCode("German"), "EN");
  EXPECT_EQ(LocalisationFacade::GetLanguageCode(""), std::nullopt);
}

}  // namespace

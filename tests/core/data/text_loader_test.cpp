/*
 * Checks when a text loader delivers its text, and what it delivers, while requests overlap, get
 * interrupted or come during shutdown. The fixture writes one real file and gathers delivered
 * texts in order, so a test states its expectation as a list. Frames advance only when a test
 * steps the run.
 */
#include "core/data/text_loader_behaviour.h"
#include "core/util/callback_slot.h"
#include "platform/reflect/type_of.h"
#include "support/run_test.h"

namespace {

using testing::ElementsAre;
using Args = TextLoaderBehaviour::Args;

// Calls its slot while being destroyed, so that a test can make a request at that very moment.
struct LastWish : TextLoaderBehaviour {
  void OnDestroyed() override { wish(); }
  CallbackSlot wish;

  VELTO_REFLECT(LastWish, TextLoaderBehaviour)
};

class TextLoaderTest : public RunTest {
 protected:
  TextLoaderTest() { data.Write("a.txt", "A"); }

  const std::string address = "file://" + data / "a.txt";
  std::vector<std::string> texts;
  const TextLoaderBehaviour::OnTextLoadComplete keep = [this](const std::string& text, const Args&) {
    texts.push_back(text);
  };
  TextLoaderBehaviour& loader = Add<TextLoaderBehaviour>();
};

TEST_F(TextLoaderTest, ServesOneRequestAtATimeAndLetsItsCallbackMakeTheNext) {
  const Args given = std::make_shared<Args::element_type>();
  const auto loadNext = [&](const std::string& text, const Args& args) {
    // The loader must already be free when it calls back, or this request would be refused as
    // 'other' is below. The missing file yields the "" in the result.
    loader.LoadText(data / "missing.txt", keep);
    keep(text, args);
    EXPECT_EQ(args, given);
  };
  // An empty address neither occupies the loader nor calls back.
  loader.LoadText("", keep);
  loader.LoadText(address, loadNext, given);
  loader.LoadText("other", keep);
  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot load 'other' as still loading '" + address + "'"));
  Step(3);
  EXPECT_THAT(texts, ElementsAre("A", ""));
}

TEST_F(TextLoaderTest, IsFreeAgainAfterDeactivationStopsAFetch) {
  loader.LoadText(address, keep);
  loader.Owner().SetActive(false);
  loader.Owner().SetActive(true);
  loader.LoadText(address, keep);
  // The single "A" belongs to the second request; the stopped one never calls back.
  Step(2);
  EXPECT_THAT(texts, ElementsAre("A"));
}

TEST_F(TextLoaderTest, BlocksWhenNoMoreFramesWillCome) {
  Types::Register<LastWish>();
  LastWish& last = Add<LastWish>();
  last.wish = [&] { last.LoadText(address, keep); };
  Quit();
  EXPECT_THAT(texts, ElementsAre("A"));
}

}  // namespace

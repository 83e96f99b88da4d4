/*
 * Runs texts through the scramblers and back, and checks when and to whom they answer. Results
 * arrive through callbacks, which Collect gathers in one list and AwaitResult empties, so that
 * list must be clear before the next job is awaited. The settings with the keys come from a
 * content file, which a test may overwrite before its first call.
 */
#include <thread>

#include "platform/base/error.h"
#include "platform/text/encoding.h"
#include "save/scramblers/basic_encryption.h"
#include "save/scramblers/key_generator.h"
#include "save/scramblers/scrambler_settings.h"
#include "save/scramblers/xor_encryption.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::MatchesRegex;
using enum Encryption::ExecutionMode;

namespace {

constexpr const char* SETTINGS = "assets/scrambler_settings.json";

class ScramblerTest : public RunTest {
 protected:
  ScramblerTest() { UseShippedFile(SETTINGS); }

  Encryption::Callback Collect() {
    return [this](const std::string& text) { results.push_back(text); };
  }
  // Takes the first result and clears the list for the next round; at(0) throws if none came.
  std::string AwaitResult() {
    EXPECT_TRUE(WaitUntil([&] { return !results.empty(); }));
    return std::exchange(results, {}).at(0);
  }

  std::vector<std::string> results;
};

class HexScramblerTest : public ScramblerTest {
 protected:
  std::string Unscramble(const std::string& letters) {
    BasicEncryption::Instance()->decrypt(letters, Collect());
    return AwaitResult();
  }
};

TEST_F(HexScramblerTest, SpeaksTheServersFormat) {
  // The key has one letter per hex digit, from a for 0 to p for f. The addend 256 is 0x100, which
  // turns 0x69 into 0169.
  content.Write(SETTINGS, R"({"type": "ScramblerSettings", "key": "abcdefghijklmnop", "addend": 256})");
  // "i" is 0169 and "H" 0149: with noise 01?690?149, which is then reversed.
  EXPECT_THAT(BasicEncryption::encryptImmediate("Hi"), MatchesRegex("jeb[a-p]ajg[a-p]ba"));
  // Characters outside the key, here the space, the line break and z, are skipped; p and c sit in
  // the noise places.
  EXPECT_EQ(Unscramble("jeb pajg\r\nzcba"), "Hi");
  EXPECT_EQ(Unscramble("aaajebpajgcba"), "Hi");
  EXPECT_EQ(Unscramble("<503>"), "");
}

TEST_F(HexScramblerTest, AnyTextComesBack) {
  for (const std::string& text : std::vector<std::string>{"", "a", "Zoë 👑", "\uFFFF\uFFEE", std::string(450, 'x')}) {
    EXPECT_EQ(Unscramble(BasicEncryption::encryptImmediate(text)), text);
    BasicEncryption::Instance()->encrypt(text, Collect());
    EXPECT_EQ(Unscramble(AwaitResult()), text);
  }
}

TEST_F(HexScramblerTest, RoutinesAreSpreadOverFramesAndAnswerTheirOwnCallers) {
  std::string longResult;
  BasicEncryption::Instance()->encrypt(std::string(450, 'x'), [&](const std::string& text) { longResult = text; });
  BasicEncryption::Instance()->encrypt("abc", Collect());
  BasicEncryption::Instance()->encrypt("", Collect());
  EXPECT_THAT(results, ElementsAre(""));

  // The short job finishes first although it was asked for second. Each character gives four
  // digits, with one of noise for every three: 12 and 4 make 16 for abc, 1800 and 600 make 2400
  // for the long text.
  Step(3 + 9 + 12 + 12 - 1);
  EXPECT_THAT(results, ElementsAre("", testing::SizeIs(16)));
  EXPECT_EQ(longResult, "");
  Step(2);
  EXPECT_EQ(longResult.size(), 2400u);
}

TEST_F(HexScramblerTest, RefusesAnUnfitKey) {
  content.Write(SETTINGS, R"({"type": "ScramblerSettings", "key": "abc"})");
  EXPECT_THROW(BasicEncryption::encryptImmediate("Hi"), Error);
}

class XorScramblerTest : public ScramblerTest {
 protected:
  XOREncryption& scrambler = Add<XOREncryption>();
};

TEST_F(XorScramblerTest, CombinesTheBytesWithTheDerivedKey) {
  const ScramblerSettings& settings = ScramblerSettings::Current();
  // Counted from 0 through A to Z, a to z and 0 to 9, B is 1 and 9 is 61; the crown's two UTF-16
  // units take the default key. Combined with itself the key gives zeros, and a text of twice its
  // length shows that it repeats.
  const std::string key = settings._keys[1] + settings._keys[61] + settings._defaultKey + settings._defaultKey;
  EXPECT_EQ(KeyGenerator::Generate("B9👑"), key);
  scrambler.Encrypt(key + key, "B9👑", Collect(), Synchronous);
  EXPECT_THAT(results, ElementsAre(Text::ToBase64(std::string(320, '\0'))));
}

TEST_F(XorScramblerTest, AnyTextComesBackInEitherMode) {
  for (const auto mode : {Synchronous, Asynchronous}) {
    for (const char* key : {"Player_1", ""}) {
      for (const std::string& text : std::vector<std::string>{"", "a", "ab", "Zoë 👑", std::string(100'000, 'x')}) {
        ASSERT_TRUE(scrambler.Encrypt(text, key, Collect(), mode));
        // A synchronous job has answered on return, an asynchronous one not yet.
        EXPECT_EQ(results.size(), mode == Synchronous);
        ASSERT_TRUE(scrambler.Decrypt(AwaitResult(), key, Collect(), mode));
        EXPECT_EQ(AwaitResult(), text);
      }
    }
  }
}

TEST_F(XorScramblerTest, DamagedTextIsHarmless) {
  // The first two are not valid Base64. The third decodes to the bytes 61 F0, and the cut-off F0
  // becomes U+FFFD.
  for (const char* text : {"abcde", "ab\xFF!", "YfA="}) scrambler.Decrypt(text, "", Collect(), Synchronous);
  EXPECT_THAT(results, ElementsAre("", "", "a\uFFFD"));
}

TEST_F(XorScramblerTest, TakesOneJobAtATimeAndIsFreeInsideItsCallback) {
  EXPECT_FALSE(scrambler.Encrypt("text", "key", nullptr, Asynchronous));
  // Starts the next job from inside the callback, so the scrambler must be free before it calls
  // back. The copy shows that the new job leaves alone the text this callback still reads.
  const auto decryptInTurn = [&, mainThread = std::this_thread::get_id()](const std::string& text) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    const std::string before = text;
    EXPECT_TRUE(scrambler.Decrypt(text, "key", Collect(), Asynchronous));
    EXPECT_EQ(text, before);
  };
  EXPECT_TRUE(scrambler.Encrypt("text", "key", decryptInTurn, Asynchronous));
  EXPECT_FALSE(scrambler.Encrypt("other", "key", Collect(), Synchronous));
  EXPECT_EQ(AwaitResult(), "text");
}

TEST_F(XorScramblerTest, DestroyedInMidJobItDeliversNothing) {
  // Destruction must drop the answer of a job already started; the two steps give a late one the
  // chance to show up.
  scrambler.Encrypt(std::string(1'000'000, 'x'), "key", Collect(), Asynchronous);
  scrambler.DestroyNow();
  Step(2);
  EXPECT_THAT(results, testing::IsEmpty());
}

TEST_F(ScramblerTest, TheAesKindWarnsAndChangesNothing) {
  EXPECT_TRUE(Add<AESEncryption>().Encrypt("text", "key", Collect(), Asynchronous));
  EXPECT_THAT(results, ElementsAre("text"));
  EXPECT_THAT(TakeWarnings(), OneWith("not encrypting"));
}

}  // namespace

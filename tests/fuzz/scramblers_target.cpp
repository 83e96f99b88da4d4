// The scramblers' decryption of whatever text a server or the stored preferences hand them, and their round trip: what
// one scrambles of a sound text, it gives back whole. The first byte picks the scrambler, and for the XOR scrambler the
// first line is the key.

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/scene/scene_object.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "save/scramblers/basic_encryption.h"
#include "save/scramblers/encryption.h"
#include "save/scramblers/xor_encryption.h"

namespace {

using Mode = Encryption::ExecutionMode;

// Each call must answer once, in its own callback.
std::string Basic(bool isEncrypt, std::string_view text) {
  FuzzRun& run = FuzzRun::Current();
  int answers = 0;
  std::string result;
  const auto deliver = [&](const std::string& answer) {
    ++answers;
    result = answer;
  };
  BasicEncryption& scrambler = *BasicEncryption::Instance();
  isEncrypt ? scrambler.encrypt(text, deliver) : scrambler.decrypt(text, deliver);
  FuzzCheck(run.StepUntil([&] { return answers > 0; }, 100'000), "the scrambler answers");
  // One more step after the first answer gives a second call of the callback the chance to arrive
  // before the count is checked.
  run.Step();
  FuzzCheck(answers == 1, "the scrambler answers once");
  return result;
}

std::string Run(Encryption& scrambler, bool isEncrypt, const std::string& text, const std::string& key, Mode mode) {
  FuzzRun& run = FuzzRun::Current();
  int answers = 0;
  std::string result;
  const auto deliver = [&](const std::string& answer) {
    ++answers;
    result = answer;
  };
  // The callback holds references to locals of this function, so the wait below has to see the
  // answer before they go out of scope.
  const bool isTaken =
      isEncrypt ? scrambler.Encrypt(text, key, deliver, mode) : scrambler.Decrypt(text, key, deliver, mode);
  FuzzCheck(isTaken, "an idle scrambler takes the job");
  FuzzCheck(run.WaitUntil([&] { return answers > 0; }), "the scrambler answers");
  run.Step();
  FuzzCheck(answers == 1, "the scrambler answers once");
  return result;
}

}  // namespace

std::string FuzzScramblers(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  // An empty input has no first byte to pick a scrambler by, so it must leave before input[0] is
  // read.
  if (input.empty()) return "";
  // The comma expression runs once in the process, on the first input that is not empty, and
  // stores the 0.
  static const int prepared = (run.UseShippedFile("assets/scrambler_settings.json"), 0);
  (void)prepared;

  // Without the cast a byte above 127 could count as negative: 200 gives 2 here, but as a signed
  // char it is -56 and gives -2.
  const int kind = static_cast<unsigned char>(input[0]) % 3;
  input.remove_prefix(1);
  // The round trips are compared with this text and not with the raw input, whose bytes may not be
  // UTF-8 and so may not survive a conversion to UTF-16.
  const std::string sound = Text::FromUtf16(Text::ToUtf16(input));  // what a scrambler is given to scramble
  std::string outcome;
  if (kind == 0) {
    outcome = Basic(false, input);
    FuzzCheck(Basic(false, Basic(true, sound)) == sound, "the basic scrambler gives back what it scrambled");
    FuzzCheck(Basic(false, BasicEncryption::encryptImmediate(sound)) == sound, "so does its immediate form");
  } else {
    const size_t newLine = input.find('\n');
    // Without a line break, find gives npos and the whole input becomes the key, with an empty
    // text. "ab\ncd" gives the key "ab" and the text "cd".
    const std::string key(input.substr(0, newLine));
    const std::string text(newLine == input.npos ? "" : input.substr(newLine + 1));
    SceneObject& object = SceneObject::Create("Scrambler");
    // The cast gives both arms of the conditional the type Encryption&, as the two components are
    // different classes.
    Encryption& scrambler = kind == 1 ? static_cast<Encryption&>(object.AddComponent<XOREncryption>())
                                      : object.AddComponent<AESEncryption>();
    outcome = Run(scrambler, false, text, key, Mode::Synchronous);
    FuzzCheck(Run(scrambler, false, text, key, Mode::Asynchronous) == outcome, "both modes decrypt alike");
    // This holds for the XOR scrambler; the result of the AES one is let through as it comes.
    FuzzCheck(kind != 1 || outcome == Text::FromUtf16(Text::ToUtf16(outcome)), "a decrypted text is sound UTF-8");
    const std::string scrambled = Run(scrambler, true, sound, key, Mode::Asynchronous);
    FuzzCheck(Run(scrambler, false, scrambled, key, Mode::Synchronous) == sound,
              "the scrambler gives back what it scrambled");
    object.DestroyNow();
  }
  run.Step();
  // Errors reported while decrypting nonsense are expected, and are dropped here so that they do
  // not count against the next input.
  run.TakeErrors();
  return Format("{} bytes", outcome.size());
}

#include "save/scramblers/basic_encryption.h"

#include <chrono>
#include <random>
#include <set>
#include <span>

#include "platform/base/error.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "save/scramblers/scrambler_settings.h"

namespace {

constexpr std::u16string_view bases = u"0123456789ABCDEF";
constexpr size_t GROUP_SIZE = 4;  // digits for one UTF-16 unit

// A text on its way through the passes. Each pass reads `input` element by element and appends to `output`.
struct Job {
  explicit Job(std::string_view text)
      : key(Text::ToUtf16(ScramblerSettings::Current().key)),
        addend(ScramblerSettings::Current().addend),
        noise(std::chrono::steady_clock::now().time_since_epoch().count()),
        input(Text::ToUtf16(text)) {
    if (key.size() != bases.size() || std::set(key.begin(), key.end()).size() != key.size()) {
      throw Error("The scrambler's key must be sixteen different letters");
    }
  }

  void EndPass() { input = std::exchange(output, {}); }

  std::u16string key;
  uint32_t addend;
  std::minstd_rand noise;  // not the run's generator, so that scrambling never changes a seeded game
  std::u16string input;
  std::u16string output;
};

struct Pass {
  void (*handle)(Job& job, size_t index);
  size_t stride = 1;
};

// The group of the character `idx` places from the end. The sum wraps at 16 bits, which decoding undoes.
std::u16string GetEncryptedHexString(const Job& job, size_t idx) {
  const uint16_t sum = job.input[job.input.size() - 1 - idx] + idx + job.addend;
  return Text::ToUtf16(Format("{:04X}", sum));
}

// The character of the group that starts at digit `idx`.
char16_t GetDecryptedHexString(const Job& job, size_t idx) {
  size_t sum = 0;
  for (const char16_t digit : job.input.substr(idx, GROUP_SIZE)) sum = sum * bases.size() + bases.find(digit);
  return static_cast<char16_t>(sum - idx / GROUP_SIZE - job.addend);
}

void EncodeCharacter(Job& job, size_t index) { job.output += GetEncryptedHexString(job, index); }

// The last whole group stands for the first character.
void DecodeGroup(Job& job, size_t index) {
  const size_t end = job.input.size() / GROUP_SIZE * GROUP_SIZE;
  if (index < end) job.output += GetDecryptedHexString(job, end - GROUP_SIZE - index);
}

void AddNoise(Job& job, size_t index) {
  if (index % 3 == 2) job.output += bases[job.noise() % bases.size()];
  job.output += job.input[index];
}

void DropNoise(Job& job, size_t index) {
  if (index % 4 != 2) job.output += job.input[index];
}

void Reverse(Job& job, size_t index) { job.output += job.input[job.input.size() - 1 - index]; }

void DigitToLetter(Job& job, size_t index) { job.output += job.key[bases.find(job.input[index])]; }

void LetterToDigit(Job& job, size_t index) {
  const size_t value = job.key.find(job.input[index]);
  if (value != std::u16string::npos) job.output += bases[value];
}

constexpr Pass SCRAMBLING[] = {{EncodeCharacter}, {AddNoise}, {Reverse}, {DigitToLetter}};
constexpr Pass UNSCRAMBLING[] = {{LetterToDigit}, {Reverse}, {DropNoise}, {DecodeGroup, GROUP_SIZE}};

Routine RunOverFrames(Job job, std::span<const Pass> passes, BasicEncryption::ReturnFunction onComplete) {
  for (const Pass& pass : passes) {
    for (size_t index = 0; index < job.input.size(); index += pass.stride) {
      pass.handle(job, index);
      if (index % BasicEncryption::CHARACTER_THRESHOLD == 0) co_await Seconds{0};
    }
    job.EndPass();
  }
  if (onComplete) onComplete(Text::FromUtf16(job.input));
}

}  // namespace

Handle<BasicEncryption> BasicEncryption::Instance() {
  if (!*instance) {
    SceneObject& object = SceneObject::Create("BasicEncryption");
    object.KeepAcrossScenes();
    *instance = object.AddComponent<BasicEncryption>();
  }
  return *instance;
}

std::string BasicEncryption::encryptImmediate(std::string_view input) {
  Job job(input);
  for (const Pass& pass : SCRAMBLING) {
    for (size_t index = 0; index < job.input.size(); index += pass.stride) pass.handle(job, index);
    job.EndPass();
  }
  return Text::FromUtf16(job.input);
}

bool BasicEncryption::IsScrambled(std::string_view text) {
  Job job(text);
  std::erase_if(job.input, [](char16_t unit) { return unit <= u' '; });
  if (job.input.find_first_not_of(job.key) != std::u16string::npos) return false;
  for (size_t index = 0; index < job.input.size(); ++index) DropNoise(job, index);
  return job.output.size() % GROUP_SIZE == 0;
}

void BasicEncryption::encrypt(std::string_view input, ReturnFunction returnOnEncryptionComplete) {
  StartRoutine(Encrypt(input, std::move(returnOnEncryptionComplete)));
}

void BasicEncryption::decrypt(std::string_view input, ReturnFunction returnOnDecryptionComplete) {
  StartRoutine(Decrypt(input, std::move(returnOnDecryptionComplete)));
}

Routine BasicEncryption::Encrypt(std::string_view input, ReturnFunction encrpytionComplete) {
  return RunOverFrames(Job(input), SCRAMBLING, std::move(encrpytionComplete));
}

Routine BasicEncryption::Decrypt(std::string_view input, ReturnFunction decrpytionComplete) {
  return RunOverFrames(Job(input), UNSCRAMBLING, std::move(decrpytionComplete));
}

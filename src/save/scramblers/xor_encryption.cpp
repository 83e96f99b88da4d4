#include "save/scramblers/xor_encryption.h"

#include "platform/text/encoding.h"
#include "save/scramblers/key_generator.h"

namespace {

std::string Combine(std::string bytes, const std::string& key) {
  if (key.empty()) return bytes;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string Encode(const std::string& text, const std::string& key) { return Text::ToBase64(Combine(text, key)); }

std::string Decode(const std::string& text, const std::string& key) {
  const std::string bytes = Combine(Text::FromBase64(text).value_or(""), key);
  return Text::FromUtf16(Text::ToUtf16(bytes));  // leaves only sound UTF-8
}

}  // namespace

bool XOREncryption::Decrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) {
  return StartJob(Decode, std::move(input), key, std::move(onComplete), mode);
}

bool XOREncryption::Encrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) {
  return StartJob(Encode, std::move(input), key, std::move(onComplete), mode);
}

bool XOREncryption::StartJob(WorkMethod work, std::string input, const std::string& key, Callback onComplete,
                             ExecutionMode mode) {
  if (_guard || !onComplete) return false;
  _key = KeyGenerator::Generate(key);
  _input = std::move(input);
  _onComplete = std::move(onComplete);
  _guard = true;

  if (mode == ExecutionMode::Synchronous) {
    _output = work(_input, _key);
    EndJob();
  } else {
    _thread = std::jthread([this, work] {
      _output = work(_input, _key);
      _hasWorkerFinished = true;
    });
  }
  return true;
}

void XOREncryption::Tick() {
  if (_hasWorkerFinished) FinishRunningJob();
}

bool XOREncryption::FinishRunningJob() {
  if (!_thread.joinable()) return false;
  _thread.join();
  _hasWorkerFinished = false;
  EndJob();
  return true;
}

// The callback may start the next job.
void XOREncryption::EndJob() {
  const Callback onComplete = std::exchange(_onComplete, nullptr);
  const std::string output = std::exchange(_output, {});
  _guard = false;
  onComplete(output);
}

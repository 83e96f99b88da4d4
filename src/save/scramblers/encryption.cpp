#include "save/scramblers/encryption.h"

#include "platform/base/log.h"

namespace {

bool PassOn(const std::string& text, const Encryption::Callback& onComplete) {
  if (!onComplete) return false;
  onComplete(text);
  return true;
}

}  // namespace

bool Encryption::Decrypt(std::string input, const std::string&, Callback onComplete, ExecutionMode) {
  return PassOn(input, onComplete);
}

bool Encryption::Encrypt(std::string input, const std::string&, Callback onComplete, ExecutionMode) {
  return PassOn(input, onComplete);
}

bool AESEncryption::Decrypt(std::string input, const std::string&, Callback onComplete, ExecutionMode) {
  Log::Warning("AES Encryption Not Implemented Yet -- not decrypting", this);
  return PassOn(input, onComplete);
}

bool AESEncryption::Encrypt(std::string input, const std::string&, Callback onComplete, ExecutionMode) {
  Log::Warning("AES Encryption Not Implemented Yet -- not encrypting", this);
  return PassOn(input, onComplete);
}

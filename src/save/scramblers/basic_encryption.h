#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/run_local.h"
#include "platform/scene/component.h"

// Turns a text into lower-case letters and back, in the form that the database server speaks. It disguises a text and
// does not protect it. Its one instance is made on first use, and runs the routines that spread long texts over frames.
// Every call raises an Error when the ScramblerSettings are missing or unfit.
class BasicEncryption : public Component {
 public:
  using ReturnFunction = std::function<void(const std::string& returnString)>;

  // How many UTF-16 units or digits a routine handles between pauses. Callers scramble shorter texts at once.
  static constexpr int CHARACTER_THRESHOLD = 200;

  static Handle<BasicEncryption> Instance();

  static std::string encryptImmediate(std::string_view input);
  // Whether scrambling could have given this text, white space aside. The empty text is one.
  static bool IsScrambled(std::string_view text);
  // Each answers its own callback some frames later, or within the call for an empty text.
  void encrypt(std::string_view input, ReturnFunction returnOnEncryptionComplete);
  // Ignores characters outside the alphabet, and digits left over at the end.
  void decrypt(std::string_view input, ReturnFunction returnOnDecryptionComplete);

 private:
  static Routine Encrypt(std::string_view input, ReturnFunction encrpytionComplete);
  static Routine Decrypt(std::string_view input, ReturnFunction decrpytionComplete);

  static inline RunLocal<Handle<BasicEncryption>> instance;

  VELTO_REFLECT(BasicEncryption, Component)
};

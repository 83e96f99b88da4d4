#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

enum class VeltoEncryption { None, XOR, AES };
VELTO_ENUM(VeltoEncryption, None, XOR, AES)

// Transforms a text on its way to storage and back. It is placed in a scene, and this base passes texts on unchanged.
class Encryption : public Component {
 public:
  enum class ExecutionMode { Synchronous, Asynchronous };
  VELTO_NESTED_ENUM(ExecutionMode, Synchronous, Asynchronous)

  using Callback = std::function<void(const std::string& result)>;

  // True when the job was taken: `onComplete` has run or will run, once and on the main thread. False when it was not.
  virtual bool Decrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode);
  virtual bool Encrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode);
  virtual VeltoEncryption EncryptionType() const { return VeltoEncryption::None; }

  // Waits for the job in hand and delivers its result now. False when there is none.
  virtual bool FinishRunningJob() { return false; }

  VELTO_REFLECT(Encryption, Component)
};

// Holds the place of real encryption: it warns, and passes the text on unchanged.
class AESEncryption : public Encryption {
 public:
  bool Decrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) override;
  bool Encrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) override;
  VeltoEncryption EncryptionType() const override { return VeltoEncryption::AES; }

  VELTO_REFLECT(AESEncryption, Encryption)
};

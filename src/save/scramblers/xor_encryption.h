#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "save/scramblers/encryption.h"

// Combines a text with a key from the KeyGenerator and writes it in base64, which disguises it and no more. It takes
// one job at a time, on a worker thread if asked to. Its object survives scene loads; destroyed, it delivers nothing.
class XOREncryption : public Encryption {
 public:
  // What is not base64 gives the empty text, and bytes that are not UTF-8 give U+FFFD.
  bool Decrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) override;
  bool Encrypt(std::string input, const std::string& key, Callback onComplete, ExecutionMode mode) override;
  VeltoEncryption EncryptionType() const override { return VeltoEncryption::XOR; }
  bool FinishRunningJob() override;

 protected:
  void OnCreated() override { Owner().KeepAcrossScenes(); }
  void Tick() override;

 private:
  using WorkMethod = std::string (*)(const std::string& input, const std::string& key);

  bool StartJob(WorkMethod work, std::string input, const std::string& key, Callback onComplete, ExecutionMode mode);
  void EndJob();

  bool _guard = false;
  Callback _onComplete;
  // These belong to the worker until it is joined.
  std::string _input;
  std::string _key;
  std::string _output;
  std::atomic<bool> _hasWorkerFinished = false;
  // Last, so that it is joined before what it works on is destroyed.
  std::jthread _thread;

  VELTO_REFLECT(XOREncryption, Encryption)
};

#pragma once

#include <functional>
#include <memory>
#include <string>

class DatabaseRequest;

// Scrambles the form of one request in place, field by field. A long text takes several frames, during which the
// scrambler's routine owns this object, and through it the request.
class FormDataEncryption : public std::enable_shared_from_this<FormDataEncryption> {
 public:
  using Callback = std::function<void(DatabaseRequest&)>;

  // The first field is always scrambled, and the others if they ask for it. With only short texts, `onComplete` runs
  // inside this call. It never runs for a form with an empty key.
  static void Start(std::shared_ptr<DatabaseRequest> request, Callback onComplete);

 private:
  using Step = void (FormDataEncryption::*)(const std::string& scrambled);

  FormDataEncryption(std::shared_ptr<DatabaseRequest> formOwner, Callback onComplete)
      : request(std::move(formOwner)), _onComplete(std::move(onComplete)) {}

  void ScrambleField();
  void Scramble(const std::string& text, Step next);
  void OnKeyScrambled(const std::string& scrambled);
  void OnValueScrambled(const std::string& scrambled);

  std::shared_ptr<DatabaseRequest> request;
  Callback _onComplete;
  size_t _changeIndex = 0;  // the field in hand
};

#include "online/database/form_data_encryption.h"

#include "online/database/database_request.h"
#include "platform/base/log.h"
#include "platform/text/encoding.h"
#include "save/scramblers/basic_encryption.h"

void FormDataEncryption::Start(std::shared_ptr<DatabaseRequest> request, Callback onComplete) {
  const std::shared_ptr<FormDataEncryption> walk(new FormDataEncryption(std::move(request), std::move(onComplete)));
  walk->ScrambleField();
}

void FormDataEncryption::ScrambleField() {
  if (_changeIndex >= request->formData.size()) return _onComplete(*request);
  Scramble(request->formData[_changeIndex].key, &FormDataEncryption::OnKeyScrambled);
}

void FormDataEncryption::Scramble(const std::string& text, Step next) {
  if (Text::Utf16Length(text) > BasicEncryption::CHARACTER_THRESHOLD) {
    BasicEncryption::Instance()->encrypt(text, std::bind_front(next, shared_from_this()));
  } else {
    (this->*next)(BasicEncryption::encryptImmediate(text));
  }
}

void FormDataEncryption::OnKeyScrambled(const std::string& scrambled) {
  if (scrambled.empty()) return Log::Error("Uh oh. Encryption failed!");
  FormDataEntry& field = request->formData.at(_changeIndex);
  field.key = scrambled;
  Scramble(field.value.value_or(""), &FormDataEncryption::OnValueScrambled);
}

void FormDataEncryption::OnValueScrambled(const std::string& scrambled) {
  std::vector<FormDataEntry>& form = request->formData;
  form.at(_changeIndex++).value = scrambled;
  while (_changeIndex < form.size() && !form[_changeIndex].doEncrypt) ++_changeIndex;
  ScrambleField();
}

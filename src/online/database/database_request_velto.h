#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/database/database_request.h"

// One command to the studio's database server: a form post whose keys, values and reply are all scrambled. Unscrambled,
// a reply reads "deviceId=d1#name=Ann|deviceId=d2#name=Bea". It may hold the session's token, so it is never cached.
class DatabaseRequest_Velto : public DatabaseRequest {
 public:
  // A slot for each variable of an entry; empty where the variable is not of the form key=value.
  using Variables = std::vector<std::optional<FormDataEntry>>;
  using Reply = std::optional<std::vector<Variables>>;

  static constexpr char ENTRY_DELIMITER = '|';
  static constexpr char VARIABLE_DELIMITER = '#';
  static constexpr char KEY_VALUE_DELIMITER = '=';

  DatabaseRequest_Velto();

  bool doDecryptResponse = true;
  std::string commandString;         // as it was before scrambling
  Reply decryptedResponseVariables;  // none until a reply has been parsed

 protected:
  void preProcessRequest() override;
  void postProcessResponse() override;
  bool AcceptsAddress() const override { return !requestUrl().empty(); }
  bool AcceptsBody() const override;

 private:
  std::shared_ptr<DatabaseRequest_Velto> Self();
  void OnResponseDecrypted(const std::string& text);
  void AdoptDeviceId() const;
  void BuildRows();
};

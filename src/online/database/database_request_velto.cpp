#include "online/database/database_request_velto.h"

#include "online/database/database_facade.h"
#include "online/database/form_data_encryption.h"
#include "platform/base/log.h"
#include "platform/text/text.h"
#include "save/groups/save_clock.h"
#include "save/scramblers/basic_encryption.h"

namespace {

using Request = DatabaseRequest_Velto;

constexpr float TIMEOUT = 10;

Request::Variables ParseEntry(std::string_view entry) {
  Request::Variables variables;
  for (const std::string& variable : Text::Split(entry, Request::VARIABLE_DELIMITER)) {
    const std::vector<std::string> pair = Text::Split(variable, Request::KEY_VALUE_DELIMITER);
    std::optional<FormDataEntry>& slot = variables.emplace_back();
    if (pair.size() == 2) slot.emplace(pair[0], pair[1], true);
  }
  return variables;
}

Request::Reply ParseReply(std::string_view text) {
  std::vector<Request::Variables> entries;
  for (const std::string& entry : Text::Split(text, Request::ENTRY_DELIMITER)) {
    if (!entry.empty()) entries.push_back(ParseEntry(entry));
  }
  return entries;
}

std::shared_ptr<UserData> RowFrom(const Request::Variables& variables) {
  const auto row = std::make_shared<UserData>();
  row->_timestamp = SaveClock::Now().ticks;
  for (const std::optional<FormDataEntry>& variable : variables) {
    if (!variable) continue;
    if (variable->key == Database_Velto::DEVICE_KEY) {
      row->_uniqueId = *variable->value;
    } else if (variable->key == Database_Velto::NAME_KEY) {
      row->_name = *variable->value;
    } else {
      row->addData(variable->key, *variable->value);
    }
  }
  return row;
}

}  // namespace

DatabaseRequest_Velto::DatabaseRequest_Velto() {
  _requestTimeout = TIMEOUT;
  doLocalDownload = doCacheDownload = doCacheHeaderInfo = false;
}

std::shared_ptr<DatabaseRequest_Velto> DatabaseRequest_Velto::Self() {
  return std::static_pointer_cast<DatabaseRequest_Velto>(shared_from_this());
}

void DatabaseRequest_Velto::preProcessRequest() {
  commandString = FindFormData(Database_Velto::COMMAND_KEY, std::nullopt).value_or("");
  FormDataEncryption::Start(Self(), [this](DatabaseRequest&) { onPreProcessComplete(); });
}

// Any text unscrambles to something, so an error page would otherwise pass for a reply.
bool DatabaseRequest_Velto::AcceptsBody() const {
  return !doDecryptResponse || BasicEncryption::IsScrambled(ResponseView());
}

void DatabaseRequest_Velto::postProcessResponse() {
  if (!_pHasResponse()) return onPostProcessComplete();
  const std::string body = *_pResponseString();
  if (!doDecryptResponse) return OnResponseDecrypted(body);
  BasicEncryption::Instance()->decrypt(body, std::bind_front(&DatabaseRequest_Velto::OnResponseDecrypted, Self()));
}

void DatabaseRequest_Velto::OnResponseDecrypted(const std::string& text) {
  const bool holdsToken = commandString == Database_Velto::NEW_AUTH_TOKEN_COMMAND;
  if (!holdsToken) Log(Format("Download final response [{}]", text));
  responseData.emplace_back(RAW_RESPONSE_KEY, text, true);
  decryptedResponseVariables = ParseReply(text);

  if (commandString == Database_Velto::SAVE_USER_COMMAND) {
    AdoptDeviceId();
  } else if (commandString == Database_Velto::HIGH_SCORES_COMMAND) {
    BuildRows();
  } else if (!holdsToken) {
    Log::Error("VELTO: Command not found. Unable to parse.");
  }
  onPostProcessComplete();
}

// While the back end is starting it is not registered yet, and takes the id from the reply itself.
void DatabaseRequest_Velto::AdoptDeviceId() const {
  const Handle<DatabaseFacade> facade = DatabaseFacade::Instance();
  const Handle<Database> database = facade ? facade->FindDatabase(DatabaseType::VELTO) : nullptr;
  const std::optional<std::string> id =
      Database_Velto::findIdIn(decryptedResponseVariables, Database_Velto::DEVICE_KEY);
  if (database && id) database->_userUniqueId = *id;
}

void DatabaseRequest_Velto::BuildRows() {
  for (const Variables& variables : *decryptedResponseVariables) responseUserData.push_back(RowFrom(variables));
}

#include "online/database/database_velto.h"

#include "online/database/database_facade.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"

namespace {

constexpr int NO_START = -1;

FormDataEntry Field(const char* key, std::optional<std::string> value) { return {key, std::move(value), true}; }

const UserData& CurrentUser() { return DatabaseFacade::Instance()->_userData; }

void Subscribe(Event<DownloadRequest&>& outcome, DatabaseCallback callback) {
  if (callback) outcome.Add([callback = std::move(callback)](DownloadRequest& request) { callback(&request); });
}

}  // namespace

std::optional<std::string> Database_Velto::findIdIn(const DatabaseRequest_Velto::Reply& reply, std::string_view key) {
  if (!reply) return std::nullopt;
  for (const DatabaseRequest_Velto::Variables& variables : *reply) {
    for (const std::optional<FormDataEntry>& variable : variables) {
      if (variable && variable->key == key) return variable->value;
    }
  }
  return std::nullopt;
}

void Database_Velto::initialise(StartCallback onComplete) {
  for (std::string* url : {&_authTokenUrl, &_requestUrl, &_requestTokenUrl}) {
    if (url->empty() && !_serverAddress.empty()) *url = _serverAddress + SCRIPT_PATH;
  }
  onInitialisationFinishCallback.Add(std::move(onComplete));
  DatabaseFacade::Log("Getting session authentication token. ");
  const DatabaseCallback onAnswer = Weakly(this, &Database_Velto::OnAuthTokenAnswered);
  Send(_authTokenUrl, {Field(COMMAND_KEY, NEW_AUTH_TOKEN_COMMAND)}, onAnswer, onAnswer);
}

void Database_Velto::OnAuthTokenAnswered(DownloadRequest* request) {
  const auto* answer = dynamic_cast<DatabaseRequest_Velto*>(request);
  if (!answer || !answer->decryptedResponseVariables) {
    const char* reason = answer ? "No response variables." : "Request was null";
    return FinishInitialising(false, Format("Error downloading authentication token. {}", reason));
  }
  _authToken = findIdIn(answer->decryptedResponseVariables, AUTH_TOKEN_RESPONSE_KEY).value_or("");
  if (_authToken.empty()) return FinishInitialising(false, "Error downloading authentication token");
  DatabaseFacade::Log("Got session authentication token.");

  if (Preferences::HasKey(DEVICE_ID_PREFS_KEY)) {
    _userUniqueId = Preferences::GetString(DEVICE_ID_PREFS_KEY);
    return FinishInitialising(true, Format("Existing device Id found! [{}]", _userUniqueId));
  }
  const DatabaseCallback onAnswer = Weakly(this, &Database_Velto::OnDeviceIdAnswered);
  saveUserData(CurrentUser(), onAnswer, onAnswer);
}

void Database_Velto::OnDeviceIdAnswered(DownloadRequest* request) {
  const auto* answer = dynamic_cast<DatabaseRequest_Velto*>(request);
  if (!answer || !answer->decryptedResponseVariables) return FinishInitialising(false, "Error downloading deviceId.");

  const std::optional<std::string> error = findIdIn(answer->decryptedResponseVariables, ERROR_RESPONSE_KEY);
  const std::optional<std::string> id = findIdIn(answer->decryptedResponseVariables, DEVICE_KEY);
  if (!id || (error && !error->empty())) {
    return FinishInitialising(false, Format("Error downloading deviceId [{}]", error.value_or("DEVICE_KEY was NULL")));
  }
  // Another copy of the game that started for the first time at once has had an id assigned too, and the device keeps
  // the first that was stored: a copy that finds one stored takes it instead of its own.
  std::optional<std::string> stored;
  const bool isHeld = Preferences::CommitWith([&] {
    const auto value = Preferences::GetStored(DEVICE_ID_PREFS_KEY);
    if (const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr) stored = *text;
    Preferences::SetDefaultString(DEVICE_ID_PREFS_KEY, stored.value_or(*id));
  });
  // Where that copy is committing now, this one is stored only if the file still holds none when it may.
  if (!isHeld) Preferences::SetDefaultString(DEVICE_ID_PREFS_KEY, *id);
  _userUniqueId = stored.value_or(*id);
  FinishInitialising(true, stored ? Format("Existing device Id found! [{}]", _userUniqueId)
                                  : Format("New device Id created! [{}]", _userUniqueId));
}

void Database_Velto::FinishInitialising(bool isInitialised, std::string_view message) {
  DatabaseFacade::Log(message);
  onInitialisationFinishCallback.Raise(isInitialised);
}

void Database_Velto::getUserPosition(const std::string&, const std::string&, int length, bool friendsOnly,
                                     DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("Making user score request.");
  // It says "byIndex" although it sends no index. The server may rely on that.
  Send(_requestUrl, LeaderboardForm(BY_INDEX_KEY, NO_START, length, friendsOnly), std::move(onSuccess),
       std::move(onFail));
}

void Database_Velto::getHighScores(const std::string&, int currentIdx, int length, bool friendsOnly,
                                   DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("Making high scores request.");
  Send(_requestUrl, LeaderboardForm(currentIdx < 0 ? BY_ID_KEY : BY_INDEX_KEY, currentIdx, length, friendsOnly),
       std::move(onSuccess), std::move(onFail));
}

void Database_Velto::saveUserData(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("Saving user data.");
  Form form{Field(COMMAND_KEY, SAVE_USER_COMMAND)};
  if (!user._uniqueId.empty()) form.push_back(Field(DEVICE_KEY, user._uniqueId));
  form.push_back(Field(TOKEN_KEY, _authToken));
  form.push_back(Field(NAME_KEY, user._name));
  for (const char* key : {DatabaseFacade::FACEBOOK_KEY, DatabaseFacade::CHALLENGES_KEY, DatabaseFacade::SCORE_KEY}) {
    form.push_back(Field(key, user.getData(key)));
  }
  Send(_requestUrl, std::move(form), std::move(onSuccess), std::move(onFail));
}

Database_Velto::Form Database_Velto::LeaderboardForm(const char* boardType, int startIdx, int length,
                                                     bool friendsOnly) const {
  const UserData& user = CurrentUser();
  Form form{Field(COMMAND_KEY, friendsOnly ? FRIENDS_SCORES_COMMAND : HIGH_SCORES_COMMAND),
            Field(DEVICE_KEY, _userUniqueId),
            Field(NUM_KEY, ToText(length)),
            Field(BOARD_TYPE_KEY, boardType),
            Field(TOKEN_KEY, _authToken),
            Field(NAME_KEY, user._name)};
  const auto addIfKnown = [&](const char* key) {
    if (user.hasData(key)) form.push_back(Field(key, user.getData(key)));
  };
  if (startIdx >= 0) form.push_back(Field(START_KEY, ToText(startIdx)));
  if (friendsOnly) addIfKnown(DatabaseFacade::FRIENDS_KEY);
  addIfKnown(DatabaseFacade::FACEBOOK_KEY);
  return form;
}

void Database_Velto::Send(const std::string& url, Form form, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  const auto request = std::make_shared<DatabaseRequest_Velto>();
  request->requestUrl(url);
  request->formData = std::move(form);
  Subscribe(request->onSuccessCallBack, std::move(onSuccess));
  Subscribe(request->onFailCallback, std::move(onFail));
  request->onSuccessCallBack.Add(this, &Database_Velto::ForgetRequest);
  request->onFailCallback.Add(this, &Database_Velto::ForgetRequest);
  _requestsInProgress.push_back(request);  // first, because it can fail inside download
  request->download();
}

void Database_Velto::ForgetRequest(DownloadRequest& request) {
  std::erase(_requestsInProgress, request.shared_from_this());
}

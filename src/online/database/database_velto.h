#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/database/database.h"
#include "online/database/database_request_velto.h"
#include "platform/base/event.h"

// The back end for the studio's database server. It starts by opening a session, and on a device's first run also has
// the server assign an id, which it stores for good. The protocol has no field for a board's name.
class Database_Velto : public Database {
 public:
  static constexpr char SCRIPT_PATH[] = "/database/actions.php";
  static constexpr char DEVICE_ID_PREFS_KEY[] = "Velto_Database_Unique_Id";

  static constexpr char COMMAND_KEY[] = "command";
  static constexpr char NEW_AUTH_TOKEN_COMMAND[] = "init";
  static constexpr char SAVE_USER_COMMAND[] = "saveUser";
  static constexpr char HIGH_SCORES_COMMAND[] = "getLeaderboard";
  static constexpr char FRIENDS_SCORES_COMMAND[] = "getLeaderboard";

  static constexpr char START_KEY[] = "startIdx";
  static constexpr char NUM_KEY[] = "numResults";
  static constexpr char TOKEN_KEY[] = "vid";
  static constexpr char NAME_KEY[] = "name";
  static constexpr char DEVICE_KEY[] = "deviceId";
  static constexpr char BOARD_TYPE_KEY[] = "leaderboardType";
  static constexpr char BY_INDEX_KEY[] = "byIndex";
  static constexpr char BY_ID_KEY[] = "byId";

  static constexpr char ERROR_RESPONSE_KEY[] = "error";
  static constexpr char AUTH_TOKEN_RESPONSE_KEY[] = "id";

  // The value of the reply's first variable with that key.
  static std::optional<std::string> findIdIn(const DatabaseRequest_Velto::Reply& reply, std::string_view key);

  Database_Velto() : Database(DatabaseType::VELTO) {}

  void initialise(StartCallback onComplete) override;
  // In these three, any reply of the server counts as a success, even one that holds an "error".
  // This one always asks about the device's own user.
  void getUserPosition(const std::string& leaderboardName, const std::string& uniqueId, int length, bool friendsOnly,
                       DatabaseCallback onSuccess, DatabaseCallback onFail) override;
  // A negative index asks for the rows around the device's user.
  void getHighScores(const std::string& leaderboardName, int currentIdx, int length, bool friendsOnly,
                     DatabaseCallback onSuccess, DatabaseCallback onFail) override;
  void saveUserData(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail) override;

  std::vector<std::shared_ptr<DatabaseRequest_Velto>> _requestsInProgress;

 private:
  using Form = std::vector<FormDataEntry>;

  void OnAuthTokenAnswered(DownloadRequest* request);
  void OnDeviceIdAnswered(DownloadRequest* request);
  void FinishInitialising(bool isInitialised, std::string_view message);

  Form LeaderboardForm(const char* boardType, int startIdx, int length, bool friendsOnly) const;
  void Send(const std::string& url, Form form, DatabaseCallback onSuccess, DatabaseCallback onFail);
  void ForgetRequest(DownloadRequest& request);

  std::string _serverAddress;  // such as "https://example.com"; without one the back end does not start
  // Where one of these is empty, it is SCRIPT_PATH on that server.
  std::string _authTokenUrl;
  std::string _requestUrl;
  std::string _requestTokenUrl;  // no command goes there

  Event<bool> onInitialisationFinishCallback;
  std::string _authToken;  // never stored or logged

  VELTO_REFLECT(Database_Velto, Database, _serverAddress, _authTokenUrl, _requestUrl, _requestTokenUrl)
};

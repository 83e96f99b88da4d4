#pragma once

#include <functional>
#include <string>

#include "platform/base/trackable.h"
#include "platform/reflect/reflect.h"

class DownloadRequest;
class UserData;
class VeltoDebugMenu;

// VELTO is the studio's server. TOLV has no back end.
enum class DatabaseType { VELTO, TOLV, LOCAL };
VELTO_ENUM(DatabaseType, VELTO, TOLV, LOCAL)

// The outcome of a database request, which may come inside the call that asks. The callback may be empty. Its argument
// is a DatabaseRequest that is good for the call, or null where there is nothing to tell beyond the outcome.
using DatabaseCallback = std::function<void(DownloadRequest* request)>;

// A back end of the DatabaseFacade, which owns it and forwards requests to it only once it has started.
class Database : public Trackable {
 public:
  using StartCallback = std::function<void(bool isInitialised)>;

  explicit Database(DatabaseType type) : _type(type) {}

  virtual void initialise(StartCallback /*onComplete*/) {}
  virtual void getUserPosition(const std::string& /*leaderboardName*/, const std::string& /*uniqueId*/, int /*length*/,
                               bool /*friendsOnly*/, DatabaseCallback /*onSuccess*/, DatabaseCallback /*onFail*/) {}
  virtual void getHighScores(const std::string& /*leaderboardName*/, int /*currentIdx*/, int /*length*/,
                             bool /*friendsOnly*/, DatabaseCallback /*onSuccess*/, DatabaseCallback /*onFail*/) {}
  virtual void saveUserData(const UserData& /*user*/, DatabaseCallback /*onSuccess*/, DatabaseCallback /*onFail*/) {}
  virtual void addDebugMenu(VeltoDebugMenu& /*facadePage*/) {}

  bool _doEnable = false;
  DatabaseType _type;
  std::string _userUniqueId;  // what this back end calls the device's user

  VELTO_RECORD(Database, _doEnable, _type)
};

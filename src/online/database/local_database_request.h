#pragma once

#include <functional>
#include <string>

#include "online/database/database.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/component.h"

// One query to the local database, which acts out a server: it waits, and may fail by chance. It has a scene object of
// its own, which it destroys once it has been answered.
class LocalDatabaseRequest : public Component {
 public:
  using Handler = std::function<void(LocalDatabaseRequest&)>;

  void startRequest(float requestTime, Handler onSuccess, Handler onFail, float decimalFailureChance);

  OrderedMap<std::string, std::string> _metaData;  // the query's arguments
  // The caller's, for the back end's handlers to call.
  DatabaseCallback _onFinalSuccess;
  DatabaseCallback _onFinalFail;

 protected:
  void Tick() override;

 private:
  float _requestTime = 0;        // real seconds to wait
  float _requestStartTime = -1;  // above 0 only while it waits
  float _decimalFailureChance = 0;
  Handler _onSuccess;
  Handler _onFail;

  VELTO_REFLECT(LocalDatabaseRequest, Component)
};

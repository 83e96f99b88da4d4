#pragma once

#include <map>
#include <string>
#include <vector>

#include "online/database/database_facade.h"
#include "support/loopback_server.h"
#include "support/run_test.h"

// Both databases: a server that speaks the scrambled protocol, by code of its own, and the local board "Ten", on which
// p1 to p10, with the ids d1 to d10, have scored 100 down to 10. The current user is called Ann.
class DatabaseFixture : public RunTest {
 protected:
  using Form = std::map<std::string, std::string>;

  // What one request was answered with.
  struct Outcome {
    DatabaseCallback OnSuccess();
    DatabaseCallback OnFail();

    int successes = 0;
    int failures = 0;
    std::shared_ptr<DatabaseRequest> request;
  };

  static constexpr char PATH[] = "/database/actions.php";
  static constexpr char LOCAL[] = R"("localDatabaseConfig": {"doEnable": true, "baseResponseTime": 0.01,
      "variableResponseTime": 0, "JSONLeaderboards": [null, "Leaderboard_Ten"]})";

  DatabaseFixture();

  static std::string Scramble(std::string_view text);
  static std::string Unscramble(std::string_view letters);
  static Form FormOf(const LoopbackServer::Request& request);
  // "d1 d2 d3"
  static std::string Ids(const auto& rows) {
    std::string ids;
    for (const auto& row : rows) ids += (ids.empty() ? "" : " ") + row->_uniqueId;
    return ids;
  }

  std::string Remote() const;
  // Loads the facade with those fields, and runs until its job has finished.
  DatabaseFacade& Start(std::string_view fields);
  // The same for a device that already has the id "me".
  DatabaseFacade& StartKnown(std::string_view fields);
  // "init" opens the session "s3cret"; any other command gets the answer, which is worked out on the server's threads.
  void Serve(std::function<std::string(const Form&)> answer);
  void Serve(const std::string& answer);
  // What the server has received, unscrambled.
  std::vector<Form> Forms() const;
  // The answer's rows, or "failed".
  std::string Await(const Outcome& outcome);

  LoopbackServer server;
};

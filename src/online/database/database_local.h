#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/database/database.h"
#include "online/database/leaderboard_entry.h"
#include "online/downloads/form_data_entry.h"
#include "platform/content/text_resource.h"

class LocalDatabaseRequest;

// The back end that stands in for a server. Its boards come from built-in texts, its queries are answered after a
// delay, and the best row that each user has saved comes back in the next run.
class Database_Local : public Database {
 public:
  static constexpr char SAVE_KEYS[] = "LOCAL_DATABASE_KEYS";
  static constexpr char SAVE_KEY_TEMPLATE[] = "LOCLA_DATABASE_ENTRY_{0}";  // stored rows rely on the spelling

  struct LocalLeaderboard {
    std::string _name;                // empty when its text was missing or unfit
    LeaderboardEntries _leaderboard;  // the highest score first
  };

  // Scenes may list these, but no query is answered from them.
  struct DefaultResponseTemplate {
    std::string _request;
    std::vector<FormDataEntry> _formData;
    std::shared_ptr<TextResource> _data;

    VELTO_RECORD(DefaultResponseTemplate, _request, _formData, _data)
  };

  Database_Local() : Database(DatabaseType::LOCAL) {}

  // Always succeeds, inside the call.
  void initialise(StartCallback onComplete) override;
  // Answers the page of `length` rows that holds the user. It knows no friends, so that flag changes nothing.
  void getUserPosition(const std::string& leaderboardName, const std::string& uniqueId, int length, bool friendsOnly,
                       DatabaseCallback onSuccess, DatabaseCallback onFail) override;
  // The index counts from 0.
  void getHighScores(const std::string& leaderboardName, int currentIdx, int length, bool friendsOnly,
                     DatabaseCallback onSuccess, DatabaseCallback onFail) override;
  // To the board that the user's "leaderboardName" value names. Answers inside the call, without a request.
  void saveUserData(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail) override;
  void addDebugMenu(VeltoDebugMenu& facadePage) override;

  // Null when there is none.
  LocalLeaderboard* getLeaderboard(std::string_view name);
  // A line for each row from `first` up to, and without, `end`.
  std::string getStringForLeaderboard(size_t boardIndex, size_t first, size_t end) const;

  // Each is named "Leaderboard_" and its board, and lists objects with "name", "uniqueId", "position" and "score".
  std::vector<std::shared_ptr<TextResource>> _JSONLeaderboards;
  std::vector<DefaultResponseTemplate> _defaultResponses;
  float _baseResponseTime = 1;      // real seconds
  float _variableResponseTime = 6;  // the most that chance adds to them
  float _failureRate = 0;
  bool _doKeepChanges = true;

 private:
  using QueryHandler = void (Database_Local::*)(LocalDatabaseRequest&);

  void StartQuery(LocalDatabaseRequest& query, QueryHandler onSuccess, QueryHandler onFail);
  void OnUserPositionSuccess(LocalDatabaseRequest& query);
  void OnUserPositionFail(LocalDatabaseRequest& query);
  void OnHighScoresSuccess(LocalDatabaseRequest& query);
  void OnQueryFail(LocalDatabaseRequest& query);

  void KeepEntry(const std::shared_ptr<LeaderboardEntry>& entry);
  void RestoreKeptEntries();
  std::shared_ptr<VeltoDebugMenu> MakeBoardPage(size_t boardIndex);

  std::vector<LocalLeaderboard> _leaderboards;
  LeaderboardEntries extraEntries;  // the stored rows: one for each user, whatever the board

  VELTO_REFLECT(Database_Local, Database, _defaultResponses, _JSONLeaderboards, _baseResponseTime,
                _variableResponseTime, _doKeepChanges, _failureRate)
};

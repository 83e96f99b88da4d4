#pragma once

#include <memory>
#include <vector>

#include "online/database/user_data.h"

// A row of a leaderboard, shared by the board and whoever was answered with it. Its values "position" and "score" are
// also kept as numbers.
class LeaderboardEntry : public UserData {
 public:
  // Ignores a position or a score that is not a whole number, so that the two forms always agree.
  void addData(const std::string& key, std::string value) override;
  std::optional<std::string> getData(const std::string& key) const override;

  int _position = 0;  // from 1
  int _score = 0;
};

using LeaderboardEntries = std::vector<std::shared_ptr<LeaderboardEntry>>;

// The first row of that user, or the end.
LeaderboardEntries::const_iterator FindUser(const LeaderboardEntries& entries, std::string_view uniqueId);

#include "online/database/leaderboard_entry.h"

#include <algorithm>

#include "online/database/database_facade.h"
#include "platform/text/text.h"

void LeaderboardEntry::addData(const std::string& key, std::string value) {
  if (key == DatabaseFacade::POSITION_KEY || key == DatabaseFacade::SCORE_KEY) {
    const std::optional<int> number = Text::ParseInt(value);
    if (!number) return;
    (key == DatabaseFacade::POSITION_KEY ? _position : _score) = *number;
  }
  UserData::addData(key, std::move(value));
}

std::optional<std::string> LeaderboardEntry::getData(const std::string& key) const {
  if (key == DatabaseFacade::POSITION_KEY) return ToText(_position);
  if (key == DatabaseFacade::SCORE_KEY) return ToText(_score);
  return UserData::getData(key);
}

LeaderboardEntries::const_iterator FindUser(const LeaderboardEntries& entries, std::string_view uniqueId) {
  return std::ranges::find(entries, uniqueId, &LeaderboardEntry::_uniqueId);
}

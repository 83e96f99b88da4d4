/*
 * Keeps leaderboards in memory: reads them from JSON texts at the start, then puts saved users
 * into them by score. When changes are kept, a save also goes to the preferences, as one stored
 * row for each user plus a list of their ids. At the next start those rows pass through the same
 * save path, so the boards must be loaded before the rows are restored. The debug pages print each
 * board in two halves.
 */
#include "online/database/database_local.h"

#include <algorithm>

#include "core/data/comma_text.h"
#include "core/data/json/json_access.h"
#include "devtools/debugmenu/velto_debug_menu_two_info_columns.h"
#include "online/database/database_facade.h"
#include "platform/host/host.h"
#include "platform/text/text.h"
#include "save/preferences/player_prefs_facade.h"

namespace {

constexpr char RESOURCE_PREFIX[] = "Leaderboard_";

std::shared_ptr<LeaderboardEntry> ReadEntry(const JsonNode& element) {
  const auto entry = std::make_shared<LeaderboardEntry>();
  // An element that is no object still yields a blank row rather than being dropped.
  if (!element.Is(JsonType::Object)) return entry;
  entry->_name = element.Find("name").ToString();
  entry->_uniqueId = element.Find("uniqueId").ToString();
  for (const char* key : {DatabaseFacade::POSITION_KEY, DatabaseFacade::SCORE_KEY}) {
    if (const JsonNode number = element.Find(key)) entry->addData(key, number.ToString());
  }
  return entry;
}

Database_Local::LocalLeaderboard ReadLeaderboard(const TextResource* resource) {
  Database_Local::LocalLeaderboard board;
  const JsonNode rows = resource ? Extensions::LoadJsonOrLog(resource->Contents()) : nullptr;
  if (!rows.Is(JsonType::Array) || rows.Count() == 0) return board;
  // A text named Leaderboard_Weekly gives the board Weekly, the name that saves and queries must
  // use.
  board._name = Text::Replace(resource->Name(), RESOURCE_PREFIX, "");
  for (const JsonNode& element : rows.Elements()) board._leaderboard.push_back(ReadEntry(element));
  return board;
}

// The entry takes the place of the user's earlier row, even of a better one, and goes above any equal score.
void PlaceEntry(LeaderboardEntries& rows, const std::shared_ptr<LeaderboardEntry>& entry) {
  if (const auto earlier = FindUser(rows, entry->_uniqueId); earlier != rows.end()) rows.erase(earlier);
  // Scores of 90, 70 and 50 with a new 70 give 90, new 70, old 70, 50. When every score is higher,
  // the search returns the end and the entry goes last. The positions are then renumbered from 1.
  rows.insert(std::ranges::find_if(rows, [&](const auto& row) { return row->_score <= entry->_score; }), entry);
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->addData(DatabaseFacade::POSITION_KEY, ToText(i + 1));
}

}  // namespace

void Database_Local::initialise(StartCallback onComplete) {
  _userUniqueId = Host::Current().device.model;
  _leaderboards.clear();
  for (const auto& resource : _JSONLeaderboards) _leaderboards.push_back(ReadLeaderboard(resource.get()));
  RestoreKeptEntries();
  if (onComplete) onComplete(true);
}

Database_Local::LocalLeaderboard* Database_Local::getLeaderboard(std::string_view name) {
  const auto found = std::ranges::find(_leaderboards, name, &LocalLeaderboard::_name);
  // The nameless boards of unfit texts must not be found by an empty name. The pointer is good
  // until initialise fills the list again.
  return name.empty() || found == _leaderboards.end() ? nullptr : &*found;
}

void Database_Local::saveUserData(const UserData& user, DatabaseCallback onSuccess, DatabaseCallback onFail) {
  DatabaseFacade::Log("LOCAL Saving user data.");
  const auto entry = std::make_shared<LeaderboardEntry>();
  entry->clone(user);
  // The current user is filed under this device's id. This comes before KeepEntry, which uses the
  // id both to find and to store the row.
  if (entry->_uniqueId == DatabaseFacade::Instance()->_userData._uniqueId) entry->_uniqueId = _userUniqueId;
  // Done before the board is looked up, so the row is stored even when no board matches.
  if (_doKeepChanges) KeepEntry(entry);

  const std::string boardName = entry->getData(DatabaseFacade::LEADERBOARD_NAME_KEY).value_or("");
  DatabaseFacade::Log(
      Format("Saving [{}]'s score of [{}] to leaderboard [{}]", entry->_name, entry->_score, boardName));
  if (LocalLeaderboard* board = getLeaderboard(boardName)) {
    PlaceEntry(board->_leaderboard, entry);
    DatabaseFacade::Log("LOCAL User data saved.");
    if (onSuccess) onSuccess(nullptr);
  } else if (onFail) {
    onFail(nullptr);
  }
}

void Database_Local::KeepEntry(const std::shared_ptr<LeaderboardEntry>& entry) {
  if (const auto kept = FindUser(extraEntries, entry->_uniqueId); kept != extraEntries.end()) {
    // Unlike the row on the board, the kept one gives way only to a higher score: with 50 kept,
    // another 50 changes nothing and 60 replaces it.
    if (entry->_score <= (*kept)->_score) return;
    extraEntries.erase(kept);
  }
  extraEntries.push_back(entry);

  const Handle<PlayerPrefsFacade> prefs = PlayerPrefsFacade::_pInstance();
  // Another copy of the game on the same folder keeps its own entries in the list too.
  prefs->SetMergedString(SAVE_KEYS,
                         Utils::arrayToCSV(extraEntries | std::views::transform(&LeaderboardEntry::_uniqueId)),
                         Preferences::MergeList<UserData::SEPERATOR>);
  // The id list tells RestoreKeptEntries which of these keys to read, so a row whose id is not in
  // the list does not come back.
  prefs->SetString(Format(SAVE_KEY_TEMPLATE, entry->_uniqueId), entry->toCSV());
}

void Database_Local::RestoreKeptEntries() {
  const Handle<PlayerPrefsFacade> prefs = PlayerPrefsFacade::_pInstance();
  for (const std::string& id : Text::Split(prefs->GetString(SAVE_KEYS), UserData::SEPERATOR)) {
    if (id.empty()) continue;
    UserData user;
    user.LoadFromCSV(prefs->GetString(Format(SAVE_KEY_TEMPLATE, id)));
    // A row that is missing or unreadable would come back as a blank one.
    if (!user._uniqueId.empty()) saveUserData(user, nullptr, nullptr);
  }
}

std::string Database_Local::getStringForLeaderboard(size_t boardIndex, size_t first, size_t end) const {
  const LeaderboardEntries& rows = _leaderboards.at(boardIndex)._leaderboard;
  std::string text;
  for (size_t i = first; i < std::min(end, rows.size()); ++i) {
    text += Format("{}. {}: {}{}", rows[i]->_position, rows[i]->_name, rows[i]->_score, VeltoDebugMenu::NEW_LINE);
  }
  return text;
}

void Database_Local::addDebugMenu(VeltoDebugMenu& facadePage) {
  if (!_doEnable) return;
  const auto page = std::make_shared<VeltoDebugMenu>("LOCAL DATABASE");
  for (size_t i = 0; i < _leaderboards.size(); ++i) {
    if (!_leaderboards[i]._name.empty()) page->AddButton(MakeBoardPage(i));
  }
  facadePage.AddButton(page);
}

std::shared_ptr<VeltoDebugMenu> Database_Local::MakeBoardPage(size_t boardIndex) {
  const auto half = [self = Handle(this), boardIndex](size_t column) -> std::string {
    // Once the database is gone, the page shows nothing.
    if (!self) return "";
    const size_t count = self->_leaderboards.at(boardIndex)._leaderboard.size();
    // Both columns use the same split: 5 rows give 0 to 2 and 2 to 5, so no row is lost or shown
    // twice. The count is taken at each call, so rows added later appear too.
    return self->getStringForLeaderboard(boardIndex, count * column / 2, count * (column + 1) / 2);
  };
  const std::string title = Text::ToUpper(_leaderboards[boardIndex]._name) + " BOARD";
  const auto page = std::make_shared<VeltoDebugMenu_TwoInfoColumns>(title);
  page->AddInfoTextFunction(std::bind_front(half, 0), std::bind_front(half, 1));
  return page;
}

/*
 * Draws the debug panel and sends what it is set to through the facade's own getPosition and
 * getPositions. The widgets edit the facade's fields in place, and a button press reads them. The
 * answer is kept in `entries` and drawn again on each pass.
 */
#include <algorithm>

#include "online/database/database_facade.h"
#include "online/leaderboards/leaderboard_facade.h"
#include "platform/base/log.h"
#include "platform/gui/gui.h"

namespace {

constexpr float BAR_HEIGHT = 30;
constexpr float BAR_GAP = 10;
// Rows 0 to 4 are taken: the database title, its three types and the toggle on the left, and the
// two steppers beside them.
constexpr int FIRST_ENTRY_ROW = 5;

// Row 0 starts at 10 and each row adds 40, so row 5 starts at 210.
Rect Bar(float x, int row, float width) {
  return {x, BAR_GAP + static_cast<float>(row) * (BAR_HEIGHT + BAR_GAP), width, BAR_HEIGHT};
}

// Takes two rows.
void DrawStepper(std::string_view title, int row, int& value) {
  Gui::Label(Bar(140, row, 80), title);
  Gui::Label(Bar(212, row + 1, 16), ToText(value));
  if (Gui::Button(Bar(140, row + 1, 65), "<")) value = std::max(value - 1, 0);
  if (Gui::Button(Bar(235, row + 1, 65), ">")) ++value;
}

}  // namespace

void LeaderboardFacade::OnGUI() {
  const Handle<DatabaseFacade> databases = DatabaseFacade::Instance();
  if (!*DO_SHOW_DEBUG_INTERFACE || !databases || !databases->_pIsReady()) return;
  DrawDatabaseChoice();
  DrawRequestSettings();
  DrawRequestButtons();
  DrawEntries();
}

void LeaderboardFacade::DrawDatabaseChoice() {
  int row = 0;
  Gui::Label(Bar(20, row++, 80), "Databases");
  for (const DatabaseType type : {DatabaseType::VELTO, DatabaseType::TOLV, DatabaseType::LOCAL}) {
    // The chosen type is a label and the others are buttons. Either way one row is used, which
    // leaves row 4 for the toggle.
    if (type == currentType) {
      Gui::Label(Bar(30, row++, 80), ToText(type));
    } else if (Gui::Button(Bar(10, row++, 80), ToText(type))) {
      currentType = type;
    }
  }
  Gui::Toggle(Bar(10, row, 100), doFriendsOnly, "Friends Only?");
}

void LeaderboardFacade::DrawRequestSettings() {
  Gui::Label(Bar(140, 0, 80), "Board Name:");
  Gui::TextField(Bar(220, 0, 80), leaderboardName);
  DrawStepper("StartIdx", 1, startIdx);
  DrawStepper("Length", 3, length);
}

void LeaderboardFacade::DrawRequestButtons() {
  const auto onSuccess = Weakly(this, [this](const LeaderboardEntries& answer) {
    Log::Message("Success!");
    entries = answer;
  });
  // The list was emptied at the press, so after a failure it stays empty.
  const auto onFail = [](DownloadRequest*) { Log::Message("Fail"); };

  // The old answer goes first, because the cache gives the new one inside the call.
  if (Gui::Button(Bar(310, 0, 180), "Make Higscore Request")) {
    entries.clear();
    getPositions(currentType, leaderboardName, startIdx, length, doFriendsOnly, onSuccess, onFail);
  }
  if (Gui::Button(Bar(310, 1, 180), "Make user Score Request")) {
    entries.clear();
    // No user is named, so this asks about the device's own.
    getPosition(currentType, leaderboardName, length, doFriendsOnly, onSuccess, onFail);
  }
}

void LeaderboardFacade::DrawEntries() const {
  int row = FIRST_ENTRY_ROW;
  // These are the cache's own row objects, so a later reply about the same user shows here too.
  for (const std::shared_ptr<LeaderboardEntry>& entry : entries) {
    Gui::Label(Bar(20, row, 60), Format("#{}", entry->_position));
    Gui::Label(Bar(80, row, 140), entry->_name);
    Gui::Label(Bar(220, row++, 80), ToText(entry->_score));
  }
}

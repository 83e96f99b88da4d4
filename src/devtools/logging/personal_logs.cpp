/*
 * A call prints when its user name is among the exceptions, or when the editor runs under an
 * account of that name. The account name is read from the path of the documents folder. The tagged
 * calls pass their own name and a rich text prefix to Log, which makes the check and writes to the
 * platform's log.
 */
#include "devtools/logging/personal_logs.h"

#include <algorithm>
#include <optional>

#include "core/util/number_utils.h"
#include "core/util/text_utils.h"
#include "devtools/drawing/debug_colours.h"
#include "navigation/screens/screen_base.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/storage/folders.h"
#include "platform/text/text.h"
#include "platform/time/time.h"

namespace PersonalLogs {
namespace {

constexpr float TIME_PER_CYCLE = 1.5f;
constexpr float CYCLE_BETWEEN_LETTERS = 0.2f;
constexpr Color colours[] = {Colors::RED,         Math::Lerp(Colors::RED, Colors::WARM_YELLOW, 0.5f),
                             Colors::WARM_YELLOW, Colors::GREEN,
                             Colors::BLUE,        Math::Lerp(Colors::BLUE, Colors::RED, 0.5f)};

// The folder that holds the documents folder.
std::optional<std::string> AccountName() {
  const std::vector<std::string> folders = Text::SplitAtAny(Folders::Documents(), "\\/");
  // Without a parent folder there is no name, and an empty optional equals no user name, so just
  // the exceptions still print.
  if (folders.size() < 2) return std::nullopt;
  // The last part is the documents folder itself: "C:\Users\dev\Documents" gives "dev".
  return folders[folders.size() - 2];
}

bool PrintsFor(std::string_view userName) {
  return std::ranges::count(EXCEPTIONS, userName) > 0 || (Application::IsEditor() && AccountName() == userName);
}

std::string Coloured(std::string_view text, Color colour) {
  return Format("<color=#{}>{}</color>", Utils::ColorToHex(colour, false), text);
}

std::string CyclingTag() {
  constexpr std::string_view LETTERS = "CYR:";
  const float progress = Math::Repeat(Time::RealNow(), TIME_PER_CYCLE) / TIME_PER_CYCLE;
  std::string spans;
  for (size_t i = 0; i < LETTERS.size(); ++i) {
    // Each letter runs 0.2 of a cycle ahead of the one before, and wrapping keeps it in range. At
    // 3.75 s the progress is 0.5, so the letters stand at 0.5, 0.7, 0.9 and 0.1.
    const float place = Utils::Wrap(progress + CYCLE_BETWEEN_LETTERS * static_cast<float>(i), 0.0f, 1.0f);
    spans += Coloured(LETTERS.substr(i, 1), ScreenBase::getColourFromArray(colours, place));
  }
  return Format("<b>{}</b> ", spans);
}

}  // namespace

void Log(std::string_view userName, std::string_view prefix, std::string_view message, const Trackable* context) {
  if (PrintsFor(userName)) ::Log::Message(Format("{}{}", prefix, message), context);
}

void MagentaTagLog(std::string_view message, const Trackable* context) {
  Log(USERNAME_MAGENTA, "<b><color=#FF00FF>[MAJA]</color></b> ", message, context);
}

void GreenTagLog(std::string_view message, const Trackable* context) {
  Log(USERNAME_GREEN, "<b><color=#00FF00>[GRETA]</color></b> ", message, context);
}

void CyclingTagLog(std::string_view message, const Trackable* context) {
  // Asked first, so that a silent call does not build the tag.
  if (PrintsFor(USERNAME_CYCLING)) Log(USERNAME_CYCLING, CyclingTag(), message, context);
}

// Skips PrintsFor, so it reports under whatever account it runs, in the editor or not. The
// brackets stay empty when no name is found.
void FindUsername() {
  ::Log::Error(Format("Your username is [{}]. Determined from special folder path [{}]", AccountName().value_or(""),
                      Folders::Documents()));
}

}  // namespace PersonalLogs

/*
 * Reads the terms from localisation and draws them with immediate-mode GUI calls. showPage() loads
 * the texts and creates an object whose OnGUIForwarder is given onGUI(); that lays the page out
 * when the screen area differs from the last one, draws it and calls hidePage() when the button is
 * pressed. The object's handle is the sole record of an open page.
 */
#include "navigation/screens/terms_and_conditions_facade.h"

#include <utility>

#include "core/data/localisation/localisation_facade.h"
#include "core/services/facades.h"
#include "core/util/on_gui_forwarder.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/gui/gui.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

constexpr char _cTermsNode[] = "TermsAndConditions";
constexpr char _cEntryBody[] = "TermsOfUse";

// Shares of the screen's width or height.
constexpr float BUTTON_WIDTH_DECIMAL = 0.2f;
constexpr float BUTTON_HEIGHT_DECIMAL = 0.1f;
constexpr float GAP_DECIMAL = 0.05f;
// On a screen 1024 wide the font size is 18, and at 2048 it is 36.
constexpr float FONT_SIZE_DECIMAL = 18.0f / 1024;

}  // namespace

void TermsAndConditionsFacade::showPage() {
  // An open page is closed first, so a second call rebuilds it with fresh texts, and a call that
  // fails leaves no page behind.
  hidePage();
  const std::optional<LocalisationNode> terms = LocalisationFacade::Instance().GetNode(_cTermsNode);
  if (!terms) {
    return Log::Warning(
        "TermsAndConditionsFacade: Unable to find localisation target neuron or target path was blank. "
        "Cannot display T&C's page.");
  }
  localisedTextToDisplay = ReadBody(*terms);
  if (localisedTextToDisplay.empty()) {
    return Log::Warning(
        "TermsAndConditionsFacade: Unable to find localised text neuron or there was no text. "
        "Cannot display T&C's page.");
  }

  localisedBackButtonText = terms->GetString("Back").value_or("");
  // An empty area differs from that of a real screen, so the first onGUI() sets the layout before
  // it draws.
  backgroundRect = {};
  onGUIForwarderObject = SceneObject::Create("TermsAndConditionsPage");
  onGUIForwarderObject->AddComponent<OnGUIForwarder>().onGUIFunctionToForwardTo =
      Weakly(this, &TermsAndConditionsFacade::onGUI);
}

void TermsAndConditionsFacade::hidePage() {
  // The handle is emptied before the object goes, so hiding again, or with no page open, does
  // nothing.
  if (const Handle<SceneObject> page = std::exchange(onGUIForwarderObject, nullptr)) page->DestroyNow();
}

void TermsAndConditionsFacade::OnCreated() { Facades<TermsAndConditionsFacade>::Register(this); }

std::string TermsAndConditionsFacade::getLocalisedText(const std::string& localisationTarget) {
  return LocalisationFacade::Instance().GetString(localisationTarget).value_or("");
}

std::string TermsAndConditionsFacade::ReadBody(const LocalisationNode& terms) {
  // No separator: that is the key under which documents hold a body in one piece.
  if (terms._numChildren() <= 1) return getLocalisedText("TermsAndConditionsTermsOfUse");

  std::vector<std::string> entries;
  while (true) {
    // Keys run TermsOfUse_01, TermsOfUse_02 and so on. The first missing or empty one ends the
    // body: with 01, 02 and 04 present, 04 is not read.
    std::string entry = terms.GetString(Format("{}_{:02}", _cEntryBody, entries.size() + 1)).value_or("");
    if (entry.empty()) return Text::Join(entries, " \n\n");
    entries.push_back(std::move(entry));
  }
}

void TermsAndConditionsFacade::setRects() {
  const Vector2 screen = Display::Size();
  const Vector2 gap = screen * GAP_DECIMAL;
  const Vector2 button = screen * Vector2(BUTTON_WIDTH_DECIMAL, BUTTON_HEIGHT_DECIMAL);
  backgroundRect = Display::Area();
  buttonRect = {(screen.x - button.x) / 2, screen.y - gap.y - button.y, button.x, button.y};
  // At a height of 1000 the gap is 50 and the button, 100 high, starts at 850. The text area
  // starts at 50 and is 750 high, so it ends at 800, one gap above the button.
  scrollAreaRect = {gap.x, gap.y, screen.x - 2 * gap.x, screen.y - (button.y + 3 * gap.y)};
  Gui::Skin().scrollBarWidth = gap.x;  // wide enough for a finger; it stays so for every later page

  const int fontSize = Math::RoundToInt(screen.x * FONT_SIZE_DECIMAL);
  displayStyle = {.fontSize = fontSize, .wordWrap = true};
  buttonStyle = {.fontSize = fontSize, .alignment = Alignment::CENTER};
}

void TermsAndConditionsFacade::onGUI() {
  if (backgroundRect != Display::Area()) setRects();
  Gui::Fill(backgroundRect, Colors::BLACK);
  Gui::ScrollingText(scrollAreaRect, scrollPosition, localisedTextToDisplay, displayStyle);
  if (Gui::Button(buttonRect)) hidePage();
  Gui::Label(buttonRect, localisedBackButtonText, buttonStyle);
}

/*
 * Runs the pause panel, which holds either the settings or the question about leaving. Showing the
 * screen puts it back to the settings and stops the game's time. The exit and no buttons play the
 * panel's tween forward; its end swaps the content and plays the tween in reverse, and the second
 * end only turns the direction flag back.
 */
#include "story/screens/settings_screen.h"

#include "core/data/localisation/localisation_facade.h"
#include "core/startup/quarn_build_info.h"
#include "platform/base/error.h"
#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/storage/folders.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "story/story_sounds.h"

namespace {

std::string PackagedFileUrl(const std::string& name) {
  const std::string escaped = Text::EscapeUrl(Folders::Packaged() + "/" + name);
  // A plus sign means no space in a file address, so it becomes %20; slashes are turned back so
  // that they still part the folders.
  return "file://" + Text::Replace(Text::Replace(escaped, "+", "%20"), Text::EscapeUrl("/"), "/");
}

}  // namespace

void SettingsScreen::OnShowScreen() {
  const bool isInGame = GlobalDefines::_pIsInGame();
  _versionLabel->SetText("V" + QuarnBuildInfo::_pBambooVersion());
  _exitLabel->SetText(
      LocalisationFacade::Instance().GetString(isInGame ? "Settings.ExitToMenu" : "Settings.ExitApp").value_or(""));
  _stickerbookButton->SetActive(isInGame);
  RefreshMuteIcon();

  // The flag, the factor and the tween's switch are reset together. A flag left false would let
  // the first slide end without swapping the content.
  _playTweenForward = true;
  _panelTween->SetFactor(0);
  _panelTween->SetEnabled(false);
  ShowContent(/*isSettings=*/true);
  Pause();
}

void SettingsScreen::Tick() {
  StoryScreen::Tick();
  if (!TakeBackKey()) return;
  if (_showingSettings) {
    OnExitAppPressed();
  } else {
    OnYesPressed();
  }
}

void SettingsScreen::OnP() {
  const std::optional<std::string> address = Text::FromBase64(_privacyAddress);
  if (!address) throw Error("The privacy address is not in Base64");
  // An address with "://" is opened as it is; "privacy.html" has none, so it becomes a file
  // address in the packaged folder.
  Host::Current().openUrl(address->find("://") != std::string::npos ? *address : PackagedFileUrl(*address));
}

void SettingsScreen::OnMutePressed() {
  if (IsPanelMoving()) return;
  GlobalDefines::_pIsMute(!GlobalDefines::_pIsMute());
  RefreshMuteIcon();
  StorySounds::Play(GlobalDefines::SFX_UI_BUTTON);
}

void SettingsScreen::OnYesPressed() {
  // ResumeAndNavigate refuses by itself while the screen is tweening, but the RestartStory after
  // it would still run, so the test is needed here too.
  if (IsPanelMoving() || _pIsTweening()) return;
  if (GlobalDefines::_pIsInGame()) {
    ResumeAndNavigate("ExitGame");
    RestartStory();
  } else {
    StorySounds::Play(GlobalDefines::SFX_UI_BUTTON);
    Application::Quit();
  }
}

bool SettingsScreen::IsPanelMoving() const { return _panelTween->IsEnabled(); }

void SettingsScreen::SlidePanelOut() {
  if (IsPanelMoving()) return;
  StorySounds::Play(GlobalDefines::SFX_UI_BUTTON);
  _panelTween->PlayForward();
}

void SettingsScreen::OnTweenFinished() {
  const bool hasSlidOut = std::exchange(_playTweenForward, !_playTweenForward);
  if (!hasSlidOut) return;
  ShowContent(!_showingSettings);
  _panelTween->PlayReverse();
}

void SettingsScreen::ShowContent(bool isSettings) {
  _showingSettings = isSettings;
  _settingsAssets->SetActive(isSettings);
  _exitAppAssets->SetActive(!isSettings);
}

void SettingsScreen::RefreshMuteIcon() {
  _muteIcon->SetSpriteName(GlobalDefines::_pIsMute() ? "SoundOffIcon" : "SoundOnIcon");
}

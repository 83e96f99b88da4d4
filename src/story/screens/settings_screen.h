#pragma once

#include "story/screens/story_screen.h"

class Label;
class Sprite;
class Tween;

// Pauses the game under a panel with the sound switch, the privacy page and the way out. To ask whether that is meant,
// the panel slides away and comes back with the question. Leaving ends the story or, outside it, the program.
class SettingsScreen : public StoryScreen {
 public:
  void OnBackPressed() { ResumeAndNavigate("Back"); }
  void OnStickerbookPressed() { ResumeAndNavigate("Stickerbook"); }
  // Opens the privacy policy in the system's browser.
  void OnP();
  // These four do nothing while the panel moves.
  void OnMutePressed();
  void OnExitAppPressed() { SlidePanelOut(); }
  void OnNoPressed() { SlidePanelOut(); }
  void OnYesPressed();

  void OnTweenFinished();

 protected:
  void OnShowScreen() override;
  void Tick() override;

 private:
  bool IsPanelMoving() const;
  void SlidePanelOut();
  void ShowContent(bool isSettings);
  void RefreshMuteIcon();

  Handle<Label> _versionLabel;
  Handle<SceneObject> _settingsAssets;
  Handle<SceneObject> _exitAppAssets;
  Handle<SceneObject> _stickerbookButton;
  Handle<Tween> _panelTween;  // forward is out
  Handle<Sprite> _muteIcon;
  Handle<Label> _exitLabel;
  // In Base64: a web address, or a file of the packaged folder. This is "privacy.html".
  std::string _privacyAddress = "cHJpdmFjeS5odG1s";

  bool _showingSettings = true;
  bool _playTweenForward = true;

  VELTO_REFLECT(SettingsScreen, StoryScreen, _versionLabel, _settingsAssets, _exitAppAssets, _stickerbookButton,
                _panelTween, _muteIcon, _exitLabel, _privacyAddress, OnBackPressed, OnStickerbookPressed, OnP,
                OnMutePressed, OnExitAppPressed, OnNoPressed, OnYesPressed, OnTweenFinished)
};

#pragma once

#include "navigation/screens/screen_base.h"
#include "platform/base/run_local.h"

// What the story's own screens share: the click of a button, the back key, pausing, and starting the story.
class StoryScreen : public ScreenBase {
 protected:
  // Whether the back key was released in this frame. Only the first to ask is told, so the press that opens or closes
  // one screen does not reach the next as well.
  static bool TakeBackKey();
  // From the front of the castle, without a transition.
  static void RestartStory();

  void ClickAndNavigate(const std::string& link);
  // Stops the game's time. The world behind the screens then stands still, so its picture is kept rather than drawn
  // again in every frame.
  static void Pause();
  // For a screen that paused the game. Does nothing while it is tweening, when it could not leave.
  void ResumeAndNavigate(const std::string& link);

 private:
  static inline RunLocal<int> _frameOfLastBackKey;

  VELTO_REFLECT(StoryScreen, ScreenBase)
};

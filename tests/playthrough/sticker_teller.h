#pragma once

#include <set>
#include <string>

// Tells on standard error which stickers a run found stored when it reached the splash screen ("Stickers found: A B"),
// and each one whose unlocking has reached the disk at the end of its frame ("Sticker stored: A"); and the same of the
// hints, by the names of their tutorials with "_" for a space ("Hints found: Swipe", "Hint stored: Drag_Dress"). A
// script that kills the player at random can then check that the next run finds every sticker that was stored.
class StickerTeller {
 public:
  // After each frame.
  void AfterFrame();

 private:
  bool _hasTold = false;
  std::set<std::string> _stored;
  std::set<std::string> _storedHints;
};

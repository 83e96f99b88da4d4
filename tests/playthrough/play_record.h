#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a game played, written down so that two runs can be compared line for line: the counts, the stickers found, and
// at the end every object of the scene, with its transform and its components' listed fields, and every stored
// preference. Nothing in it may hang on addresses, the clock or how long a frame took, so the same seed must give the
// same record. The program's main fills it in.
struct PlayRecord {
  // While the game's engine still runs.
  void ReadScene();
  void ReadStickers();
  // From the file, once the last run has ended.
  void ReadPreferences(const std::string& writableFolder);

  // All of it, a line for each figure, key, object and component.
  std::string Text() const;
  // Short enough for the report, which states them in hexadecimal.
  static uint64_t Digest(std::string_view text);

  int frames = 0;
  int gestures = 0;
  int restarts = 0;
  int rounds = 0;
  std::string stickers;     // the names of those unlocked
  std::string scene;        // a line for each object and each of its components
  std::string preferences;  // a line for each key, in the order of the keys
};

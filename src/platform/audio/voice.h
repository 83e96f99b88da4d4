#pragma once

struct VoiceSettings {
  bool operator==(const VoiceSettings&) const = default;

  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 is left
  bool loop = false;
};

// One playing of a sound. It starts when the output makes it and stops when its owner destroys it, which must be before
// the output goes.
class Voice {
 public:
  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  virtual ~Voice() = default;

  virtual void Apply(const VoiceSettings& settings) = 0;
  virtual bool IsPlaying() const = 0;
};

/*
 * Stands in for real voices by working out from the output's clock how far into the clip each one
 * would be.
 */
#include "platform/audio/silent_output.h"

#include <cmath>

#include "platform/audio/audio_clip.h"

namespace {

class SilentVoice final : public Voice {
 public:
  SilentVoice(const double& now, double length, const VoiceSettings& settings)
      : _now(now), _length(length), _settings(settings), _appliedAt(now) {}

  void Apply(const VoiceSettings& settings) override {
    // Position uses the old settings and time, so it is banked before either changes. A looping
    // clip of 2 seconds, 5 seconds in at pitch 1, is put at 1, and lasts one more second if the
    // loop now ends.
    _position = _settings.loop ? std::fmod(Position(), _length) : Position();
    _appliedAt = _now;
    _settings = settings;
  }

  bool IsPlaying() const override { return _settings.loop || Position() < _length; }

 private:
  double Position() const { return _position + (_now - _appliedAt) * _settings.pitch; }

  // Refers to the output's own clock, so a voice must not outlive its output.
  const double& _now;
  double _length;
  VoiceSettings _settings;
  double _appliedAt;
  double _position = 0;  // in the clip, at that time
};

}  // namespace

std::unique_ptr<Voice> SilentOutput::Play(const AudioClip& clip, const VoiceSettings& settings) {
  return std::make_unique<SilentVoice>(_now, clip.Length(), settings);
}

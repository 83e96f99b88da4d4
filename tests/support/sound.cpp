/*
 * Makes test tones as 16-bit WAV bytes and measures how strongly a frequency sounds in a mix. Both
 * sides share Phase and the loopback output's rate, so a tone and its measurement agree on time.
 */
#include "support/sound.h"

#include <numbers>

#include "platform/audio/loopback_output.h"
#include "platform/engine/engine.h"

namespace {

constexpr int RATE = LoopbackOutput::SAMPLE_RATE;

double Phase(float hertz, size_t frame) { return 2 * std::numbers::pi * hertz * frame / RATE; }

template <class... Number>
void Append(std::string& bytes, Number... numbers) {
  (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
}

}  // namespace

std::string MakeTone(float hertz, double seconds, int channels) {
  const int frames = static_cast<int>(std::lround(seconds * RATE));
  const int frameBytes = 2 * channels;
  std::string wav = "RIFF";
  // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
  // head, then the samples.
  Append(wav, 36 + frames * frameBytes);
  wav += "WAVEfmt ";
  Append(wav, 16, int16_t{1}, int16_t(channels), RATE, RATE * frameBytes, int16_t(frameBytes), int16_t{16});
  wav += "data";
  Append(wav, frames * frameBytes);
  // The whole division gives all channels of a frame the same sample.
  for (int i = 0; i < frames * channels; ++i) Append(wav, int16_t(16384 * std::sin(Phase(hertz, i / channels))));
  return wav;
}

std::vector<Vector2> TakeMix() { return Engine::Current().FindDevice<LoopbackOutput>()->TakeMix(); }

Vector2 LevelOf(float hertz, std::span<const Vector2> mix) {
  Vector2 sine, cosine;
  for (size_t i = 0; i < mix.size(); ++i) {
    sine += mix[i] * static_cast<float>(std::sin(Phase(hertz, i)));
    cosine += mix[i] * static_cast<float>(std::cos(Phase(hertz, i)));
  }
  // Squaring both sums makes the phase irrelevant. Over whole periods a sine of amplitude 0.5 sums
  // to 0.25 per frame, hence the doubling.
  return glm::sqrt(sine * sine + cosine * cosine) * 2.0f / static_cast<float>(mix.size());
}

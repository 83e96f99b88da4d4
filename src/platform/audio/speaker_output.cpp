/*
 * Plays through the default device and refills the streams from a thread of its own.
 */
#include "platform/audio/speaker_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <condition_variable>

namespace {

constexpr std::chrono::milliseconds FEEDING_INTERVAL{50};

}  // namespace

// The thread starts after the base has built the feeder and context, and is stopped and joined
// before the base destroys them.
SpeakerOutput::SpeakerOutput()
    : OpenALOutput(alcOpenDevice(nullptr), {}), _feeding([this](std::stop_token stop) { KeepFeeding(stop); }) {}

void SpeakerOutput::OnPauseChanged(bool isPaused) {
  OpenALOutput::OnPauseChanged(isPaused);
  (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(_device));
}

void SpeakerOutput::KeepFeeding(std::stop_token stop) {
  // Guards nothing; the wait merely needs a lock. A stop request ends the nap at once, so
  // destruction does not wait out the interval.
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any nap;
  while (!nap.wait_for(lock, stop, FEEDING_INTERVAL, [&] { return stop.stop_requested(); })) _feeder.Feed();
}

/*
 * Renders the OpenAL mix into memory as the run's time passes, instead of sending it to a device.
 */
#include "platform/audio/loopback_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace {

// Well within the queue of a streaming voice.
constexpr int MOST_FRAMES_AT_ONCE = 2048;

}  // namespace

LoopbackOutput::LoopbackOutput()
    : OpenALOutput(alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FREQUENCY, SAMPLE_RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                    ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE}) {}

void LoopbackOutput::OnTimePassed(double realSeconds) {
  // The fraction of a frame that is left over stays owed, so rounding never adds up to drift.
  for (_framesOwed += realSeconds * SAMPLE_RATE; _framesOwed >= 1;) {
    // A tenth of a second owes 4410 frames, rendered as 2048, 2048 and 314, with the streams
    // refilled before each piece so that none runs dry.
    const int frames = static_cast<int>(std::min<double>(_framesOwed, MOST_FRAMES_AT_ONCE));
    _feeder.Feed();
    _mix.resize(_mix.size() + frames);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), &_mix[_mix.size() - frames], frames);
    _framesOwed -= frames;
  }
}

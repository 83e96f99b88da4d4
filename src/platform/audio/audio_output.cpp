/*
 * Passes real time to the output after input unless paused, and refreshes the sources before
 * drawing, paused or not.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/time/time.h"

AudioOutput& AudioOutput::Current() { return *Engine::Current().FindDevice<AudioOutput>(); }

void AudioOutput::Advance(double realSeconds) {
  if (!_isPaused) OnTimePassed(realSeconds);
}

void AudioOutput::AfterInput() { Advance(Time::RealDelta()); }

void AudioOutput::BeforeDraw() { AudioSource::RefreshAll(); }

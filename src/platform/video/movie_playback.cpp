/*
 * Keeps a movie's picture and sound to one time, which Advance moves on. The picture is fetched
 * for that time, while the sound is only started at it and then runs by itself, so a pause, a
 * resume or a jump has to restart it.
 */
#include "platform/video/movie_playback.h"

#include "platform/audio/audio_output.h"
#include "platform/render/graphics.h"

MoviePlayback::MoviePlayback(std::unique_ptr<MovieFile> file)
    : _file(std::move(file)), _picture(std::make_shared<Texture>(_file->Width(), _file->Height())) {
  UpdatePicture();
  RestartSound();
}

void MoviePlayback::Advance(double realSeconds) {
  // Comes before the check, so the audio output moves on during a pause too.
  AudioOutput::Current().Advance(realSeconds);
  if (_isPaused) return;
  _time += realSeconds;
  UpdatePicture();
}

bool MoviePlayback::IsOver() const { return _isClosed || (_file->IsOverAt(_time) && !(_voice && _voice->IsPlaying())); }

void MoviePlayback::SetPaused(bool isPaused) {
  _isPaused = isPaused;
  RestartSound();
}

float MoviePlayback::Progress() const { return Math::InverseLerp(0, _file->Length(), _time); }

void MoviePlayback::SetProgress(float progress) {
  _time = progress * _file->Length();
  _file->Seek(_time);
  // Called here because Advance leaves the picture alone while paused, and a jump must show even
  // then.
  UpdatePicture();
  RestartSound();
}

void MoviePlayback::RestartSound() {
  // A paused or silent movie is left with no voice, which IsOver takes as finished sound.
  _voice.reset();
  std::unique_ptr<SampleStream> sound = _isPaused ? nullptr : _file->OpenSound();
  if (!sound) return;
  if (_time > 0) sound->Seek(_time);
  _voice = AudioOutput::Current().Play(std::move(sound), {});
}

void MoviePlayback::UpdatePicture() {
  // AdvanceTo comes first, so the movie keeps up even when nothing is drawn and the copy is
  // skipped.
  if (_file->AdvanceTo(_time) && Graphics::IsDrawing()) _file->CopyPicture(as_writable_bytes(_picture->EditPixels()));
}

/*
 * Registers the audio types, with the way sound files become clips, and gives the engine the
 * output that its options name. A speaker output that cannot open is replaced by a silent one, so
 * later code finds an output either way.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/loopback_output.h"
#include "platform/audio/silent_output.h"
#include "platform/audio/speaker_output.h"
#include "platform/base/error.h"
#include "platform/content/resources.h"
#include "platform/engine/engine.h"
#include "platform/reflect/type_of.h"

namespace {

std::unique_ptr<AudioOutput> OpenOutput(EngineOptions::Audio kind) {
  // This stands outside the try, so an error from the loopback output reaches the caller instead
  // of turning into silence.
  if (kind == EngineOptions::Audio::LOOPBACK) return std::make_unique<LoopbackOutput>();
  try {
    if (kind == EngineOptions::Audio::SPEAKERS) return std::make_unique<SpeakerOutput>();
  } catch (const Error& error) {
    Log::Warning(Format("Playing without sound: {}", error.what()));
  }
  // Reached both when speakers fail and when neither speakers nor loopback were asked for.
  return std::make_unique<SilentOutput>();
}

std::shared_ptr<Asset> KeepClip(std::string bytes, const std::string& pathOnDisk) {
  return std::make_shared<AudioClip>(std::move(bytes), pathOnDisk);
}

}  // namespace

void RegisterAudioTypes() {
  Types::Register<AudioClip, AudioListener, AudioMixerGroup, AudioSource>();
  Resources::AddAssetFormat(typeid(AudioClip), {"sounds", {".ogg", ".wav"}, nullptr, KeepClip});
}

void AddAudioOutput(Engine& engine) { engine.AddDevice(OpenOutput(engine.Options().audio)); }

#include "presentation/sound/sound_facade.h"

#include "core/services/core_hooks.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"

namespace {

using Element = SoundFacadePooledElement;

auto HasTag(const SoundTag& tag) {
  return [&tag](const Element& element) { return element._pTag() == tag; };
}

auto HasClip(std::string_view name) {
  return [name](const Element& element) {
    const std::shared_ptr<AudioClip>& clip = element._pAudioSource().clip;
    return clip && clip->Name() == name;
  };
}

template <class Group>
void Index(std::vector<Group>& groups, std::string Group::*nameField, auto& lookup) {
  for (Group& group : groups) {
    std::string& name = group.*nameField;
    if (name.empty() && !group.audioClips.empty() && group.audioClips[0]) name = group.audioClips[0]->Name();
    lookup[name] = &group;
  }
}

}  // namespace

void SoundFacade::OnCreated() {
  InitialisationObject::OnCreated();
  Owner().KeepAcrossScenes();
}

void SoundFacade::startInitialising() {
  if (_currentState == InitialisationState::INITIALISING) return;
  _currentState = InitialisationState::INITIALISING;
  Initialise();
  _currentState = InitialisationState::FINISHED;
}

void SoundFacade::Initialise() {
  if (_initialised) return;
  *_instance = this;
  CoreHooks::Current().onMuteSet.Add(this, [this](bool isMuted) { _pMusicMuted(isMuted); });
  SoundSpawnBehaviourRegistrar::Register();
  _oneShotPool = SoundFacadePool(oneShotPoolSize, "OneShot", Owner());
  _loopingPool = SoundFacadePool(loopingPoolSize, "Looping", Owner());
  _musicPlayer.emplace(Owner(), mixerMusicTrack1, mixerMusicTrack2);
  _listener = SceneObject::Create("Listener", Owner());
  _listener->AddComponent<AudioListener>();
  ReportMissingMixerGroups();
  FillLookups();
  _initialised = true;
}

void SoundFacade::ReportMissingMixerGroups() const {
  if (!mixerMusicTrack1) Log::Error("mixerMusicTrack1 has not been set on SoundFacade", this);
  if (!mixerMusicTrack2) Log::Error("mixerMusicTrack2 has not been set on SoundFacade", this);
  if (!mixerMusicMaster) Log::Error("mixerMusicMaster has not been set on SoundFacade", this);
}

void SoundFacade::FillLookups() {
  Index(music, &SoundFacadeMusicInfo::musicGroupName, _musicLookup);
  Index(soundEffectGroups, &SoundFacadeSoundEffectInfo::soundGroupName, _sfxLookup);
  for (SoundFacadeChannel& channel : sfxMixerChannels) {
    if (channel.mixer) _sfxChannels[channel.mixer->Name()] = &channel;
  }
  for (SoundFacadeSoundEffectInfo& group : soundEffectGroups) {
    if (!group.mixer && !sfxMixerChannels.empty()) group.mixer = sfxMixerChannels[0].mixer;
  }
}

template <class Record>
Record* SoundFacade::Find(const Lookup<Record>& lookup, std::string_view kind, std::string_view name) const {
  if (const auto found = lookup.find(name); found != lookup.end()) return found->second;
  if (_initialised) Log::Warning(Format("SoundFacade has no {} named \"{}\"", kind, name), this);
  return nullptr;
}

const SoundFacadeChannel* SoundFacade::ChannelOf(const AudioMixerGroup* group) const {
  if (!group || !_initialised) return nullptr;
  const auto found = std::find_if(sfxMixerChannels.rbegin(), sfxMixerChannels.rend(),
                                  [&](const SoundFacadeChannel& channel) { return channel.mixer.get() == group; });
  return found == sfxMixerChannels.rend() ? nullptr : &*found;
}

void SoundFacade::Tick() {
  if (_musicPlayer) _musicPlayer->Update();
  _oneShotPool.UpdateUsedElements();
  _loopingPool.UpdateUsedElements();
}

void SoundFacade::LateTick() {
  _oneShotPool.LateUpdateUsedElements();
  _loopingPool.LateUpdateUsedElements();
  if (_listener && _audioListenerFollowTransform) _listener->SetPosition(_audioListenerFollowTransform->Position());
}

void SoundFacade::_pMusicMuted(bool isMuted) {
  if (_musicPlayer) _musicPlayer->SetMuted(isMuted);
}

void SoundFacade::PlayMusic(std::string_view soundGroupID, float crossFadeTime, bool allowRetrigger) {
  if (const SoundFacadeMusicInfo* group = Find(_musicLookup, "music group", soundGroupID)) {
    _musicPlayer->Play(*group, crossFadeTime, allowRetrigger);
  }
}

void SoundFacade::FadeMusicOut(float fadeTime) {
  if (_musicPlayer) _musicPlayer->FadeOut(fadeTime);
}

Handle<AudioSource> SoundFacade::HandleOneShotCreation(SoundRequest request) {
  return Play(_oneShotPool, std::move(request), false);
}

Handle<AudioSource> SoundFacade::HandleLoopingCreation(SoundRequest request) {
  return Play(_loopingPool, std::move(request), true);
}

Handle<AudioSource> SoundFacade::Play(SoundFacadePool& pool, SoundRequest request, bool isLoop) {
  const SoundFacadeSoundEffectInfo* group = Find(_sfxLookup, "effect group", request.soundGroupID);
  if (!group) return nullptr;
  Element::Sound sound{group, ChannelOf(group->mixer.get()), SoundSpawnBehaviourBase::Find(request.spawnBehaviour),
                       isLoop};
  if (!sound.behaviour) {
    Log::Warning(Format("SoundFacade has no spawn behaviour named \"{}\"", request.spawnBehaviour), this);
    return nullptr;
  }
  if (!sound.channel) {
    Log::Warning(Format("SoundFacade has no channel for the effect group \"{}\"", request.soundGroupID), this);
    return nullptr;
  }
  return pool.Play(std::move(sound), std::move(request));
}

Handle<AudioSource> SoundFacade::FirstSource(const auto& matches) const {
  for (const SoundFacadePool* pool : {&_oneShotPool, &_loopingPool}) {
    for (const Handle<Element>& element : pool->UsedElements()) {
      if (matches(*element)) return element->_pAudioSource();
    }
  }
  return nullptr;
}

void SoundFacade::CollectSources(const auto& matches, Sources& found) const {
  found.clear();
  for (const SoundFacadePool* pool : {&_oneShotPool, &_loopingPool}) {
    for (const Handle<Element>& element : pool->UsedElements()) {
      if (matches(*element)) found.emplace_back(element->_pAudioSource());
    }
  }
}

void SoundFacade::StopLoops(const auto& matches) {
  for (const Handle<Element>& element : _loopingPool.UsedElements()) {
    if (matches(*element)) element->Stop();
  }
}

Handle<AudioSource> SoundFacade::GetPlayingAudioSourceByTag(const SoundTag& tagName) const {
  return FirstSource(HasTag(tagName));
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(const SoundTag& tagName, Sources& found) const {
  CollectSources(HasTag(tagName), found);
}

Handle<AudioSource> SoundFacade::GetPlayingAudioSourceByClipName(std::string_view clipName) const {
  return FirstSource(HasClip(clipName));
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& found) const {
  CollectSources(HasClip(clipName), found);
}

void SoundFacade::StopAllLoopingAudio() {
  StopLoops([](const Element&) { return true; });
}

void SoundFacade::StopAllLoopingAudioByGroupName(std::string_view soundGroupID) {
  StopLoops([&](const Element& element) { return element._pSoundEffectInfo().soundGroupName == soundGroupID; });
}

void SoundFacade::StopAllLoopingAudioByClipName(std::string_view clipName) { StopLoops(HasClip(clipName)); }

void SoundFacade::StopAllLoopingAudioByTag(const SoundTag& tagName) { StopLoops(HasTag(tagName)); }

void SoundFacade::StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> followTarget) {
  StopLoops([&](const Element& element) { return element._pTrackableTransform() == followTarget; });
}

void SoundFacade::StopLoopingAudioByAudioSource(Handle<AudioSource> source) {
  if (source) source->Stop();
}

float SoundFacade::GetSFXChannelVolumeDB(std::string_view channelName) const {
  const SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName);
  return channel ? channel->GetVolumeDb() : 0;
}

void SoundFacade::SetSFXChannelVolumeDB(std::string_view channelName, float decibels) {
  if (SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName)) channel->SetVolumeDb(decibels);
}

void SoundFacade::SetSFXChannelVolumeScalar(std::string_view channelName, float scalar) {
  if (SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName)) channel->SetVolumeScalar(scalar);
}

bool SoundFacade::GetSFXChannelMute(std::string_view channelName) const {
  const SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName);
  return channel && channel->_pMuted();
}

bool SoundFacade::GetSFXChannelMute(const AudioMixerGroup& group) const {
  const SoundFacadeChannel* channel = ChannelOf(&group);
  return channel && channel->_pMuted();
}

void SoundFacade::SetSFXChannelMute(std::string_view channelName, bool isMuted) {
  SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName);
  if (!channel) return;
  channel->_pMuted(isMuted);
  _oneShotPool.UpdateMuteStates(*channel->mixer, isMuted);
  _loopingPool.UpdateMuteStates(*channel->mixer, isMuted);
}

void SoundFacade::MakeAudioListenerTrackTransform(Handle<SceneObject> followTarget) {
  _audioListenerFollowTransform = followTarget;
}

/*
 * Turns requests by name into playing sources. Initialise builds two pools, the music player and
 * the listener, then the maps from names to set-up records; until then the maps are empty and
 * requests find nothing. An effect request goes through HandleCreation, which looks up the group,
 * spawn behaviour and channel, takes an element from the one-shot or looping pool and has it load
 * the sound. The element gets a callback that leads back to its pool. Tick and LateTick drive the
 * fades, the elements in use and the listener.
 */
#include "presentation/sound/sound_facade.h"

#include "core/services/core_hooks.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"

namespace {

// Fills a map from name to record. A group without a name takes that of its first clip, so one
// whose first clip is "Thud" is found as "Thud". The name is written into the record because
// HandleCreation later searches the pool by it. When two groups share a name, the later one in the
// list is found.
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
  // The pools, music tracks and listener are made under this object, so it has to outlast a scene
  // change for sounds to go on.
  Owner().KeepAcrossScenes();
}

// A call while the job runs returns at once. One after it has finished passes through Initialise,
// which then does nothing, and ends in FINISHED again.
void SoundFacade::startInitialising() {
  if (_currentState == InitialisationState::INITIALISING) return;
  _currentState = InitialisationState::INITIALISING;
  Initialise();
  _currentState = InitialisationState::FINISHED;
}

void SoundFacade::Initialise() {
  // A second run would add another mute handler and another set of pool objects.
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
  // Both maps point to the one record, so that a flag set by name is read by group.
  for (SoundFacadeChannel& channel : sfxMixerChannels) {
    // SetSFXChannelMute dereferences the mixer of the channel it finds, so a channel without one
    // must stay out of the maps.
    if (!channel.mixer) continue;
    _sfxChannels[channel.mixer->Name()] = &channel;
    _sfxChannelsByGroup[channel.mixer.get()] = &channel;
  }
  for (SoundFacadeSoundEffectInfo& group : soundEffectGroups) {
    // The first channel is the default. If it has no mixer itself, the group stays without one and
    // HandleCreation refuses it.
    if (!group.mixer && !sfxMixerChannels.empty()) group.mixer = sfxMixerChannels[0].mixer;
  }
}

// Gives the record, or null for an unknown name. It stays quiet until Initialise has finished, as
// the maps may still be empty.
template <class Record>
Record* SoundFacade::Find(const Lookup<Record>& lookup, std::string_view kind, std::string_view name) const {
  if (const auto found = lookup.find(name); found != lookup.end()) return found->second;
  if (_initialised) Log::Warning(Format("SoundFacade has no {} named \"{}\"", kind, name), this);
  return nullptr;
}

// Null for no group, for a group outside the channel list, and before Initialise has finished.
// Unlike Find it does not warn, so HandleCreation logs its own message.
const SoundFacadeChannel* SoundFacade::ChannelOf(const AudioMixerGroup* group) const {
  if (!group || !_initialised) return nullptr;
  const auto found = _sfxChannelsByGroup.find(group);
  return found == _sfxChannelsByGroup.end() ? nullptr : found->second;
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
  // The map is filled after _musicPlayer has been made, so a group found here means that the
  // player exists.
  if (const SoundFacadeMusicInfo* group = Find(_musicLookup, "music group", soundGroupID)) {
    _musicPlayer->Play(*group, crossFadeTime, allowRetrigger);
  }
}

void SoundFacade::FadeMusicOut(float fadeTime) {
  if (_musicPlayer) _musicPlayer->FadeOut(fadeTime);
}

Handle<AudioSource> SoundFacade::HandleOneShotCreation(SoundRequest request) {
  return HandleCreation(_oneShotPool, std::move(request), false,
                        [this](SoundFacadePooledElement& element) { OnOneShotSFXCompleted(element); });
}

Handle<AudioSource> SoundFacade::HandleLoopingCreation(SoundRequest request) {
  return HandleCreation(_loopingPool, std::move(request), true,
                        [this](SoundFacadePooledElement& element) { OnLoopingSFXCompleted(element); });
}

// Unknown names, and a group that no channel takes, warn and play nothing.
Handle<AudioSource> SoundFacade::HandleCreation(SoundFacadePool& pool, SoundRequest request, bool isLoop,
                                                SoundFacadePooledElement::PoolReturn onCompleted) {
  // The checks come before the pool is asked, so a refused request neither uses up an element nor
  // takes one from another sound.
  const SoundFacadeSoundEffectInfo* group = Find(_sfxLookup, "effect group", request.soundGroupID);
  if (!group) return nullptr;
  std::shared_ptr<const SoundSpawnBehaviourBase> behaviour = SoundSpawnBehaviourBase::Find(request.spawnBehaviour);
  if (!behaviour) {
    Log::Warning(Format("SoundFacade has no spawn behaviour named \"{}\"", request.spawnBehaviour), this);
    return nullptr;
  }
  if (!ChannelOf(group->mixer.get())) {
    Log::Warning(Format("SoundFacade has no channel for the effect group \"{}\"", request.soundGroupID), this);
    return nullptr;
  }

  using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;
  Handle<SoundFacadePooledElement> element;
  bool isModified = false;
  // ALWAYS_MODIFY changes a sound of this group that is in use, and gives none when there is none;
  // MODIFY_THEN_CREATE_IF_NONE_EXIST then takes a free element instead. With "Thud" already in
  // use, both pick its element and set isModified, while CREATE_NEW asks the pool for another.
  switch (behaviour->_pCreationBehaviour()) {
    case ALWAYS_MODIFY:
    case MODIFY_THEN_CREATE_IF_NONE_EXIST:
      element = pool.GetExistingElementByGroupName(group->soundGroupName);
      isModified = static_cast<bool>(element);
      if (!element && behaviour->_pCreationBehaviour() == MODIFY_THEN_CREATE_IF_NONE_EXIST) {
        element = pool.GetFreeElement(group->poolPriority);
      }
      break;
    case CREATE_NEW: element = pool.GetFreeElement(group->poolPriority); break;
  }
  if (!element) return nullptr;
  // The element gets two callbacks: onCompleted, which gives it back to its pool, and the caller's
  // own request.onCompleted.
  return element->LoadAudio(*group, request.delay, std::move(onCompleted), std::move(request.onCompleted),
                            std::move(request.tagName), std::move(behaviour), request.location, request.followTarget,
                            isModified, isLoop);
}

Handle<AudioSource> SoundFacade::GetPlayingAudioSourceByTag(const SoundTag& tagName) const {
  if (Handle<AudioSource> found = _oneShotPool.FindActiveAudioSourceByTag(tagName)) return found;
  return _loopingPool.FindActiveAudioSourceByTag(tagName);
}

void SoundFacade::GetAllPlayingAudioSourcesByTag(const SoundTag& tagName, Sources& found) const {
  // The first pool clears the list and the second must add to it, or the one-shots found would be
  // lost.
  _oneShotPool.FindActiveAudioSourcesByTag(tagName, found, true);
  _loopingPool.FindActiveAudioSourcesByTag(tagName, found, false);
}

Handle<AudioSource> SoundFacade::GetPlayingAudioSourceByClipName(std::string_view clipName) const {
  if (Handle<AudioSource> found = _oneShotPool.FindActiveAudioSource(clipName)) return found;
  return _loopingPool.FindActiveAudioSource(clipName);
}

void SoundFacade::GetAllPlayingAudioSourcesByClipName(std::string_view clipName, Sources& found) const {
  found.clear();
  _oneShotPool.FindActiveAudioSources(clipName, found);
  _loopingPool.FindActiveAudioSources(clipName, found);
}

void SoundFacade::StopAllLoopingAudio() { _loopingPool.StopAll(); }

void SoundFacade::StopAllLoopingAudioByGroupName(std::string_view soundGroupID) {
  _loopingPool.StopAllByGroupName(soundGroupID);
}

void SoundFacade::StopAllLoopingAudioByClipName(std::string_view clipName) { _loopingPool.StopAllByClipName(clipName); }

void SoundFacade::StopAllLoopingAudioByTag(const SoundTag& tagName) { _loopingPool.StopAllByTag(tagName); }

void SoundFacade::StopAllLoopingAudioByTrackedTransform(Handle<SceneObject> followTarget) {
  _loopingPool.StopAllByTransform(followTarget);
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

// For callers that hold the mixer group and not its name. A group without a channel counts as not
// muted, with no warning.
bool SoundFacade::GetSFXChannelMute(const AudioMixerGroup& group) const {
  const SoundFacadeChannel* channel = ChannelOf(&group);
  return channel && channel->_pMuted();
}

void SoundFacade::SetSFXChannelMute(std::string_view channelName, bool isMuted) {
  SoundFacadeChannel* channel = Find(_sfxChannels, "channel", channelName);
  if (!channel) return;
  channel->_pMuted(isMuted);
  // The pools switch the sources in use whose output is this channel's group. Both are told, since
  // one-shots and loops can share a channel.
  _oneShotPool.UpdateMuteStates(*channel->mixer, isMuted);
  _loopingPool.UpdateMuteStates(*channel->mixer, isMuted);
}

void SoundFacade::MakeAudioListenerTrackTransform(Handle<SceneObject> followTarget) {
  _audioListenerFollowTransform = followTarget;
}

#include "presentation/sound/sound_facade_pool.h"

#include <algorithm>

#include "platform/text/format.h"

SoundFacadePool::SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent) {
  for (int i = 0; i < size; ++i) {
    SceneObject& object = SceneObject::Create(Format("{}SFXPool{}", nameIdentifier, i), parent);
    Element& element = object.AddComponent<Element>();
    element._pAudioSource(object.AddComponent<AudioSource>());
    _unusedElements.emplace_back(element);
  }
  _usedElements.reserve(_unusedElements.size());
}

Handle<AudioSource> SoundFacadePool::Play(Element::Sound sound, SoundRequest request) {
  using enum SoundSpawnBehaviourBase::CREATION_BEHAVIOUR;
  const auto creation = sound.behaviour->_pCreationBehaviour();
  Handle<Element> element;
  if (creation != CREATE_NEW) element = GetExistingElementByGroupName(sound.group->soundGroupName);
  const bool isModified = static_cast<bool>(element);
  if (!element && creation != ALWAYS_MODIFY) element = GetFreeElement(sound.group->poolPriority);
  if (!element) return nullptr;
  element->LoadAudio(std::move(sound), std::move(request), isModified);
  return element->_pAudioSource();
}

void SoundFacadePool::UpdateMuteStates(const AudioMixerGroup& group, bool isMuted) {
  for (const Handle<Element>& element : _usedElements) {
    if (element->_pAudioSource().output.get() == &group) element->_pAudioSource().mute = isMuted;
  }
}

// Callbacks may take more elements meanwhile. The one that moves up behind a returned element waits for the next frame.
void SoundFacadePool::UpdateUsedElements() {
  for (size_t i = 0; i < _usedElements.size(); ++i) {
    if (!_usedElements[i]->UpdateElement()) ReturnToPool(i);
  }
}

void SoundFacadePool::LateUpdateUsedElements() {
  for (const Handle<Element>& element : _usedElements) element->LateUpdateElement();
}

Handle<SoundFacadePooledElement> SoundFacadePool::GetFreeElement(int priority) {
  if (!_unusedElements.empty()) {
    _usedElements.push_back(_unusedElements.back());
    _unusedElements.pop_back();
    return _usedElements.back();
  }
  const auto weakest = std::ranges::min_element(_usedElements, {}, [](auto element) { return element->_pPriority(); });
  if (weakest == _usedElements.end() || (*weakest)->_pPriority() >= priority) return nullptr;
  (*weakest)->OnHijack();
  return *weakest;
}

Handle<SoundFacadePooledElement> SoundFacadePool::GetExistingElementByGroupName(std::string_view soundGroupName) const {
  for (const Handle<Element>& element : _usedElements) {
    if (element->_pSoundEffectInfo().soundGroupName == soundGroupName) return element;
  }
  return nullptr;
}

void SoundFacadePool::ReturnToPool(size_t position) {
  _unusedElements.push_back(_usedElements[position]);
  _usedElements.erase(_usedElements.begin() + position);
}

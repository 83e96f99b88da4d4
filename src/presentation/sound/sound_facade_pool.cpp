/*
 * Makes a fixed set of objects, with an element and an audio source on them, and lends the
 * elements out by index. Free indices lie in _unusedElements, a stack, and lent ones in
 * _usedElements, a list in the order of taking; a head marks the last valid entry of either.
 * GetFreeElement moves an index to the used list and ReturnToPool moves it back. The searches,
 * stops and updates walk the used list with a match function.
 */
#include "presentation/sound/sound_facade_pool.h"

#include <algorithm>

#include "platform/text/format.h"

namespace {

using Element = SoundFacadePooledElement;

// The result refers to the tag and does not copy it, so the tag must outlive it; the methods below
// use it up before they return.
auto HasTag(const SoundTag& tag) {
  return [&tag](const Element& element) { return element._pTag() == tag; };
}

// A source without a clip matches no name.
auto HasClip(std::string_view name) {
  return [name](const Element& element) {
    const std::shared_ptr<AudioClip>& clip = element._pAudioSource().clip;
    return clip && clip->Name() == name;
  };
}

auto Follows(Handle<SceneObject> tf) {
  // Without the test for an empty target, asking for none would match the sounds that follow
  // nothing.
  return [tf](const Element& element) { return tf && element._pTrackableTransform() == tf; };
}

auto OfGroup(std::string_view soundGroupName) {
  return
      [soundGroupName](const Element& element) { return element._pSoundEffectInfo().soundGroupName == soundGroupName; };
}

constexpr auto ANY = [](const Element&) { return true; };

void StopElement(Element& element) { element.Stop(); }

}  // namespace

// So that the first element handed out is the one with the highest index.
SoundFacadePool::SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent)
    : _poolSize(std::max(size, 0)) {
  for (int i = 0; i < _poolSize; ++i) {
    SceneObject& object = SceneObject::Create(Format("{}SFXPool{}", nameIdentifier, i), parent);
    Element& element = object.AddComponent<Element>();
    element._pAudioSource(object.AddComponent<AudioSource>());
    _poolElements.emplace_back(element);
    _unusedElements.push_back(i);
    // Filled to full size here, so that later only the heads move and entries are overwritten.
    // With a size of 3, _unusedElements holds 0, 1, 2 with its head at 2, and _usedElements holds
    // -1 three times.
    _usedElements.push_back(-1);
  }
  _unusedElementHead = _poolSize - 1;
}

Handle<SoundFacadePooledElement> SoundFacadePool::GetFreeElement(int priority) {
  if (_unusedElementHead >= 0) {
    const int index = _unusedElements[_unusedElementHead--];
    _usedElements[++_usedElementHead] = index;
    return _poolElements[index];
  }
  if (_usedElementHead < 0) return nullptr;

  // Never one of equal or higher priority.
  Element* weakest = nullptr;
  for (int position = 0; position <= _usedElementHead; ++position) {
    Element& element = *_poolElements[_usedElements[position]];
    // The strict comparisons keep the first of equals. With priorities 3, 1, 1 in use, a request
    // of 2 gets the second element, and a request of 1 gets none.
    if (element._pPriority() < priority && (!weakest || element._pPriority() < weakest->_pPriority())) {
      weakest = &element;
    }
  }
  if (!weakest) return nullptr;
  weakest->OnHijack();
  return *weakest;
}

void SoundFacadePool::ReturnToPool(const Element& element) {
  if (_usedElementHead < 0) return;
  const auto used = _usedElements.begin();
  const auto found = std::find_if(used, used + _usedElementHead + 1,
                                  [&](int index) { return _poolElements[index].Get() == &element; });
  // An element that is not in use, such as one returned twice, is ignored; otherwise its index
  // would stand in the unused stack twice and could go to two sounds.
  if (found == used + _usedElementHead + 1) return;
  const int index = *found;
  // Closes the gap and keeps the order. From 2, 1, 0, giving back element 1 leaves 2, 0, -1, and 1
  // goes on top of the unused stack, to be the next one lent.
  std::shift_left(found, used + _usedElementHead + 1, 1);
  _usedElements[_usedElementHead--] = -1;
  _unusedElements[++_unusedElementHead] = index;
}

Handle<SoundFacadePooledElement> SoundFacadePool::GetExistingElementByGroupName(std::string_view soundGroupName) const {
  return FirstUsed(OfGroup(soundGroupName));
}

void SoundFacadePool::ForEachUsed(const auto& matches, const auto& action) const {
  for (int position = 0; position <= _usedElementHead; ++position) {
    Element& element = *_poolElements[_usedElements[position]];
    if (matches(element)) action(element);
  }
}

SoundFacadePooledElement* SoundFacadePool::FirstUsed(const auto& matches) const {
  for (int position = 0; position <= _usedElementHead; ++position) {
    Element& element = *_poolElements[_usedElements[position]];
    if (matches(element)) return &element;
  }
  return nullptr;
}

void SoundFacadePool::UpdateUsedElements() {
  ForEachUsed(ANY, [](Element& element) { element.UpdateElement(); });
}

void SoundFacadePool::LateUpdateUsedElements() {
  ForEachUsed(ANY, [](Element& element) { element.LateUpdateElement(); });
}

void SoundFacadePool::UpdateMuteStates(const AudioMixerGroup& group, bool isMuted) {
  // The group is compared by address, and elements that are not in use are left as they are.
  ForEachUsed([&](const Element& element) { return element._pAudioSource().output.get() == &group; },
              [isMuted](Element& element) { element._pAudioSource().mute = isMuted; });
}

void SoundFacadePool::StopAll() { ForEachUsed(ANY, StopElement); }

void SoundFacadePool::StopAllByGroupName(std::string_view soundGroupName) {
  ForEachUsed(OfGroup(soundGroupName), StopElement);
}

void SoundFacadePool::StopAllByTag(const SoundTag& tag) { ForEachUsed(HasTag(tag), StopElement); }

void SoundFacadePool::StopAllByClipName(std::string_view clipName) { ForEachUsed(HasClip(clipName), StopElement); }

void SoundFacadePool::StopAllByTransform(Handle<SceneObject> tf) { ForEachUsed(Follows(tf), StopElement); }

Handle<AudioSource> SoundFacadePool::FindActiveAudioSourceByTag(const SoundTag& tag) const {
  const Element* found = FirstUsed(HasTag(tag));
  return found ? Handle<AudioSource>(found->_pAudioSource()) : nullptr;
}

Handle<AudioSource> SoundFacadePool::FindActiveAudioSource(std::string_view clipName) const {
  const Element* found = FirstUsed(HasClip(clipName));
  return found ? Handle<AudioSource>(found->_pAudioSource()) : nullptr;
}

Handle<SoundFacadePooledElement> SoundFacadePool::FindActiveAudioElementByTransform(Handle<SceneObject> tf) const {
  return FirstUsed(Follows(tf));
}

void SoundFacadePool::FindActiveAudioSourcesByTag(const SoundTag& tag, Sources& list, bool shouldFlush) const {
  // SoundFacade passes false for its second pool, to add to what the first one found.
  if (shouldFlush) list.clear();
  ForEachUsed(HasTag(tag), [&](const Element& element) { list.emplace_back(element._pAudioSource()); });
}

void SoundFacadePool::FindActiveAudioSources(std::string_view clipName, Sources& list) const {
  ForEachUsed(HasClip(clipName), [&](const Element& element) { list.emplace_back(element._pAudioSource()); });
}

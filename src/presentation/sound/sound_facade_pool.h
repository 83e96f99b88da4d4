#pragma once

#include <vector>

#include "presentation/sound/sound_facade_pooled_element.h"

// A fixed number of elements that effects play on; it never grows. The SoundFacade owns the pool, and its object the
// elements. Handing out and giving back only moves indices: the free ones are a stack, and those in use a list in the
// order they were taken, except that an element taken over keeps its place.
class SoundFacadePool {
 public:
  using Element = SoundFacadePooledElement;
  using Sources = std::vector<Handle<AudioSource>>;

  // An empty pool, which plays nothing.
  SoundFacadePool() = default;
  SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent);

  // A free element, or else the earliest of the lowest priority below `priority`, taken over. None when there is none.
  Handle<Element> GetFreeElement(int priority);
  // One that is not in use is ignored.
  void ReturnToPool(const Element& element);
  Handle<Element> GetExistingElementByGroupName(std::string_view soundGroupName) const;

  // An element that goes back during the pass moves the ones behind it up, and the one that takes its place waits for
  // the next pass.
  void UpdateUsedElements();
  void LateUpdateUsedElements();
  void UpdateMuteStates(const AudioMixerGroup& group, bool isMuted);

  // A sound that waits out its delay is in use, and these do not keep it from starting.
  void StopAll();
  void StopAllByGroupName(std::string_view soundGroupName);
  void StopAllByTag(const SoundTag& tag);
  void StopAllByClipName(std::string_view clipName);
  void StopAllByTransform(Handle<SceneObject> tf);

  // The first in use that matches, in the order they were taken.
  Handle<AudioSource> FindActiveAudioSourceByTag(const SoundTag& tag) const;
  Handle<AudioSource> FindActiveAudioSource(std::string_view clipName) const;
  Handle<Element> FindActiveAudioElementByTransform(Handle<SceneObject> tf) const;
  // These append.
  void FindActiveAudioSourcesByTag(const SoundTag& tag, Sources& list, bool shouldFlush) const;
  void FindActiveAudioSources(std::string_view clipName, Sources& list) const;

 private:
  // Each of those in use that `matches`, by position; what `action` does may change the list.
  void ForEachUsed(const auto& matches, const auto& action) const;
  Element* FirstUsed(const auto& matches) const;

  std::vector<Handle<Element>> _poolElements;
  std::vector<int> _unusedElements;  // a stack, from 0 to its head
  int _unusedElementHead = -1;
  std::vector<int> _usedElements;  // from 0 to its head; -1 behind it
  int _usedElementHead = -1;
  int _poolSize = 0;
};

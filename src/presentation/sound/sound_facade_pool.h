#pragma once

#include <span>
#include <vector>

#include "presentation/sound/sound_facade_pooled_element.h"

// A fixed number of elements that effects play on. The SoundFacade owns the pool, and its object the elements.
class SoundFacadePool {
 public:
  using Element = SoundFacadePooledElement;

  // An empty pool, which plays nothing.
  SoundFacadePool() = default;
  SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& parent);

  // On a free element, a taken-over one or one of the same group, as the behaviour says. None when there is no such.
  Handle<AudioSource> Play(Element::Sound sound, SoundRequest request);

  // In the order they were taken, including those that wait out a delay. Good until the next play or update.
  std::span<const Handle<Element>> UsedElements() const { return _usedElements; }

  void UpdateMuteStates(const AudioMixerGroup& group, bool isMuted);
  void UpdateUsedElements();
  void LateUpdateUsedElements();

 private:
  Handle<Element> GetFreeElement(int priority);
  Handle<Element> GetExistingElementByGroupName(std::string_view soundGroupName) const;
  void ReturnToPool(size_t position);

  std::vector<Handle<Element>> _unusedElements;  // a stack
  std::vector<Handle<Element>> _usedElements;
};

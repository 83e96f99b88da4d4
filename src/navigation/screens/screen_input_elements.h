#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "navigation/screens/screen_input_element_base.h"

// The input elements of one screen, which owns this list. Buttons, drag objects and scroll views that lack an element
// are given one, inactive ones too.
class ScreenInputElements {
 public:
  class IScreen {
   public:
    virtual ~IScreen() = default;

    virtual SceneObject& _pSceneObject() const = 0;
  };

  ScreenInputElements() = default;
  explicit ScreenInputElements(const IScreen* screen);

  // Collects them again, which takes in what was added to the screen since.
  void Initialize();
  void RequestDisableElements(bool wantDisabled, BooleanStateRequests::Source context) const;

  // Both consider only the elements that are a T.
  template <class T = ScreenInputElementBase>
  void ForEachElement(const std::function<void(std::type_identity_t<T>&)>& action) const {
    if (!action) return;
    FindElement<T>([&](T& element) {
      action(element);
      return false;
    });
  }

  template <class T = ScreenInputElementBase>
  Handle<T> FindElement(const std::function<bool(std::type_identity_t<T>&)>& pred) const {
    for (size_t i = 0; pred && i < _elements.size(); ++i) {  // by index, since the callback may collect them again
      const Handle<T> element = _elements[i].template As<T>();
      if (element && pred(*element)) return element;
    }
    return nullptr;
  }

 private:
  void FindButtons();
  template <class CoreInput>
  void FindGenericInputElements();

  const IScreen* _screen = nullptr;
  std::vector<Handle<ScreenInputElementBase>> _elements;
};

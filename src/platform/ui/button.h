#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

// Makes the Widget on its object a button. Its looks cover the widgets below it too, and are applied only in drawing:
// they never fight a tween or an animation, and the area to touch does not shrink under the finger.
// The handlers are names for UI::CallHandler.
class Button : public Component, public IPointerHandler {
 public:
  // A button that is not usable looks disabled and ignores clicks, but still keeps touches from what lies under it.
  bool IsUsable() const { return _isUsable; }
  void SetUsable(bool isUsable) { _isUsable = isUsable; }
  bool IsPressed() const { return _isPressed && _isUsable; }

  // Raised after the handler that the scene names.
  Event<>& Clicked() { return _clicked; }

  float ShownScale() const { return Math::Lerp(1, _pressedScale, _dip); }
  Color ShownTint() const { return _isUsable ? Math::Lerp(Colors::WHITE, _pressedColor, _dip) : _disabledColor; }

  void OnHover(bool isOver) override;
  void OnPress(bool isDown) override;
  void OnClick() override;

 protected:
  void OnDisabled() override;
  void Animate() override;

 private:
  static constexpr float DIP_TIME = 0.05f;  // seconds of real time
  static constexpr float RISE_TIME = 0.15f;

  std::string _onClick;
  std::string _onPress;
  std::string _onHover;
  bool _isUsable = true;
  float _pressedScale = 0.88f;
  Color _pressedColor{0.9f, 0.9f, 0.9f};
  Color _disabledColor{0.8f, 0.8f, 0.8f};

  Event<> _clicked;
  bool _isPressed = false;
  float _dip = 0;  // 0 at rest, 1 all the way down

  VELTO_REFLECT(Button, Component, _onClick, _onPress, _onHover, _isUsable, _pressedScale, _pressedColor,
                _disabledColor, OnClick)
};

#include "presentation/input/input_facade.h"

#include "platform/time/time.h"

bool InputFacade::GetControl(SimpleInputControl control) const {
  const auto found = _lastChanges.find(control);
  return !locked() && found != _lastChanges.end() && found->second.isDown;
}

Vector3 InputFacade::directionPressed() const {
  using enum SimpleInputControl;
  return Math::Normalized(Vector3(GetControl(Right) - GetControl(Left), 0, GetControl(Up) - GetControl(Down)));
}

bool InputFacade::HasJustBecome(SimpleInputControl control, bool isDown) const {
  const auto found = _lastChanges.find(control);
  return !locked() && found != _lastChanges.end() && found->second.isDown == isDown &&
         found->second.frame == Time::Frame();
}

void InputFacade::Set(SimpleInputControl control, bool isDown) {
  const Change change{isDown, Time::Frame()};
  Change& last = _lastChanges.try_emplace(control, change).first->second;
  if (last.isDown != isDown) last = change;
}

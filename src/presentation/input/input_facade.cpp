/*
 * Keeps each control in a table of held or released ones, stamped with the frame of its entry.
 */
#include "presentation/input/input_facade.h"

#include "platform/time/time.h"

Vector3 InputFacade::directionPressed() const {
  using enum SimpleInputControl;
  // Opposite controls cancel out; Right with Up gives about (0.71, 0, 0.71).
  return Math::Normalized(Vector3(GetControl(Right) - GetControl(Left), 0, GetControl(Up) - GetControl(Down)));
}

void InputFacade::Transfer(SimpleInputControl control, Table& from, Table& to) {
  // An existing stamp is kept, so repeating SetControlDown on a held control does not count as a
  // new press.
  to.try_emplace(control, Time::Frame());
  from.erase(control);
}

bool InputFacade::HasJustEntered(const Table& table, SimpleInputControl control) const {
  const auto found = table.find(control);
  return !locked() && found != table.end() && found->second == Time::Frame();
}

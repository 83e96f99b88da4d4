/*
 * Runs the radio behaviour: hover and enable calls feed SetState(), which tints the widget, while
 * a click clears the whole set, selects this button and then calls its handlers.
 */
#include "navigation/screens/toggle_button.h"

#include "platform/ui/ui.h"
#include "platform/ui/widget.h"

void ToggleButton::SelectButton(Handle<ToggleButton> button) {
  if (button) button->OnClick();
}

void ToggleButton::_pEnabled(bool isEnabled) {
  SetState(!isEnabled ? State::Disabled : _isHovered ? State::Hover : State::Normal);
}

void ToggleButton::SetState(State newState) {
  _currentState = newState;
  if (!_widget) return;
  switch (newState) {
    case State::Normal: return _widget->SetTint(_isSelected ? selectedNormal : unselectedNormal);
    case State::Hover: return _widget->SetTint(_isSelected ? selectedHover : unselectedHover);
    case State::Pressed: return _widget->SetTint(_isSelected ? selectedPressed : unselectedPressed);
    case State::Disabled: return _widget->SetTint(_isSelected ? selectedDisabled : unselectedDisabled);
  }
}

void ToggleButton::OnHover(bool isOver) {
  _isHovered = isOver;
  if (_pEnabled()) SetState(isOver ? State::Hover : State::Normal);
}

void ToggleButton::OnClick() {
  if (!_pEnabled()) return;
  // This button is among the members too, so Select() must come after the loop.
  for (const Handle<ToggleButton>& member : (*_toggleSets)[setName]) {
    if (member) member->Deselect();
  }
  Select();
  // The loop runs over a copy, so a handler may change onClick without upsetting it.
  for (const std::string& handler : std::vector(onClick)) UI::CallHandler(*this, handler);
}

void ToggleButton::OnCreated() {
  if (!_initDone) OnInit();
}

void ToggleButton::OnInit() {
  _initDone = true;
  _widget = GetComponent<Widget>();
  std::vector<Handle<ToggleButton>>& members = (*_toggleSets)[setName];
  // Handles that have become null are dropped whenever a new button joins the set.
  std::erase(members, nullptr);
  members.push_back(this);
  // The |= keeps a selection made before initialisation.
  _isSelected |= selectedByDefault;
  SetState(State::Normal);
}

void ToggleButton::SetSelected(bool isSelected) {
  _isSelected = isSelected;
  SetState(_currentState);
}

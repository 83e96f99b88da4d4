/*
 * Pairs a button's selection with its state to pick one of eight tints. Buttons of a set find each
 * other through a static map from set name to handles, which OnInit() fills and a click goes
 * through. The state also serves as the enabled flag, so SetState() can enable or disable the
 * button as well.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

class Widget;

// Makes the Widget on its object one of a named set of radio buttons, tinted by its selection and its state.
class ToggleButton : public Component, public IPointerHandler {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };
  VELTO_NESTED_ENUM(State, Normal, Hover, Pressed, Disabled)

  // As a click does.
  static void SelectButton(Handle<ToggleButton> button);

  bool _pEnabled() const { return _currentState != State::Disabled; }
  void _pEnabled(bool isEnabled);
  void SetState(State newState);

  bool IsSelected() const { return _isSelected; }
  // These two leave the rest of the set alone.
  void Select() { SetSelected(true); }
  void Deselect() { SetSelected(false); }

  void OnHover(bool isOver) override;
  void OnClick() override;

  // Must be settled before OnInit(), which joins the set of that name once, while each click looks
  // the name up anew.
  std::string setName = "defaultToggleSet";
  bool selectedByDefault = false;
  Color selectedNormal = Colors::WHITE;
  Color selectedHover = Colors::GREY;
  Color selectedPressed = Colors::GREY;
  Color selectedDisabled = Colors::GREY;
  Color unselectedNormal = Colors::GREY;
  Color unselectedHover = Colors::GREY;
  Color unselectedPressed = Colors::GREY;
  Color unselectedDisabled = Colors::GREY;
  std::vector<std::string> onClick;  // names for UI::CallHandler

 protected:
  void OnCreated() override;
  // An override has to call this one, or the button has no widget to tint and stays outside its
  // set.
  virtual void OnInit();

 private:
  void SetSelected(bool isSelected);

  static inline RunLocal<std::unordered_map<std::string, std::vector<Handle<ToggleButton>>>> _toggleSets;

  Handle<Widget> _widget;
  State _currentState = State::Normal;
  bool _initDone = false;
  // Kept up to date while disabled too, so enabling a button under the pointer gives Hover at
  // once.
  bool _isHovered = false;
  bool _isSelected = false;

  VELTO_REFLECT(ToggleButton, Component, setName, selectedByDefault, selectedNormal, selectedHover, selectedPressed,
                selectedDisabled, unselectedNormal, unselectedHover, unselectedPressed, unselectedDisabled, onClick,
                OnClick)
};

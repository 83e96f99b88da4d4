#pragma once

#include <array>
#include <map>

#include "platform/geometry/vector.h"
#include "platform/reflect/reflect.h"

enum class SimpleInputControl { Left, Right, Up, Down, Jump, Attack };
VELTO_ENUM(SimpleInputControl, Left, Right, Up, Down, Jump, Attack)

// A source of four directions and two actions. Unless a subclass reads a device, it reports what it was told.
class InputFacade {
 public:
  static constexpr std::array<SimpleInputControl, 6> controls() {
    using enum SimpleInputControl;
    return {Left, Right, Up, Down, Jump, Attack};
  }

  virtual ~InputFacade() = default;

  // While it is locked every test is false, but nothing is forgotten.
  virtual bool locked() const { return _locked; }
  virtual void locked(bool isLocked) { _locked = isLocked; }

  // Held; and went down or up in this frame.
  virtual bool GetControl(SimpleInputControl control) const { return !locked() && _controlsDown.contains(control); }
  virtual bool GetControlDown(SimpleInputControl control) const { return HasJustEntered(_controlsDown, control); }
  virtual bool GetControlUp(SimpleInputControl control) const { return HasJustEntered(_controlsUp, control); }
  virtual void SetControlDown(SimpleInputControl control) { Transfer(control, _controlsUp, _controlsDown); }
  virtual void SetControlUp(SimpleInputControl control) { Transfer(control, _controlsDown, _controlsUp); }

  // On the XZ plane, of length 1 or 0.
  Vector3 directionPressed() const;
  bool isPressingDirection() const { return directionPressed() != Math::ZERO; }

 protected:
  InputFacade() = default;

 private:
  // With the frame in which each control entered it.
  using Table = std::map<SimpleInputControl, int>;

  static void Transfer(SimpleInputControl control, Table& from, Table& to);
  bool HasJustEntered(const Table& table, SimpleInputControl control) const;

  Table _controlsDown;
  Table _controlsUp;
  bool _locked = false;

  VELTO_RECORD(InputFacade, _locked)
};

// For on-screen buttons, which set the controls themselves.
class SimpleInput_Mobile : public InputFacade {};

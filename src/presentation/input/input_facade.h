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
  virtual bool GetControl(SimpleInputControl control) const;
  virtual bool GetControlDown(SimpleInputControl control) const { return HasJustBecome(control, true); }
  virtual bool GetControlUp(SimpleInputControl control) const { return HasJustBecome(control, false); }
  virtual void SetControlDown(SimpleInputControl control) { Set(control, true); }
  virtual void SetControlUp(SimpleInputControl control) { Set(control, false); }

  // On the XZ plane, of length 1 or 0.
  Vector3 directionPressed() const;
  bool isPressingDirection() const { return directionPressed() != Math::ZERO; }

 protected:
  InputFacade() = default;

 private:
  struct Change {
    bool isDown;
    int frame;
  };

  bool HasJustBecome(SimpleInputControl control, bool isDown) const;
  void Set(SimpleInputControl control, bool isDown);

  std::map<SimpleInputControl, Change> _lastChanges;
  bool _locked = false;

  VELTO_RECORD(InputFacade, _locked)
};

// For on-screen buttons, which set the controls themselves.
class SimpleInput_Mobile : public InputFacade {};

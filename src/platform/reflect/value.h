#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

class Trackable;
struct Type;

template <class T>
const Type& TypeOf();

// A value whose type is known only while running: a view of one that lives elsewhere, a copy that it owns, or nothing.
// Copies of a Value share the same data. Making one from a C++ value needs type_of.h.
class Value {
 public:
  Value() = default;
  Value(const Type& type, void* data, std::shared_ptr<void> keepAlive = nullptr)
      : _type(&type), _data(data), _keepAlive(std::move(keepAlive)) {}

  template <class T>
  static Value Of(T value) {
    auto copy = std::make_shared<T>(std::move(value));
    return {TypeOf<T>(), copy.get(), copy};
  }

  // Good for as long as the original is.
  template <class T>
  static Value View(T& value) {
    return {TypeOf<T>(), &value};
  }

  // A view of an object as its own class; nothing when that class is not registered.
  static Value ViewObject(Trackable& object);

  explicit operator bool() const { return _data; }
  const Type* GetType() const { return _type; }
  void* Data() const { return _data; }

  // Null unless the value is a T or derives from it.
  template <class T>
  T* As() const {
    return static_cast<T*>(Cast(typeid(T)));
  }

  // The same object as its base class; nothing at the root.
  Value AsBase() const;
  // Of a list or an optional; the index must be in range.
  Value Element(size_t index) const;
  // A view of something inside this value, which keeps an owned value alive.
  Value Inner(const Type& type, void* data) const { return {type, data, _keepAlive}; }

  // Takes a value of the same type, or a handle or asset whose target fits; nothing empties a handle, an asset or an
  // optional. False, with no change, for anything else.
  bool Assign(const Value& source) const;

  // Calls the listed method of that name, from the most derived class that has one; false when none does.
  // A method without a parameter ignores the argument. One that is missing or does not fit raises an Error.
  bool Call(std::string_view method, const Value& argument) const;

 private:
  void* Cast(const std::type_info& wanted) const;

  const Type* _type = nullptr;
  void* _data = nullptr;
  std::shared_ptr<void> _keepAlive;
};

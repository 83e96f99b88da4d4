#pragma once

// The part of RunLocal that does not depend on the value's type: its place among the values to clear.
class RunLocalBase {
 public:
  RunLocalBase(const RunLocalBase&) = delete;
  RunLocalBase& operator=(const RunLocalBase&) = delete;

  // Destroys every value, newest first. The engine calls this when a run ends.
  static void ClearAll();

 protected:
  constexpr RunLocalBase() = default;
  void Adopt(void* value, void (*destroy)(void*));

  void* _value = nullptr;

 private:
  void (*_destroy)(void*) = nullptr;
  RunLocalBase* _older = nullptr;
};

// Class-wide state that lasts for one run: made on first use and destroyed when the run ends, so two runs in one
// process share nothing and no initialisation order matters. Must have static storage; main thread only.
//
//   static inline RunLocal<std::vector<Handle<Door>>> _allDoors;
//   static inline RunLocal<float> _idleTime{[] { return 8.0f; }};
template <class T>
class RunLocal : RunLocalBase {
 public:
  constexpr RunLocal() = default;
  constexpr explicit RunLocal(T (*makeInitial)()) : _makeInitial(makeInitial) {}

  T& operator*() {
    if (!_value) [[unlikely]] {
      Adopt(_makeInitial ? new T(_makeInitial()) : new T(), [](void* value) { delete static_cast<T*>(value); });
    }
    return *static_cast<T*>(_value);
  }
  T* operator->() { return &**this; }

 private:
  T (*_makeInitial)() = nullptr;
};

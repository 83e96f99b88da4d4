#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>

#include "platform/base/error.h"

// A growable array whose storage and length are open to the caller. Slots beyond `size` keep what they last held, and
// may be read and written.
template <class T>
class VeltoBetterList {
 public:
  // Looks at the list anew at every step, so the list may change during a walk.
  struct Iterator {
    T& operator*() const { return list->Item(index); }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list->size; }

    VeltoBetterList* list;
    int index = 0;
  };

  VeltoBetterList() = default;
  explicit VeltoBetterList(int capacity) { Reallocate(capacity); }

  int Count() const { return size; }
  int Capacity() const { return buffer ? _capacity : 0; }

  T& Item(int index) {
    if (index < 0 || index >= Capacity()) throw Error("The index is outside the list's buffer");
    return buffer[index];
  }

  // By value, since growing would take an item of this very list away.
  void Add(T item) {
    if (size == Capacity()) AllocateMore();
    buffer[size++] = std::move(item);
  }

  void Remove(const T& item) {
    T* const first = buffer.get();
    RemoveAt(static_cast<int>(std::find(first, first + size, item) - first));
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    buffer[index] = T();
    --size;
    std::copy(buffer.get() + index + 1, buffer.get() + size + 1, buffer.get() + index);
  }

  void Clear() { size = 0; }

  void Release() {
    size = 0;
    buffer.reset();
  }

  void Trim() {
    if (size <= 0) {
      Release();
    } else if (size < Capacity()) {
      Reallocate(size);
    }
  }

  void AllocateMore() { Reallocate(std::max(2 * Capacity(), LEAST_GROWN_CAPACITY)); }

  // The trimmed buffer itself, good until the list next grows or is trimmed or released.
  std::span<T> ToArray() {
    Trim();
    return {buffer.get(), static_cast<size_t>(size)};
  }

  Iterator begin() { return {this}; }
  std::default_sentinel_t end() { return {}; }

  std::unique_ptr<T[]> buffer;
  int size = 0;

 private:
  static constexpr int LEAST_GROWN_CAPACITY = 32;

  void Reallocate(int capacity) {
    auto replacement = std::make_unique<T[]>(capacity);
    if (size > 0) std::move(buffer.get(), buffer.get() + std::min(_capacity, capacity), replacement.get());
    buffer = std::move(replacement);
    _capacity = capacity;
  }

  int _capacity = 0;
};

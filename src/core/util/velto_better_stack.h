#pragma once

#include "core/util/velto_better_list.h"

// A stack that reuses its storage. Reading an empty one raises an Error.
template <class T>
class VeltoBetterStack {
 public:
  explicit VeltoBetterStack(int capacity = 32) : _list(capacity) {}

  int Count() const { return _list.Count(); }
  void Clear() { _list.Clear(); }
  void Release() { _list.Release(); }

  void Push(T val) { _list.Add(std::move(val)); }
  T& Peek() { return _list.Item(Count() - 1); }

  T Pop() {
    T top = std::move(Peek());
    _list.RemoveAt(Count() - 1);
    return top;
  }

  // Bottom first.
  std::span<T> ToArray() { return _list.ToArray(); }

 private:
  VeltoBetterList<T> _list;
};

#pragma once

#include "core/util/velto_better_list.h"

// A first-in first-out queue for a few items: taking one shifts all the others. Reading an empty one raises an Error.
template <class T>
class VeltoBetterFifo {
 public:
  explicit VeltoBetterFifo(int capacity = 32) : _list(capacity) {}

  int Count() const { return _list.Count(); }
  void Clear() { _list.Clear(); }
  void Release() { _list.Release(); }

  void PushBack(T val) { _list.Add(std::move(val)); }

  T& PeekFront() {
    if (Count() == 0) throw Error("The queue is empty");
    return _list.Item(0);
  }

  T PopFront() {
    T front = std::move(PeekFront());
    _list.RemoveAt(0);
    return front;
  }

 private:
  VeltoBetterList<T> _list;
};

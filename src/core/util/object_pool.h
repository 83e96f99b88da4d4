#pragma once

#include <functional>
#include <iterator>
#include <list>
#include <optional>

// A fixed number of objects, made up front, that are handed out and taken back without allocating. Both lists run from
// oldest to newest. T refers to an object and can be none: a Handle, a pointer, or a shared_ptr for the pool to own it.
template <class T>
class ObjectPool {
 public:
  using DInternalAlloc = std::function<T()>;
  using DInternalFree = std::function<void(const T&)>;
  using Node = typename std::list<T>::iterator;

  // A walk that is always one node ahead, so that the current object, but no other, may be freed on the way.
  class ActiveWalk {
   public:
    explicit ActiveWalk(ObjectPool& pool) : _pool(&pool), _next(pool._activeList.begin()) { ++*this; }

    ActiveWalk begin() const { return ActiveWalk(*_pool); }
    std::default_sentinel_t end() const { return {}; }

    const T& operator*() const { return *_current; }
    void operator++() {
      _current = _next;
      if (*this != end()) ++_next;
    }
    bool operator==(std::default_sentinel_t) const {
      return _current == _pool->_activeList.end() || _current == _pool->_freeList.end();
    }

   private:
    ObjectPool* _pool;
    Node _current, _next;
  };

  explicit ObjectPool(int size, DInternalAlloc internalAllocFn = {}, DInternalFree internalFreeFn = {})
      : _internalAlloc(std::move(internalAllocFn)), _internalFree(std::move(internalFreeFn)) {
    SetSize(size);
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  virtual ~ObjectPool() = default;

  int Size() const { return _numFree() + _numActive(); }
  int _numFree() const { return static_cast<int>(_freeList.size()); }
  int _numActive() const { return static_cast<int>(_activeList.size()); }

  // Its nodes may be reordered with splice, but not added or erased.
  std::list<T>& ActiveList() { return _activeList; }
  const std::list<T>& ActiveList() const { return _activeList; }
  ActiveWalk ActiveObjects() { return ActiveWalk(*this); }

  // None when every object is in use.
  T Allocate() {
    if (_freeList.empty()) return T();
    const Node node = _freeList.begin();
    _activeList.splice(_activeList.end(), _freeList, node);
    OnActiveChanged(node, true);
    return *node;
  }

  // Ignores an object that is not active.
  void Free(const T& obj) {
    if (!obj) return;
    if (const std::optional<Node> node = GetActiveListNode(obj)) FreeNode(*node);
  }

  void FreeOldest(int count) {
    for (; count > 0 && !_activeList.empty(); --count) FreeNode(_activeList.begin());
  }

  void FreeSome(const std::function<bool(const T&)>& wantFreePred) {
    if (!wantFreePred) return;
    for (Node next = _activeList.begin(); next != _activeList.end();) {
      const Node node = next++;
      if (wantFreePred(*node)) FreeNode(node);
    }
  }

  void FreeAll() { FreeOldest(_numActive()); }

  // Shrinking releases the newest free objects, and after them the newest active ones.
  void SetSize(int newSize) {
    while (Size() < newSize) _freeList.push_back(_internalAlloc ? _internalAlloc() : T());
    while (Size() > std::max(newSize, 0)) {
      if (_freeList.empty()) FreeNode(std::prev(_activeList.end()));
      if (_internalFree) _internalFree(_freeList.back());
      _freeList.pop_back();
    }
  }

  virtual std::optional<Node> GetActiveListNode(const T& obj) {
    for (Node node = _activeList.begin(); node != _activeList.end(); ++node) {
      if (*node == obj) return node;
    }
    return std::nullopt;
  }

 protected:
  virtual void OnActiveChanged(Node /*node*/, bool /*isActive*/) {}

 private:
  void FreeNode(Node node) {
    _freeList.splice(_freeList.end(), _activeList, node);
    OnActiveChanged(node, false);
  }

  std::list<T> _freeList;
  std::list<T> _activeList;
  DInternalAlloc _internalAlloc;
  DInternalFree _internalFree;
};

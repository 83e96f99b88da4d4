#pragma once

#include "core/util/object_pool.h"
#include "platform/base/trackable.h"

// The base of an item of ObjectPoolFF<T>, which remembers its own place in the pool.
//
//   struct Line : IObjectPoolFFItem<std::shared_ptr<Line>> { ... };
template <class T>
class IObjectPoolFFItem {
 public:
  struct ListNode {
    ObjectId activeIn;  // the pool that has handed the item out, if any
    typename std::list<T>::iterator position;
  };

  ListNode& _pObjectPoolListNode() { return _listNode; }

 private:
  ListNode _listNode;
};

// An ObjectPool with a fast Free: it asks the item for its node instead of searching for it.
template <class T>
class ObjectPoolFF : public ObjectPool<T>, private Trackable {
 public:
  using typename ObjectPool<T>::Node;
  using ObjectPool<T>::ObjectPool;

  std::optional<Node> GetActiveListNode(const T& obj) override {
    if (!obj || obj->_pObjectPoolListNode().activeIn != Id()) return std::nullopt;
    return obj->_pObjectPoolListNode().position;
  }

 protected:
  void OnActiveChanged(Node node, bool isActive) override {
    if (*node) (*node)->_pObjectPoolListNode() = {isActive ? Id() : ObjectId{}, node};
  }
};

#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/type_name.h"
#include "platform/text/format.h"

// An ordered collection with at most one item of each exact run-time type. Its searches also match derived types.
// Adding no item, or a second one of a type, raises an Error.
template <class TItem>
class DTKeyedByTypeCollection {
 public:
  using Item = std::shared_ptr<TItem>;

  DTKeyedByTypeCollection() = default;
  explicit DTKeyedByTypeCollection(std::span<const Item> items) {
    for (const Item& item : items) Add(item);
  }

  static std::type_index GetKeyForItem(const TItem& item) { return typeid(item); }

  int Count() const { return static_cast<int>(_items.size()); }
  const Item& operator[](int index) const { return _items.at(index); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  void Add(Item item) { InsertItem(Count(), std::move(item)); }

  void InsertItem(int index, Item item) {
    if (index < 0 || index > Count()) throw Error("The index is outside the collection");
    CheckKey(item, nullptr);
    _items.insert(_items.begin() + index, std::move(item));
  }

  void SetItem(int index, Item item) {
    CheckKey(item, _items.at(index));
    _items[index] = std::move(item);
  }

  // -1 when no item is a T.
  template <class T>
  int GetIndexForKey() const {
    for (int i = 0; i < Count(); ++i) {
      if (dynamic_cast<T*>(_items[i].get())) return i;
    }
    return -1;
  }

  template <class T>
  std::shared_ptr<T> Find() const {
    const int index = GetIndexForKey<T>();
    return index < 0 ? nullptr : std::dynamic_pointer_cast<T>(_items[index]);
  }

  template <class T>
  std::vector<std::shared_ptr<T>> FindAll() const {
    std::vector<std::shared_ptr<T>> found;
    for (const Item& item : _items) {
      if (auto match = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(match));
    }
    return found;
  }

  template <class T>
  std::shared_ptr<T> Remove() {
    std::shared_ptr<T> found = Find<T>();
    if (found) _items.erase(_items.begin() + GetIndexForKey<T>());
    return found;
  }

  template <class T>
  std::vector<std::shared_ptr<T>> RemoveAll() {
    std::vector<std::shared_ptr<T>> removed;
    while (auto item = Remove<T>()) removed.push_back(std::move(item));
    return removed;
  }

 private:
  void CheckKey(const Item& item, const Item& replaced) const {
    if (!item) throw Error("An absent item has no key");
    const TItem& added = *item;
    for (const Item& other : _items) {
      if (other != replaced && GetKeyForItem(*other) == GetKeyForItem(added)) {
        throw Error(Format("Duplicate key: the collection already holds a {}", FullTypeName(typeid(added))));
      }
    }
  }

  std::vector<Item> _items;
};

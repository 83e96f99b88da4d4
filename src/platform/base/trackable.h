#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

// Names one Trackable for good. Unlike an address it is never given to another, so it is the key to use in maps.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  auto operator<=>(const ObjectId&) const = default;
};

template <>
struct std::hash<ObjectId> {
  size_t operator()(ObjectId id) const { return size_t{id.generation} << 32 | id.index; }
};

// Anything that a Handle can point to and that can own event handlers: scene objects, components, assets, and any
// plain class that derives from it. A copy is a new object with an identity of its own. Main thread only.
class Trackable {
 public:
  Trackable();
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable();

  ObjectId Id() const { return _id; }
  static bool IsAlive(ObjectId id) { return _generations[id.index] == id.generation; }

  // How the object appears in messages. The default is the name of its class.
  virtual std::string ToString() const;

 protected:
  // Empties every handle ahead of the destructor.
  void ExpireHandles();

 private:
  static const uint32_t* _generations;
  ObjectId _id;
};

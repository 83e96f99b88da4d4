#include "platform/base/trackable.h"

#include <vector>

#include "platform/base/type_name.h"

namespace {

// Slot 0 is never handed out, and its generation differs from that of the empty id.
constexpr uint32_t FIRST_GENERATION = 1;

struct Slots {
  std::vector<uint32_t> generations{FIRST_GENERATION};
  std::vector<uint32_t> unused;
};

// Outlives every run, so that a handle left over from one run can never match an object of the next.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

}  // namespace

constinit const uint32_t* Trackable::_generations = &FIRST_GENERATION;

Trackable::Trackable() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    _id.index = static_cast<uint32_t>(slots.generations.size());
    slots.generations.push_back(FIRST_GENERATION);
    _generations = slots.generations.data();
  } else {
    _id.index = slots.unused.back();
    slots.unused.pop_back();
  }
  _id.generation = slots.generations[_id.index];
}

Trackable::~Trackable() { ExpireHandles(); }

void Trackable::ExpireHandles() {
  if (!IsAlive(_id)) return;
  Slots& slots = AllSlots();
  ++slots.generations[_id.index];
  slots.unused.push_back(_id.index);
}

std::string Trackable::ToString() const { return FullTypeName(typeid(*this)); }

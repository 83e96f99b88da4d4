#include "platform/base/run_local.h"

#include <utility>

namespace {
constinit RunLocalBase* newest = nullptr;
}

void RunLocalBase::Adopt(void* value, void (*destroy)(void*)) {
  _value = value;
  _destroy = destroy;
  _older = std::exchange(newest, this);
}

void RunLocalBase::ClearAll() {
  // A destructor may bring another value back to life, which then heads the list and goes next.
  while (RunLocalBase* local = newest) {
    newest = local->_older;
    local->_destroy(std::exchange(local->_value, nullptr));
  }
}

#pragma once

#include "platform/base/log.h"

// Messages under a tag of their own, easy to pick out of the log.
namespace HorloVedar {

inline void Log(std::string_view message, const Trackable* o = nullptr) {
  ::Log::Message(Format("Vedar: {}", message), o);
}

}  // namespace HorloVedar

#pragma once

#include <vector>

#include "core/services/velto_mono_singleton.h"

class Princess;

// Knows every model of the princess.
class PrincessManager : public VeltoMonoSingleton<PrincessManager> {
 public:
  static inline RunLocal<std::vector<Handle<Princess>>> _princessInstances;

  static void RegisterPrincessInstance(Handle<Princess> princess) { _princessInstances->push_back(princess); }
  static void UnRegisterPrincessInstance(Handle<Princess> princess) { std::erase(*_princessInstances, princess); }

  VELTO_REFLECT(PrincessManager, VeltoMonoSingleton)
};

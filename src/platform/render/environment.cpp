/*
 * Hands out, by reference, the one environment held for the run.
 */
#include "platform/render/environment.h"

#include "platform/base/run_local.h"

Environment& Environment::Current() {
  static RunLocal<Environment> environment;
  return *environment;
}

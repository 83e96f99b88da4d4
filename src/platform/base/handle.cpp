/*
 * Raises the Error for a handle without a live target, naming the type it points to.
 */
#include "platform/base/handle.h"

#include "platform/base/error.h"
#include "platform/base/type_name.h"

void RaiseEmptyHandle(const std::type_info& pointerType) {
  std::string name = FullTypeName(pointerType);
  name.pop_back();  // the pointer's star
  throw Error("A handle to " + name + " was used, but it is empty or its target has been destroyed");
}

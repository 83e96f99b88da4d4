#pragma once

#include <boost/describe/detail/pp_for_each.hpp>

#include "platform/reflect/enums.h"

// Lists the members of a class that scenes set, copies carry over, and messages and look-ups reach by name:
//   - fields: numbers, texts, enumerations, geometry, LayerMask, Handle, records, and std::vector, std::optional or
//     std::shared_ptr of these or of an Asset;
//   - methods with at most one argument;
//   - properties: a const getter, alone or with a setter of the same name.
// Leave out state that is worked out while running. Base is the nearest base class that is reflected too.
// The list goes last in the class, and costs nothing until Types::Register or TypeOf asks for it.
#define VELTO_REFLECT(Class, Base, ...)                                                \
 public:                                                                               \
  using Reflected = Class;                                                             \
  using ReflectedBase = Base;                                                          \
  template <class Builder>                                                             \
  static void ListMembers([[maybe_unused]] Builder& builder) {                         \
    BOOST_DESCRIBE_PP_FOR_EACH(VELTO_REFLECT_MEMBER, Class __VA_OPT__(, ) __VA_ARGS__) \
  }

// The same for a class or struct without a reflected base.
#define VELTO_RECORD(Class, ...) VELTO_REFLECT(Class, void, __VA_ARGS__)

// The address is given twice so that overload resolution can pick a getter and a setter out of one name.
#define VELTO_REFLECT_MEMBER(Class, member) builder.Add(#member, &Class::member, &Class::member);

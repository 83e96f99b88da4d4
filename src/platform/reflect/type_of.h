/*
 * Derives the runtime description of a C++ type from templates. TypeOf makes it on first use
 * through MakeType, which sets what does not depend on the kind and then lets overload resolution
 * pick the Describe that fills in the rest. For a reflected class, DescribeClass passes a
 * MemberList to the class's ListMembers, and the overloads of Add sort the members into fields,
 * properties and methods. Objects and member pointers travel in erased form, and the stored
 * functions cast them back to the types they were built for.
 */
#pragma once

// Builds Types out of C++ types. It is heavy to instantiate, so include it in source files only.

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/type_name.h"
#include "platform/content/asset.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type.h"

namespace TypeDetail {

// Receives the list of a VELTO_REFLECT in class T. C is the class that declares the member: T or a base of it.
template <class T>
class MemberList {
 public:
  explicit MemberList(Type& type) : _type(type) {}

  // The constraint keeps out member functions, which M C::* would match as well, with a function
  // type for M.
  template <class M, class C>
  requires std::is_object_v<M>
  void Add(const char* name, M C::*field, M C::*) {
    // TypeOf is stored, not called: the field's type may lead back to the class being described,
    // whose static is still being initialised.
    _type.fields.push_back({name, &TypeOf<M>, ErasedMember(field), &Locate<M C::*>});
  }

  template <class R, class C>
  void Add(const char* name, R (C::*method)(), R (C::*)()) {
    _type.methods.push_back({name, nullptr, ErasedMember(method), &Invoke<decltype(method)>});
  }

  // Here and below, a bare type cannot be deduced from an overloaded name, which leaves those to the last form.
  template <class Function, class R, class C, class A>
  void Add(const char* name, Function method, R (C::*)(A)) {
    using Parameter = std::remove_cvref_t<A>;
    _type.methods.push_back({name, &TypeOf<Parameter>, ErasedMember(method), &InvokeWith<decltype(method), Parameter>});
  }

  template <class Getter, class R, class C>
  void Add(const char* name, Getter getter, R (C::*)() const) {
    // A const method that returns nothing has no value to read, so it counts as a method rather
    // than a property.
    if constexpr (std::is_void_v<R>) {
      _type.methods.push_back({name, nullptr, ErasedMember(getter), &Invoke<decltype(getter)>});
    } else {
      // The setter and write function keep their empty defaults, which makes the property
      // read-only.
      _type.properties.push_back(
          {name, &TypeOf<std::remove_cvref_t<R>>, ErasedMember(getter), &Read<decltype(getter)>});
    }
  }

  template <class R, class C, class A>
  void Add(const char* name, R (C::*getter)() const, void (C::*setter)(A)) {
    using Stored = std::remove_cvref_t<R>;
    // The property has the getter's type, so a value is converted to that before it goes to the
    // setter, whose parameter must accept it.
    _type.properties.push_back({name, &TypeOf<Stored>, ErasedMember(getter), &Read<decltype(getter)>,
                                ErasedMember(setter), &InvokeWith<decltype(setter), Stored>});
  }

 private:
  template <class Member>
  static void* Locate(ErasedMember member, void* owner) {
    // The cast from void* cannot adjust the address, so owner must point to a T exactly; an object
    // of a derived class has to go through toBase first. The same holds for the three functions
    // below.
    return &(static_cast<T*>(owner)->*member.As<Member>());
  }

  template <class Member>
  static Value Read(ErasedMember member, void* owner) {
    return Value::Of((static_cast<T*>(owner)->*member.As<Member>())());
  }

  template <class Member>
  static void Invoke(ErasedMember member, void* owner, void*) {
    (static_cast<T*>(owner)->*member.As<Member>())();
  }

  // The argument must point to a live Parameter; Property::Set and Method::Call convert it first
  // and do not get here without one.
  template <class Member, class Parameter>
  static void InvokeWith(ErasedMember member, void* owner, void* argument) {
    (static_cast<T*>(owner)->*member.As<Member>())(*static_cast<Parameter*>(argument));
  }

  // Refers to the description that MakeType is still filling in, so a MemberList must not outlive
  // the listing.
  Type& _type;
};

template <class T>
void DescribeClass(Type& type) {
  // A class without a list of its own inherits these names from its base.
  constexpr bool HAS_OWN_LIST = std::is_same_v<typename T::Reflected, T>;
  using Base = std::conditional_t<HAS_OWN_LIST, typename T::ReflectedBase, typename T::Reflected>;

  type.kind = TypeKind::CLASS;
  if constexpr (!std::is_void_v<Base>) {
    // Calling TypeOf at once is fine here, unlike for members, since a base class cannot derive
    // from T in turn.
    type.base = &TypeOf<Base>();
    // Going through T* lets the compiler shift the address when the base part does not sit at the
    // start of the object.
    type.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
  }
  // Otherwise the inherited ListMembers would list the base's members a second time, under T.
  if constexpr (HAS_OWN_LIST) {
    MemberList<T> members(type);
    T::ListMembers(members);
  }
  if constexpr (std::derived_from<T, Trackable>) {
    // The cast is unchecked, so the object must really be a T.
    type.fromTrackable = [](Trackable* object) -> void* { return static_cast<T*>(object); };
  }
  // Abstract classes fail this test and leave createObject null.
  if constexpr (std::derived_from<T, Trackable> && std::is_default_constructible_v<T>) {
    type.createObject = [] { return std::unique_ptr<Trackable>(new T()); };
  }
  if constexpr (requires { T::template FrameStepsOf<T>(); }) type.frameSteps = T::template FrameStepsOf<T>();
}

template <class T>
void Describe(Type& type, T*) {
  if constexpr (ReflectedEnum<T>) {
    type.kind = TypeKind::ENUM;
    type.enumerators = Enums::Members<T>();
    type.setInteger = [](void* value, int64_t number) {
      *static_cast<T*>(value) = static_cast<T>(number);
      return true;
    };
    type.getInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
    // bool and char, which std::in_range does not accept, stay PLAIN.
    type.kind = TypeKind::INTEGER;
    type.setInteger = [](void* value, int64_t number) {
      // A number that does not fit leaves the old value alone: 300 for a uint8_t writes nothing
      // and returns false.
      if (std::in_range<T>(number)) *static_cast<T*>(value) = static_cast<T>(number);
      return std::in_range<T>(number);
    };
    type.getInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
  } else if constexpr (requires { typename T::Reflected; }) {
    DescribeClass<T>(type);
  } else {
    static_assert(!std::is_enum_v<T>, "List the enumeration with VELTO_ENUM");
  }
}

template <class E>
void Describe(Type& type, std::vector<E>*) {
  static_assert(!std::is_same_v<E, bool>, "The elements of std::vector<bool> have no address");
  type.kind = TypeKind::LIST;
  type.element = &TypeOf<E>;
  type.count = [](const void* list) { return static_cast<const std::vector<E>*>(list)->size(); };
  type.resize = [](void* list, size_t count) { static_cast<std::vector<E>*>(list)->resize(count); };
  // An index past the end throws, so the list must be resized first.
  type.at = [](void* list, size_t index) -> void* { return &static_cast<std::vector<E>*>(list)->at(index); };
}

template <class Holder, class E>
void DescribeOptional(Type& type) {
  type.kind = TypeKind::OPTIONAL;
  type.element = &TypeOf<E>;
  // The bool becomes a count of 0 or 1.
  type.count = [](const void* holder) -> size_t { return static_cast<bool>(*static_cast<const Holder*>(holder)); };
  // Ignores the index and needs a holder that is not empty, so check count or call resize first.
  type.at = [](void* holder, size_t) -> void* { return &**static_cast<Holder*>(holder); };
  type.resize = [](void* data, size_t count) {
    Holder& holder = *static_cast<Holder*>(data);
    if (count == 0) holder.reset();
    // An existing value is kept as it is, and a count above 1 acts like 1.
    if (count == 0 || holder) return;
    if constexpr (std::is_same_v<Holder, std::optional<E>>) {
      holder.emplace();
    } else {
      holder = std::make_shared<E>();
    }
  };
}

template <class E>
void Describe(Type& type, std::optional<E>*) {
  DescribeOptional<std::optional<E>, E>(type);
}

template <class E>
void Describe(Type& type, std::shared_ptr<E>*) {
  using Pointer = std::shared_ptr<E>;
  if constexpr (std::derived_from<E, Asset>) {
    type.kind = TypeKind::ASSET;
    type.target = &typeid(E);
    type.getAsset = [](const void* value) -> std::shared_ptr<Asset> { return *static_cast<const Pointer*>(value); };
    type.setAsset = [](void* value, const std::shared_ptr<Asset>& asset) {
      Pointer fitting = std::dynamic_pointer_cast<E>(asset);
      // A null asset passes and clears the pointer; one of the wrong class fails and leaves the
      // pointer as it was.
      if (asset && !fitting) return false;
      *static_cast<Pointer*>(value) = std::move(fitting);
      return true;
    };
  } else {
    DescribeOptional<Pointer, E>(type);
  }
}

template <class E>
void Describe(Type& type, Handle<E>*) {
  type.kind = TypeKind::REFERENCE;
  type.target = &typeid(E);
  type.getTarget = [](const void* value) {
    return dynamic_cast<Trackable*>(static_cast<const Handle<E>*>(value)->Get());
  };
  type.setTarget = [](void* value, Trackable* target) {
    E* fitting = dynamic_cast<E*>(target);
    // Null clears the handle here too, while a wrong class leaves it untouched.
    if (target && !fitting) return false;
    *static_cast<Handle<E>*>(value) = fitting;
    return true;
  };
}

template <class T>
Type MakeType() {
  Type type;
  type.id = &typeid(T);
  type.name = FullTypeName(typeid(T));
  // Components and assets have an identity: they are made by createObject and copied field by field.
  if constexpr (!std::derived_from<T, Trackable> && std::is_default_constructible_v<T>) {
    // The parentheses in new T() matter: they make a plain number start at zero instead of an
    // undefined value.
    type.create = [] {
      return std::shared_ptr<void>(
          new T(), +[](void* value) { delete static_cast<T*>(value); });
    };
  }
  if constexpr (!std::derived_from<T, Trackable> && std::is_copy_assignable_v<T>) {
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  }
  // The null pointer is only a tag that selects the overload, such as the one for std::vector, and
  // is not read.
  Describe(type, static_cast<T*>(nullptr));
  return type;
}

}  // namespace TypeDetail

template <class T>
const Type& TypeOf() {
  // The registry and Type::base keep the address of this static, so there must be one for each T,
  // and it must not move. Its initialisation runs once, even when threads arrive together.
  static const Type type = TypeDetail::MakeType<T>();
  return type;
}

namespace Types {

// Makes components and assets known to scenes, copying and messages. Harmless twice.
template <class... T>
void Register() {
  (Add(TypeOf<T>()), ...);
}

}  // namespace Types

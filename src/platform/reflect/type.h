#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/erased_member.h"
#include "platform/reflect/enums.h"
#include "platform/reflect/value.h"

class Asset;

// Types refer to each other through functions, so that a record may hold a list of itself.
using TypeGetter = const Type& (*)();

// In the three kinds of member, `owner` is a Value of the very class that declares the member.
struct Field {
  Value In(const Value& owner) const { return owner.Inner(type(), locate(member, owner.Data())); }
  // Content may leave out a leading underscore.
  bool AnswersTo(std::string_view key) const { return name == key || (name.starts_with('_') && name.substr(1) == key); }

  std::string_view name;
  TypeGetter type;
  ErasedMember member;
  void* (*locate)(ErasedMember, void* owner);
};

struct Property {
  Value Get(const Value& owner) const { return read(getter, owner.Data()); }
  // False when it is read-only or the value does not fit.
  bool Set(const Value& owner, const Value& value) const;

  std::string_view name;
  TypeGetter type;
  ErasedMember getter;
  Value (*read)(ErasedMember, void* owner);
  ErasedMember setter{};
  void (*write)(ErasedMember, void* owner, void* value) = nullptr;
};

struct Method {
  // A method without a parameter ignores the argument. False when the argument is missing or does not fit.
  bool Call(const Value& owner, const Value& argument) const;

  std::string_view name;
  TypeGetter parameter;  // null when it has none
  ErasedMember member;
  void (*invoke)(ErasedMember, void* owner, void* argument);
};

enum class TypeKind {
  INTEGER,
  ENUM,
  LIST,       // std::vector
  OPTIONAL,   // std::optional, or std::shared_ptr of a record: a list of at most one
  REFERENCE,  // Handle
  ASSET,      // std::shared_ptr of an Asset
  CLASS,      // has VELTO_REFLECT or VELTO_RECORD
  PLAIN,      // anything else, told apart by `id`
};

// What is known of a C++ type while running. TypeOf makes one for each type, which lives as long as the process.
// An operation is null where the kind, or the type itself, does not have it.
struct Type {
  template <class T>
  bool Is() const {
    return *id == typeid(T);
  }
  // A new default value; nothing when the type cannot make one.
  Value Create() const;

  const std::type_info* id = nullptr;
  std::string name;
  TypeKind kind = TypeKind::PLAIN;
  std::shared_ptr<void> (*create)() = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;

  // INTEGER and ENUM. Setting fails for a number out of range; an unsigned 64-bit one above it reads as negative.
  bool (*setInteger)(void*, int64_t) = nullptr;
  int64_t (*getInteger)(const void*) = nullptr;
  std::span<const Enumerator> enumerators;

  // LIST and OPTIONAL
  TypeGetter element = nullptr;
  size_t (*count)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;

  // REFERENCE and ASSET. Setting fails for a target of the wrong class.
  const std::type_info* target = nullptr;
  Trackable* (*getTarget)(const void*) = nullptr;
  bool (*setTarget)(void*, Trackable*) = nullptr;
  std::shared_ptr<Asset> (*getAsset)(const void*) = nullptr;
  bool (*setAsset)(void*, const std::shared_ptr<Asset>&) = nullptr;

  // CLASS. The members are those that the class itself lists.
  const Type* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::vector<Field> fields;
  std::vector<Property> properties;
  std::vector<Method> methods;
  std::unique_ptr<Trackable> (*createObject)() = nullptr;
  void* (*fromTrackable)(Trackable*) = nullptr;
  uint32_t frameSteps = 0;  // for a component: a bit for each FrameStep that it overrides
};

// The classes that content can name. Types::Register (type_of.h) adds to them.
namespace Types {

void Add(const Type& type);
// By full name, or by short name for the first class registered under it. Null when unknown.
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& id);

}  // namespace Types

/*
 * Builds and reads a value whose kind decides which of its stores counts: a text, a list or a
 * dictionary. Access that needs a certain kind goes through Require, which throws, while the
 * TryGet methods answer with nothing instead.
 */
#include "core/data/any_value.h"

#include "platform/base/error.h"
#include "platform/text/format.h"

namespace VeltoEngine {

using enum EAnyValueType;

AnyValue AnyValue::OfType(EAnyValueType type) {
  AnyValue value;
  value._type = type;
  return value;
}

AnyValue AnyValue::NewSimple(std::string simpleValue) {
  AnyValue value = OfType(SIMPLE);
  value._simpleValue = std::move(simpleValue);
  return value;
}

std::optional<std::string> AnyValue::TryGetSimpleValue() const {
  return _type == SIMPLE ? std::optional(_simpleValue) : std::nullopt;
}

std::optional<int> AnyValue::TryGetArrayLength() const {
  return _type == ARRAY ? std::optional(Count()) : std::nullopt;
}

// The kind needs no test: only an ARRAY can gain elements, so for the others the list is empty and
// every index gives null.
const AnyValue* AnyValue::TryGetArrayElement(int index) const {
  return index >= 0 && index < std::ssize(_arrayElements) ? &_arrayElements[index] : nullptr;
}

// A NULL_ or SIMPLE value falls through to Elements, which throws.
int AnyValue::Count() const { return static_cast<int>(_type == OBJECT ? Fields().size() : Elements().size()); }

std::vector<AnyValue>& AnyValue::Elements() {
  Require(ARRAY);
  return _arrayElements;
}

const std::vector<AnyValue>& AnyValue::Elements() const {
  Require(ARRAY);
  return _arrayElements;
}

OrderedMap<std::string, AnyValue>& AnyValue::Fields() {
  Require(OBJECT);
  return _objectFields;
}

const OrderedMap<std::string, AnyValue>& AnyValue::Fields() const {
  Require(OBJECT);
  return _objectFields;
}

void AnyValue::Add(std::string key, AnyValue value) {
  // Fields also checks the kind, which covers the direct use of `_objectFields` below.
  if (Fields().Contains(key)) throw Error(Format("The value has a field \"{}\" already", key));
  _objectFields[std::move(key)] = std::move(value);
}

void AnyValue::Require(EAnyValueType wanted) const {
  if (_type != wanted) throw Error(Format("A value of kind {} was used as {}", _type, wanted));
}

}  // namespace VeltoEngine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/enums.h"

// The names are part of the stored keys.
enum class SaveDataEntryType { Bool, String, Float, Int, Long, StringArray, FloatArray, IntArray, BoolArray };
VELTO_ENUM(SaveDataEntryType, Bool, String, Float, Int, Long, StringArray, FloatArray, IntArray, BoolArray)

// No array is not the same as an empty one.
template <class T>
using SavedArray = std::optional<std::vector<T>>;

// One value of a SaveDataGroup, which owns it. It has a slot for every type, and only that of its own type is saved.
struct SaveDataEntry {
  explicit SaveDataEntry(std::string key) : SaveKey(std::move(key)) {}

  std::string getValueAsString() const;
  // Copies everything but the key.
  void cloneEntry(const SaveDataEntry& other);

  std::string SaveKey;
  SaveDataEntryType _entryType = SaveDataEntryType::Bool;
  std::vector<std::string> _batchSaveTags;
  bool _isDirty = false;

  bool boolValue = false;
  std::optional<std::string> stringValue;
  float floatValue = 0;
  int32_t intValue = 0;
  int64_t longValue = 0;
  SavedArray<std::string> stringArrayValue;
  SavedArray<float> floatArrayValue;
  SavedArray<int32_t> intArrayValue;
  SavedArray<bool> boolArrayValue;
};

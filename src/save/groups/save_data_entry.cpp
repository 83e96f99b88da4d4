/*
 * Turns the slot of an entry's current type into text, and copies one entry's contents into
 * another.
 */
#include "save/groups/save_data_entry.h"

#include "core/data/comma_text.h"

std::string SaveDataEntry::getValueAsString() const {
  using enum SaveDataEntryType;
  switch (_entryType) {
    case Bool: return ToText(boolValue);
    case String: return stringValue.value_or("");
    case Float: return ToText(floatValue);
    case Int: return ToText(intValue);
    case Long: return ToText(longValue);
    case StringArray: return Utils::arrayToCSV(stringArrayValue);
    case FloatArray: return Utils::arrayToCSV(floatArrayValue);
    case IntArray: return Utils::arrayToCSV(intArrayValue);
    case BoolArray: return Utils::arrayToCSV(boolArrayValue);
  }
  return "";
}

void SaveDataEntry::cloneEntry(const SaveDataEntry& other) {
  // The assignment overwrites the key too, so it is set aside and put back. The dirty flag comes
  // over with the rest.
  std::string key = SaveKey;
  *this = other;
  SaveKey = std::move(key);
}

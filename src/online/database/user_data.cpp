#include "online/database/user_data.h"

#include <ranges>

#include "platform/text/text.h"

namespace {

constexpr size_t FIXED_COLUMNS = 3;

}  // namespace

std::optional<std::string> UserData::getData(const std::string& key) const {
  const std::string* value = _data.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void UserData::clone(const UserData& other) {
  _uniqueId = other._uniqueId;
  _name = other._name;
  _timestamp = other._timestamp;
  for (const auto& [key, value] : other._data) addData(key, value);
}

std::string UserData::toCSV() const {
  std::string csv = Format("{1}{0}{2}{0}{3}", SEPERATOR, _name, _uniqueId, _timestamp);
  for (const auto& [key, value] : _data) csv += Format("{}{}={}", SEPERATOR, key, value);
  return csv;
}

void UserData::LoadFromCSV(std::string_view csv) {
  const std::vector<std::string> columns = Text::Split(csv, SEPERATOR);
  if (columns.size() < FIXED_COLUMNS) return;
  _name = columns[0];
  _uniqueId = columns[1];
  _timestamp = Text::ParseLong(columns[2]).value_or(_timestamp);
  for (const std::string& column : columns | std::views::drop(FIXED_COLUMNS)) {
    const std::vector<std::string> pair = Text::Split(column, '=');
    if (pair.size() == 2) addData(pair[0], pair[1]);
  }
}

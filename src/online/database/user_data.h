#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/reflect/reflect.h"

// One user's row as the databases exchange it: who it is, and any number of named values.
class UserData {
 public:
  using Values = OrderedMap<std::string, std::string>;

  static constexpr char SEPERATOR = ',';

  UserData() = default;
  // Copying would slice a subclass, and bypass its addData: use clone.
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;
  virtual ~UserData() = default;

  bool hasData(const std::string& key) const { return _data.Contains(key); }
  virtual void addData(const std::string& key, std::string value) { _data[key] = std::move(value); }
  virtual std::optional<std::string> getData(const std::string& key) const;
  const Values& getAllData() const { return _data; }

  // Values that the other row lacks are kept.
  virtual void clone(const UserData& other);

  // "name,id,ticks,key=value,key=value". Stored rows have this form, so a comma or "=" inside a text stays unquoted.
  std::string toCSV() const;
  void LoadFromCSV(std::string_view csv);

  std::string _name;
  std::string _uniqueId;
  int64_t _timestamp = 0;  // in ticks, when the row arrived

 private:
  Values _data;

  VELTO_RECORD(UserData, _name, _uniqueId)
};

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/data_path.h"
#include "core/data/json/json_node.h"

// Maps a JSON configuration onto objects, path by path. It knows no keys: the targets decide what a path means.
// config_schema.h has the other direction.
namespace ConfigData {

using Path = VeltoEngine::DataPath;

// Is told a tree, depth first. The path changes as the walk goes on, so copy it to keep it.
class ITarget {
 public:
  virtual ~ITarget() = default;

  // For scalars only.
  virtual void SetValue(const Path& path, const JsonNode& valueData) = 0;
  // Comes before the elements.
  virtual void SetArrayLength(const Path& path, int length) = 0;
  virtual void BeginRead(const Path& path) = 0;
  virtual void EndRead(const Path& path) = 0;
  // Who reads the sub-tree: this target, another whose paths then start there, or null to skip it.
  // Never asked for the empty path.
  virtual ITarget* GetTarget(const Path& path) = 0;
};

// A target that ignores everything but what its subclass has a hook for.
class TargetBase : public ITarget {
 public:
  void SetValue(const Path& path, const JsonNode& valueData) final { SetConfigValue(path, valueData); }
  void SetArrayLength(const Path& path, int length) final { SetConfigArrayLength(path, length); }
  void BeginRead(const Path& path) final { BeginConfigRead(path); }
  void EndRead(const Path& path) final { EndConfigRead(path); }
  ITarget* GetTarget(const Path& path) final { return GetConfigTarget(path); }

 protected:
  virtual void SetConfigValue(const Path&, const JsonNode& /*valueData*/) {}
  virtual void SetConfigArrayLength(const Path&, int /*length*/) {}
  virtual void BeginConfigRead(const Path&) {}
  virtual void EndConfigRead(const Path&) {}
  virtual ITarget* GetConfigTarget(const Path&) { return this; }
};

// A missing node tells the target nothing.
void ReadConfig(ITarget& configObject, const JsonNode& configData);
void ReadConfigData(ITarget& configTarget, Path& currPath, const JsonNode& configData);

template <class T>
using OnSuccess = std::function<void(T)>;
using OnFail = std::function<void(const std::string& message)>;

// Each takes a node of its own type or a String that parses as one. ReadFloat also takes an Int, but not a Long.
void ReadFloat(const JsonNode& valueData, const OnSuccess<float>& onSuccess, const OnFail& onFail = nullptr);
void ReadInt(const JsonNode& valueData, const OnSuccess<int>& onSuccess, const OnFail& onFail = nullptr);
void ReadBool(const JsonNode& valueData, const OnSuccess<bool>& onSuccess, const OnFail& onFail = nullptr);
void ReadString(const JsonNode& valueData, const OnSuccess<std::string>& onSuccess, const OnFail& onFail = nullptr);

// Takes a String that is exactly a member's name.
template <ReflectedEnum E>
void ReadEnum(const JsonNode& valueData, const OnSuccess<E>& onSuccess, const OnFail& onFail = nullptr) {
  const OnSuccess<std::string> parse = [&](const std::string& name) {
    if (const std::optional<E> value = Enums::Parse<E>(name)) return onSuccess(*value);
    if (onFail) onFail("string cannot be parsed");
  };
  ReadString(valueData, onSuccess ? parse : nullptr, onFail);
}

}  // namespace ConfigData

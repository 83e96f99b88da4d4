#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/json/json_node.h"
#include "core/signals/signal_sender.h"
#include "core/startup/initialisation_object.h"
#include "core/util/action_queue.h"
#include "platform/base/run_local.h"
#include "platform/content/text_resource.h"

// The start-up job that loads named documents into one table, which all loaders share and which outlives them.
// NAME.txt in the writable folder, or else in the packaged one, takes the place of the built-in text. A name that is
// loaded again replaces the earlier document. Its object needs a TextLoaderBehaviour.
class JsonLoader : public InitialisationObject {
 public:
  enum class EStage { NULL_, LOAD, ASYNC_ADD, READY };

  // An unknown name logs an error, unless nothing has been loaded at all.
  static JsonNode data(const std::string& name);
  static void Dispose(const std::string& name);
  static void DisposeAll() { _d->reset(); }

  bool Ready() const { return _stage == EStage::READY; }
  void EndInitialization();

  void startInitialising() override;
  InitialisationState updateInitialisation() override;

  std::vector<std::shared_ptr<TextResource>> json;
  SignalSender loadCompleteSignals;

 protected:
  void OnCreated() override;

 private:
  using Table = std::map<std::string, JsonNode>;

  static constexpr float MAX_ASYNC_ADD_JSON_ACTION_TIME = 0.01f;  // seconds in each frame

  static Table& EnsureTable();

  void Load();
  void LoadJSON(const std::shared_ptr<TextResource>& builtIn);
  void OnLoadComplete(const std::string& newjson, const TextResource& builtIn);
  void AddJson(const std::string& name, const std::string& text);
  void LoadComplete();

  static inline RunLocal<std::optional<Table>> _d;

  bool _isAsyncAddJson = false;  // fetch everything first, then spread the parsing over frames

  EStage _stage = EStage::NULL_;
  size_t _loadIndex = 0;
  VeltoEngine::ActionQueue _asyncAddJsonActions;

  VELTO_REFLECT(JsonLoader, InitialisationObject, json, loadCompleteSignals, _isAsyncAddJson, EndInitialization)
};

// Document paths, such as "json://config.javascript.namespace": a document's name, then keys.
namespace Extensions {

constexpr std::string_view JSON_PATH_PREFIX = "json://";

inline bool IsJsonPath(std::string_view path) { return path.starts_with(JSON_PATH_PREFIX); }
JsonNode JsonAtPath(std::string_view path);

}  // namespace Extensions

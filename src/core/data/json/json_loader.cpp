/*
 * Fetches the texts listed in `json` one at a time, parses them into the shared table and then
 * reports completion. Load starts one request, and the answer comes to OnLoadComplete, which adds
 * the document and calls Load for the next. After the last one the job ends at once, or with
 * _isAsyncAddJson it moves to ASYNC_ADD, where updateInitialisation works through the queued
 * parsing frame by frame.
 */
#include "core/data/json/json_loader.h"

#include <chrono>

#include "core/data/file_helper.h"
#include "core/data/json/json_access.h"
#include "core/data/text_loader_behaviour.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/text.h"

JsonNode JsonLoader::data(const std::string& name) {
  const std::optional<Table>& table = *_d;
  // Before anything is loaded, and after DisposeAll, the answer is a missing node without a log
  // entry.
  if (!table) return nullptr;
  if (const auto found = table->find(name); found != table->end()) return found->second;
  Log::Error(Format("[JsonLoader] Data '{}' not found", name));
  return nullptr;
}

void JsonLoader::Dispose(const std::string& name) {
  if (std::optional<Table>& table = *_d) table->erase(name);
}

JsonLoader::Table& JsonLoader::EnsureTable() {
  std::optional<Table>& table = *_d;
  return table ? *table : table.emplace();
}

void JsonLoader::OnCreated() {
  InitialisationObject::OnCreated();
  _asyncAddJsonActions = VeltoEngine::ActionQueue(Name() + " - AddJson actions");
}

void JsonLoader::startInitialising() {
  _stage = EStage::LOAD;
  _currentState = InitialisationState::INITIALISING;
  Load();
}

InitialisationState JsonLoader::updateInitialisation() {
  if (_stage == EStage::ASYNC_ADD) {
    // The run's own clocks stand still within a frame.
    const auto secondsPassed = [start = std::chrono::steady_clock::now()] {
      return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    };
    _asyncAddJsonActions.DoActions(MAX_ASYNC_ADD_JSON_ACTION_TIME, secondsPassed);
    if (_asyncAddJsonActions._pIsEmpty()) EndInitialization();
  }
  // Read after EndInitialization may have run, so the call that empties the queue already reports
  // FINISHED.
  return _currentState;
}

void JsonLoader::EndInitialization() {
  _stage = EStage::READY;
  _currentState = InitialisationState::FINISHED;
  _asyncAddJsonActions.Clear();
  // Sent last, so that receivers find Ready() true and the state FINISHED.
  loadCompleteSignals.SendSignals(*this);
}

void JsonLoader::Load() {
  // The index moves on before the request starts, so the Load call from OnLoadComplete takes the
  // next entry. Null entries are skipped: with {a, null, b} the first call requests a, and the
  // second passes index 1 and requests b.
  while (_loadIndex < json.size()) {
    EnsureTable();
    if (const std::shared_ptr<TextResource>& builtIn = json[_loadIndex++]) return LoadJSON(builtIn);
  }
  LoadComplete();
}

void JsonLoader::LoadJSON(const std::shared_ptr<TextResource>& builtIn) {
  const std::string& name = builtIn->Name();
  const std::string local = Format("{}/{}.txt", Folders::Writable(), name);
  const std::string source = Files::Exists(local) ? local : Format("{}/{}.txt", Folders::Packaged(), name);
  Log::Message(Format("Loading JSON [{}] from File [{}]", name, source));
  // The callback holds builtIn by shared pointer, which keeps the resource alive until the text
  // arrives, whatever happens to `json` meanwhile.
  GetComponent<TextLoaderBehaviour>()->LoadText(
      FileHelper::AddLocalFileUrlScheme(source),
      Weakly(this, [this, builtIn](const std::string& text, const auto&) { OnLoadComplete(text, *builtIn); }));
}

void JsonLoader::OnLoadComplete(const std::string& newjson, const TextResource& builtIn) {
  if (newjson.empty()) Log::Message(Format("Failed to find local copy of Json [{}]", builtIn.Name()));
  // An empty result counts as no file, and the built-in text is used instead.
  AddJson(builtIn.Name(), newjson.empty() ? builtIn.Contents() : newjson);
  Load();
}

void JsonLoader::AddJson(const std::string& name, const std::string& text) {
  const auto add = [this, name, text] {
    // Captures copies of name and text, since a queued action runs after this call has returned.
    // Parsing comes before the insertion, so if it raises, an earlier document of the same name
    // stays in the table.
    Guarded(this, [&] { EnsureTable().insert_or_assign(name, Extensions::LoadJson(text)); });
  };
  if (!_isAsyncAddJson) return add();
  _asyncAddJsonActions.AddAction(add, name);
}

void JsonLoader::LoadComplete() {
  // EndInitialization is public and may have been called while a request was under way. Without
  // this test the signal would go out twice, or the stage would fall back to ASYNC_ADD.
  if (Ready()) return;
  if (!_isAsyncAddJson) return EndInitialization();
  _stage = EStage::ASYNC_ADD;
}

JsonNode Extensions::JsonAtPath(std::string_view path) {
  const std::vector<std::string> pieces = Text::SplitAtAny(Text::Replace(path, JSON_PATH_PREFIX, ""), "./");
  return JsonAtPath(JsonLoader::data(pieces.front()), pieces, 1);
}

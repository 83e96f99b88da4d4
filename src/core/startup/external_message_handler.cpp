/*
 * Keeps a log file for the run and calls functions of a hosting page. The first handler to wake
 * takes the instance slot, survives scene changes and opens the file, after which OnLog copies log
 * entries into it until the handler is destroyed. Calls to the page are separate from this:
 * ExternalCall builds a line of script, prefixed with a namespace from the config, and gives it to
 * the host.
 */
#include "core/startup/external_message_handler.h"

#include "core/data/json/json_access.h"
#include "core/data/json/json_loader.h"
#include "core/data/json/json_writing.h"
#include "core/startup/session_manager.h"
#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/storage/folders.h"
#include "platform/text/text.h"

namespace {

// The first line of a trace is only the logging call itself.
std::string_view SecondLine(std::string_view trace) {
  const size_t firstBreak = trace.find('\n');
  if (firstBreak == std::string_view::npos) return "";
  trace.remove_prefix(firstBreak + 1);
  // With "A\nB\nC" this gives "B". When no further break follows, find gives npos and substr takes
  // all that is left.
  return trace.substr(0, trace.find('\n'));
}

}  // namespace

Handle<ExternalMessageHandler> ExternalMessageHandler::Instance() {
  if (!*_instance) Log::Error("EXTERNAL MESSAGE HANDLER NEEDS TO BE SET UP IN THE MAIN SCENE!");
  return *_instance;
}

void ExternalMessageHandler::ExternalCall(std::string_view fn, const std::vector<JsonNode>& args) {
  const std::string& space = _pJavascriptNamespace();
  std::vector<std::string> literals;
  for (const JsonNode& arg : args) literals.push_back(Extensions::PrettyPrint(arg));
  // A host that cannot evaluate script has no such function, and the call is then dropped
  // silently. With namespace N, function f and the arguments 1 and true, the script is N.f(1,
  // true); and an empty namespace also leaves out the dot.
  if (const auto evaluate = Host::Current().evaluatePageScript) {
    evaluate(Format("{}{}{}({});", space, space.empty() ? "" : ".", fn, Text::Join(literals, ", ")));
  }
}

const std::string& ExternalMessageHandler::_pJavascriptNamespace() {
  // The name is looked up once and kept, so a config that changes after the first call has no
  // effect on it.
  static RunLocal<std::string> javascriptNamespace(FindJavascriptNamespace);
  return *javascriptNamespace;
}

std::string ExternalMessageHandler::FindJavascriptNamespace() {
  std::string found = DEFAULT_JAVASCRIPT_NAMESPACE;
  FindJavascriptConfigValue("namespace", JsonType::String, [&](const JsonNode& node) {
    // The default stays if the key is missing or is not a string.
    if (node) found = node.AsString();
  });
  return found;
}

void ExternalMessageHandler::FindJavascriptConfigValue(const std::string& key, JsonType valueType,
                                                       const std::function<void(const JsonNode&)>& onResult) {
  const JsonNode config = Extensions::TryGet(JsonLoader::data("config"), "javascript", JsonType::Object);
  // Without a "javascript" object onResult is not called at all, whereas a missing key calls it
  // with an empty node. Callers must cope with both.
  if (!config) return;
  onResult(valueType == JsonType::None ? Extensions::TryGet(config, key) : Extensions::TryGet(config, key, valueType));
}

void ExternalMessageHandler::WriteToLogFile(std::string_view newMessage, std::string_view stackTrace) {
  // Text that comes while no file is open is dropped. OnLog relies on this, as it is subscribed
  // before the file is opened.
  if (!_logFileStream.is_open()) return;
  _logFileStream << newMessage << NEW_LINE;
  if (!stackTrace.empty()) _logFileStream << stackTrace << NEW_LINE;
  _logFileStream << NEW_LINE;
}

void ExternalMessageHandler::FinaliseLog(std::string_view endOfFile) {
  WriteToLogFile(Format("External Message Handler destroyed [{}]", endOfFile));
  _logFileStream.close();
}

void ExternalMessageHandler::OnCreated() {
  // A later handler must leave before OpenLog, which would empty the file that the first one is
  // writing.
  if (*_instance) return Owner().Destroy();
  *_instance = this;
  InitialisationObject::OnCreated();
  Owner().KeepAcrossScenes();
  Application::SetKeepsScreenAwake(true);
  OpenLog();
}

void ExternalMessageHandler::OnFocusChanged(bool hasFocus) {
  // The application may be ended while it is in the background, and buffered text would be lost
  // with it.
  if (!hasFocus) WriteAndFlush("Application was paused!");
}

void ExternalMessageHandler::OnDestroyed() {
  InitialisationObject::OnDestroyed();
  FinaliseLog("OnDestroyed");
}

void ExternalMessageHandler::OpenLog() {
  *_logFilePath = Folders::Writable() + "/HorloLog.txt";
  Log::Message(*_logFilePath, this);
  Log::OnEntry().Add(this, &ExternalMessageHandler::OnLog);
  // Each opening starts an empty file. Binary mode keeps the stream from translating the line ends
  // that NEW_LINE already supplies.
  _logFileStream.open(*_logFilePath, std::ios::binary | std::ios::trunc);
  WriteAndFlush(Text::Replace(SessionManager::bambooInfoString(), "\n", NEW_LINE));
}

void ExternalMessageHandler::OnLog(const LogEntry& entry) {
  WriteToLogFile(entry.message, SecondLine(entry.trace));
  // Other entries stay in the stream's buffer for speed, but after an exception the run may not
  // last long enough to write them out.
  if (entry.level == LogLevel::Exception) WriteAndFlush("Exception detected! Flushing log file!");
}

void ExternalMessageHandler::WriteAndFlush(std::string_view message) {
  WriteToLogFile(message);
  _logFileStream.flush();
}

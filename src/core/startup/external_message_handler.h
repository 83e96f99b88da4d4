#pragma once

#include <fstream>
#include <functional>
#include <optional>

#include "core/data/json/json_node.h"
#include "core/startup/initialisation_object.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"

// Mirrors the log into "HorloLog.txt" in the writable folder from the moment it wakes, keeps the screen awake, and
// makes calls into a hosting web page. One lasts for the run; a later one destroys its object.
class ExternalMessageHandler : public InitialisationObject {
 public:
  static constexpr char NEW_LINE[] = "\r\n";
  static constexpr char DEFAULT_JAVASCRIPT_NAMESPACE[] = "";

  // Logs an error when there is none.
  static Handle<ExternalMessageHandler> Instance();
  // Empty until a handler has woken.
  static const std::string& LOG_FILE_PATH() { return *_logFilePath; }

  // Calls a function of the page, within the configured namespace.
  static void ExternalCall(std::string_view fn, const std::vector<JsonNode>& args);
  // The first answer holds for the run.
  static const std::string& _pJavascriptNamespace();
  static std::string FindJavascriptNamespace();
  // Looks in the "javascript" object of the "config" document, and does not call back when there is no such object.
  // The type None accepts any.
  static void FindJavascriptConfigValue(const std::string& key, JsonType valueType,
                                        const std::function<void(const JsonNode&)>& onResult);

  // These do nothing unless the file is open.
  void WriteToLogFile(std::string_view newMessage, std::string_view stackTrace = "");
  void FinaliseLog(std::string_view endOfFile);

  void startInitialising() override { _currentState = InitialisationState::FINISHED; }

 protected:
  void OnCreated() override;
  void LateTick() override { _logFileStream.flush(); }
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override { FinaliseLog("OnQuit"); }
  void OnDestroyed() override;

 private:
  void OpenLog();
  void OnLog(const LogEntry& entry);
  void WriteAndFlush(std::string_view message);

  static inline RunLocal<Handle<ExternalMessageHandler>> _instance;
  static inline RunLocal<std::string> _logFilePath;

  std::ofstream _logFileStream;

  VELTO_REFLECT(ExternalMessageHandler, InitialisationObject)
};

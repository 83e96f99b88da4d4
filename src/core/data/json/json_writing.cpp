#include "core/data/json/json_writing.h"

#include "platform/base/log.h"
#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"

namespace Extensions {
namespace {

struct SharedWriter {
  JsonWriter writer;
  bool isBeginObject = false;
};

RunLocal<std::optional<SharedWriter>> sharedWriter;

void WriteScalar(JsonWriter& writer, const JsonNode& node) {
  switch (node.Type()) {
    case JsonType::Int: return writer.Write(node.AsInt());
    case JsonType::Long: return writer.Write(node.AsLong());
    case JsonType::Double: return writer.Write(node.AsDouble());
    case JsonType::Boolean: return writer.Write(node.AsBool());
    default: return writer.Write(node.AsString());
  }
}

void WriteLeniently(JsonWriter& writer, const JsonNode& node) {
  if (!node) {
    writer.WriteNull();
  } else if (node.Is(JsonType::Object) || node.Is(JsonType::None)) {
    writer.WriteObjectStart();
    for (const auto& [key, member] : node.Members()) {
      writer.WritePropertyName(key);
      WriteLeniently(writer, member);
    }
    writer.WriteObjectEnd();
  } else if (node.Is(JsonType::Array)) {
    writer.WriteArrayStart();
    for (const JsonNode& element : node.Elements()) WriteLeniently(writer, element);
    writer.WriteArrayEnd();
  } else {
    WriteScalar(writer, node);
  }
}

void DebugJson(const JsonNode& node, std::string& text) {
  if (!node) return;
  text += Format("{:>14}\n", node.Type());
  if (node.Is(JsonType::Array)) {
    for (const JsonNode& element : node.Elements()) DebugJson(element, text);
  } else if (node.Is(JsonType::Object)) {
    for (const auto& [key, member] : node.Members()) DebugJson(member, text);
  }
}

}  // namespace

Handle<JsonWriter> BeginJson(bool isBeginObject, bool isWantValidate) {
  if (*sharedWriter) {
    Log::Error("BeginJson: need to EndJson() first!");
    return nullptr;
  }
  SharedWriter& shared = sharedWriter->emplace();
  shared.isBeginObject = isBeginObject;
  shared.writer._pValidate(isWantValidate);
  if (isBeginObject) shared.writer.WriteObjectStart();
  return shared.writer;
}

std::optional<std::string> EndJson() {
  if (!*sharedWriter) {
    Log::Error("EndJson: need to BeginJson() first!");
    return std::nullopt;
  }
  const ScopeExit close([] { sharedWriter->reset(); });
  SharedWriter& shared = sharedWriter->value();
  if (shared.isBeginObject) shared.writer.WriteObjectEnd();
  return shared.writer.ToString();
}

bool WriteJsonData(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler) {
  const auto report = [&](const std::string& message) { return errorHandler && errorHandler(jd, message); };
  if (!jd) return report("Null JsonNode");
  switch (jd.Type()) {
    case JsonType::None: return report("Invalid JsonNode");
    case JsonType::Object:
      writer.WriteObjectStart();
      for (const auto& [key, member] : jd.Members()) {
        if (!member) return report("Null or invalid object value");
        writer.WritePropertyName(key);
        if (!WriteJsonData(writer, member, errorHandler)) return false;
      }
      writer.WriteObjectEnd();
      return true;
    case JsonType::Array:
      writer.WriteArrayStart();
      for (const JsonNode& element : jd.Elements()) {
        if (!element) return report("Null array element");
        if (!WriteJsonData(writer, element, errorHandler)) return false;
      }
      writer.WriteArrayEnd();
      return true;
    default: WriteScalar(writer, jd); return true;
  }
}

std::string SafeToJson(const JsonNode& jd, const std::function<void(const std::string&)>& errorHandler) {
  if (!jd) return "";
  const auto tell = [&](const std::string& message) {
    if (errorHandler) errorHandler(message);
  };
  const Handle<JsonWriter> writer = BeginJson(/*isBeginObject=*/false, /*isWantValidate=*/false);
  if (!writer) {
    tell("Cannot write json");
    return "";
  }

  // The problem is told once the writer is closed, so that a handler which raises cannot leave it open.
  std::string problem;
  const bool isWritten = WriteJsonData(*writer, jd, [&](const JsonNode&, const std::string& message) {
    problem = message;
    return false;
  });
  std::string text = EndJson().value();
  if (isWritten) return text;
  tell(problem);
  tell("Failed to write json");
  return "";
}

std::string PrettyPrint(const JsonNode& data) {
  JsonWriter writer;
  writer._pPrettyPrint(true);
  WriteLeniently(writer, data);
  return writer.ToString();
}

std::string ToDebug(const JsonNode& data, std::optional<std::string_view> title) {
  std::string text = title ? Format("{}:\n", *title) : "";
  DebugJson(data, text);
  return text;
}

}  // namespace Extensions

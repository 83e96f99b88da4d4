// Documents, stored values and server replies all become trees through LoadJson, which raises an Error for bad text.

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "platform/base/error.h"
#include "platform/text/text.h"

std::string FuzzJson(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  JsonNode root;
  try {
    root = Extensions::LoadJson(input);
  } catch (const Error& error) {
    FuzzCheck(std::string_view(error.what()).starts_with("Invalid JSON: "), "the reader names its error");
    run.TakeErrors();
    return error.what();
  }
  const std::string logged = Text::Join(run.TakeErrors(), "\n");
  if (!root) return logged;

  // What was read writes out as a text that reads back as the same tree, once values such as null have been read.
  const std::string written = Extensions::PrettyPrint(root);
  const std::string again = Extensions::PrettyPrint(Extensions::LoadJson(written));
  FuzzCheck(Extensions::PrettyPrint(Extensions::LoadJson(again)) == again, "a written tree reads back the same");
  FuzzCheck(run.TakeErrors().empty(), "writing a tree logs nothing");
  return logged;
}

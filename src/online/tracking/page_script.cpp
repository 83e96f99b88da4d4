/*
 * Quotes text for page scripts and passes scripts to the host.
 */
#include "online/tracking/page_script.h"

#include "platform/host/host.h"
#include "platform/text/text.h"

namespace PageScript {

std::string Quoted(std::string_view text) {
  // The last two are Unicode's own line breaks.
  constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
      {"\\", "\\\\"}, {"'", "\\'"},          {"\"", "\\\""},       {"\n", "\\n"},
      {"\r", "\\r"},  {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
  std::string escaped(text);
  // The backslash must come first in the table. Replaced after the quote, it would turn \' into
  // \\', and the quote would end the literal.
  for (const auto& [character, escape] : ESCAPES) escaped = Text::Replace(escaped, character, escape);
  return "'" + escaped + "'";
}

void Evaluate(const std::string& script) {
  if (const auto evaluate = Host::Current().evaluatePageScript) evaluate(script);
}

}  // namespace PageScript

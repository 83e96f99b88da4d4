#pragma once

#include <string>
#include <string_view>

// Scripts for the hosting web page.
namespace PageScript {

// As a literal in single quotes, which no text can break out of.
std::string Quoted(std::string_view text);

// Does nothing where there is no page.
void Evaluate(const std::string& script);

}  // namespace PageScript

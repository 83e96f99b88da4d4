#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonNode;

// What the two flow targets share: the links that a document names, and the errors of a run that it was led through.

// Every string named "link" anywhere in the document, in order, at most `most` of them.
std::vector<std::string> CollectLinks(const JsonNode& document, int most);
// Once each, sorted, a line each; those that name `checkLocation`, which the target visits itself, left out.
std::string DistinctErrors(std::vector<std::string> errors, std::string_view checkLocation);

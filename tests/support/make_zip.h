#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of a zip that holds these paths and contents.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& files);

#pragma once

#include <string>
#include <string_view>

// Stretches a short key into a long one, through the table of the ScramblerSettings.
namespace KeyGenerator {

// One entry of the table for each UTF-16 unit of the key.
std::string Generate(std::string_view key);
void EnsureInitialised();

}  // namespace KeyGenerator

#pragma once

#include <string>

// The parts of the program that are loaded on first use, because their libraries would slow every start. They sit in
// the build's generated folder, or under lib/wishing-day of the prefix that the program was installed to.
namespace Modules {

// Raises an Error that says why, when the module or its entry cannot be found. A module is never unloaded, so asking
// again only finds it.
void* Entry(const std::string& fileName, const char* entryName);

template <class Function>
Function* Entry(const std::string& fileName, const char* entryName) {
  return reinterpret_cast<Function*>(Entry(fileName, entryName));
}

}  // namespace Modules

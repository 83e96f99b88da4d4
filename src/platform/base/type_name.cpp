/*
 * Demangles type names through the C++ ABI and puts dots between their parts.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/text/text.h"

std::string FullTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "string";
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return Text::Replace(Text::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // The search for the last dot starts at the first '<', so dots in template arguments don't
  // count: "A.List<B.Item>" gives "List<B.Item>".
  const size_t dot = name.rfind('.', name.find('<'));
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

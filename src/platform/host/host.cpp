/*
 * Builds the run's default Host: facts about the machine from the operating system, a check for a
 * network, and callbacks that ignore what they are given.
 */
#include "platform/host/host.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/run_local.h"
#include "platform/text/format.h"

namespace {

std::string SystemLanguage() {
  constexpr std::pair<std::string_view, const char*> LANGUAGES[] = {
      {"ar", "Arabic"},  {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},    {"el", "Greek"},
      {"en", "English"}, {"es", "Spanish"},    {"fi", "Finnish"},  {"fr", "French"},    {"hu", "Hungarian"},
      {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"sv", "Swedish"},
      {"tr", "Turkish"}, {"zh", "Chinese"},    {"C", "English"},   {"POSIX", "English"}};
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view locale = std::getenv(variable) ? std::getenv(variable) : "";
    // An empty variable counts as unset. The first one with a value decides, even if its language
    // is not in the table.
    if (locale.empty()) continue;
    for (const auto& [code, name] : LANGUAGES) {
      // "de_DE.UTF-8" is cut at the underscore to "de" and gives "German". "C" has no separator
      // and is compared whole.
      if (code == locale.substr(0, locale.find_first_of("_.@"))) return name;
    }
    return "Unknown";
  }
  return "English";
}

DeviceFacts ReadDeviceFacts() {
  DeviceFacts facts;
  utsname system{};
  uname(&system);
  facts.name = system.nodename;
  facts.operatingSystem = Format("{} {}", system.sysname, system.release);
  facts.language = SystemLanguage();
  facts.processorType = system.machine;
  // The product is shifted, as * binds tighter than >>, and only then narrowed to int: 2097152
  // pages of 4096 bytes give 8192.
  facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  facts.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  return facts;
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  bool isUp = false;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    isUp |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
  }
  // The list belongs to the caller after a successful getifaddrs.
  freeifaddrs(first);
  return isUp;
}

}  // namespace

Host& Host::Current() {
  static RunLocal<Host> host{[] {
    const auto ignore = [](const std::string&) {};
    // HasNetworkInterface is stored, not called, so each isOnline call looks at the interfaces
    // afresh.
    return Host{ReadDeviceFacts(), ignore, HasNetworkInterface, ignore};
  }};
  return *host;
}

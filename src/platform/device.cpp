/*
 * Asks the operating system for the local time, the state of the network links, a folder to save
 * in and the user's language. What SDL allocates is held by a smart pointer and copied into a
 * string before it is freed.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <memory>

#include "platform/window.h"

namespace tt {

LocalTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so 100 and 0 mean January 2000.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

bool SystemNetwork::Reachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested first.
    const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool running = (link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0;
    reachable = reachable || (running && (family == AF_INET || family == AF_INET6));
  }
  freeifaddrs(first);
  return reachable;
}

std::string DataFolder(const std::string& program) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
  if (!folder)
    throw PlatformError(std::string("no folder for the save: set HOME or pass --data-dir (") + SDL_GetError() + ")");
  return folder.get();
}

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language != nullptr ? locales->language : "";
}

}  // namespace tt

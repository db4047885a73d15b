/*
 * Answers whether the network may be used from two process-wide override flags and a scan of the
 * machine's interfaces. The offline flag is tested first and wins, the online flag skips the scan,
 * and otherwise IsReachable reads the interface list afresh.
 */
#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool>& ForcedOffline() {
  static std::atomic<bool> offline{false};
  return offline;
}

std::atomic<bool>& ForcedOnline() {
  static std::atomic<bool> online{false};
  return online;
}

bool IsActiveExternal(const ifaddrs& entry) {
  // getifaddrs may list an interface that has no address, so the pointer is tested before the
  // family is read.
  if (entry.ifa_addr == nullptr) return false;
  int family = entry.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  unsigned flags = entry.ifa_flags;
  return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

}  // namespace

void Network::SetForcedOffline(bool offline) { ForcedOffline().store(offline); }

bool Network::IsForcedOffline() { return ForcedOffline().load(); }

void Network::SetForcedOnline(bool online) { ForcedOnline().store(online); }

bool Network::IsForcedOnline() { return ForcedOnline().load(); }

bool Network::IsReachable() { return !IsForcedOffline() && (IsForcedOnline() || HasActiveInterface()); }

bool Network::HasActiveInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  // Stops at the first match without returning, so the list is still freed below.
  for (ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) found = IsActiveExternal(*entry);
  freeifaddrs(list);
  return found;
}

}  // namespace engine

#pragma once
// Whether the network may be used at all.

namespace engine {

/// Process-wide reachability. Safe to call from any thread.
class Network {
 public:
  /// Forces every request to fail at once with an "offline" error (the --offline flag).
  static void SetForcedOffline(bool offline);
  static bool IsForcedOffline();
  /// Counts the device as reachable without looking at its interfaces (loopback tests on hosts
  /// without a network); forced offline still wins.
  static void SetForcedOnline(bool online);
  static bool IsForcedOnline();
  /// Cheap check: not forced offline, and forced online or some non-loopback interface is up
  /// with an address.
  static bool IsReachable();
  /// Whether some non-loopback interface is up and running with an IPv4 or IPv6 address.
  static bool HasActiveInterface();
};

}  // namespace engine

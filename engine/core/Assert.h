#pragma once
// Programmer errors: conditions only a bug in the calling code can break.
//
//   WARDEN_ASSERT(index < size, "UI", "slot out of range");
//   WARDEN_CHECK_OR_RETURN(chest, "Content", "soldier without a chest bone");         // void function
//   WARDEN_CHECK_OR_RETURN(prefab, "Content", "no bullet prefab", nullptr);          // returns nullptr
//
// A failure goes to the assert handler with its tag, file and line. The default handler aborts
// in debug builds and logs an error in release builds, where the CHECK_OR_RETURN forms then
// leave the function instead of going on with a bad value. Test programs install a fatal one.
#include <string_view>

namespace engine {

/// One failed check: what failed, where, and the caller's explanation.
struct AssertFailure {
  std::string_view tag;
  std::string_view condition;
  std::string_view message;
  std::string_view file;
  int line = 0;
};

class Assert {
 public:
  using Handler = void (*)(const AssertFailure&);

  /// Hands `failure` to the current handler.
  static void Fail(const AssertFailure& failure);
  /// Replaces the handler; returns the previous one. Null restores the default.
  static Handler SetHandler(Handler handler);

  /// Logs the failure as an error: "<file>:<line>: <message> (<condition>)" under its tag.
  static void LogFailure(const AssertFailure& failure);
  /// Logs the failure, then aborts.
  static void AbortOnFailure(const AssertFailure& failure);
};

/// Installs a handler for its lifetime (tests of the release behaviour).
class ScopedAssertHandler {
 public:
  explicit ScopedAssertHandler(Assert::Handler handler) : _previous(Assert::SetHandler(handler)) {}
  ~ScopedAssertHandler() { Assert::SetHandler(_previous); }
  ScopedAssertHandler(const ScopedAssertHandler&) = delete;
  ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

 private:
  Assert::Handler _previous;
};

}  // namespace engine

#define WARDEN_ASSERT(condition, tag, message)                                                \
  do {                                                                                        \
    if (!(condition)) ::engine::Assert::Fail({tag, #condition, message, __FILE__, __LINE__}); \
  } while (false)

// The optional last argument is what a non-void function returns on failure.
#define WARDEN_CHECK_OR_RETURN(condition, tag, message, ...)                  \
  do {                                                                        \
    if (!(condition)) {                                                       \
      ::engine::Assert::Fail({tag, #condition, message, __FILE__, __LINE__}); \
      return __VA_ARGS__;                                                     \
    }                                                                         \
  } while (false)

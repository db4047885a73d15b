#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

Assert::Handler DefaultHandler() {
#ifdef NDEBUG
  return &Assert::LogFailure;
#else
  return &Assert::AbortOnFailure;
#endif
}

Assert::Handler& CurrentHandler() {
  static Assert::Handler handler = DefaultHandler();
  return handler;
}

// The path from the source root: the compiler cache hands the compiler paths relative to the
// build folder ("../../engine/core/Engine.cpp"), a plain build absolute ones.
std::string_view SourcePath(std::string_view file) {
  constexpr std::string_view root = WARDEN_SOURCE_ROOT;
  if (file.starts_with(root)) file.remove_prefix(root.size());
  while (file.starts_with("../")) file.remove_prefix(3);
  return file;
}

}  // namespace

void Assert::Fail(const AssertFailure& failure) { CurrentHandler()(failure); }

Assert::Handler Assert::SetHandler(Handler handler) {
  Handler previous = CurrentHandler();
  CurrentHandler() = handler ? handler : DefaultHandler();
  return previous;
}

void Assert::LogFailure(const AssertFailure& f) {
  std::string text(SourcePath(f.file));
  text += ':' + std::to_string(f.line) + ": ";
  text += f.message;
  text += " (";
  text += f.condition;
  text += ')';
  Log::Error(f.tag, text);
}

void Assert::AbortOnFailure(const AssertFailure& failure) {
  LogFailure(failure);
  std::abort();
}

}  // namespace engine

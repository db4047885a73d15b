/*
 * Demangles a type's name and keeps what follows the last "::", or all of it without one.
 */
#include "game/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Corvid {

std::string TypeName::Short(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc; free accepts null.
  std::free(demangled);
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace Corvid

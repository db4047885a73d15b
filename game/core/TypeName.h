#pragma once
// Readable names of run-time kinds, for holders and log messages.
#include <string>
#include <typeindex>

namespace Corvid {

class TypeName {
 public:
  TypeName() = delete;
  /// The class name without namespaces ("Shell" for Warden::Shell).
  static std::string Short(std::type_index type);
};

}  // namespace Corvid

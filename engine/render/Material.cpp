/*
 * Guards the texture offset by property name, as one Offset serves the sole main texture; an
 * unknown name leaves it unchanged on a write and reads as zero.
 */
#include "engine/render/Material.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsMainTexture(std::string_view property) {
  if (property == "_MainTex") return true;
  Log::Error("Render", "material has no texture property \"" + std::string(property) + "\" (only \"_MainTex\")");
  return false;
}

}  // namespace

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  if (IsMainTexture(property)) Offset = offset;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  return IsMainTexture(property) ? Offset : Vector2(0);
}

}  // namespace engine

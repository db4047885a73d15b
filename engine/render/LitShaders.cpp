/*
 * Picks, builds and caches shader programs by a bit mask of features, and sets pass uniforms at
 * most once per program and pass. BeginPass stores the state that later Use calls combine with
 * their own features.
 */
#include "engine/render/LitShaders.h"

#include <string>

#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

// Entry i belongs to bit i, so the order must match the Feature enum: 1 | 32 yields the TEXTURED
// and SHADOWS defines.
std::string Defines(unsigned features) {
  static const char* const names[] = {"TEXTURED", "TRIPLANAR", "MACRO_VARIATION", "NORMAL_MAP",
                                      "UNLIT",    "SHADOWS",   "SOFT_SHADOWS"};
  std::string out;
  for (unsigned i = 0; i < std::size(names); ++i)
    if (features & (1u << i)) out += std::string("#define ") + names[i] + "\n";
  return out;
}

}  // namespace

void LitShaders::BeginPass(unsigned passFeatures, std::function<void(Shader&)> setPassUniforms) {
  _passFeatures = passFeatures;
  _setPassUniforms = std::move(setPassUniforms);
  // A new number makes all _passOf entries stale at once, without walking the array.
  ++_pass;
}

Shader* LitShaders::Use(unsigned features) {
  // What is not lit reads no shadows, so it keeps one program whatever the pass.
  if (!(features & Unlit)) features |= _passFeatures;
  // Keeps the index inside both arrays: 129 becomes 1.
  features %= Combinations;
  std::unique_ptr<Shader>& program = _programs[features];
  if (!program)
    program =
        std::make_unique<Shader>("lit", BuiltinShaders::LitVertex(), Defines(features) + BuiltinShaders::LitFragment());
  if (!program->Use()) return nullptr;
  if (_passOf[features] != _pass) {
    _passOf[features] = _pass;
    if (_setPassUniforms) _setPassUniforms(*program);
  }
  return program.get();
}

}  // namespace engine

#pragma once
// A GLSL program written in the subset shared by GL 3.3 core and GLES 3; the #version line is added at load.
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine {

class Shader {
 public:
  /// `name` is used in error messages.
  Shader(std::string name, std::string vertexSource, std::string fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// The first line every source gets: "#version 330 core", or "#version 300 es" with default precision.
  static std::string VersionHeader(bool gles);
  /// Chooses the dialect for programs built from now on (GLES on a phone).
  static void UseGles(bool gles) { _gles = gles; }

  /// Makes the program current, compiling first if needed; false (with a logged error) if it does not build.
  bool Use();
  /// Uniform setters; the program must be current (after Use).
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, const Vector2& value);
  void Set(const char* name, const Vector3& value);
  void Set(const char* name, const Vector4& value);
  void Set(const char* name, const Color& value);
  void Set(const char* name, const Matrix4& value);
  /// Uniform arrays of `count` values.
  void SetArray(const char* name, const float* values, int count);
  void SetArray(const char* name, const Vector4* values, int count);
  void SetArray(const char* name, const Matrix4* values, int count);

 private:
  bool Build();
  int Location(const char* name);

  std::string _name, _vertexSource, _fragmentSource;
  unsigned _program = 0;
  int _generation = 0;
  bool _failed = false;
  std::unordered_map<std::string, int> _locations;
  static inline bool _gles = false;
};

}  // namespace engine

/*
 * Turns a pair of GLSL sources into a linked program the first time it is used, then feeds it
 * uniforms. Use compares the stored generation with the current one and calls Build when no
 * program exists, so sources stay in memory for rebuilding. The setters go through Location, which
 * asks GL about the program last built, while glUniform writes to whichever program is current;
 * hence Use must succeed first.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GpuGeneration.h"

namespace engine {
namespace {

// Returns 0 on failure, a value GL never gives a real shader, so Build can test the result
// directly.
unsigned Compile(GLenum stage, const std::string& source, const std::string& name) {
  const unsigned s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
    Log::Error("Render", "shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log.data());
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
  // After a context change the old number may name another object in the new context, so it is
  // deleted only within its own generation.
  if (_program && _generation == GpuGeneration::Current()) glDeleteProgram(_program);
}

std::string Shader::VersionHeader(bool gles) {
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

bool Shader::Build() {
  _program = 0;
  // Locations belong to one linked program; entries kept across a rebuild could write to the wrong
  // uniform.
  _locations.clear();
  _generation = GpuGeneration::Current();
  const std::string header = VersionHeader(_gles);
  const unsigned vs = Compile(GL_VERTEX_SHADER, header + _vertexSource, _name);
  const unsigned fs = Compile(GL_FRAGMENT_SHADER, header + _fragmentSource, _name);
  // Both stages are compiled before this test, so one attempt logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  const unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // The program keeps attached shaders alive; these calls only mark them to go when it is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
    Log::Error("Render", "shader " + _name + " does not link: " + log.data());
    glDeleteProgram(program);
    return false;
  }
  _program = program;
  return true;
}

bool Shader::Use() {
  // A new generation also clears the failure, giving a broken program one fresh attempt.
  if (_generation != GpuGeneration::Current()) {
    _program = 0;
    _failed = false;
  }
  // A broken program is reported once per context, not every frame.
  if (!_program && !_failed) _failed = !Build();
  if (!_program) return false;
  glUseProgram(_program);
  return true;
}

int Shader::Location(const char* name) {
  auto it = _locations.find(name);
  if (it != _locations.end()) return it->second;
  const int loc = glGetUniformLocation(_program, name);
  // A name GL does not find is cached as -1, which glUniform silently ignores.
  _locations.emplace(name, loc);
  return loc;
}

void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, const Vector2& v) { glUniform2f(Location(name), v.x, v.y); }
void Shader::Set(const char* name, const Vector3& v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void Shader::Set(const char* name, const Vector4& v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void Shader::Set(const char* name, const Color& c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
void Shader::Set(const char* name, const Matrix4& m) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void Shader::SetArray(const char* name, const float* values, int count) { glUniform1fv(Location(name), count, values); }
void Shader::SetArray(const char* name, const Vector4* values, int count) {
  // Reads values[0], so the array must not be empty; a count of 8 sends 32 consecutive floats.
  glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}
void Shader::SetArray(const char* name, const Matrix4* values, int count) {
  glUniformMatrix4fv(Location(name), count, GL_FALSE, glm::value_ptr(values[0]));
}

}  // namespace engine

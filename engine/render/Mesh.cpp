/*
 * Keeps triangle geometry on the CPU and mirrors it lazily into OpenGL buffers. The setters
 * replace CPU data and raise _dirty; Bind uploads before binding the vertex array, so several
 * edits between draws cost one upload. A generation number ties the GL names to the context that
 * made them, and both Bind and the release path compare it before using those names.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GpuGeneration.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  SetGeometry(std::move(vertices), std::move(indices));
}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetSkin(std::vector<VertexSkin> skin) {
  if (!skin.empty() && skin.size() != _vertices.size()) {
    Log::Error("Render", "a skin of " + std::to_string(skin.size()) + " entries does not fit a mesh of " +
                             std::to_string(_vertices.size()) + " vertices");
    return;
  }
  _skin = std::move(skin);
  _dirty = true;
}

void Mesh::SetGeometry(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
  _vertices = std::move(vertices);
  // Runs after the vertices are in place, because the indices are checked against the new vertex
  // count.
  AcceptIndices(indices);
}

void Mesh::CopyGeometry(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
  _vertices.assign(vertices.begin(), vertices.end());
  AcceptIndices(indices);
}

// Rebuilds the index list from whole, in-range triangles, then the bounds. With 4 vertices,
// indices 0, 1, 2, 2, 3, 4 keep the first triangle and drop the second, since 4 is not a valid
// index.
void Mesh::AcceptIndices(const std::vector<std::uint32_t>& indices) {
  _indices.clear();
  bool bad = false;
  // One or two trailing indices are left out without an error: of 7 indices, 6 are read.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t n = static_cast<std::uint32_t>(_vertices.size());
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) {
      bad = true;
      continue;
    }
    _indices.insert(_indices.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  if (bad)
    Log::Error("Render", "mesh triangles with a vertex index past the " + std::to_string(_vertices.size()) +
                             " vertices were dropped");
  // Starts from a real vertex, since starting from the origin would stretch the box of geometry
  // that lies away from it.
  _min = _max = _vertices.empty() ? Vector3(0) : _vertices[0].Position;
  for (const Vertex& v : _vertices) {
    _min = glm::min(_min, v.Position);
    _max = glm::max(_max, v.Position);
  }
  _dirty = true;
}

void Mesh::ReleaseGpu() {
  // Names from a lost context went with it.
  if (_vao && _generation == GpuGeneration::Current()) {
    // A new context can hand out the same numbers again, so deleting stale names could destroy
    // another object's buffers.
    glDeleteVertexArrays(1, &_vao);
    const unsigned buffers[4] = {_vbo, _ebo, _instanceBuffer, _skinBuffer};
    glDeleteBuffers(4, buffers);
  }
  _vao = _vbo = _ebo = _instanceBuffer = _skinBuffer = 0;
}

void Mesh::Bind() {
  if (_generation != GpuGeneration::Current()) {
    // Zeroed names make Upload create new objects, and _dirty forces the copy even when the
    // geometry has not changed.
    _vao = _vbo = _ebo = _instanceBuffer = _skinBuffer = 0;
    _dirty = true;
  }
  if (_dirty) Upload();
  glBindVertexArray(_vao);
}

void Mesh::Upload() {
  // Names are made once per context; later uploads refill the same buffers.
  if (!_vao) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_skinBuffer);
  }
  _generation = GpuGeneration::Current();
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // The pointer call records the buffer bound at that moment, so _vbo must be bound first; the
  // same holds for the skin and instance buffers below.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, Position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, Normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, Uv));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, Tint));
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, Occlusion));
  // Bones in 10, weights in 11; unskinned meshes leave them off and the shader ignores them.
  glBindBuffer(GL_ARRAY_BUFFER, _skinBuffer);
  glBufferData(GL_ARRAY_BUFFER, Skinned() ? _skin.size() * sizeof(VertexSkin) : 0, _skin.data(), GL_STATIC_DRAW);
  for (int i = 0; i < 2; ++i) {
    if (!Skinned()) {
      // Turned off explicitly, since a mesh that was skinned at an earlier upload still has these
      // arrays enabled.
      glDisableVertexAttribArray(10 + i);
      continue;
    }
    glEnableVertexAttribArray(10 + i);
    glVertexAttribPointer(10 + i, 4, GL_FLOAT, GL_FALSE, sizeof(VertexSkin), (void*)(i * sizeof(Vector4)));
  }
  // The vertex array remembers this binding, so it has to happen while _vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indices.size() * sizeof(std::uint32_t), _indices.data(), GL_STATIC_DRAW);
  // Per instance: model matrix in attributes 4..7, colour in 8.
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Sixteen floats of matrix and four of colour, so attribute 8 starts at byte 64.
  const GLsizei stride = 20 * sizeof(float);
  for (int i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, (void*)(std::size_t(i) * 4 * sizeof(float)));
    glVertexAttribDivisor(4 + i, 1);
  }
  // Unbound so that a later element buffer bind cannot alter this vertex array.
  glBindVertexArray(0);
  _dirty = false;
}

}  // namespace engine

#include "engine/procedural/OcclusionBaker.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Triangle {
  Vector3 a, b, c;
};

// A bounding-volume tree over triangles, so each short ray tests only the few it can reach.
class TriangleTree {
 public:
  explicit TriangleTree(std::vector<Triangle> triangles) : _triangles(std::move(triangles)) {
    if (_triangles.empty()) return;
    _nodes.reserve(_triangles.size() / 2 + 1);
    _nodes.emplace_back();
    Build(0, 0, _triangles.size());
  }

  // Whether the ray hits a triangle closer than `limit`; `limit` becomes the nearest distance.
  bool Hit(const Vector3& origin, const Vector3& direction, float& limit) const {
    if (_nodes.empty()) return false;
    const Vector3 inverse = 1.0f / direction;
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    bool hit = false;
    while (top > 0) {
      const Node& node = _nodes[stack[--top]];
      float entry;
      if (!Enters(node, origin, inverse, limit, entry)) continue;
      if (node.count > 0) {
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
          hit |= HitTriangle(_triangles[i], origin, direction, limit);
      } else if (top + 2 <= 64) {
        // The nearer child goes on top: its hits shorten the ray before the farther one is tried.
        float a = 0, b = 0;
        const bool first = Enters(_nodes[node.left], origin, inverse, limit, a);
        const bool second = Enters(_nodes[node.left + 1], origin, inverse, limit, b);
        if (first && second) {
          stack[top++] = a < b ? node.left + 1 : node.left;
          stack[top++] = a < b ? node.left : node.left + 1;
        } else if (first || second) {
          stack[top++] = first ? node.left : node.left + 1;
        }
      }
    }
    return hit;
  }

 private:
  struct Node {
    Vector3 min, max;
    std::uint32_t first = 0, count = 0;  // count 0: children at left and left + 1
    int left = 0;
  };

  // Fills node `index` with the triangles begin..end, halving them along the longest side.
  void Build(int index, std::size_t begin, std::size_t end) {
    Vector3 lo(3.4e38f), hi(-3.4e38f);
    for (std::size_t i = begin; i < end; ++i)
      for (const Vector3& p : {_triangles[i].a, _triangles[i].b, _triangles[i].c}) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    _nodes[index].min = lo;
    _nodes[index].max = hi;
    if (end - begin <= 4) {
      _nodes[index].first = static_cast<std::uint32_t>(begin);
      _nodes[index].count = static_cast<std::uint32_t>(end - begin);
      return;
    }
    const Vector3 extent = hi - lo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    const std::size_t middle = (begin + end) / 2;
    std::nth_element(_triangles.begin() + begin, _triangles.begin() + middle, _triangles.begin() + end,
                     [axis](const Triangle& l, const Triangle& r) {
                       return l.a[axis] + l.b[axis] + l.c[axis] < r.a[axis] + r.b[axis] + r.c[axis];
                     });
    // Children sit side by side so one index names both.
    const int left = static_cast<int>(_nodes.size());
    _nodes.resize(_nodes.size() + 2);
    _nodes[index].left = left;
    Build(left, begin, middle);
    Build(left + 1, middle, end);
  }

  static bool Enters(const Node& n, const Vector3& o, const Vector3& inverse, float limit, float& entry) {
    float near = 0, far = limit;
    for (int k = 0; k < 3; ++k) {
      float t0 = (n.min[k] - o[k]) * inverse[k], t1 = (n.max[k] - o[k]) * inverse[k];
      if (t0 > t1) std::swap(t0, t1);
      near = std::max(near, t0);
      far = std::min(far, t1);
      if (near > far) return false;
    }
    entry = near;
    return true;
  }

  static bool HitTriangle(const Triangle& t, const Vector3& o, const Vector3& d, float& limit) {
    const Vector3 e1 = t.b - t.a, e2 = t.c - t.a;
    const Vector3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vector3 s = o - t.a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) * inv;
    if (v < 0 || u + v > 1) return false;
    const float dist = glm::dot(e2, q) * inv;
    // A surface through the ray's start (a part standing on another) counts: that is the contact.
    if (dist < 0 || dist >= limit) return false;
    limit = dist;
    return true;
  }

  std::vector<Triangle> _triangles;
  std::vector<Node> _nodes;
};

void AddTriangles(const Geometry& g, std::vector<Triangle>& out) {
  for (std::size_t i = 0; i + 2 < g.Indices.size(); i += 3)
    out.push_back({g.Vertices[g.Indices[i]].Position, g.Vertices[g.Indices[i + 1]].Position,
                   g.Vertices[g.Indices[i + 2]].Position});
}

}  // namespace

void OcclusionBaker::Bake(Geometry& geometry, const OcclusionSettings& s, const Geometry* others) {
  std::vector<Triangle> triangles;
  AddTriangles(geometry, triangles);
  if (others) AddTriangles(*others, triangles);
  const TriangleTree tree(std::move(triangles));
  const int rays = std::max(1, s.Rays);
  const float radius = std::max(s.Radius, 1e-4f);
  const float lift = radius * 1e-3f;
  // A fixed cosine-weighted spiral over the hemisphere: even coverage, and the same every run.
  std::vector<Vector3> pattern;
  const float golden = Mathf::PI * (3 - std::sqrt(5.0f));
  for (int i = 0; i < rays; ++i) {
    const float u = (i + 0.5f) / rays, r = std::sqrt(u), phi = golden * i;
    pattern.push_back({r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1 - u))});
  }
  auto bake = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      Vertex& v = geometry.Vertices[i];
      const Vector3 n = glm::dot(v.Normal, v.Normal) > 0 ? glm::normalize(v.Normal) : Vector3(0, 1, 0);
      const Vector3 t = glm::normalize(glm::cross(n, std::abs(n.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
      const Vector3 b = glm::cross(n, t);
      const Vector3 origin = v.Position + n * lift;
      float blocked = 0;
      for (const Vector3& local : pattern) {
        const Vector3 d = t * local.x + b * local.y + n * local.z;
        float nearest = radius;
        tree.Hit(origin, d, nearest);
        if (s.GroundHeight && d.y < 0) {
          const float ground = (*s.GroundHeight - origin.y) / d.y;
          if (ground >= 0 && ground < nearest) nearest = ground;
        }
        // Near blockers shade more than ones at the edge of the radius, so the shade fades out.
        const float f = nearest / radius;
        blocked += 1 - f * f;
      }
      v.Occlusion = 1 - std::clamp(s.Strength, 0.0f, 1.0f) * blocked / rays;
    }
  };
  // Load time is what this costs, and every vertex stands alone: a few workers share them.
  const std::size_t count = geometry.Vertices.size();
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  if (count < 512 || workers == 1) return bake(0, count);
  std::vector<std::thread> threads;
  const std::size_t share = (count + workers - 1) / workers;
  for (std::size_t w = 1; w < workers; ++w)
    threads.emplace_back(bake, std::min(count, w * share), std::min(count, (w + 1) * share));
  bake(0, std::min(count, share));
  for (std::thread& t : threads) t.join();
}

}  // namespace engine

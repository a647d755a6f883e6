#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Process.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshLibrary.h"

namespace engine {
namespace {

Vector3 Centroid(const Mesh& m) {
  Vector3 sum;
  for (const auto& v : m.vertices) sum += v;
  return m.vertices.empty() ? sum : sum / static_cast<float>(m.vertices.size());
}

// Turns every triangle of a convex mesh so that its normal (b-a)x(c-a) points away from the centre.
void OrientOutward(Mesh& m) {
  Vector3 centre = Centroid(m);
  for (auto& t : m.triangles) {
    const Vector3& a = m.vertices[t.a];
    const Vector3& b = m.vertices[t.b];
    const Vector3& c = m.vertices[t.c];
    Vector3 n = Vector3::Cross(b - a, c - a);
    Vector3 mid = (a + b + c) / 3.0f;
    if (Vector3::Dot(n, mid - centre) < 0) std::swap(t.b, t.c);
  }
}

void AddTri(Mesh& m, int a, int b, int c) {
  m.triangles.push_back({a, b, c, 1.0f});
}

// A convex polygon in the YZ plane extruded along X by `thickness` (fins and tails).
Mesh Slab(const std::vector<std::pair<float, float>>& yz, float thickness) {
  Mesh m;
  int n = static_cast<int>(yz.size());
  for (float x : {-thickness / 2, thickness / 2})
    for (auto [y, z] : yz) m.vertices.push_back({x, y, z});
  for (int i = 1; i + 1 < n; ++i) {
    AddTri(m, 0, i, i + 1);
    AddTri(m, n, n + i, n + i + 1);
  }
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    AddTri(m, i, j, n + j);
    AddTri(m, i, n + j, n + i);
  }
  OrientOutward(m);
  return m;
}

// Side wall and caps of a solid of revolution around Y with the given top and bottom radii.
Mesh Revolve(int segments, float bottomRadius, float topRadius) {
  Mesh m;
  segments = segments < 3 ? 3 : segments;
  for (float y : {-0.5f, 0.5f}) {
    float r = y < 0 ? bottomRadius : topRadius;
    for (int i = 0; i < segments; ++i) {
      float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      m.vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
  }
  int bottomCentre = static_cast<int>(m.vertices.size());
  m.vertices.push_back({0, -0.5f, 0});
  m.vertices.push_back({0, 0.5f, 0});
  for (int i = 0; i < segments; ++i) {
    int j = (i + 1) % segments;
    AddTri(m, bottomCentre, i, j);
    if (topRadius > 0) {
      AddTri(m, bottomCentre + 1, segments + i, segments + j);
      AddTri(m, i, j, segments + j);
      AddTri(m, i, segments + j, segments + i);
    } else {
      AddTri(m, i, j, bottomCentre + 1);
    }
  }
  OrientOutward(m);
  return m;
}

}  // namespace

void Mesh::Append(const Mesh& other, const Vector3& offset, const Vector3& scale, float shade) {
  int base = static_cast<int>(vertices.size());
  for (const auto& v : other.vertices) vertices.push_back(Vector3::Scale(v, scale) + offset);
  for (const auto& t : other.triangles)
    triangles.push_back({t.a + base, t.b + base, t.c + base, t.shade * shade});
}

Mesh Mesh::Box() {
  Mesh m;
  for (int i = 0; i < 8; ++i)
    m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    AddTri(m, f[0], f[1], f[2]);
    AddTri(m, f[0], f[2], f[3]);
  }
  OrientOutward(m);
  return m;
}

Mesh Mesh::Icosphere(int subdivisions) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  Mesh m;
  m.vertices = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                            {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                            {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                            {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (const auto& f : faces) AddTri(m, f[0], f[1], f[2]);
  for (auto& v : m.vertices) v = v.normalized();
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<int, int>, int> mids;
    auto mid = [&](int a, int b) {
      auto key = std::minmax(a, b);
      auto it = mids.find(key);
      if (it != mids.end()) return it->second;
      m.vertices.push_back(((m.vertices[a] + m.vertices[b]) / 2.0f).normalized());
      int id = static_cast<int>(m.vertices.size()) - 1;
      mids.emplace(key, id);
      return id;
    };
    std::vector<Triangle> next;
    for (const auto& tr : m.triangles) {
      int ab = mid(tr.a, tr.b), bc = mid(tr.b, tr.c), ca = mid(tr.c, tr.a);
      next.push_back({tr.a, ab, ca, 1});
      next.push_back({tr.b, bc, ab, 1});
      next.push_back({tr.c, ca, bc, 1});
      next.push_back({ab, bc, ca, 1});
    }
    m.triangles = std::move(next);
  }
  for (auto& v : m.vertices) v = v * 0.5f;
  OrientOutward(m);
  return m;
}

Mesh Mesh::Cone(int segments) {
  return Revolve(segments, 0.5f, 0.0f);
}

Mesh Mesh::Cylinder(int segments) {
  return Revolve(segments, 0.5f, 0.5f);
}

Mesh Mesh::Quad() {
  Mesh m;
  m.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  // Facing -Z (towards a camera that looks along +Z).
  m.triangles = {{0, 2, 1, 1}, {0, 3, 2, 1}};
  return m;
}

Mesh Mesh::Plane(int divisions) {
  Mesh m;
  int d = divisions < 1 ? 1 : divisions;
  for (int z = 0; z <= d; ++z)
    for (int x = 0; x <= d; ++x)
      m.vertices.push_back({static_cast<float>(x) / d - 0.5f, 0, static_cast<float>(z) / d - 0.5f});
  for (int z = 0; z < d; ++z) {
    for (int x = 0; x < d; ++x) {
      int i = z * (d + 1) + x;
      // (b-a)x(c-a) points up (+Y) for these windings.
      AddTri(m, i, i + d + 1, i + 1);
      AddTri(m, i + 1, i + d + 1, i + d + 2);
    }
  }
  return m;
}

Mesh Mesh::Fish() {
  Mesh m;
  m.Append(Icosphere(1), {0, 0, 0.1f}, {0.35f, 0.55f, 0.8f});
  m.Append(Slab({{0, -0.25f}, {0.3f, -0.5f}, {-0.3f, -0.5f}}, 0.06f), {}, Vector3::one(), 0.8f);
  m.Append(Slab({{0.2f, 0.15f}, {0.4f, -0.05f}, {0.22f, -0.1f}}, 0.04f), {}, Vector3::one(), 0.85f);
  return m;
}

Mesh Mesh::Shark() {
  Mesh m;
  m.Append(Icosphere(1), {0, 0, 0.05f}, {0.3f, 0.32f, 0.85f});
  m.Append(Cone(8), {0, -0.06f, 0.38f}, {0.2f, 0.2f, 0.2f}, 0.9f);
  m.Append(Slab({{0.14f, 0.1f}, {0.42f, -0.12f}, {0.14f, -0.16f}}, 0.04f), {}, Vector3::one(),
           0.8f);
  m.Append(Slab({{0, -0.3f}, {0.32f, -0.5f}, {0.24f, -0.4f}, {-0.2f, -0.46f}}, 0.05f), {},
           Vector3::one(), 0.8f);
  m.Append(Slab({{-0.06f, 0.15f}, {-0.08f, -0.05f}, {-0.16f, -0.12f}}, 0.55f), {}, Vector3::one(),
           0.7f);
  return m;
}

std::shared_ptr<const Mesh> Mesh::Shared(const std::string& shape) {
  if (Process::Running()) return Process::Current().Get<MeshLibrary>().Get(shape);
  return MeshLibrary::Build(shape);
}

}  // namespace engine

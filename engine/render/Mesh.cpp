/*
 * Generates primitive shapes and lofted bodies as indexed triangles, and merges meshes. Generators
 * lay down vertices in a known index order, list triangles in whatever winding is handy, and then
 * fix the winding: OrientOutward for convex solids, Face for lofts and flat shapes, while Quad and
 * Plane are wound correctly from the start. Composite shapes are made with Append, which carries
 * over vertices, triangles and shades but not layer or opacity, so a composite sets those itself.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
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
  // The vertex mean lies inside a convex solid, so a face whose normal points towards it is inside
  // out, and swapping b and c reverses the normal. In a non-convex mesh this test can pick the
  // wrong side.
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

// Side wall and caps of a solid of revolution around Y with the given top and bottom radii.
Mesh Revolve(int segments, float bottomRadius, float topRadius) {
  // Index layout: the bottom ring from 0, the top ring from `segments`, then the two centres; with
  // 4 segments these are 8 and 9.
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
      // For a cone the top ring collapses onto the apex and no triangle uses it: one side face per
      // segment goes to the top centre, which avoids faces without area.
      AddTri(m, i, j, bottomCentre + 1);
    }
  }
  OrientOutward(m);
  return m;
}

// Turns a triangle so that its normal points along `outward`.
void Face(Mesh& m, Mesh::Triangle& t, const Vector3& outward) {
  const Vector3& a = m.vertices[t.a];
  Vector3 n = Vector3::Cross(m.vertices[t.b] - a, m.vertices[t.c] - a);
  if (Vector3::Dot(n, outward) < 0) std::swap(t.b, t.c);
}

// Faces every triangle of a flat XZ mesh up (+Y).
void FaceUp(Mesh& m) {
  for (auto& t : m.triangles) Face(m, t, Vector3::up());
}

bool IsPoint(const Mesh::Section& s) {
  return s.halfWidth <= 0 || s.halfHeight <= 0;
}

// The vertices of one loft section: one point, or `segments` points round its ellipse.
int AddSection(Mesh& m, const Mesh::Section& s, int segments) {
  const int first = static_cast<int>(m.vertices.size());
  if (IsPoint(s)) {
    m.vertices.push_back({0, s.y, s.z});
    return first;
  }
  for (int i = 0; i < segments; ++i) {
    // Rings start at +X and climb towards +Y, so equal indices in neighbouring rings line up and
    // Loft can join them without a twist.
    const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    m.vertices.push_back({s.halfWidth * std::cos(a), s.y + s.halfHeight * std::sin(a), s.z});
  }
  return first;
}

// The point on the loft's axis at the height of z between sections a and b.
Vector3 AxisPoint(const Mesh::Section& a, const Mesh::Section& b, float z) {
  const float span = b.z - a.z;
  // Sections at nearly the same z would divide by almost zero, so the middle is taken. Otherwise y
  // is interpolated: between y 0 at z 0.2 and y 0.02 at z 0.3, z 0.25 gives 0.01.
  const float t = std::fabs(span) < 1e-6f ? 0.5f : std::clamp((z - a.z) / span, 0.0f, 1.0f);
  return {0, a.y + (b.y - a.y) * t, z};
}

}  // namespace

// A convex polygon in the YZ plane extruded along X by `thickness` (fins and tails).
Mesh Mesh::Slab(const std::vector<std::pair<float, float>>& yz, float thickness) {
  Mesh m;
  int n = static_cast<int>(yz.size());
  for (float x : {-thickness / 2, thickness / 2})
    for (auto [y, z] : yz) m.vertices.push_back({x, y, z});
  // A fan from point 0 on both faces, which is why the outline has to be convex. Indices from n up
  // are the second face; with the walls, three points give 6 vertices and 8 triangles.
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

void Mesh::Append(const Mesh& other, const Vector3& offset, const Vector3& scale, float shade,
                  const Quaternion& rotation) {
  int base = static_cast<int>(vertices.size());
  // A mirroring scale turns the windings inside out; swap them back.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  // Scale, then rotation, then offset, so the scale acts along the part's own axes. Triangle
  // indices shift by `base`, the vertex count before the merge.
  for (const auto& v : other.vertices)
    vertices.push_back(rotation * Vector3::Scale(v, scale) + offset);
  for (const auto& t : other.triangles) {
    Triangle out{t.a + base, t.b + base, t.c + base, t.shade * shade};
    if (mirrored) std::swap(out.b, out.c);
    triangles.push_back(out);
  }
}

Mesh Mesh::MirroredX() const {
  Mesh m;
  m.Append(*this, {}, {-1, 1, 1});
  return m;
}

// Joins neighbouring sections with two triangles per segment, or one where a section is a point.
// Sections should run from low to high z, because the first is capped facing -Z and the last
// facing +Z. Eight sections with pointed ends and 10 segments give 2 * 10 + 5 * 20 = 120
// triangles.
Mesh Mesh::Loft(const std::vector<Section>& sections, int segments, float bellyShade) {
  Mesh m;
  segments = std::max(3, segments);
  std::vector<int> starts;
  for (const auto& s : sections) starts.push_back(AddSection(m, s, segments));
  auto add = [&](int a, int b, int c, const Vector3& outward, bool belly) {
    Triangle t{a, b, c, belly ? bellyShade : 1.0f};
    Face(m, t, outward);
    m.triangles.push_back(t);
  };
  for (size_t k = 0; k + 1 < sections.size(); ++k) {
    const Section& sa = sections[k];
    const Section& sb = sections[k + 1];
    const bool pa = IsPoint(sa), pb = IsPoint(sb);
    if (pa && pb) continue;
    for (int i = 0; i < segments; ++i) {
      const int j = (i + 1) % segments;
      const int ai = starts[k] + (pa ? 0 : i), aj = starts[k] + (pa ? 0 : j);
      const int bi = starts[k + 1] + (pb ? 0 : i), bj = starts[k + 1] + (pb ? 0 : j);
      const Vector3 mid = (m.vertices[ai] + m.vertices[aj] + m.vertices[bi] + m.vertices[bj]) / 4;
      // Outward is measured from the axis at this z and not from the mesh's centre, so bodies that
      // bend or narrow in the middle still face out. Faces below the axis count as belly.
      const Vector3 axis = AxisPoint(sa, sb, mid.z);
      const bool belly = mid.y < axis.y;
      const Vector3 out = mid - axis;
      if (!pa) add(ai, aj, pb ? bi : bj, out, belly);
      if (!pb) add(ai, bj, bi, out, belly);
    }
  }
  // Close an open end with a flat cap.
  auto cap = [&](size_t k, const Vector3& outward) {
    if (IsPoint(sections[k])) return;
    const int centre = static_cast<int>(m.vertices.size());
    m.vertices.push_back({0, sections[k].y, sections[k].z});
    for (int i = 0; i < segments; ++i)
      add(centre, starts[k] + i, starts[k] + (i + 1) % segments, outward, false);
  };
  // Without sections, size() - 1 would wrap round to a huge index.
  if (!sections.empty()) {
    cap(0, Vector3::back());
    cap(sections.size() - 1, Vector3::forward());
  }
  return m;
}

Mesh Mesh::Disc(int segments, int rings) {
  Mesh m;
  segments = std::max(3, segments);
  rings = std::max(1, rings);
  m.vertices.push_back({0, 0, 0});
  for (int k = 1; k <= rings; ++k) {
    const float r = 0.5f * static_cast<float>(k) / static_cast<float>(rings);
    for (int i = 0; i < segments; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      m.vertices.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
  }
  // Vertex 0 is the centre and ring k starts at 1 + (k - 1) * segments. The modulo joins the last
  // segment to the first: with 12 segments, at(2, 12) is 13.
  auto at = [segments](int ring, int i) { return 1 + (ring - 1) * segments + i % segments; };
  for (int i = 0; i < segments; ++i) AddTri(m, 0, at(1, i), at(1, i + 1));
  for (int k = 1; k < rings; ++k) {
    for (int i = 0; i < segments; ++i) {
      AddTri(m, at(k, i), at(k + 1, i), at(k + 1, i + 1));
      AddTri(m, at(k, i), at(k + 1, i + 1), at(k, i + 1));
    }
  }
  FaceUp(m);
  m.layer = Layer::Marking;
  return m;
}

Mesh Mesh::Annulus(float innerRadius, int segments) {
  Mesh m;
  segments = std::max(3, segments);
  innerRadius = std::clamp(innerRadius, 0.0f, 0.5f);
  for (float r : {innerRadius, 0.5f}) {
    for (int i = 0; i < segments; ++i) {
      const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      m.vertices.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
  }
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    AddTri(m, i, segments + i, segments + j);
    AddTri(m, i, segments + j, j);
  }
  FaceUp(m);
  m.layer = Layer::Marking;
  return m;
}

Mesh Mesh::Streaks(int count) {
  Mesh m;
  count = std::max(3, count);
  for (int i = 0; i < count; ++i) {
    // Odd streaks are shifted by 0.3 of a step and start farther out, which breaks the regular
    // pattern: with 8 streaks, i = 1 lies at 58.5 degrees, not 45.
    const float a = 2 * Mathf::PI * (static_cast<float>(i) + 0.3f * (i % 2)) / count;
    const Vector3 dir{std::cos(a), std::sin(a), 0};
    const Vector3 side{-dir.y, dir.x, 0};
    const float inner = i % 2 ? 0.3f : 0.22f, width = 0.012f;
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back(dir * inner + side * width);
    m.vertices.push_back(dir * inner - side * width);
    m.vertices.push_back(dir * 0.5f);
    Triangle t{base, base + 1, base + 2, 1.0f};
    Face(m, t, Vector3::back());
    m.triangles.push_back(t);
  }
  m.opacity = 0.45f;
  return m;
}

Mesh Mesh::Burst() {
  Mesh m;
  m.Append(Icosphere(1), {}, {0.5f, 0.5f, 0.5f}, 1.2f);
  const Mesh spike = Cone(4);
  const Quaternion tipForward = Quaternion::AngleAxis(90, Vector3::right());  // apex +Y to +Z
  // Spikes along the directions of an icosahedron's corners.
  for (const Vector3& corner : Icosphere(0).vertices) {
    const Vector3 dir = corner.normalized();
    // tipForward acts first, then LookRotation takes +Z to dir. Half a unit long and centred at
    // 0.42, a spike runs from 0.17, inside the ball of radius 0.25, to 0.67.
    m.Append(spike, dir * 0.42f, {0.16f, 0.5f, 0.16f}, 1.4f,
             Quaternion::LookRotation(dir) * tipForward);
  }
  m.opacity = 0.5f;
  return m;
}

Mesh Mesh::Zone() {
  // The rim and the inside meet edge to edge, so that neither is painted over the other.
  constexpr float kInner = 0.44f;
  Mesh m;
  // Disc has radius 0.5, so a scale of 0.88 brings its edge to 0.44, where the annulus begins.
  m.Append(Disc(), {}, {2 * kInner, 1, 2 * kInner});
  m.Append(Annulus(kInner), {}, Vector3::one(), 1.45f);
  m.layer = Layer::Marking;
  m.opacity = 0.8f;
  return m;
}

Mesh Mesh::Box() {
  Mesh m;
  // The bits of i choose the signs of x, y and z: corner 5 (binary 101) is (0.5, -0.5, 0.5).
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

// A pass splits each triangle into four: 20, 80, 320. Vertices stay at unit length while splitting
// and are halved at the end for a radius of 0.5.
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
    // Lets neighbouring triangles share one midpoint per edge instead of adding duplicates. The
    // key is ordered because the two triangles walk their common edge in opposite directions.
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
      // A row holds d + 1 vertices, so i + d + 1 is the next vertex towards +Z. d = 2 gives 9
      // vertices and 8 triangles.
      int i = z * (d + 1) + x;
      // (b-a)x(c-a) points up (+Y) for these windings.
      AddTri(m, i, i + d + 1, i + 1);
      AddTri(m, i + 1, i + d + 1, i + d + 2);
    }
  }
  m.layer = Layer::Ground;
  return m;
}

std::shared_ptr<const Mesh> Mesh::Shared(const std::string& shape) {
  // Without a running process there is no library to ask, so the shape is built directly.
  if (Process::Running()) return Process::Current().Get<MeshLibrary>().Get(shape);
  return MeshLibrary::Build(shape);
}

}  // namespace engine

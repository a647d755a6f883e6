/*
 * Flattens a mesh into coloured 2D triangles once, in the constructor. Vertices are stretched and
 * turned into view space, triangles facing the viewer are lit and kept, then sorted by depth and
 * scaled into the unit box. A mesh with nothing to show leaves the picture empty with zero size.
 */
#include "engine/render/MeshPicture.h"

#include <algorithm>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/render/WorldComposer.h"

namespace engine {
namespace {

// The light of the picture, in view space: from the upper left, a little from the front.
Vector3 LightDirection() {
  return Vector3(0.45f, -1.0f, 0.55f).normalized();
}

Color Shade(const Color& base, float factor) {
  auto ch = [factor](float c) { return std::clamp(c * factor, 0.0f, 1.0f); };
  return {ch(base.r), ch(base.g), ch(base.b), base.a};
}

struct Projected {
  MeshPicture::Triangle tri;
  float depth = 0;
};

}  // namespace

MeshPicture::MeshPicture(const Mesh& mesh, const Vector3& stretch, const Color& color) {
  // The right-hand factor acts first: the mesh is yawed about its own upright axis, then the
  // result is pitched.
  const Quaternion view =
      Quaternion::Euler(kPitchDegrees, 0, 0) * Quaternion::Euler(0, kYawDegrees, 0);
  std::vector<Vector3> pts(mesh.vertices.size());
  for (size_t i = 0; i < pts.size(); ++i) pts[i] = view * Vector3::Scale(mesh.vertices[i], stretch);
  // An odd number of negative factors reverses the windings, so the normals must be flipped: (-1,
  // 1, 1) mirrors, (-1, -1, 1) does not.
  const bool mirrored = stretch.x * stretch.y * stretch.z < 0;
  const Vector3 light = LightDirection();
  std::vector<Projected> kept;
  kept.reserve(mesh.triangles.size());
  for (const auto& t : mesh.triangles) {
    const size_t ia = static_cast<size_t>(t.a), ib = static_cast<size_t>(t.b),
                 ic = static_cast<size_t>(t.c);
    // A negative index becomes a huge size_t, so this one test catches both ends of the range.
    if (ia >= pts.size() || ib >= pts.size() || ic >= pts.size()) continue;
    const Vector3 &a = pts[ia], &b = pts[ib], &c = pts[ic];
    Vector3 n = Vector3::Cross(b - a, c - a);
    if (mirrored) n = -n;
    // Edge-on and zero-area triangles have n.z = 0 and go too, so normalized() below never gets a
    // zero vector.
    if (n.z >= 0) continue;  // faces away from the viewer
    const float diffuse = std::max(0.0f, Vector3::Dot(n.normalized(), -light));
    const float factor =
        (WorldComposer::kAmbient + (1 - WorldComposer::kAmbient) * diffuse) * t.shade;
    Projected p;
    p.tri.p[0] = {a.x, a.y};
    p.tri.p[1] = {b.x, b.y};
    p.tri.p[2] = {c.x, c.y};
    p.tri.color = Shade(color, factor);
    p.tri.color.a *= mesh.opacity;
    p.depth = (a.z + b.z + c.z) / 3.0f;
    kept.push_back(p);
  }
  if (kept.empty()) return;
  // Larger z is farther away and is painted first; the stable sort keeps mesh order between equal
  // depths.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Projected& x, const Projected& y) { return x.depth > y.depth; });
  constexpr float kInf = std::numeric_limits<float>::max();
  Vector2 lo{kInf, kInf}, hi{-kInf, -kInf};
  for (const auto& p : kept)
    for (const Vector2& v : p.tri.p) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
  const float side = std::max(hi.x - lo.x, hi.y - lo.y);
  if (side <= 0) return;
  // One divisor for both axes keeps the proportions: bounds of 4 x 2 give width 1 and height 0.5.
  width_ = (hi.x - lo.x) / side;
  height_ = (hi.y - lo.y) / side;
  triangles_.reserve(kept.size());
  for (auto& p : kept) {
    for (Vector2& v : p.tri.p) v = (v - lo) / side;
    triangles_.push_back(p.tri);
  }
}

}  // namespace engine

/*
 * Builds low-poly creature meshes from hard-coded outlines. A body plan starts from a lofted or
 * assembled body and adds fins, limbs and eyes with Mesh::Append, which bakes placement and shade
 * into one list of triangles. Parts overlap and are not welded, so a root should start inside the
 * body to leave no gap. One table ties names to builder functions, and Names, Known and Build all
 * read it. Nothing is kept between calls: a build returns a fresh mesh by value.
 */
#include "engine/render/CreatureMeshes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

using Points = std::vector<std::pair<float, float>>;

constexpr float kBelly = 1.3f;  // paler underside
constexpr float kFin = 0.78f;
constexpr float kEye = 0.12f;

// A rotation that turns +Y towards `dir` (a direction in the XY plane) about the Z axis.
Quaternion TurnUpTo(Vector3 dir) {
  // +Y turned by an angle about Z becomes (-sin, cos), so the angle is atan2(-x, y): dir (1, 0)
  // gives -90 degrees, which lays +Y on +X.
  return Quaternion::AngleAxis(std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg, Vector3::forward());
}

// A flat fin: (span, z) points, its span pointing along `dir` in the XY plane, its root at `at`.
Mesh Fin(const Points& spanZ, float thickness, Vector3 dir) {
  Mesh fin;
  // Slab stands in the YZ plane with its span along +Y, so one turn about Z aims the span and
  // leaves the z values as they were.
  fin.Append(Mesh::Slab(spanZ, thickness), {}, Vector3::one(), 1, TurnUpTo(dir.normalized()));
  return fin;
}

// Appends a part on the right side (+X) and its mirror image on the left.
void Pair(Mesh& m, const Mesh& right, Vector3 at, float shade = kFin) {
  // The left copy is mirrored about its own origin and its offset is negated in x as well, so a
  // part at x 0.07 gets its twin at -0.07.
  m.Append(right, at, Vector3::one(), shade);
  m.Append(right.MirroredX(), {-at.x, at.y, at.z}, Vector3::one(), shade);
}

// A pair of fins drooping from the sides: dir is the right fin's span direction.
void SideFins(Mesh& m, const Points& spanZ, Vector3 at, Vector3 dir, float thickness = 0.025f) {
  // The outline's z values add to at.z. With at.z 0 they are body coordinates; the Plesiosaur and
  // Mosasaur flippers use at.z to place one outline twice.
  Pair(m, Fin(spanZ, thickness, dir), at);
}

// The icosphere has radius 0.5, so `size` is the eye's full diameter: 0.035 gives a ball of radius
// 0.0175.
void Eyes(Mesh& m, float x, float y, float z, float size) {
  Pair(
      m,
      [size] {
        Mesh eye;
        eye.Append(Mesh::Icosphere(0), {}, {size, size, size});
        return eye;
      }(),
      {x, y, z}, kEye);
}

// A vertical fin on the middle plane (dorsal fins, tails): (height, z) points.
void MidFin(Mesh& m, const Points& yz, float thickness = 0.03f, float shade = kFin) {
  // No turn is needed because Slab already lies in the YZ plane. It wants a convex outline, so a
  // forked tail takes one call per lobe.
  m.Append(Mesh::Slab(yz, thickness), {}, Vector3::one(), shade);
}

// A flat tail (whales, turtles): (x, z) points of the right half, mirrored.
void Flukes(Mesh& m, const Points& xz, float y, float thickness = 0.03f) {
  Points spanZ = xz;
  // Direction +X lays the slab flat: the span runs sideways and the thickness becomes vertical.
  // With the root at x 0 the two halves meet on the middle plane.
  SideFins(m, spanZ, {0, y, 0}, {1, 0, 0}, thickness);
}

// A thin limb from a to b (tentacles, necks, bills): a tapering tube.
Mesh Limb(Vector3 a, Vector3 b, float rootRadius, float tipRadius, int segments = 6) {
  const Vector3 d = b - a;
  const float length = d.magnitude();
  // Lofted along +Z from the origin, then turned towards d and moved to a. Radii 0.022 and 0.006
  // give 0.014 at 60 percent of the length, so the taper is steeper near the tip. The closing
  // point sits tipRadius beyond b, and the open root end gets Loft's flat cap.
  Mesh tube =
      Mesh::Loft({{0, rootRadius, rootRadius, 0},
                  {length * 0.6f, (rootRadius + tipRadius) / 2, (rootRadius + tipRadius) / 2, 0},
                  {length, tipRadius, tipRadius, 0},
                  {length + tipRadius, 0, 0, 0}},
                 segments);
  Mesh out;
  out.Append(tube, a, Vector3::one(), 1, Quaternion::LookRotation(d, Vector3::up()));
  return out;
}

// A streamlined body from the tail tip (-0.5) to the nose (+0.5).
Mesh Torpedo(float width, float height, float noseY = 0) {
  // width and height are half sizes, reached at z 0.02: width 0.15 makes a body 0.3 across. noseY
  // bends the front by 0.3, 0.7 and then all of its value, so -0.02 puts the centre at -0.006,
  // -0.014 and -0.02. Both ends are points and need no caps.
  return Mesh::Loft({{-0.5f, 0, 0, 0.02f},
                     {-0.42f, width * 0.22f, height * 0.3f, 0.02f},
                     {-0.2f, width * 0.7f, height * 0.75f, 0},
                     {0.02f, width, height, 0},
                     {0.2f, width * 0.88f, height * 0.85f, noseY * 0.3f},
                     {0.36f, width * 0.58f, height * 0.55f, noseY * 0.7f},
                     {0.46f, width * 0.26f, height * 0.26f, noseY},
                     {0.5f, 0, 0, noseY}},
                    10, kBelly);
}

// The upper lobe is the longer, reaching 0.3 up against 0.18 down. At z -0.44 the front corners
// lie at -0.36, inside the body, and the upper tip at -0.58.
void SharkTail(Mesh& m, float z) {
  MidFin(m, {{0.03f, z + 0.08f}, {0.3f, z - 0.14f}, {0.2f, z - 0.1f}, {-0.01f, z}}, 0.025f);
  MidFin(m, {{0.0f, z + 0.08f}, {0.0f, z}, {-0.18f, z - 0.08f}}, 0.025f);
}

// dorsal is the height above the back fin's root at 0.1, so 0.24 puts the tip at 0.34. The side
// fins drop 0.45 per unit outwards, about 24 degrees.
void SharkFins(Mesh& m, float dorsal) {
  MidFin(m, {{0.1f, 0.1f}, {0.1f + dorsal, -0.06f}, {0.14f, -0.14f}});
  MidFin(m, {{0.05f, -0.3f}, {0.12f, -0.34f}, {0.05f, -0.36f}}, 0.02f);
  SideFins(m, {{0, 0.12f}, {0.28f, -0.06f}, {0.02f, -0.02f}}, {0.1f, -0.06f, 0}, {1, -0.45f, 0});
}

using Builder = Mesh (*)();
// Names keeps this order, and Known and Build compare against it exactly, case included. A new
// body plan needs an entry here to be reachable by name.
constexpr std::pair<const char*, Builder> kBuilders[] = {
    {"Shark", CreatureMeshes::Shark},
    {"Hammerhead", CreatureMeshes::Hammerhead},
    {"FlatShark", CreatureMeshes::FlatShark},
    {"Whale", CreatureMeshes::Whale},
    {"Orca", CreatureMeshes::Orca},
    {"Ray", CreatureMeshes::Ray},
    {"Fish", CreatureMeshes::Fish},
    {"Billfish", CreatureMeshes::Billfish},
    {"Anglerfish", CreatureMeshes::Anglerfish},
    {"Eel", CreatureMeshes::Eel},
    {"Squid", CreatureMeshes::Squid},
    {"Octopus", CreatureMeshes::Octopus},
    {"Turtle", CreatureMeshes::Turtle},
    {"Ammonite", CreatureMeshes::Ammonite},
    {"Plesiosaur", CreatureMeshes::Plesiosaur},
    {"Mosasaur", CreatureMeshes::Mosasaur},
    {"ArmouredFish", CreatureMeshes::ArmouredFish},
};

}  // namespace

std::vector<std::string> CreatureMeshes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : kBuilders) names.emplace_back(name);
  return names;
}

bool CreatureMeshes::Known(const std::string& name) {
  for (const auto& [known, build] : kBuilders)
    if (name == known) return true;
  return false;
}

// The fallback hides a misspelt name, so a caller that must tell the difference has to ask Known
// first.
Mesh CreatureMeshes::Build(const std::string& name) {
  for (const auto& [known, build] : kBuilders)
    if (name == known) return build();
  return Shark();
}

Mesh CreatureMeshes::Shark() {
  Mesh m = Torpedo(0.15f, 0.17f, -0.02f);
  SharkFins(m, 0.24f);
  SharkTail(m, -0.44f);
  Eyes(m, 0.07f, 0.03f, 0.33f, 0.035f);
  return m;
}

Mesh CreatureMeshes::Hammerhead() {
  Mesh m = Torpedo(0.13f, 0.16f, -0.02f);
  SharkFins(m, 0.28f);
  SharkTail(m, -0.44f);
  // The hammer: a wide flat wing across the snout, the eyes at its ends.
  Mesh hammer = Mesh::Loft({{-0.05f, 0.0f, 0.0f, 0},
                            {-0.04f, 0.24f, 0.05f, 0},
                            {0.04f, 0.24f, 0.05f, 0},
                            {0.06f, 0.0f, 0.0f, 0}},
                           8);
  // Moves the hammer from z -0.05..0.06 to 0.37..0.48, at the height of the lowered nose. The eyes
  // use the same centre with x 0.24, the hammer's half width, which seats them on its ends.
  m.Append(hammer, {0, -0.02f, 0.42f});
  Eyes(m, 0.24f, -0.02f, 0.42f, 0.045f);
  return m;
}

Mesh CreatureMeshes::FlatShark() {
  Mesh m = Torpedo(0.2f, 0.08f, -0.01f);
  SideFins(m, {{0, 0.16f}, {0.3f, -0.02f}, {0.22f, -0.14f}, {0, -0.1f}}, {0.12f, -0.02f, 0},
           {1, -0.1f, 0}, 0.02f);
  MidFin(m, {{0.06f, -0.2f}, {0.14f, -0.26f}, {0.06f, -0.3f}}, 0.02f);
  SharkTail(m, -0.44f);
  Eyes(m, 0.09f, 0.05f, 0.32f, 0.03f);
  return m;
}

// The blunt head still has a half width of 0.09 at z 0.5 and closes over the last 0.02. The flukes
// sit at y 0.04, the height of the tail's axis, and stretch the model back to z -0.6.
Mesh CreatureMeshes::Whale() {
  Mesh m = Mesh::Loft({{-0.5f, 0, 0, 0.04f},
                       {-0.4f, 0.07f, 0.07f, 0.04f},
                       {-0.2f, 0.18f, 0.18f, 0.02f},
                       {0.05f, 0.24f, 0.23f, 0},
                       {0.28f, 0.23f, 0.21f, 0},
                       {0.42f, 0.18f, 0.16f, -0.01f},
                       {0.5f, 0.09f, 0.09f, -0.02f},
                       {0.52f, 0, 0, -0.02f}},
                      12, kBelly);
  Flukes(m, {{0, -0.38f}, {0.24f, -0.56f}, {0.18f, -0.6f}, {0, -0.52f}}, 0.04f);
  SideFins(m, {{0, 0.24f}, {0.2f, 0.06f}, {0.16f, 0.02f}, {0, 0.14f}}, {0.2f, -0.1f, 0},
           {1, -0.6f, 0});
  MidFin(m, {{0.15f, -0.2f}, {0.22f, -0.26f}, {0.12f, -0.3f}}, 0.02f);
  Eyes(m, 0.19f, -0.05f, 0.38f, 0.03f);
  return m;
}

Mesh CreatureMeshes::Orca() {
  Mesh m = Mesh::Loft({{-0.5f, 0, 0, 0.03f},
                       {-0.4f, 0.05f, 0.06f, 0.03f},
                       {-0.15f, 0.14f, 0.16f, 0.01f},
                       {0.08f, 0.17f, 0.19f, 0},
                       {0.3f, 0.14f, 0.15f, 0},
                       {0.44f, 0.08f, 0.09f, -0.01f},
                       {0.5f, 0, 0, -0.01f}},
                      12, 1.6f);
  // At shade 0.6 the tall dorsal fin is darker than the other fins at kFin, and the 1.6 belly is
  // paler than kBelly, which sharpens the contrast.
  MidFin(m, {{0.14f, 0.1f}, {0.5f, -0.02f}, {0.16f, -0.1f}}, 0.03f, 0.6f);
  Flukes(m, {{0, -0.38f}, {0.2f, -0.54f}, {0.14f, -0.58f}, {0, -0.5f}}, 0.03f);
  SideFins(m, {{0, 0.22f}, {0.18f, 0.08f}, {0.14f, 0.04f}, {0, 0.14f}}, {0.14f, -0.1f, 0},
           {1, -0.7f, 0});
  // The white patch behind the eye.
  Pair(
      m,
      [] {
        Mesh patch;
        patch.Append(Mesh::Icosphere(0), {}, {0.03f, 0.04f, 0.08f});
        return patch;
      }(),
      {0.14f, 0.04f, 0.26f}, 2.2f);
  Eyes(m, 0.13f, 0.0f, 0.34f, 0.025f);
  return m;
}

Mesh CreatureMeshes::Ray() {
  Mesh m = Mesh::Loft({{-0.25f, 0, 0, 0},
                       {-0.18f, 0.08f, 0.04f, 0},
                       {0.05f, 0.12f, 0.06f, 0},
                       {0.2f, 0.1f, 0.05f, 0},
                       {0.3f, 0, 0, 0}},
                      8, kBelly);
  // A span of 0.5 from a root at x 0.06, tilted up about 3 degrees, makes the wings about 1.1
  // across, twice the length of the body without its tail.
  SideFins(m, {{0.02f, 0.26f}, {0.5f, -0.02f}, {0.42f, -0.08f}, {0.04f, -0.18f}}, {0.06f, 0, 0},
           {1, 0.05f, 0}, 0.03f);
  // The whip tail and the two horns in front of the mouth.
  m.Append(Limb({0, 0, -0.2f}, {0, 0.01f, -0.62f}, 0.02f, 0.006f, 4), {}, Vector3::one(), kFin);
  Pair(m, Fin({{0, 0.33f}, {0.05f, 0.42f}, {0.02f, 0.3f}}, 0.03f, {0.2f, -1, 0}),
       {0.08f, 0.01f, 0});
  Eyes(m, 0.08f, 0.04f, 0.25f, 0.025f);
  return m;
}

Mesh CreatureMeshes::Fish() {
  Mesh m = Mesh::Loft({{-0.32f, 0, 0, 0},
                       {-0.26f, 0.04f, 0.08f, 0},
                       {-0.1f, 0.1f, 0.24f, 0},
                       {0.08f, 0.12f, 0.28f, 0.01f},
                       {0.28f, 0.09f, 0.18f, 0},
                       {0.42f, 0.04f, 0.07f, -0.02f},
                       {0.46f, 0, 0, -0.03f}},
                      10, kBelly);
  // The fork is two slabs mirrored in y that meet at the notch (0, -0.4). As a single outline it
  // would be concave, which Slab's triangle fan cannot fill correctly.
  MidFin(m, {{0.02f, -0.28f}, {0.18f, -0.46f}, {0.12f, -0.48f}, {0, -0.4f}}, 0.03f);
  MidFin(m, {{-0.02f, -0.28f}, {0, -0.4f}, {-0.12f, -0.48f}, {-0.18f, -0.46f}}, 0.03f);
  MidFin(m, {{0.2f, 0.12f}, {0.32f, -0.04f}, {0.24f, -0.2f}}, 0.025f);
  SideFins(m, {{0, 0.14f}, {0.16f, 0.02f}, {0.02f, 0.06f}}, {0.1f, -0.04f, 0}, {1, -0.6f, 0});
  Eyes(m, 0.06f, 0.05f, 0.3f, 0.035f);
  return m;
}

Mesh CreatureMeshes::Billfish() {
  Mesh m = Torpedo(0.1f, 0.13f);
  // The bill starts at z 0.44, inside the nose, which hides its root cap, and ends near 0.79.
  m.Append(Limb({0, 0.0f, 0.44f}, {0, 0.01f, 0.78f}, 0.025f, 0.006f, 5), {}, Vector3::one(), 0.9f);
  // The sail along the back.
  MidFin(m, {{0.1f, 0.22f}, {0.36f, 0.1f}, {0.3f, -0.12f}, {0.09f, -0.2f}}, 0.02f);
  MidFin(m, {{0.02f, -0.4f}, {0.3f, -0.62f}, {0.02f, -0.5f}}, 0.025f);
  MidFin(m, {{-0.02f, -0.4f}, {-0.02f, -0.5f}, {-0.3f, -0.62f}}, 0.025f);
  SideFins(m, {{0, 0.1f}, {0.2f, -0.06f}, {0.02f, 0}}, {0.08f, -0.05f, 0}, {1, -0.6f, 0});
  Eyes(m, 0.05f, 0.03f, 0.36f, 0.03f);
  return m;
}

Mesh CreatureMeshes::Anglerfish() {
  Mesh m = Mesh::Loft({{-0.3f, 0, 0, 0},
                       {-0.22f, 0.08f, 0.08f, 0},
                       {0.0f, 0.22f, 0.22f, 0},
                       {0.22f, 0.26f, 0.24f, 0},
                       {0.36f, 0.2f, 0.12f, -0.04f},
                       {0.4f, 0, 0, -0.05f}},
                      10, kBelly);
  // The lure on its stalk, and the teeth of the wide mouth.
  m.Append(Limb({0, 0.2f, 0.2f}, {0, 0.42f, 0.44f}, 0.015f, 0.01f, 4), {}, Vector3::one(), kFin);
  // Centred 0.02 past the stalk's end with radius 0.035, the ball swallows the tip.
  m.Append(Mesh::Icosphere(0), {0, 0.42f, 0.46f}, {0.07f, 0.07f, 0.07f}, 1.8f);
  for (float x : {-0.12f, 0.0f, 0.12f})
    m.Append(Mesh::Cone(4), {x, -0.08f, 0.37f}, {0.03f, 0.06f, 0.03f}, 2.0f);
  MidFin(m, {{0, -0.24f}, {0.2f, -0.48f}, {-0.2f, -0.48f}}, 0.03f);
  SideFins(m, {{0, 0.08f}, {0.14f, -0.06f}, {0.02f, -0.04f}}, {0.2f, -0.04f, 0}, {1, -0.3f, 0});
  Eyes(m, 0.16f, 0.12f, 0.28f, 0.04f);
  return m;
}

Mesh CreatureMeshes::Eel() {
  std::vector<Mesh::Section> body;
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    // A sine bulge: the radius grows from 0.045 at the tail to 0.075 at i = 5, where the sine's
    // angle is 90 degrees, then falls to about 0.063 behind the head. The point added after the
    // loop closes the nose; the tail end stays open and is capped by Loft.
    const float r = 0.045f + 0.03f * std::sin(t * Mathf::PI * 0.8f);
    body.push_back({-0.5f + t * 0.94f, r * 0.8f, r, 0});
  }
  body.push_back({0.5f, 0, 0, -0.01f});
  Mesh m = Mesh::Loft(body, 8, kBelly);
  // A ribbon fin along the back and round the tail.
  MidFin(m, {{0.06f, 0.2f}, {0.1f, 0.0f}, {0.08f, -0.4f}, {0.0f, -0.56f}, {0.04f, -0.1f}}, 0.02f);
  MidFin(m, {{0.0f, -0.56f}, {-0.06f, -0.4f}, {-0.05f, -0.1f}}, 0.02f);
  Eyes(m, 0.04f, 0.03f, 0.42f, 0.022f);
  return m;
}

Mesh CreatureMeshes::Squid() {
  // The mantle points forward; the arms trail behind the eyes.
  Mesh m = Mesh::Loft({{-0.06f, 0.07f, 0.07f, 0},
                       {0.06f, 0.1f, 0.1f, 0},
                       {0.3f, 0.08f, 0.08f, 0},
                       {0.46f, 0.03f, 0.03f, 0},
                       {0.5f, 0, 0, 0}},
                      10, kBelly);
  SideFins(m, {{0, 0.48f}, {0.16f, 0.36f}, {0, 0.24f}}, {0.04f, 0, 0}, {1, 0.1f, 0}, 0.02f);
  m.Append(Mesh::Icosphere(1), {0, 0, -0.1f}, {0.14f, 0.13f, 0.12f});
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / 8;
    // Roots lie on a circle of radius 0.04 and tips on an ellipse of 0.12 by 0.08, so the arms fan
    // out backwards, wider than high.
    const Vector3 root{std::cos(a) * 0.04f, std::sin(a) * 0.04f, -0.14f};
    const Vector3 tip{std::cos(a) * 0.12f, std::sin(a) * 0.08f, -0.5f};
    m.Append(Limb(root, tip, 0.022f, 0.006f, 4), {}, Vector3::one(), 0.9f);
  }
  Eyes(m, 0.065f, 0.02f, -0.08f, 0.035f);
  return m;
}

Mesh CreatureMeshes::Octopus() {
  Mesh m;
  m.Append(Mesh::Icosphere(1), {0, 0.12f, -0.06f}, {0.3f, 0.28f, 0.36f});
  // Eight arms spread round the body, curling out and down.
  for (int i = 0; i < 8; ++i) {
    // The angle is measured from +Z, and the half step keeps arms off the straight-ahead
    // direction: i = 0 lies at 22.5 degrees and i = 7 at 337.5.
    const float a = 2 * Mathf::PI * (static_cast<float>(i) + 0.5f) / 8;
    const Vector3 dir{std::sin(a), 0, std::cos(a)};
    const Vector3 root = dir * 0.08f + Vector3{0, -0.02f, 0.04f};
    const Vector3 knee = dir * 0.3f + Vector3{0, -0.04f, 0.02f};
    // Cross(dir, up) is level and at right angles to dir, so the tips all bend the same way round
    // the body. Both limbs have radius 0.03 at the knee, so the joint matches.
    const Vector3 tip = dir * 0.48f + Vector3::Cross(dir, Vector3::up()) * 0.08f;
    m.Append(Limb(root, knee, 0.05f, 0.03f, 5), {}, Vector3::one(), 0.95f);
    m.Append(Limb(knee, tip, 0.03f, 0.008f, 5), {}, Vector3::one(), 0.95f);
  }
  Eyes(m, 0.09f, 0.12f, 0.12f, 0.04f);
  return m;
}

// The belly shade of 0.7 darkens faces below the shell's axis, where kBelly would lighten them.
Mesh CreatureMeshes::Turtle() {
  // The shell: a low dome with a darker rim.
  Mesh m = Mesh::Loft({{-0.3f, 0.0f, 0.0f, 0.02f},
                       {-0.26f, 0.16f, 0.06f, 0.03f},
                       {-0.1f, 0.26f, 0.12f, 0.04f},
                       {0.1f, 0.26f, 0.12f, 0.04f},
                       {0.26f, 0.16f, 0.06f, 0.03f},
                       {0.3f, 0.0f, 0.0f, 0.02f}},
                      12, 0.7f);
  m.Append(Mesh::Icosphere(1), {0, 0.0f, 0.38f}, {0.14f, 0.11f, 0.16f}, 1.2f);
  // Pair is called directly because SideFins takes no shade and would use kFin. at.z shifts the
  // outline, so the front flippers cover z 0.24 to -0.04.
  Pair(m, Fin({{0, 0.08f}, {0.42f, -0.14f}, {0.38f, -0.2f}, {0, -0.04f}}, 0.03f, {1, -0.1f, 0}),
       {0.16f, 0.0f, 0.16f}, 1.15f);
  Pair(m, Fin({{0, 0.04f}, {0.18f, -0.08f}, {0.12f, -0.14f}, {0, -0.06f}}, 0.03f, {1, -0.1f, 0}),
       {0.14f, 0.0f, -0.18f}, 1.15f);
  // Append scales before it rotates, so 0.1 is the cone's length when the turn points its apex to
  // -Z; the tail covers z -0.29 to -0.39.
  m.Append(Mesh::Cone(5), {0, 0.0f, -0.34f}, {0.06f, 0.1f, 0.04f}, 1.15f,
           Quaternion::AngleAxis(-90, Vector3::right()));
  Eyes(m, 0.07f, 0.04f, 0.46f, 0.025f);
  return m;
}

Mesh CreatureMeshes::Ammonite() {
  // The coiled shell: segments along a spiral in the YZ plane, growing towards the opening.
  Mesh m;
  constexpr int kSteps = 22;
  for (int i = 0; i < kSteps; ++i) {
    const float t = static_cast<float>(i) / (kSteps - 1);
    const float angle = t * 2.2f * Mathf::PI;
    const float radius = 0.04f + 0.2f * t;
    const float size = 0.06f + 0.16f * t;
    // Neighbours are 19 degrees apart, about 0.08 at the outer end where the balls are 0.22
    // across, so they overlap into one tube, and the alternating shade draws ribs on it. The
    // spiral makes 1.1 turns while its radius grows from 0.04 to 0.24.
    m.Append(Mesh::Icosphere(1), {0, 0.04f + std::sin(angle) * radius, -std::cos(angle) * radius},
             {size * 0.9f, size, size}, i % 2 ? 0.88f : 1.0f);
  }
  for (int i = 0; i < 6; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / 6;
    const Vector3 root{std::cos(a) * 0.05f, -0.04f + std::sin(a) * 0.05f, 0.16f};
    const Vector3 tip{std::cos(a) * 0.14f, -0.08f + std::sin(a) * 0.08f, 0.48f};
    m.Append(Limb(root, tip, 0.02f, 0.006f, 4), {}, Vector3::one(), 1.2f);
  }
  Eyes(m, 0.08f, 0.0f, 0.18f, 0.03f);
  return m;
}

Mesh CreatureMeshes::Plesiosaur() {
  Mesh m = Mesh::Loft({{-0.42f, 0, 0, 0},
                       {-0.3f, 0.05f, 0.05f, 0},
                       {-0.1f, 0.15f, 0.11f, 0},
                       {0.08f, 0.16f, 0.12f, 0},
                       {0.18f, 0.08f, 0.07f, 0.02f},
                       {0.22f, 0, 0, 0.03f}},
                      10, kBelly);
  // The long neck and the small head at its end.
  m.Append(Limb({0, 0.02f, 0.14f}, {0, 0.12f, 0.44f}, 0.05f, 0.028f, 6), {});
  m.Append(Mesh::Icosphere(1), {0, 0.13f, 0.47f}, {0.07f, 0.06f, 0.1f});
  // One outline serves both pairs because its z values are relative to the root: at.z 0.04 gives z
  // 0.11 to -0.06, and at.z -0.18 gives -0.11 to -0.28.
  const Points flipper{{0, 0.07f}, {0.2f, 0.04f}, {0.32f, -0.04f}, {0.3f, -0.1f}, {0, -0.05f}};
  SideFins(m, flipper, {0.12f, -0.04f, 0.04f}, {1, -0.2f, 0});
  SideFins(m, flipper, {0.1f, -0.04f, -0.18f}, {1, -0.2f, 0});
  Eyes(m, 0.03f, 0.15f, 0.49f, 0.018f);
  return m;
}

Mesh CreatureMeshes::Mosasaur() {
  Mesh m = Mesh::Loft({{-0.5f, 0, 0, 0.01f},
                       {-0.4f, 0.03f, 0.04f, 0.01f},
                       {-0.18f, 0.09f, 0.1f, 0},
                       {0.05f, 0.12f, 0.12f, 0},
                       {0.24f, 0.09f, 0.09f, 0},
                       {0.3f, 0.06f, 0.07f, 0.01f},
                       {0.46f, 0.05f, 0.045f, 0.0f},
                       {0.52f, 0, 0, -0.01f}},
                      10, kBelly);
  MidFin(m, {{0.02f, -0.36f}, {0.16f, -0.52f}, {0.02f, -0.5f}}, 0.02f);
  MidFin(m, {{-0.01f, -0.38f}, {-0.01f, -0.5f}, {-0.1f, -0.52f}}, 0.02f);
  const Points flipper{{0, 0.06f}, {0.12f, 0.04f}, {0.2f, -0.03f}, {0.17f, -0.09f}, {0, -0.05f}};
  SideFins(m, flipper, {0.1f, -0.05f, 0.14f}, {1, -0.35f, 0});
  SideFins(m, flipper, {0.08f, -0.05f, -0.16f}, {1, -0.35f, 0});
  MidFin(m, {{0.09f, 0.1f}, {0.15f, -0.05f}, {0.09f, -0.2f}}, 0.02f);
  Eyes(m, 0.045f, 0.04f, 0.38f, 0.022f);
  return m;
}

Mesh CreatureMeshes::ArmouredFish() {
  // The slim body shows behind the shield. The shield's shades multiply: its upper faces get 0.7,
  // and those below its axis 1.4 * 0.7 = 0.98, close to a plain 1.
  Mesh m = Torpedo(0.11f, 0.12f);
  // The bony head shield, wider than the body, and its paler plates.
  m.Append(Mesh::Loft({{0.08f, 0.0f, 0.0f, 0.02f},
                       {0.12f, 0.2f, 0.09f, 0.02f},
                       {0.34f, 0.18f, 0.1f, 0.01f},
                       {0.48f, 0.1f, 0.06f, 0.0f},
                       {0.52f, 0.0f, 0.0f, 0.0f}},
                      10, 1.4f),
           {}, Vector3::one(), 0.7f);
  MidFin(m, {{0.02f, -0.4f}, {0.22f, -0.58f}, {0.02f, -0.5f}}, 0.025f);
  MidFin(m, {{-0.02f, -0.4f}, {-0.02f, -0.5f}, {-0.16f, -0.56f}}, 0.025f);
  MidFin(m, {{0.1f, -0.04f}, {0.2f, -0.16f}, {0.1f, -0.24f}}, 0.02f);
  Eyes(m, 0.07f, 0.08f, 0.38f, 0.03f);
  return m;
}

}  // namespace engine

/*
 * Projects the meshes the main camera may see into flat-coloured 2D triangles, on the CPU and
 * without a depth buffer. Compose picks the camera and one light, then AddMesh takes each visible
 * view's vertices from local to world to camera space, culls, shades, clips and projects them.
 * Outlined views get a second set of triangles from AddOutline. Both append to list.world
 * unsorted, so the picture is only right after the final sort in Compose, which paints far
 * triangles first.
 */
#include "engine/render/WorldComposer.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

Color Shade(const Color& base, float factor, const Color& light) {
  // Clamping each channel lets a light intensity above 1 saturate instead of overflowing; the
  // light's alpha is ignored.
  auto ch = [factor](float c, float l) { return std::clamp(c * factor * l, 0.0f, 1.0f); };
  return {ch(base.r, light.r), ch(base.g, light.g), ch(base.b, light.b), base.a};
}

// The part of triangle t in front of the near plane (z >= near): 0, 3 or 4 points.
int ClipNear(const std::array<Vector3, 3>& t, float near, std::array<Vector3, 4>& out) {
  int n = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Vector3& p = t[i];
    const Vector3& q = t[(i + 1) % 3];
    bool pin = p.z >= near, qin = q.z >= near;
    if (pin) out[static_cast<size_t>(n++)] = p;
    if (pin != qin && n < 4) {
      // The ends lie on opposite sides of the plane, so the divisor is never zero. With near 0.3,
      // p.z 0.1 and q.z 0.5, k is 0.5, the middle of the edge.
      float k = (near - p.z) / (q.z - p.z);
      out[static_cast<size_t>(n++)] = p + (q - p) * k;
    }
  }
  return n;
}

// The mesh's vertices as the animator above the view poses them (the mesh itself at rest).
const std::vector<Vector3>& PosedVertices(const MeshView& view, std::vector<Vector3>& posed) {
  // The result refers either to the mesh's own vertices or to the caller's buffer, so posed must
  // outlive it. Resting meshes are not copied.
  const std::vector<Vector3>& rest = view.mesh()->vertices;
  const Animator* animator =
      view.followsPose ? view.gameObject().GetComponentInParent<Animator>() : nullptr;
  if (!animator) return rest;
  const AnimatorPose pose = animator->Pose();
  if (pose.IsRest()) return rest;
  posed.resize(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) posed[i] = pose.Apply(rest[i]);
  return posed;
}

}  // namespace

void WorldComposer::AddMesh(DrawList& list, const Camera& camera, const MeshView& view,
                            const Vector3& lightDir, const Color& lightColor) {
  const Mesh& mesh = *view.mesh();
  const Transform& t = view.transform();
  Vector3 pos = t.position();
  Quaternion rot = t.rotation();
  Vector3 scale = t.lossyScale();
  const Transform& ct = camera.transform();
  Quaternion toCam = ct.rotation().inverse();
  Vector3 camPos = ct.position();

  std::vector<Vector3> posed;
  const std::vector<Vector3>& vertices = PosedVertices(view, posed);
  std::vector<Vector3> world(vertices.size());
  std::vector<Vector3> cam(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    world[i] = pos + rot * Vector3::Scale(vertices[i], scale);
    cam[i] = toCam * (world[i] - camPos);
  }
  // An odd number of negative scale axes, such as (-1, 1, 1), reverses the winding, so the normals
  // computed from it must be flipped back.
  bool mirrored = scale.x * scale.y * scale.z < 0;
  bool drewAny = false;
  const float near = camera.nearClipPlane, far = camera.farClipPlane;
  for (const auto& tri : mesh.triangles) {
    const Vector3& a = cam[tri.a];
    const Vector3& b = cam[tri.b];
    const Vector3& c = cam[tri.c];
    // Culled here only when all three corners are beyond the same plane; a triangle crossing the
    // far plane is drawn whole.
    if ((a.z < near && b.z < near && c.z < near) || (a.z > far && b.z > far && c.z > far)) {
      ++list.trianglesCulled;
      continue;
    }
    Vector3 n = Vector3::Cross(b - a, c - a);
    if (mirrored) n = -n;
    // In camera space the eye is the origin, so a is also the view ray to the triangle;
    // orthographic rays all run along z. Zero means edge-on, which is culled too.
    float facing = camera.orthographic ? n.z : Vector3::Dot(n, a);
    if (facing >= 0) {
      ++list.trianglesCulled;
      continue;
    }
    Vector3 wn = Vector3::Cross(world[tri.b] - world[tri.a], world[tri.c] - world[tri.a]);
    if (mirrored) wn = -wn;
    float diffuse = std::max(0.0f, Vector3::Dot(wn.normalized(), -lightDir));
    // A diffuse term of 0.5 gives 0.45 + 0.55 * 0.5 = 0.725 before the triangle's own shade; a
    // face turned from the light keeps the ambient 0.45.
    float factor = (kAmbient + (1 - kAmbient) * diffuse) * tri.shade;
    Color color = Shade(view.color, factor, lightColor);
    color.a *= mesh.opacity;
    // Taken before clipping, so both pieces of a cut triangle share one sort key.
    float depth = (a.z + b.z + c.z) / 3.0f;
    // Cut what lies behind the near plane: a triangle crossing it becomes one or two.
    std::array<Vector3, 4> poly;
    int count = ClipNear({a, b, c}, near, poly);
    // A fan around point 0: four points give (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < count; ++i) {
      DrawList::Triangle out;
      const Vector3* pts[3] = {&poly[0], &poly[static_cast<size_t>(i)],
                               &poly[static_cast<size_t>(i) + 1]};
      for (int k = 0; k < 3; ++k) {
        Vector3 sp = camera.CameraSpaceToScreen(*pts[k]);
        out.p[k] = {sp.x, sp.y};
      }
      out.depth = depth;
      out.color = color;
      out.layer = static_cast<int>(mesh.layer);
      list.world.push_back(out);
      drewAny = true;
    }
  }
  if (drewAny) ++list.meshesDrawn;
  if (view.outline) AddOutline(list, camera, view);
}

void WorldComposer::AddOutline(DrawList& list, const Camera& camera, const MeshView& view) {
  const Mesh& mesh = *view.mesh();
  const Transform& t = view.transform();
  // The shell grows from the object's origin, so a vertex at distance 1 moves to 1.09.
  const Vector3 scale = t.lossyScale() * (1 + kOutlineGrowth);
  const Quaternion toCam = camera.transform().rotation().inverse();
  const Vector3 camPos = camera.transform().position();
  std::vector<Vector3> posed;
  const std::vector<Vector3>& vertices = PosedVertices(view, posed);
  std::vector<Vector3> cam(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i)
    cam[i] = toCam * (t.position() + t.rotation() * Vector3::Scale(vertices[i], scale) - camPos);
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  const float near = camera.nearClipPlane;
  for (const auto& tri : mesh.triangles) {
    const Vector3 &a = cam[tri.a], &b = cam[tri.b], &c = cam[tri.c];
    // Unlike the mesh itself, the shell is not clipped: a triangle with any corner before the near
    // plane is left out.
    if (a.z < near || b.z < near || c.z < near) continue;
    Vector3 n = Vector3::Cross(b - a, c - a);
    if (mirrored) n = -n;
    const float facing = camera.orthographic ? n.z : Vector3::Dot(n, a);
    if (facing < 0) continue;  // only the far side of the shell
    DrawList::Triangle out;
    const Vector3* pts[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
      Vector3 sp = camera.CameraSpaceToScreen(*pts[k]);
      out.p[k] = {sp.x, sp.y};
    }
    out.depth = (a.z + b.z + c.z) / 3.0f;
    out.color = view.outlineColor;
    out.layer = static_cast<int>(mesh.layer);
    list.world.push_back(out);
  }
}

void WorldComposer::Compose(DrawList& list) {
  if (!Process::Running()) return;
  Camera* camera = Camera::main();
  // Written even without a camera, while the rest of the list then stays as it was.
  list.hasCamera = camera != nullptr;
  if (!camera) return;
  if (camera->clearFlags == Camera::ClearFlags::SolidColor)
    list.clearColor = camera->backgroundColor;

  auto& registry = Process::Current().Get<RenderRegistry>();
  Vector3 lightDir = Vector3(-0.3f, -1.0f, 0.5f).normalized();
  Color lightColor = Color::white();
  // The first enabled light wins; the defaults above serve when there is none.
  for (Light* light : registry.lights()) {
    if (!light->isActiveAndEnabled()) continue;
    lightDir = light->direction();
    float k = light->intensity;
    lightColor = {light->color.r * k, light->color.g * k, light->color.b * k, 1};
    break;
  }
  // Triangles already in the list keep their place, as sorting starts here.
  size_t first = list.world.size();
  for (MeshView* view : registry.meshViews())
    if (view->isActiveAndEnabled() &&
        (camera->cullingMask & (1 << (view->gameObject().layer() & 31))))
      AddMesh(list, *camera, *view, lightDir, lightColor);
  // Lower layers come first whatever their depth, then larger depth; ties keep the order in which
  // they were appended.
  std::stable_sort(list.world.begin() + static_cast<std::ptrdiff_t>(first), list.world.end(),
                   [](const DrawList::Triangle& x, const DrawList::Triangle& y) {
                     return x.layer != y.layer ? x.layer < y.layer : x.depth > y.depth;
                   });
}

}  // namespace engine

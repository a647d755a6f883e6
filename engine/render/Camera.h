#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

// A camera looking along its transform's forward (+Z), up along the transform's up. Screen points
// are in screen units (see Screen: 1080 wide, origin at the bottom left, y up; the same space as
// pointer positions and UI rects); z of a screen point is the distance in front of the camera in
// world units. The camera fills the whole screen.
class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };

  bool enabled = true;
  int cullingMask = ~0;  // layers drawn: bit n for layer n
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, in degrees (perspective)
  float orthographicSize = 5.0f;  // half the visible height in world units (orthographic)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0;  // cameras draw in increasing depth; the main camera is the lowest tagged one
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Color backgroundColor = Color::FromRGBA8(49, 77, 121);

  bool isActiveAndEnabled() const;
  // Width over height of the screen.
  float aspect() const;
  // The screen of the run (1080x1920 without a run).
  static Vector2 ScreenSize();

  // The enabled camera tagged "MainCamera" with the lowest depth, else the first enabled camera;
  // nullptr when there is none.
  static Camera* main();
  // Every active and enabled camera, in increasing depth.
  static std::vector<Camera*> allCameras();

  // World point -> (screen x, screen y, depth in front of the camera).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The same for a screen of the given size (ScreenSize(), read once by a caller projecting many
  // points, such as the labels over the arena's creatures each frame: inline for them).
  Vector3 WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const {
    return CameraSpaceToScreen(WorldToCameraSpace(world), screenSize);
  }
  // Screen point (x, y on the reference canvas, z = distance in front) -> world point.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // The ray from the camera through a screen point (starting on the near plane).
  Ray ScreenPointToRay(const Vector2& screen) const;

  // World point -> camera space (x right, y up, z forward).
  Vector3 WorldToCameraSpace(const Vector3& world) const {
    const Transform& t = transform();
    return t.rotation().inverse() * (world - t.position());
  }
  // Camera-space point -> screen point (x, y) keeping z; the point must be in front.
  Vector3 CameraSpaceToScreen(const Vector3& cam) const;

 protected:
  void OnAttached() override;

 private:
  Vector3 CameraSpaceToScreen(const Vector3& cam, const Vector2& size) const {
    float halfH, halfW;
    if (orthographic) {
      halfH = orthographicSize;
    } else {
      float z = std::max(cam.z, 1e-5f);
      halfH = z * TanHalfFov();
    }
    halfW = halfH * size.x / size.y;
    float nx = cam.x / halfW;
    float ny = cam.y / halfH;
    return {(nx + 1) * 0.5f * size.x, (ny + 1) * 0.5f * size.y, cam.z};
  }
  // tan(fieldOfView / 2), kept for the field of view it was computed for.
  float TanHalfFov() const { return fieldOfView == tanFov_ ? tanHalfFov_ : KeepTanHalfFov(); }
  float KeepTanHalfFov() const;
  mutable float tanFov_ = std::numeric_limits<float>::quiet_NaN();  // none yet
  mutable float tanHalfFov_ = 0.0f;
};

}  // namespace engine

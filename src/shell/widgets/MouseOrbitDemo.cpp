/*
 * Accumulates mouse movement into yaw and pitch, then rebuilds rotation and position from them in
 * LateUpdate, so the camera follows a target that moved earlier in the frame.
 */
#include "src/shell/widgets/MouseOrbitDemo.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

void MouseOrbitDemo::Start() {
  const engine::Vector3 angles = transform().eulerAngles();
  // Yaw is the turn about y and pitch the turn about x, hence the crossed assignment.
  x_ = angles.y;
  y_ = angles.x;
  // Keeps physics from turning the camera while the script sets its rotation; constraints already
  // present are kept.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    body->setConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
}

float MouseOrbitDemo::ClampAngle(float angle, float min, float max) {
  // With limits -90 to 90, -370 wraps to -10 and stays, while 800 wraps to 440 and is clamped to
  // 90.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void MouseOrbitDemo::LateUpdate() {
  engine::GameObject* orbited = target.get();
  if (orbited == nullptr) return;
  const auto& input = engine::Process::Current().Get<engine::Input>();
  x_ += input.GetAxis("Mouse X") * xSpeed * 0.02f;
  y_ -= input.GetAxis("Mouse Y") * ySpeed * 0.02f;
  y_ = ClampAngle(y_, yMinLimit, yMaxLimit);
  const engine::Quaternion rotation = engine::Quaternion::Euler(y_, x_, 0);
  transform().setRotation(rotation);
  transform().setPosition(orbited->transform().position() +
                          rotation * engine::Vector3{0, 0, -distance});
}

/*
 * Assembles a bullet from primitive meshes with two camera rigs and animates it, while its flight
 * is left to other code. Build stores handles to the parts and rigs, Start picks at most one rig
 * to show, and Update and LateUpdate then drive the spin and the track camera. ShotMissed has to
 * be set between Build and Start, because Start reads it just once.
 */
#include "src/modes/shooting/sniper/BulletController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/sniper/SniperContext.h"

namespace Longsight {

using engine::GameObject;

GameObject& BulletController::Build(engine::Transform* parent, engine::Color color) {
  GameObject& root = GameObject::Create("Bullet", parent);
  auto& controller = root.AddComponent<BulletController>();
  GameObject& body = GameObject::Create("Body", &root.transform());
  body.transform().setLocalScale({0.35f, 0.7f, 0.35f});
  body.transform().setLocalEulerAngles({90, 0, 0});
  body.AddComponent<engine::MeshView>("Cylinder", color);
  GameObject& tip = GameObject::Create("Tip", &root.transform());
  tip.transform().setLocalPosition({0, 0, 0.9f});
  tip.transform().setLocalScale({0.35f, 0.35f, 0.5f});
  tip.transform().setLocalEulerAngles({90, 0, 0});
  tip.AddComponent<engine::MeshView>("Cone", engine::Color::FromRGBA8(200, 200, 210, 255));
  // Handles are kept rather than pointers, so the per-frame code can skip a part that has been
  // destroyed.
  controller.bullet = {body.handle<GameObject>(), tip.handle<GameObject>()};
  GameObject& holder = GameObject::Create("CameraHolder", &root.transform());
  GameObject& follow = GameObject::Create("FollowCamera", &holder.transform());
  follow.transform().setLocalPosition({0, 0.6f, -3});
  follow.AddComponent<engine::Camera>().farClipPlane = 2000;
  GameObject& cart = GameObject::Create("CartHolder", &root.transform());
  GameObject& track = GameObject::Create("TrackCamera", &cart.transform());
  track.transform().setLocalPosition({4, 1.5f, 6});
  track.AddComponent<engine::Camera>().farClipPlane = 2000;
  controller._cameraHolder = holder.handle<GameObject>();
  controller._cameraOLD = follow.handle<GameObject>();
  controller._cartHolder = cart.handle<GameObject>();
  controller._camera2New = track.handle<GameObject>();
  return root;
}

// Ids without a line of their own, "101" among them, get the yellow at the end.
engine::Color BulletController::ColourOf(const std::string& weaponId) {
  if (weaponId == "103") return engine::Color::FromRGBA8(90, 255, 120, 255);   // laser
  if (weaponId == "104") return engine::Color::FromRGBA8(120, 160, 255, 255);  // torpedo
  if (weaponId == "105") return engine::Color::FromRGBA8(255, 120, 60, 255);   // missile
  return engine::Color::FromRGBA8(255, 220, 90, 255);
}

void BulletController::Start() {
  if (auto* h = _cartHolder.get()) h->SetActive(false);
  if (auto* h = _cameraHolder.get()) h->SetActive(false);
  // A missed shot leaves both rigs off, so neither bullet camera takes over the view, and
  // bullettime stays false.
  if (ShotMissed) return;
  // With the default chance of 0.5, a draw of 0.3 selects the track camera and 0.7 the follow
  // camera. If the cart is gone, the follow camera is used whatever the draw.
  bullettime = SniperContext::Current().random().Range(0.0f, 1.0f) < chance;
  if (bullettime && _cartHolder) {
    _cartHolder->SetActive(true);
    return;
  }
  if (auto* h = _cameraHolder.get()) h->SetActive(true);
  // The follow camera starts 3 units behind and 0.6 above the bullet, and slides back to 10 units
  // behind on its axis.
  if (auto* cam = _cameraOLD.get()) engine::DOLocalMove(cam->transform(), {0, 0, -10}, 0.75f);
}

void BulletController::Update() {
  // Scaling by the frame time keeps the spin at 720 degrees a second: 12 degrees in a frame of
  // 1/60 s.
  const float step = rotationSpeed * engine::Process::Current().clock().deltaTime();
  for (auto& part : bullet)
    if (part) {
      auto e = part->transform().localEulerAngles();
      e.z += step;
      part->transform().setLocalEulerAngles(e);
    }
  // The track's cart runs along beside the bullet's path.
  if (bullettime)
    if (auto* cart = _cartHolder.get()) {
      auto p = cart->transform().localPosition();
      // The cart moves backwards in the bullet's own space. The camera sits 6 ahead of it, so at 8
      // units a second it draws level with the bullet after 0.75 s and then drops behind.
      p.z -= cartSpeed * engine::Process::Current().clock().deltaTime();
      cart->transform().setLocalPosition(p);
    }
}

// Aiming waits for LateUpdate so that it uses the cart position set by this frame's Update.
void BulletController::LateUpdate() {
  if (!bullettime) return;
  if (auto* cam = _camera2New.get(); cam && cam->activeInHierarchy())
    cam->transform().LookAt(transform().position());
}

void BulletController::ShakeCam() {
  // Both cameras are shaken, so the caller need not know which rig is showing.
  for (auto* cam : {_cameraOLD.get(), _camera2New.get()})
    if (cam) engine::DOShakePosition(cam->transform(), 1, {1.5f, 1, 10}, 15, 10, true);
}

}  // namespace Longsight

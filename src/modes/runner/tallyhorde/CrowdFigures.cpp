/*
 * Assembles the crowd game's figures from simple shapes and gives them the tags, layers and
 * trigger colliders they meet by. Figure builds the shared body and head, Trigger adds the
 * collider, and the public builders add what sets each kind apart. The layer numbers set on the
 * figures take effect together with the pairs SetUpLayers switches off.
 */
#include "src/modes/runner/tallyhorde/CrowdFigures.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/tallyhorde/CountBoss.h"
#include "src/modes/runner/tallyhorde/destroy.h"
#include "src/modes/runner/tallyhorde/stickManManager.h"

namespace {

using engine::Color;
using engine::GameObject;

void Part(GameObject& figure, const char* name, const char* shape, engine::Vector3 at,
          engine::Vector3 scale, Color color) {
  GameObject& part = GameObject::Create(name, &figure.transform());
  part.transform().setLocalPosition(at);
  part.transform().setLocalScale(scale);
  part.AddComponent<engine::MeshView>(shape, color);
}

// A small figure standing on its feet: body, head and a stripe of its side's colour.
GameObject& Figure(const char* name, engine::Transform& parent, Color body, Color head) {
  GameObject& figure = GameObject::Create(name, &parent);
  figure.AddComponent<engine::Animator>();
  Part(figure, "Body", "Cylinder", {0, 0.22f, 0}, {0.2f, 0.22f, 0.2f}, body);
  Part(figure, "Head", "Sphere", {0, 0.52f, 0}, {0.17f, 0.17f, 0.17f}, head);
  return figure;
}

void Trigger(GameObject& obj, float radius, float height) {
  auto& sphere = obj.AddComponent<engine::SphereCollider>();
  sphere.setRadius(radius);
  sphere.setCenter({0, height, 0});
  sphere.setIsTrigger(true);
}

}  // namespace

// Pairs not listed stay as they were, among them members against enemies, and layer 0 against the
// crowd and its members. Enemies and the boss ignore layer 0, so the road's pieces on that layer
// do not trigger them.
void CrowdFigures::SetUpLayers() {
  auto& world = engine::PhysicsWorld::Current();
  world.IgnoreLayerCollision(kMemberLayer, kMemberLayer);
  world.IgnoreLayerCollision(kCrowdLayer, kMemberLayer);
  world.IgnoreLayerCollision(kCrowdLayer, kEnemyLayer);
  world.IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
  world.IgnoreLayerCollision(kEnemyLayer, 0);
}

GameObject& CrowdFigures::Member(engine::Transform& parent) {
  GameObject& member =
      Figure("StickMan", parent, Color::FromRGBA8(40, 120, 255), Color::FromRGBA8(150, 200, 255));
  // CountBoss compares against this exact tag; with another one, a member reaching the boss would
  // not end the level.
  member.setTag("blue");
  member.setLayer(kMemberLayer);
  // Enemies and the boss get no Rigidbody here, so the member brings the body when they meet.
  // Kinematic leaves its movement to code instead of forces.
  member.AddComponent<engine::Rigidbody>().setIsKinematic(true);
  Trigger(member, kMemberRadius, 0.3f);
  member.AddComponent<stickManManager>().blood = &CrowdFigures::Blood;
  return member;
}

GameObject& CrowdFigures::EnemyMember(engine::Transform& parent) {
  GameObject& member = Figure("EnemyStickMan", parent, Color::FromRGBA8(220, 40, 40),
                              Color::FromRGBA8(255, 150, 130));
  member.setTag("red");
  member.setLayer(kEnemyLayer);
  Trigger(member, kMemberRadius, 0.3f);
  return member;
}

GameObject& CrowdFigures::Boss(engine::Transform& parent) {
  GameObject& boss =
      Figure("Boss", parent, Color::FromRGBA8(150, 20, 40), Color::FromRGBA8(255, 190, 60));
  // Scaling the root enlarges the parts beneath it too: the head's centre rises from 0.52 to 1.56.
  boss.transform().setLocalScale({3, 3, 3});
  boss.setTag("Boss");
  boss.setLayer(kEnemyLayer);
  Trigger(boss, 0.25f, 0.3f);
  boss.AddComponent<CountBoss>();
  return boss;
}

void CrowdFigures::Blood(const engine::Vector3& at) {
  GameObject& splash = GameObject::Create("Blood");
  // The height of the given point is dropped, so the splash lies flat near the ground wherever the
  // member died. The 0.02 lifts the disc off a floor at height 0, where the two surfaces would
  // share a plane. Having no parent, it stays put while the crowd moves on.
  splash.transform().setPosition({at.x, 0.02f, at.z});
  splash.transform().setLocalScale({0.35f, 0.35f, 0.35f});
  splash.AddComponent<engine::MeshView>("Disc", Color::FromRGBA8(200, 20, 30));
  splash.AddComponent<destroy>();
}

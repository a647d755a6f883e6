/*
 * Turns contact callbacks into lines of text and gives physics tests a scene to build in and a
 * clock to drive. A test makes objects, adds the log to one of them, runs fixed steps and then
 * compares the lines whole, folded or counted. Lines identify the other object by name alone, so
 * objects that must be told apart in one log need different names. Time advances through the frame
 * calls, each as long as the current fixed step.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "tests/engine/core/CoreFixture.h"

namespace physicstest {

// Writes each contact event it receives as "<Hook>:<other object's name>".
struct ContactLog : engine::Behaviour {
  void OnTriggerEnter(engine::Collider& o) override { Note("TriggerEnter", o, onTriggerEnter); }
  void OnTriggerStay(engine::Collider& o) override { Note("TriggerStay", o, nullptr); }
  void OnTriggerExit(engine::Collider& o) override { Note("TriggerExit", o, nullptr); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", *c.collider, nullptr);
    // Copied on Enter and Stay but not on Exit, so after a separation it still holds the last
    // touching contact.
    lastCollision = c;
  }
  void OnCollisionStay(const engine::Collision& c) override {
    Note("CollisionStay", *c.collider, nullptr);
    lastCollision = c;
  }
  void OnCollisionExit(const engine::Collision& c) override {
    Note("CollisionExit", *c.collider, nullptr);
  }
  void Note(const char* hook, engine::Collider& other,
            const std::function<void(engine::Collider&)>& then) {
    lines.push_back(std::string(hook) + ":" + other.gameObject().name());
    // Runs after the line is logged, so anything the callback sets off appears later in the log.
    if (then) then(other);
  }
  // The log with runs of one line folded into one.
  std::vector<std::string> Folded() const {
    // Only neighbouring repeats merge: A, A, B, A gives A, B, A, so a contact that ends and starts
    // again still shows.
    std::vector<std::string> out;
    for (auto& l : lines)
      if (out.empty() || out.back() != l) out.push_back(l);
    return out;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }

  std::vector<std::string> lines;
  engine::Collision lastCollision;
  std::function<void(engine::Collider&)> onTriggerEnter;
};

// Moves its rigid body by MovePosition at a constant velocity each fixed step.
struct Mover : engine::Behaviour {
  explicit Mover(engine::Vector3 v) : velocity(v) {}
  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    float dt = engine::Process::Current().clock().fixedDeltaTime();
    // Starts from the body's present position, so at 2 units/s and a step of 0.02 s each call asks
    // for 0.04 more.
    rb->MovePosition(rb->position() + velocity * dt);
  }
  engine::Vector3 velocity;
};

class PhysicsFixture : public CoreFixture {
 protected:
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Current(); }
  engine::GameObject& Make(const std::string& name, engine::Vector3 pos,
                           engine::Transform* parent = nullptr) {
    engine::GameObject& g = scene().CreateGameObject(name, parent);
    // Set after parenting and as a world position, so pos is not relative to the parent.
    g.transform().setPosition(pos);
    return g;
  }
  // Frames of one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Frame(engine::Process::Current().clock().fixedDeltaTime());
  }
};

}  // namespace physicstest

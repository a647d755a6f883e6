/*
 * Runs small scenes for a set number of fixed steps and compares positions, velocities and contact
 * logs with values worked out by hand. Falling and resting, kinematic contacts, push-out between
 * bodies, and forces with drag and sleep each have a test. Most expected numbers depend on a step
 * of 0.02 s and on velocity being updated before position. Contact logs are folded where the
 * number of Stay lines does not matter, and counted where an event must come exactly once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::ContactLog;
using Strings = std::vector<std::string>;

class RigidbodyTest : public physicstest::PhysicsFixture {
 protected:
  GameObject& Ground() {
    GameObject& g = Make("Ground", {0, 0, 0});
    g.AddComponent<BoxCollider>().setSize({20, 1, 20});  // top at y 0.5
    return g;
  }
};

TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravityAndRestsOnAStaticBox) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> addShape;
    // The ground's top plus half the shape's height: 0.5 + 0.5 for sphere and box, 0.5 + 1 for the
    // capsule.
    float restY;  // centre height when resting on y 0.5
  };
  std::vector<Case> cases = {
      {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>().setRadius(0.5f); }, 1.0f},
      {"box", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, 1.0f},
      {"capsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>(); }, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& ball = Make("Ball", {0, 5, 0});
    auto& rb = ball.AddComponent<Rigidbody>();
    c.addShape(ball);
    auto& log = ball.AddComponent<ContactLog>();

    Steps(25);  // 0.5 s of free fall, semi-implicit Euler: g dt^2 n(n+1)/2
    // 9.81 * 0.0004 * 325 is about 1.275, so the centre is near y 3.725. Even the capsule's lower
    // end is then well above the ground, which is why the log must still be empty.
    EXPECT_NEAR(ball.transform().position().y, 5.0f - 9.81f * 0.0004f * 25 * 26 / 2, 1e-3f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.5f, 1e-3f);
    EXPECT_TRUE(log.lines.empty());

    Steps(150);
    EXPECT_NEAR(ball.transform().position().y, c.restY, 0.01f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-3f);
    EXPECT_EQ(log.Folded(), (Strings{"CollisionEnter:Ground", "CollisionStay:Ground"}));
    EXPECT_EQ(groundLog.Folded(), (Strings{"CollisionEnter:Ball", "CollisionStay:Ball"}));
    const Collision& col = log.lastCollision;
    EXPECT_EQ(col.gameObject, &ground);
    // Stops the test here if there is no contact, since the lines below read contact 0.
    ASSERT_EQ(col.contactCount(), 1);
    EXPECT_NEAR(col.GetContact(0).normal.y, 1.0f, 1e-4f) << "points from the ground to the ball";
    EXPECT_EQ(col.GetContact(0).thisCollider->gameObject().name(), "Ball");

    // Lifted off by a velocity change: one Exit.
    rb.AddForce({0, 20, 0}, ForceMode::VelocityChange);
    // At about 20 units/s the body rises nearly 2 units in 0.1 s, so it cannot land again and add
    // a second contact.
    Steps(5);
    EXPECT_EQ(log.Count("CollisionExit:Ground"), 1);
    GameObject::Destroy(ground);
    GameObject::Destroy(ball);
    // Lets the destroyed pair leave the scene before the next case builds its own ground and ball
    // in the same places.
    Steps(1);
  }
}

TEST_F(RigidbodyTest, KinematicAgainstStaticGivesNoCollisionEventsUnlessAskedFor) {
  Ground();
  // The sphere's lowest point is at 0.9 - 0.5 = 0.4, which is 0.1 inside the ground, so the empty
  // log is not for lack of overlap.
  GameObject& boat = Make("Boat", {0, 0.9f, 0});
  boat.AddComponent<Rigidbody>().setIsKinematic(true);
  boat.AddComponent<SphereCollider>();
  auto& log = boat.AddComponent<ContactLog>();
  Steps(3);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_NEAR(boat.transform().position().y, 0.9f, 1e-5f) << "kinematic bodies are not pushed";

  // The overlap is already there when the setting changes, yet the next step must report it as an
  // Enter and not as a Stay.
  world().setKinematicContactEvents(true);
  Steps(1);
  EXPECT_EQ(log.Folded(), (Strings{"CollisionEnter:Ground"}));
}

TEST_F(RigidbodyTest, DynamicBodiesPushEachOtherApartAndKinematicOnesPushThrough) {
  GameObject& wall = Make("Wall", {0, 0, 0});
  auto& wallBody = wall.AddComponent<Rigidbody>();
  wallBody.setIsKinematic(true);
  wall.AddComponent<BoxCollider>().setSize({1, 4, 4});
  wall.AddComponent<physicstest::Mover>(Vector3{2, 0, 0});

  // Starts 0.2 clear of the wall: 1.2 less the half width 0.5 and the radius 0.5. At 2 units/s the
  // wall closes that in about five steps.
  GameObject& crate = Make("Crate", {1.2f, 0, 0});
  auto& rb = crate.AddComponent<Rigidbody>();
  rb.setUseGravity(false);
  // With y and rotation frozen, the push cannot lift or spin the crate, so its y can be compared
  // with 0.
  rb.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  crate.AddComponent<SphereCollider>().setRadius(0.5f);

  Steps(50);  // the wall moves 2 units and carries the crate ahead of it
  EXPECT_NEAR(wall.transform().position().x, 2.0f, 1e-3f);
  // Only a lower bound, with 0.01 for leftover overlap, because the crate may run ahead of the
  // wall.
  EXPECT_GT(crate.transform().position().x, 2.0f + 0.5f + 0.5f - 0.01f);
  EXPECT_NEAR(crate.transform().position().y, 0.0f, 1e-5f);

  // Two equal dynamic spheres overlapping split the push-out.
  GameObject& p = Make("P", {10, 0, 0});
  GameObject& q = Make("Q", {10.6f, 0, 0});
  for (GameObject* g : {&p, &q}) {
    g->AddComponent<Rigidbody>().setUseGravity(false);
    g->AddComponent<SphereCollider>().setRadius(0.5f);
  }
  Steps(1);
  // Centres 0.6 apart with radii adding to 1 overlap by 0.4, so each sphere moves 0.2. The 0.001
  // allows for a slight overlap left between them.
  EXPECT_NEAR(p.transform().position().x, 10.0f - 0.2f + 0.001f, 1e-3f);
  EXPECT_NEAR(q.transform().position().x, 10.6f + 0.2f - 0.001f, 1e-3f);
}

TEST_F(RigidbodyTest, ForcesDragAndSleep) {
  GameObject& g = Make("Body", {0, 0, 0});
  auto& rb = g.AddComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setMass(2.0f);
  rb.AddForce({4, 0, 0}, ForceMode::Impulse);
  // An impulse acts at once, before any step: 4 / mass 2 = 2.
  EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-6f);
  rb.AddForce({100, 0, 0});  // 50 u/s^2 for one step of 0.02 s: +1 u/s
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-5f);
  // The step moves the body at its new velocity, 3 * 0.02 = 0.06; the old one would give 0.04.
  EXPECT_NEAR(g.transform().position().x, 0.06f, 1e-5f);

  // The blast centre is about 1.06 to the left and within the radius of 4, so it adds to the speed
  // along +x.
  rb.AddExplosionForce(10, {-1, 0, 0}, 4, 0, ForceMode::VelocityChange);
  EXPECT_GT(rb.velocity().x, 3.0f);
  rb.Sleep();
  Steps(3);
  EXPECT_TRUE(rb.IsSleeping());
  EXPECT_EQ(rb.velocity().x, 0.0f);

  rb.WakeUp();
  rb.setUseGravity(true);
  rb.setDrag(1.0f);
  // In 300 steps the distance from terminal speed shrinks by 1.02^300, about 380 times, so 9.81
  // falls to about 0.03, inside the tolerance.
  Steps(300);
  // Terminal speed of linear drag (per step damping 1 / (1 + drag dt)): g / drag.
  EXPECT_NEAR(rb.velocity().y, -9.81f, 0.1f);
}

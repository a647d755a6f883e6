// Collider shapes are read again only when something moved them, and the attached rigid body is
// looked up again only when the parents or the bodies above change: each way a shape or a body
// can change must still show in queries and contacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// The tests share this ray, so a collider that was moved, resized or turned shows up as a
// different first name.
class ShapeCacheTest : public physicstest::PhysicsFixture {
 protected:
  // The collider a ray along +x from the origin meets first, by object name ("" for none).
  std::string FirstHit() {
    auto hit = Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100);
    return hit ? hit->collider->gameObject().name() : "";
  }
};

TEST_F(ShapeCacheTest, EveryChangeOfAShapeShowsInTheNextQuery) {
  GameObject& holder = Make("Holder", {0, 0, 0});
  GameObject& near = Make("Near", {10, 0, 0}, &holder.transform());
  auto& box = near.AddComponent<BoxCollider>();
  GameObject& far = Make("Far", {20, 0, 0});
  auto& sphere = far.AddComponent<SphereCollider>();
  GameObject& capsuleObject = Make("Capsule", {30, 0, 0});
  auto& capsule = capsuleObject.AddComponent<CapsuleCollider>();
  // Runs a step before any change, so that the cases start from shapes already read and not from
  // new ones.
  Steps(1);
  ASSERT_EQ(FirstHit(), "Near");

  struct Case {
    const char* name;
    const char* expected;  // the first hit after the change
    std::function<void()> change;
  };
  // The cases run in order on the same objects and each builds on the state left by those before
  // it, so moving or removing one changes what the later ones should see.
  const std::vector<Case> cases = {
      {"parent moved off the ray", "Far",
       [&] {
         // Near keeps its local offset and goes to (10, 5, 0). Its own transform is not touched,
         // so the change has to reach the collider from the parent.
         holder.transform().setPosition({0, 5, 0});
       }},
      {"parent moved back", "Near",
       [&] {
         holder.transform().setPosition({0, 0, 0});
       }},
      {"centre moved off", "Far",
       [&] {
         // Moves the shape without moving any transform: the box now spans y 2.5 to 3.5, above the
         // ray.
         box.setCenter({0, 3, 0});
       }},
      {"centre back", "Near",
       [&] {
         box.setCenter({0, 0, 0});
       }},
      {"parent rotated it away", "Far",
       [&] {
         // A quarter turn about y swings Near from the x axis to the z axis, ten units from the
         // holder.
         holder.transform().setEulerAngles({0, 90, 0});
       }},
      {"rotated back", "Near",
       [&] {
         holder.transform().setEulerAngles({0, 0, 0});
       }},
      {"box shrunk off the ray", "Far",
       [&] {
         box.setSize({0.01f, 0.01f, 0.01f});
         // Shrinking alone would leave the tiny box centred on the ray. Raised by 0.1, its lower
         // face is at 0.095, just clear, and it stays off for the rest of the cases.
         box.setCenter({0, 0.1f, 0});
       }},
      {"sphere grown", "Far", [&] { sphere.setRadius(15); }},
      {"sphere shrunk", "Far", [&] { sphere.setRadius(0.5f); }},
      {"sphere moved off", "Capsule",
       [&] {
         // Near is already off the ray, so lifting Far leaves the capsule as the first hit.
         far.transform().setPosition({20, 5, 0});
       }},
      {"capsule laid along the ray", "Capsule",
       [&] {
         capsule.setDirection(0);
         // Laid along x with its centre at 30, it reaches from 5 to 55, so the ray still starts
         // outside it.
         capsule.setHeight(50);
       }},
      {"capsule thinned off the ray", "",
       [&] {
         // A radius of 0.01 around a line at y 1 stays clear of the ray, and the other two shapes
         // are off it too, so nothing is hit.
         capsule.setRadius(0.01f);
         capsule.setCenter({0, 1, 0});
       }},
      {"sphere scaled onto the ray", "Far",
       [&] {
         // The scaled radius is 20 * 0.5 = 10 around (20, 5, 0), which reaches down past the ray
         // and first meets it near x 11.3.
         far.transform().setLocalScale({20, 20, 20});
       }},
  };
  for (const Case& k : cases) {
    k.change();
    // Asked before the step as well as after it: first the query alone must notice the change,
    // then the step must not bring back an old shape.
    EXPECT_EQ(FirstHit(), k.expected) << k.name << " (query)";
    Steps(1);
    EXPECT_EQ(FirstHit(), k.expected) << k.name << " (after a step)";
  }
}

TEST_F(ShapeCacheTest, ContactsFollowAParentThatMovesAndAReparent) {
  GameObject& carrier = Make("Carrier", {0, 0, 0});
  GameObject& probe = Make("Probe", {0, 0, 0}, &carrier.transform());
  auto& rb = probe.AddComponent<Rigidbody>();
  rb.setIsKinematic(true);
  probe.AddComponent<SphereCollider>().setIsTrigger(true);
  auto& log = probe.AddComponent<physicstest::ContactLog>();
  GameObject& target = Make("Target", {10, 0, 0});
  target.AddComponent<BoxCollider>();
  // Probe and target are ten units apart, so these steps pass without contact and any later event
  // comes from the parent's move.
  Steps(2);
  EXPECT_TRUE(log.lines.empty());

  carrier.transform().setPosition({10, 0, 0});  // only the parent moves
  Steps(1);
  EXPECT_EQ(log.Folded(), std::vector<std::string>{"TriggerEnter:Target"});

  GameObject& elsewhere = Make("Elsewhere", {-50, 0, 0});
  // The local position is zero, so the probe lands on Elsewhere at x -50. Keeping the world pose
  // instead would leave it touching the target.
  probe.transform().SetParent(&elsewhere.transform(), false);  // local pose kept: far away now
  Steps(1);
  EXPECT_EQ(log.Folded().back(), "TriggerExit:Target");
}

TEST_F(ShapeCacheTest, EveryChangeOfAFlagOrBodyShowsInTheNextStepWhenNothingMoves) {
  // A trigger on a kinematic body rests on a static box; nothing moves, so each change below is
  // all that differs from the step before.
  constexpr int kIgnored = 8;
  // Set up before any contact exists. Both objects start on layer 0, so the pair counts until a
  // case moves the target to layer 8.
  world().IgnoreLayerCollision(0, kIgnored);
  GameObject& probe = Make("Probe", {0, 0, 0});
  probe.AddComponent<Rigidbody>().setIsKinematic(true);
  auto& sphere = probe.AddComponent<SphereCollider>();
  sphere.setIsTrigger(true);
  auto& log = probe.AddComponent<physicstest::ContactLog>();
  // The box's near face is at 0.8 - 0.5 = 0.3, inside the probe's radius of 0.5 but out of reach
  // of the 0.1 used below.
  GameObject& target = Make("Target", {0.8f, 0, 0});
  target.AddComponent<BoxCollider>();
  Steps(2);
  // The cases assume a contact that has already settled into Stay, so the test stops here if there
  // is none.
  ASSERT_EQ(log.Folded(), (std::vector<std::string>{"TriggerEnter:Target", "TriggerStay:Target"}));

  const std::string kEnter = "TriggerEnter:Target", kExit = "TriggerExit:Target";
  struct Case {
    const char* name;
    std::string expected;  // an event of the one step after the change
    std::function<void()> change;
  };
  // Each Exit case is followed by the Enter case that undoes it, so they must stay in pairs and in
  // order. A contact left broken by one case would give the next nothing to exit from.
  const std::vector<Case> cases = {
      {"layer set to an ignored one", kExit, [&] { target.setLayer(kIgnored); }},
      {"layer set back", kEnter, [&] { target.setLayer(0); }},
      {"body stops detecting", kExit,
       [&] { probe.GetComponent<Rigidbody>()->setDetectCollisions(false); }},
      {"body detects again", kEnter,
       [&] { probe.GetComponent<Rigidbody>()->setDetectCollisions(true); }},
      {"no longer a trigger (kinematic on static: no events)", kExit,
       [&] { sphere.setIsTrigger(false); }},
      {"a trigger again", kEnter, [&] { sphere.setIsTrigger(true); }},
      {"radius shrunk off the box", kExit, [&] { sphere.setRadius(0.1f); }},
      {"radius back", kEnter, [&] { sphere.setRadius(0.5f); }},
      {"target put under the probe (one body)", kExit,
       [&] { target.transform().SetParent(&probe.transform()); }},
      {"target back at the top", kEnter, [&] { target.transform().SetParent(nullptr); }},
      {"body destroyed (static on static)", kExit,
       [&] { GameObject::Destroy(*probe.GetComponent<Rigidbody>()); }},
      {"a body added again", kEnter, [&] { probe.AddComponent<Rigidbody>().setIsKinematic(true); }},
  };
  for (const Case& k : cases) {
    // Kept as an index and not an iterator, because lines added during the step may make the
    // vector reallocate.
    const auto before = static_cast<std::ptrdiff_t>(log.lines.size());
    k.change();
    Steps(1);
    const std::vector<std::string> step(log.lines.begin() + before, log.lines.end());
    // Looks for the expected event among those of this step, so other lines beside it do not fail
    // the case.
    EXPECT_NE(std::find(step.begin(), step.end(), k.expected), step.end())
        << k.name << ": " << testing::PrintToString(step);
    Steps(2);  // settled again, so that the next change comes after quiet steps
  }
}

TEST_F(ShapeCacheTest, TheAttachedBodyFollowsReparentingAndBodiesAddedOrDestroyedAbove) {
  GameObject& a = Make("A", {0, 0, 0});
  GameObject& b = Make("B", {0, 0, 0});
  GameObject& child = Make("Child", {0, 0, 0}, &a.transform());
  auto& collider = child.AddComponent<SphereCollider>();
  // With no body on the child or its parent the answer is null. The same collider is then asked
  // after each change, which would expose a remembered answer that is out of date.
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);

  auto& bodyA = a.AddComponent<Rigidbody>();
  // No frame runs between adding the body and asking, so the new body must be found at once.
  EXPECT_EQ(collider.attachedRigidbody(), &bodyA) << "a body added above";

  auto& bodyB = b.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.attachedRigidbody(), &bodyA) << "a body added elsewhere changes nothing";

  child.transform().SetParent(&b.transform());
  EXPECT_EQ(collider.attachedRigidbody(), &bodyB) << "reparented";

  GameObject& middle = Make("Middle", {0, 0, 0}, &b.transform());
  // Done before Middle has a body, so the next line adds one between the collider and the body of
  // B, and the nearer one must win.
  child.transform().SetParent(&middle.transform());
  auto& bodyMiddle = middle.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.attachedRigidbody(), &bodyMiddle) << "the nearest body above";

  // Destruction is put off to the frame, so the body still exists for the check that follows. The
  // search must pass over it and go on up to B.
  GameObject::Destroy(bodyMiddle);
  EXPECT_EQ(collider.attachedRigidbody(), &bodyB) << "a body marked for destroy is skipped";
  Frame();
  EXPECT_EQ(collider.attachedRigidbody(), &bodyB) << "and once it is gone";

  // Takes Middle, the child and its collider along, so those references must not be used after the
  // next frame.
  GameObject::Destroy(b);  // the body's object and the collider's go together
  Frame();
  GameObject& lone = Make("Lone", {0, 0, 0});
  // A new collider with no parent must start with no body, even though others have just been
  // attached and destroyed.
  auto& loneCollider = lone.AddComponent<BoxCollider>();
  EXPECT_EQ(loneCollider.attachedRigidbody(), nullptr);
}

}  // namespace

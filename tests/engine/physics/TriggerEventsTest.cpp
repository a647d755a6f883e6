/*
 * Runs small scenes of overlapping spheres through the engine's physics steps and checks which
 * trigger callbacks each side hears, in what order, and when they must stop. Objects carry
 * ContactLog components that record events as text lines, and the tests compare these lines folded
 * or counted. Two tests share the scene from MakePassingPair, while the others place their objects
 * already overlapping and then change one thing: a body, an ignore rule, an enabled flag, a
 * trigger flag or the object's life. Objects are set up first and Steps then delivers the events,
 * so a log is read only after stepping and while its object still exists.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::ContactLog;
using physicstest::Mover;
using Strings = std::vector<std::string>;

// The pointers are plain references into the scene and stay null until MakePassingPair has run, so
// a test must call it before using them.
class TriggerEventsTest : public physicstest::PhysicsFixture {
 protected:
  // A moving trigger sphere (kinematic body on the root, collider on a child) and a still sphere.
  void MakePassingPair() {
    GameObject& a = Make("A", {-3, 0, 0});
    a.AddComponent<Rigidbody>().setIsKinematic(true);
    a.AddComponent<Mover>(Vector3{5, 0, 0});  // 0.1 per step
    // The moving side gets two logs, one here beside the rigid body and one beside the collider,
    // because both objects are expected to hear of the same contact.
    rootLog = &a.AddComponent<ContactLog>();
    // The child starts where its parent does and follows it, so the mover's x is also the centre
    // of the trigger sphere.
    GameObject& body = Make("ABody", {-3, 0, 0}, &a.transform());
    auto& s = body.AddComponent<SphereCollider>();
    s.setRadius(0.5f);
    s.setIsTrigger(true);
    childLog = &body.AddComponent<ContactLog>();
    GameObject& b = Make("B", {0, 0, 0});
    b.AddComponent<SphereCollider>().setRadius(0.5f);
    otherLog = &b.AddComponent<ContactLog>();
    mover = &a;
  }
  ContactLog* rootLog = nullptr;
  ContactLog* childLog = nullptr;
  ContactLog* otherLog = nullptr;
  GameObject* mover = nullptr;
};

TEST_F(TriggerEventsTest, EnterStayExitArriveOnceEachInOrderAsTwoSpheresPass) {
  MakePassingPair();
  float enterX = 0;
  // Reads the mover's position during delivery, since by the end of the run it has moved on to the
  // far side.
  otherLog->onTriggerEnter = [&](Collider&) { enterX = mover->transform().position().x; };
  Steps(60);  // from x -3 to +3

  Strings expectedSeen = {"TriggerEnter:ABody", "TriggerStay:ABody", "TriggerExit:ABody"};
  EXPECT_EQ(otherLog->Folded(), expectedSeen);
  Strings expectedMover = {"TriggerEnter:B", "TriggerStay:B", "TriggerExit:B"};
  EXPECT_EQ(childLog->Folded(), expectedMover) << "the collider's own object";
  EXPECT_EQ(rootLog->Folded(), expectedMover) << "the rigid body's object";
  // Folded() shows the whole run of Stay lines as one entry, so Enter and Exit are counted
  // separately to catch repeats.
  EXPECT_EQ(otherLog->Count("TriggerEnter:ABody"), 1);
  EXPECT_EQ(otherLog->Count("TriggerExit:ABody"), 1);
  // Touching while |x| < 1: about 19 steps; Enter on the first, Stay on the others.
  EXPECT_NEAR(otherLog->Count("TriggerStay:ABody"), 18, 1);
  // The mover advances 0.1 per step and the radii add up to 1, so this window, one step wide, ties
  // Enter to the moment the spheres first overlap.
  EXPECT_LT(enterX, -0.9f);
  EXPECT_GT(enterX, -1.0f);
  EXPECT_EQ(world().touchingPairCount(), 0u);
}

// The spheres stay 0.5 apart all through the test, so the body added halfway is the only
// difference between silence and events. It goes on the side that is not the trigger, which shows
// that either side may carry it.
TEST_F(TriggerEventsTest, TriggersNeedARigidbodyOnOneSide) {
  GameObject& a = Make("A", {0.5f, 0, 0});
  auto& trigger = a.AddComponent<SphereCollider>();
  trigger.setIsTrigger(true);
  auto& logA = a.AddComponent<ContactLog>();
  GameObject& b = Make("B", {0, 0, 0});
  b.AddComponent<SphereCollider>();
  Steps(5);
  EXPECT_TRUE(logA.lines.empty()) << "two colliders without bodies never meet";

  b.AddComponent<Rigidbody>().setIsKinematic(true);  // added at run time
  // The first step after the body appears gives Enter and the second gives Stay.
  Steps(2);
  EXPECT_EQ(logA.Folded(), (Strings{"TriggerEnter:B", "TriggerStay:B"}));
}

TEST_F(TriggerEventsTest, IgnoredPairsAndLayersGiveNoEventsAndEndTouchingPairs) {
  struct Case {
    const char* name;
    std::function<void(Collider&, Collider&, bool)> ignore;
  };
  std::vector<Case> cases = {{"collider pair", [](Collider& a, Collider& b,
                                                  bool on) { Physics::IgnoreCollision(a, b, on); }},
                             {"layers", [](Collider& a, Collider& b, bool on) {
                                // The layers are set on 8 and 9 but the rule is given as 9 and 8,
                                // so the case also checks that the order of the two layers does
                                // not matter.
                                a.gameObject().setLayer(8);
                                b.gameObject().setLayer(9);
                                Physics::IgnoreLayerCollision(9, 8, on);
                              }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& a = Make("A", {0, 0, 0});
    a.AddComponent<Rigidbody>().setIsKinematic(true);
    auto& ca = a.AddComponent<SphereCollider>();
    ca.setIsTrigger(true);
    auto& log = a.AddComponent<ContactLog>();
    GameObject& b = Make("B", {0.5f, 0, 0});
    auto& cb = b.AddComponent<SphereCollider>();

    // The rule is in force before the first step, so the overlapping pair must not produce even an
    // Enter.
    c.ignore(ca, cb, true);
    Steps(3);
    EXPECT_TRUE(log.lines.empty());
    c.ignore(ca, cb, false);
    Steps(2);
    // The pair is touching by now and does not move. Ignoring it again must end the contact with
    // an Exit although the spheres still overlap.
    c.ignore(ca, cb, true);
    Steps(3);
    EXPECT_EQ(log.Folded(), (Strings{"TriggerEnter:B", "TriggerStay:B", "TriggerExit:B"}));
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    // Lets the destroyed pair go before the next case builds objects with the same names in the
    // same places.
    Steps(1);
  }
}

TEST_F(TriggerEventsTest, DestroyingTheOtherObjectInsideOnTriggerEnterIsSafe) {
  // Two creatures reach one prey in the same step; the first to hear of it eats it.
  int eaten = 0;
  std::vector<ContactLog*> creatures;
  for (const char* name : {"C1", "C2"}) {
    GameObject& c = Make(name, {0, 0, 0});
    c.AddComponent<Rigidbody>().setIsKinematic(true);
    c.AddComponent<SphereCollider>().setIsTrigger(true);
    auto& log = c.AddComponent<ContactLog>();
    log.onTriggerEnter = [&](Collider& other) {
      // The creatures also touch each other, so the tag check passes over them. The pendingDestroy
      // check covers a prey that is already eaten but not yet released, which would otherwise be
      // counted twice.
      if (!other.gameObject().CompareTag("NPC") || other.gameObject().pendingDestroy()) return;
      ++eaten;
      GameObject::Destroy(other.gameObject());
    };
    creatures.push_back(&log);
  }
  GameObject& prey = Make("Prey", {0.3f, 0, 0});
  prey.setTag("NPC");
  prey.AddComponent<SphereCollider>();
  auto& preyLog = prey.AddComponent<ContactLog>();
  // A handle can be asked whether its object still exists, which the plain reference cannot once
  // the prey is released.
  Handle<GameObject> preyHandle = prey.handle();

  Steps(5);
  EXPECT_EQ(eaten, 1);
  EXPECT_FALSE(preyHandle);
  // The Exit for the prey comes before the first Stay for C2, so the contact ends ahead of the
  // next round of Stay events.
  EXPECT_EQ(creatures[0]->Folded(), (Strings{"TriggerEnter:C2", "TriggerEnter:Prey",
                                             "TriggerExit:Prey", "TriggerStay:C2"}));
  EXPECT_EQ(creatures[1]->Count("TriggerEnter:Prey"), 0)
      << "the prey was gone before the second creature's turn";
  EXPECT_EQ(creatures[1]->Count("TriggerExit:Prey"), 0) << "no Exit without an Enter";
  (void)preyLog;  // destroyed with its object: nothing may be read from it now
}

// A overlaps both B and C, while B and C have no body and so raise nothing between themselves. Any
// line in their logs could therefore come only from A.
TEST_F(TriggerEventsTest, DestroyingItselfInsideOnTriggerEnterEndsItsContacts) {
  GameObject& a = Make("A", {0, 0, 0});
  a.AddComponent<Rigidbody>().setIsKinematic(true);
  a.AddComponent<SphereCollider>().setIsTrigger(true);
  auto& logA = a.AddComponent<ContactLog>();
  logA.onTriggerEnter = [&](Collider&) { GameObject::Destroy(a); };
  GameObject& b = Make("B", {0.5f, 0, 0});
  b.AddComponent<SphereCollider>();
  auto& logB = b.AddComponent<ContactLog>();
  GameObject& c = Make("C", {-0.5f, 0, 0});
  c.AddComponent<SphereCollider>();
  auto& logC = c.AddComponent<ContactLog>();

  Steps(4);
  // A heard of B first and died; B had not heard of A yet, C never did: nobody hears of A again.
  EXPECT_TRUE(logB.lines.empty());
  EXPECT_TRUE(logC.lines.empty());
  EXPECT_EQ(world().touchingPairCount(), 0u);
}

TEST_F(TriggerEventsTest, DisablingOrDeactivatingATouchingColliderSendsTheOtherSideItsExit) {
  struct Case {
    const char* name;
    // Takes both the object and its collider so that one loop can drive either switch; each case
    // uses the one it needs.
    std::function<void(GameObject&, Collider&, bool)> setOn;
  };
  std::vector<Case> cases = {
      {"collider enabled flag", [](GameObject&, Collider& c, bool on) { c.setEnabled(on); }},
      {"object active flag", [](GameObject& g, Collider&, bool on) { g.SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& a = Make("A", {0, 0, 0});
    a.AddComponent<Rigidbody>().setIsKinematic(true);
    a.AddComponent<SphereCollider>().setIsTrigger(true);
    auto& logA = a.AddComponent<ContactLog>();
    GameObject& b = Make("B", {0.5f, 0, 0});
    auto& cb = b.AddComponent<SphereCollider>();
    auto& logB = b.AddComponent<ContactLog>();
    Steps(2);
    c.setOn(b, cb, false);
    Steps(3);
    c.setOn(b, cb, true);
    Steps(1);
    // Two steps give Enter and Stay, switching B off gives A its Exit, and the single step after
    // switching it on again gives a new Enter rather than a Stay.
    EXPECT_EQ(logA.Folded(),
              (Strings{"TriggerEnter:B", "TriggerStay:B", "TriggerExit:B", "TriggerEnter:B"}));
    EXPECT_EQ(logB.Folded(), (Strings{"TriggerEnter:A", "TriggerStay:A", "TriggerEnter:A"}))
        << "the side that left hears nothing of its leaving";
    GameObject::Destroy(a);
    GameObject::Destroy(b);
    Steps(1);
  }
}

namespace {
// Runs a given function once, in the first Update after the component is added, so a test can act
// from inside the frame instead of between steps.
struct OnUpdate : Behaviour {
  explicit OnUpdate(std::function<void()> f) : fn(std::move(f)) {}
  void Update() override {
    // The function is moved out and the member cleared before the call, so it cannot run twice,
    // and it no longer depends on this component while it runs.
    if (fn) std::exchange(fn, nullptr)();
  }
  std::function<void()> fn;
};
}  // namespace

TEST_F(TriggerEventsTest, ObjectDestroyedInUpdateSendsItsExitBeforeItIsReleased) {
  GameObject& a = Make("A", {0, 0, 0});
  a.AddComponent<Rigidbody>().setIsKinematic(true);
  a.AddComponent<SphereCollider>().setIsTrigger(true);
  auto& logA = a.AddComponent<ContactLog>();
  GameObject& b = Make("B", {0.5f, 0, 0});
  b.AddComponent<SphereCollider>();
  Handle<GameObject> hb = b.handle();
  Steps(2);
  b.AddComponent<OnUpdate>([&b] { GameObject::Destroy(b); });
  Steps(1);  // the destroy is asked in Update, after this frame's physics step
  // The handle is already empty after this one step, so the Exit checked below had to be sent
  // within the same frame as the destroy.
  EXPECT_FALSE(hb);
  EXPECT_EQ(logA.Folded(), (Strings{"TriggerEnter:B", "TriggerStay:B", "TriggerExit:B"}));
  EXPECT_EQ(logA.Count("TriggerExit:B"), 1);
  // Further steps must not report the same ending again from a contact left behind.
  Steps(2);
  EXPECT_EQ(logA.Count("TriggerExit:B"), 1);
}

TEST_F(TriggerEventsTest, ATriggerTurnedSolidEndsTheTriggerContactAndStartsACollision) {
  GameObject& block = Make("Block", {0, 0, 0});
  auto& collider = block.AddComponent<SphereCollider>();
  collider.setIsTrigger(true);
  GameObject& ball = Make("Ball", {0.9f, 0, 0});
  auto& rb = ball.AddComponent<Rigidbody>();
  // Without gravity the ball rests at 0.9 while the block is a trigger, so its later move along x
  // comes from the contact alone.
  rb.setUseGravity(false);
  ball.AddComponent<SphereCollider>();
  auto& log = ball.AddComponent<ContactLog>();
  Steps(2);
  collider.setIsTrigger(false);
  Steps(1);
  // The flag changes between steps, and the next step must close the trigger contact before it
  // opens the collision.
  EXPECT_EQ(log.Folded(), (Strings{"TriggerEnter:Block", "TriggerStay:Block", "TriggerExit:Block",
                                   "CollisionEnter:Block"}));
  EXPECT_GT(ball.transform().position().x, 0.99f) << "now pushed out of the solid block";
}

// Contact handlers declared in different ways: delivery must reach each of them, and a behaviour
// with no handler on the same object must not get in the way.
namespace {
// Overrides a single contact callback, so it checks that one handler is enough to be sent events.
// The list behind out must be set before the first event, as the handler writes straight through
// it.
struct ExitOnly : engine::Behaviour {
  std::vector<std::string>* out = nullptr;
  void OnTriggerExit(engine::Collider& o) override {
    out->push_back("exit:" + o.gameObject().name());
  }
};
// The override is private, yet a virtual call through Behaviour reaches it, because access is
// checked on the type used for the call.
class PrivateEnter : public engine::Behaviour {
 public:
  std::vector<std::string>* out = nullptr;

 private:
  void OnTriggerEnter(engine::Collider& o) override {
    out->push_back("enter:" + o.gameObject().name());
  }
};
// Declares no handler itself; all it has comes from ContactLog, so detection must look at
// inherited overrides too.
struct InheritsHandlers : physicstest::ContactLog {};
struct NoHandlers : engine::Behaviour {
  void Update() override {}
};
}  // namespace

TEST_F(TriggerEventsTest, HandlersDeclaredAnyWayReceiveTheirEvents) {
  // These are checked at compile time, so a handler missed by HooksOf stops the build instead of
  // showing up as a lost event.
  static_assert(!(Behaviour::HooksOf<NoHandlers>() & Behaviour::kContactHook));
  static_assert(Behaviour::HooksOf<ExitOnly>() & Behaviour::kContactHook);
  static_assert(Behaviour::HooksOf<InheritsHandlers>() & Behaviour::kContactHook);
  MakePassingPair();
  std::vector<std::string> seen;
  GameObject& b = *scene().Find("B");
  b.AddComponent<NoHandlers>();
  b.AddComponent<PrivateEnter>().out = &seen;
  b.AddComponent<ExitOnly>().out = &seen;
  auto& inherited = b.AddComponent<InheritsHandlers>();
  Steps(60);
  EXPECT_EQ(seen, (Strings{"enter:ABody", "exit:ABody"}));
  // Both logs sit on B, so the one with inherited handlers must match the plain one line for line.
  EXPECT_EQ(inherited.Folded(), otherLog->Folded());
}

/*
 * Checks when hooks run and when objects go away, by stepping frames and comparing the log that
 * Recorder components write. Destroy and LoadScene are requests carried out at the end of a frame,
 * so the tests ask, call Frame and then read the result. Where an object may be released in
 * between, they keep a Handle, which then reads as false, instead of touching the old reference.
 * Further tests cover kept objects, the gate of an async load, and a second run on the same data
 * folder.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/engine/core/CoreFixture.h"

using namespace engine;

namespace {

// Records every hook it receives into a shared log as "<name>.<hook>".
struct Recorder : Behaviour {
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    // Runs inside the Start hook, after it is logged, so a test can create objects while the
    // engine is still starting others.
    if (onStart) onStart();
  }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* hook) { log_->push_back(name() + "." + hook); }
  std::function<void()> onStart;
  // Not owned. It must outlive the component, because hooks are still written to it while the run
  // is torn down.
  std::vector<std::string>* log_;
};

// Keeps the entries that end in the given hook, in their logged order. For "K.OnEnable" and
// "Enable" it compares the last 6 of 10 characters, from position 4, so "Enable" finds OnEnable.
// The size test comes first because the unsigned subtraction would wrap on an entry shorter than
// the hook.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& hook) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (l.size() > hook.size() && l.compare(l.size() - hook.size(), hook.size(), hook) == 0)
      out.push_back(l);
  return out;
}

}  // namespace

class ObjectLifecycleTest : public CoreFixture {
 protected:
  std::vector<std::string> log;  // outlives the run, whose teardown still reports hooks
};

TEST_F(ObjectLifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadAbsent) {
  GameObject& go = scene().CreateGameObject("A");
  auto& rec = go.AddComponent<Recorder>(&log);
  GameObject& child = scene().CreateGameObject("Child", &go.transform());
  // Taken before Destroy, since the references themselves must not be used once the frame has
  // released the objects.
  Handle<GameObject> h = go.handle();
  Handle<GameObject> hc = child.handle();
  Handle<Recorder> hr = rec.handle<Recorder>();

  GameObject::Destroy(go);
  EXPECT_TRUE(h) << "still there until the frame ends";
  EXPECT_TRUE(go.pendingDestroy());
  Frame();
  EXPECT_FALSE(h);
  EXPECT_FALSE(hc) << "children go with their parent";
  EXPECT_FALSE(hr);
  EXPECT_EQ(scene().Find("A"), nullptr);
  EXPECT_EQ(Only(log, "OnDestroy"), std::vector<std::string>{"A.OnDestroy"});
  EXPECT_TRUE(Only(log, "Update").empty()) << "no update after Destroy was asked";
}

TEST_F(ObjectLifecycleTest, WakeAndStartFollowCreationOrderIncludingObjectsMadeInStart) {
  auto& a = scene().CreateGameObject("A").AddComponent<Recorder>(&log);
  scene().CreateGameObject("B").AddComponent<Recorder>(&log);
  // C appears in the middle of the frame, yet the single Frame below must still wake, start and
  // update it, after A and B.
  a.onStart = [&] { scene().CreateGameObject("C").AddComponent<Recorder>(&log); };
  Frame();
  EXPECT_EQ(Only(log, "Awake"), (std::vector<std::string>{"A.Awake", "B.Awake", "C.Awake"}));
  EXPECT_EQ(Only(log, "Start"), (std::vector<std::string>{"A.Start", "B.Start", "C.Start"}));
  EXPECT_EQ(Only(log, "Update"), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));
}

TEST_F(ObjectLifecycleTest, SceneBuildWakesAfterWholeBuild) {
  bool sawSibling = false;
  struct Peek : Behaviour {
    bool* saw = nullptr;
    void Awake() override { *saw = GameObject::Find("Later") != nullptr; }
  };
  scenes().Register("Built", 1, [&](Scene& s) {
    // The pointer is set only after AddComponent returns, while Awake writes through it. This
    // works because Awake waits for the whole build; run any earlier, it would find a null
    // pointer.
    s.CreateGameObject("First").AddComponent<Peek>().saw = &sawSibling;
    s.CreateGameObject("Later").AddComponent<Recorder>(&log);
  });
  scenes().LoadScene("Built");
  EXPECT_EQ(scene().name(), "Main") << "load waits for the end of the frame";
  Frame();
  EXPECT_EQ(scene().name(), "Built");
  EXPECT_TRUE(sawSibling) << "Awake runs once the whole scene exists";
}

TEST_F(ObjectLifecycleTest, DeactivateRunsDisableAndReactivateEnables) {
  GameObject& parent = scene().CreateGameObject("P");
  GameObject& child = scene().CreateGameObject("K", &parent.transform());
  child.AddComponent<Recorder>(&log);
  Frame();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  Frame();
  // No Frame follows, so the second OnEnable must come from SetActive itself, and the Update count
  // stays at the one from the first Frame.
  parent.SetActive(true);
  EXPECT_EQ(Only(log, "Enable"), (std::vector<std::string>{"K.OnEnable", "K.OnEnable"}));
  EXPECT_EQ(Only(log, "Disable"), (std::vector<std::string>{"K.OnDisable"}));
  EXPECT_EQ(Only(log, "Update").size(), 1u) << "no update while inactive";
}

TEST_F(ObjectLifecycleTest, KeptObjectsSurviveSceneLoads) {
  scenes().Register("Other", 2, [](Scene& s) { s.CreateGameObject("Fresh"); });
  GameObject& kept = scene().CreateGameObject("Kept");
  GameObject& dropped = scene().CreateGameObject("Dropped");
  scenes().DontDestroyOnLoad(kept);
  auto hk = kept.handle();
  auto hd = dropped.handle();
  scenes().LoadScene(2);
  Frame();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hd);
  EXPECT_NE(GameObject::Find("Fresh"), nullptr);
  EXPECT_NE(GameObject::Find("Kept"), nullptr);
}

// A scene left out of a build is gone by name and by index; a load of it changes nothing.
TEST_F(ObjectLifecycleTest, AnUnregisteredSceneCannotBeLoaded) {
  scenes().Register("Gone", 4, [](Scene& s) { s.CreateGameObject("Built"); });
  scenes().Unregister("Gone");
  scenes().Unregister("Never");  // no such scene: nothing happens
  EXPECT_FALSE(scenes().HasScene("Gone"));
  EXPECT_FALSE(scenes().BuildIndexOf("Gone").has_value());
  // The index the removed scene had; the load is ignored and Main stays active.
  scenes().LoadScene(4);
  Frame();
  EXPECT_EQ(scene().name(), "Main");
  EXPECT_EQ(GameObject::Find("Built"), nullptr);
}

TEST_F(ObjectLifecycleTest, AsyncLoadReportsProgressAndWaitsForActivationGate) {
  scenes().Register("Async", 3, [](Scene& s) { s.CreateGameObject("Arrived"); });
  auto op = scenes().LoadSceneAsync("Async");
  // Closed before the first Frame, so the load cannot activate the scene early. Progress then
  // climbs without falling back and stops at 0.9 until the gate opens; one more Frame finishes it.
  op->allowSceneActivation = false;
  float last = -1;
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(scene().name(), "Main");
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(scene().name(), "Async");
}

TEST_F(ObjectLifecycleTest, RunEndsAndNextRunStartsOnSameFolder) {
  struct Counter {
    int value = 0;
  };
  engine::Process::Current().Get<Counter>().value = 5;
  // A copy, because the options belong to the Process that End destroys on the next line.
  auto data = engine::Process::Current().Options().dataDir;
  engine::Process::End();
  engine::ProcessOptions o;
  o.dataDir = data;
  // Left running on purpose: the fixture's TearDown ends whichever run is current.
  engine::Process::Start(o);
  EXPECT_EQ(engine::Process::Current().Get<Counter>().value, 0) << "singletons belong to one run";
}

// Released objects leave their scene's list and the others stay; a child made in this scene under
// an object of another one (the kept objects') leaves this list by this scene's next release.
TEST_F(ObjectLifecycleTest, ReleasedObjectsLeaveTheirScenesList) {
  GameObject& a = scene().CreateGameObject("A");
  scene().CreateGameObject("B", &a.transform());
  GameObject& c = scene().CreateGameObject("C");
  GameObject& kept = scene().CreateGameObject("Kept");
  scenes().DontDestroyOnLoad(kept);
  // Created in Main, so it is in Main's list, although its parent now belongs to the kept objects'
  // scene.
  scene().CreateGameObject("Stray", &kept.transform());
  scene().CreateGameObject("D");
  auto listed = [&] {
    std::vector<std::string> names;
    // Limits the names to the single letters and Stray, so Kept does not show up in the
    // comparisons.
    for (const auto& o : scene().objects())
      if (o->name().size() == 1 || o->name() == "Stray") names.push_back(o->name());
    return names;
  };
  GameObject::Destroy(a);
  Frame();
  EXPECT_EQ(listed(), (std::vector<std::string>{"C", "Stray", "D"}));
  // Takes Stray with it, but the release happens in the other scene, so Main's list is not
  // compared yet. Destroying C next gives Main a release of its own, after which only D may be
  // left.
  GameObject::Destroy(kept);
  Frame();
  GameObject::Destroy(c);
  Frame();
  EXPECT_EQ(listed(), (std::vector<std::string>{"D"}));
}

// The frame passes call Update and LateUpdate on exactly the behaviours that are started, enabled,
// active and not being destroyed, in creation order, also when a behaviour changes that for
// itself or for others while the pass runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

class Logger : public Behaviour {
 public:
  std::string tag;
  std::vector<std::string>* log = nullptr;
  std::function<void()> onUpdate;  // run once, in the next Update

 protected:
  void Update() override {
    log->push_back(tag);
    if (auto action = std::exchange(onUpdate, nullptr)) action();
  }
  void LateUpdate() override { log->push_back(tag + "'"); }
};

class FramePass : public CoreFixture {
 protected:
  Logger& Make(const std::string& tag, engine::Transform* parent = nullptr) {
    auto& l = scene().CreateGameObject(tag, parent).AddComponent<Logger>();
    l.tag = tag;
    l.log = &log;
    return l;
  }
  std::vector<std::string> Step() {
    log.clear();
    Frame();
    return log;
  }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(FramePass, ChangesDuringAPassTakeEffectInCreationOrder) {
  Logger& a = Make("A");
  Logger& b = Make("B");
  Make("C");
  Logger& d = Make("D");
  Logger& e = Make("E");
  Logger& f = Make("F");
  EXPECT_EQ(Step(), (Log{"A", "B", "C", "D", "E", "F", "A'", "B'", "C'", "D'", "E'", "F'"}));
  a.setEnabled(false);
  e.setEnabled(false);
  b.onUpdate = [&] {
    a.setEnabled(true);  // already passed: from the next pass on
    GameObject::Destroy(*scene().Find("C"));
    d.setEnabled(false);
    e.setEnabled(true);  // still to come: this pass
    f.gameObject().SetActive(false);
    Make("G");  // started next frame
  };
  EXPECT_EQ(Step(), (Log{"B", "E", "A'", "B'", "E'"}));
  EXPECT_EQ(Step(), (Log{"A", "B", "E", "G", "A'", "B'", "E'", "G'"}));
  d.setEnabled(true);
  f.gameObject().SetActive(true);
  // A behaviour that takes itself out, and one destroyed on its own, leave the others in place.
  e.onUpdate = [&] {
    e.gameObject().SetActive(false);
    GameObject::Destroy(d);
  };
  EXPECT_EQ(Step(), (Log{"A", "B", "D", "E", "F", "G", "A'", "B'", "F'", "G'"}));
  e.gameObject().SetActive(true);
  EXPECT_EQ(Step(), (Log{"A", "B", "E", "F", "G", "A'", "B'", "E'", "F'", "G'"}));
}

TEST_F(FramePass, ParentsActivationAndDestroyReachTheBehavioursBelow) {
  Logger& a = Make("A");
  GameObject& box = scene().CreateGameObject("Box");
  Make("B", &box.transform());
  Logger& c = Make("C");
  Step();
  box.SetActive(false);
  EXPECT_EQ(Step(), (Log{"A", "C", "A'", "C'"}));
  // Put under an inactive parent and back.
  c.transform().SetParent(&box.transform());
  EXPECT_EQ(Step(), (Log{"A", "A'"}));
  box.SetActive(true);
  EXPECT_EQ(Step(), (Log{"A", "B", "C", "A'", "B'", "C'"}));
  // Put under an object already being destroyed, which is then deactivated: it stops at once.
  a.onUpdate = [&] {
    GameObject& doomed = scene().CreateGameObject("Doomed");
    GameObject::Destroy(doomed);
    c.transform().SetParent(&doomed.transform());
    doomed.SetActive(false);
  };
  EXPECT_EQ(Step(), (Log{"A", "B", "A'", "B'"}));
  EXPECT_EQ(Step(), (Log{"A", "B", "A'", "B'"}));  // and went with it
}

TEST_F(FramePass, AKeptBehaviourRunsOnceAFrameAcrossLoads) {
  scenes().Register("Next", 1, [](engine::Scene&) {});
  Logger& a = Make("A");
  Logger& kept = Make("K");
  a.onUpdate = [&] { scenes().DontDestroyOnLoad(kept.gameObject()); };
  EXPECT_EQ(Step(), (Log{"A", "K", "A'", "K'"}));  // moved ahead of its turn: run by its new scene
  scenes().LoadScene("Next");
  Step();
  EXPECT_EQ(Step(), (Log{"K", "K'"}));
  kept.setEnabled(false);
  EXPECT_EQ(Step(), Log{});
  kept.setEnabled(true);
  EXPECT_EQ(Step(), (Log{"K", "K'"}));
}

}  // namespace

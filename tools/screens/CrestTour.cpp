/*
 * Plays the transform runner through scripted input and photographs it at chosen moments.
 * Crestshift plays the first level, fails it, then sets up a climb on a later level; QXBoss plays
 * the duel scene twice, once tapping and once idle. Both start fresh runs through the shared
 * shooter, so nothing carries over from one part to the next. Input and waits form one timeline:
 * changing a wait moves the pictures and gestures after it.
 */
#include "tools/screens/CrestTour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/QXLevelLibrary.h"
#include "src/modes/runner/crestshift/QXLevelPrefabManager.h"
#include "src/modes/runner/crestshift/boss/QXBossUi.h"

namespace screens {

namespace {
constexpr float kStartUp = 5.0f;  // the start-up overlay has closed
constexpr const char* kGroup = "Transform runner";
}  // namespace

// The caption is used only for the missing-picture note. A true result means the scene has been
// loaded and played for one second, ready for input.
bool CrestTour::Open(int level, const std::string& caption) {
  shooter_.NewRun(kStartUp);
  if (!engine::Process::Current().scenes().HasScene(Quakestride::QXGameManager::kSceneName)) {
    shooter_.Missing(caption, "the build has no \"Crestshift\" scene", kGroup);
    return false;
  }
  // Written after NewRun, which starts on a fresh data folder, and before the load, so the level
  // choice is in place when the scene starts.
  engine::PlayerPrefs::SetInt("current_scene_number", level);
  engine::Process::Current().scenes().LoadScene(Quakestride::QXGameManager::kSceneName);
  shooter_.Advance(1.0f);
  return true;
}

void CrestTour::Crestshift() {
  // The first level played with the right forms, as the road script plays it.
  if (Open(0, "the start")) {
    // Fetched after Open because starting a run replaces the host; a reference from an earlier run
    // would dangle.
    engine::TestHost& host = shooter_.host();
    shooter_.Take("crest-start.png", "Transform runner: the start", kGroup);
    host.Tap("StartUI");
    shooter_.Advance(0.2f);
    // Each horizontal drag picks the form for the next stretch of road, and the waits between them
    // are matched to where the obstacles stand.
    host.DragAt({700, 600}, {100, 600}, 0.3f);
    shooter_.Advance(1.6f);
    shooter_.Take("crest-rock.png", "Transform runner: the rock gate taken, the wall ahead",
                  kGroup);
    shooter_.Advance(2.8f);
    host.DragAt({100, 600}, {1020, 600}, 0.3f);
    shooter_.Advance(1.4f);
    shooter_.Take("crest-bird.png", "Transform runner: a bird over the spikes", kGroup);
    shooter_.Advance(1.7f);
    host.DragAt({1020, 600}, {100, 600}, 0.3f);
    shooter_.Advance(2.5f);
    shooter_.Take("crest-swim.png", "Transform runner: a swimmer in the pool", kGroup);
    shooter_.Advance(3.2f);
    // Fourteen taps 0.1 seconds apart keep the meter going for about 1.4 seconds before its
    // picture.
    for (int i = 0; i < 14; ++i) {
      host.TapAt({540, 1500});
      shooter_.Advance(0.1f);
    }
    shooter_.Take("crest-tap-meter.png", "Transform runner: the finish's tap meter", kGroup);
    shooter_.Advance(2.5f);
    shooter_.Take("crest-walls.png", "Transform runner: the boss carried into the walls", kGroup);
    shooter_.Advance(10.0f);
    shooter_.Take("crest-complete.png", "Transform runner: the completion panel, reward paid",
                  kGroup);
    // The unlock panel is photographed only if its button could be tapped; without it the rest of
    // the tour goes on.
    if (host.Tap("CompleteUI/Card/btnUnlock")) {
      shooter_.Advance(2.5f);
      shooter_.Take("crest-unlock.png", "Transform runner: the unlock panel", kGroup);
    }
  }
  // Straight into the wall in the bird's form: the level fails at once.
  if (Open(0, "the level failed")) {
    engine::TestHost& host = shooter_.host();
    host.Tap("StartUI");
    shooter_.Advance(0.2f);
    host.DragAt({100, 600}, {1020, 600}, 0.3f);
    shooter_.Advance(4.0f);
    shooter_.Take("crest-failed.png", "Transform runner: the level failed", kGroup);
  }
  // A later level's climb: the creature taken to the wall in the climber's form.
  // A copy: each picture starts a new run.
  const std::vector<std::string> ids = Quakestride::QXLevelPrefabManager::Instance().levelIdList;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Quakestride::QXLevelLayout layout = Quakestride::QXLevelLibrary::Layout(ids[i]);
    // Minus one stands for a level without a climb. The loop below does not stop at a match, so
    // with several climbs the last one in the layout wins.
    float wall = -1;
    for (const Quakestride::QXRoadItem& item : layout.items)
      if (item.kind == Quakestride::QXRoadItem::Kind::Climb) wall = item.z;
    if (wall < 0) continue;
    // The position in the id list doubles as the level index that Open stores.
    if (Open(static_cast<int>(i), "a climb")) {
      auto* manager = Quakestride::QXGameManager::Instance();
      auto* rules = manager ? manager->CollsionScript.get() : nullptr;
      if (rules && rules->_goforwardScript) {
        // Puts the creature six units short of the wall, so a wall at 60 gives 54. The form is set
        // before StartIt, so it reaches the wall as a climber without playing the road before it.
        rules->_goforwardScript->transform().setPosition({0, 0, wall - 6});
        rules->index = static_cast<int>(Quakestride::QXEType::climber);
        rules->EvolveSystem(rules->index, 0);
        rules->TakeForm(Quakestride::QXEType::climber, Quakestride::QXERoadType::other);
        manager->StartIt();
        shooter_.Advance(1.2f);
        shooter_.Take("crest-climb.png",
                      "Transform runner: a climber up the wall (level " + ids[i] + ")", kGroup);
      }
    }
    // Ends the search at the first level that has a climb, whether or not its picture could be
    // taken.
    break;
  }
}

void CrestTour::QXBoss() {
  shooter_.NewRun(kStartUp);
  engine::Process::Current().scenes().LoadScene(Quakestride::QXBossUi::kSceneName);
  shooter_.Advance(5.0f);
  engine::TestHost& host = shooter_.host();
  shooter_.Take("crest-boss-duel.png", "Transform runner: the \"QXBoss\" duel", kGroup);
  // Taps until the completion card appears, at most 150 times 0.05 or 7.5 seconds, so a duel that
  // never ends cannot hang the tour.
  for (int i = 0; i < 150 && !host.Find("CompleteUI/Card"); ++i) {
    host.TapAt({540, 960});
    shooter_.Advance(0.05f);
  }
  shooter_.Advance(0.5f);
  shooter_.Take("crest-boss-won.png", "Transform runner: the \"QXBoss\" duel won", kGroup);
  // The same duel with no input: 26 seconds of idling are left for it to be lost.
  shooter_.NewRun(kStartUp);
  engine::Process::Current().scenes().LoadScene(Quakestride::QXBossUi::kSceneName);
  shooter_.Advance(26.0f);
  shooter_.Take("crest-boss-lost.png", "Transform runner: the \"QXBoss\" duel lost", kGroup);
}

}  // namespace screens

/*
 * Draws the strip of level steps, one page of kSteps levels at a time. Build lays out the steps;
 * OnEnable reads the stored count and passes it to Show, which repaints each step and then lets
 * VuiFor put the reward labels on those that Icons names. The parts of a step are found by child
 * index, so the order in which Build creates them is a contract with Show and VuiFor.
 */
#include "src/modes/runner/crestshift/screens/QXLevelManagerUI.h"

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/crestshift/QXProgression.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

using engine::Color;

namespace {

// Returns null for an index past the last child, which ShowChild takes as nothing to do; `i` must
// not be negative.
engine::Transform* Child(engine::GameObject& button, int i) {
  return i < button.transform().childCount()
             ? button.transform().children()[static_cast<std::size_t>(i)]
             : nullptr;
}

void ShowChild(engine::GameObject& button, int i, bool shown) {
  if (engine::Transform* c = Child(button, i)) c->gameObject().SetActive(shown);
}

}  // namespace

// Gives the rewards to show while level index `a` is being played, as pairs of level index and
// label. The labels count from 1: for a = 7 it is index 9, labelled "10". At 5 two steps are
// marked; 3, 4 and anything from 14 on have none.
std::vector<std::pair<int, std::string>> QXLevelManagerUI::Icons(int a) {
  if (a >= 0 && a <= 2) return {{2, "4"}};
  if (a == 5) return {{5, "6"}, {9, "10"}};
  if (a >= 6 && a <= 9) return {{9, "10"}};
  if (a >= 10 && a <= 13) return {{13, "14"}};
  return {};
}

engine::GameObject& QXLevelManagerUI::Build(engine::Transform* parent) {
  engine::GameObject& strip = ShellUi::Rect("LevelPath", parent, {0, 0}, {900, 160});
  auto& path = strip.AddComponent<QXLevelManagerUI>();
  for (int i = 0; i < kSteps; ++i) {
    // Steps are 180 apart and 80 wide, which leaves a gap of 100: the link is that wide and sits
    // at 90, halfway to the next step. The images ignore raycasts, so the strip takes no presses
    // from what lies behind it.
    engine::GameObject& b = ShellUi::Rect("Level" + std::to_string(i), &strip.transform(),
                                          {-360 + 180 * static_cast<float>(i), 0}, {80, 80});
    ShellUi::AddImage(b, Color{0.1f, 0.2f, 0.35f, 0.9f}).setRaycastTarget(false);
    // 0: the link to the next step, 1: the mark of the level to play, 2: done, 3: its number,
    // 4: the reward's frame, 5: the reward.
    ShellUi::AddImage(ShellUi::Rect("Link", &b.transform(), {90, 0}, {100, 10}),
                      Color{1, 1, 1, 0.5f})
        .setRaycastTarget(false);
    ShellUi::AddImage(ShellUi::Rect("Current", &b.transform(), {0, -52}, {60, 12}),
                      QXScreenParts::kGold)
        .setRaycastTarget(false);
    ShellUi::AddImage(ShellUi::Fill("Done", &b.transform()), Color::FromRGBA8(80, 200, 120))
        .setRaycastTarget(false);
    ShellUi::Label("Number", &b.transform(), {0, 0}, {80, 60}, "", 36).setRaycastTarget(false);
    engine::GameObject& frame = ShellUi::Rect("IconFrame", &b.transform(), {0, 62}, {56, 40});
    ShellUi::AddImage(frame, QXScreenParts::kGold).setRaycastTarget(false);
    ShellUi::Label("Icon", &b.transform(), {0, 62}, {56, 40}, "", 26).setRaycastTarget(false);
    // Pushed in step order, because Show uses the position in this list as the step's place on the
    // page.
    path.LevelBtn.push_back(b.handle<engine::GameObject>());
  }
  return strip;
}

void QXLevelManagerUI::OnEnable() {
  Show(engine::PlayerPrefs::GetInt(QXProgression::kDoneKey, 0));
}

void QXLevelManagerUI::Show(int a) {
  // In C++ the remainder of a negative number is negative or zero, so without this a negative
  // count could leave no step marked as current.
  if (a < 0) a = 0;
  const int at = a % kSteps;
  for (int i = 0; i < static_cast<int>(LevelBtn.size()); ++i) {
    if (!LevelBtn[static_cast<std::size_t>(i)]) continue;
    engine::GameObject& b = *LevelBtn[static_cast<std::size_t>(i)];
    const bool done = i < at;
    // The last step has no neighbour to link to.
    ShowChild(b, 0, i + 1 < kSteps);
    ShowChild(b, 1, i == at);
    ShowChild(b, 2, done);
    // Rewards are cleared on every step first, so none stays behind from an earlier Show; VuiFor
    // turns the wanted ones back on after the loop.
    ShowChild(b, 4, false);
    ShowChild(b, 5, false);
    const float scale = i == at ? kCurrentScale : (done ? kDoneScale : 1.0f);
    b.transform().setLocalScale({scale, scale, 1});
    // Whole division finds the page and the + 1 makes numbers count from 1: for a = kSteps + 2 the
    // first step reads kSteps + 1, and the third is the current one.
    if (engine::Transform* number = Child(b, 3))
      if (auto* text = number->gameObject().GetComponent<engine::Text>())
        text->setText(std::to_string((a / kSteps) * kSteps + i + 1));
  }
  for (const auto& [level, name] : Icons(a)) VuiFor(level, name);
}

void QXLevelManagerUI::VuiFor(int m_LevelNo, const std::string& m_UiName) {
  // Only the place on the page is worked out here, not whether the level belongs to the page
  // shown, so Icons has to name levels from the same page as `a`.
  const std::size_t i = static_cast<std::size_t>(m_LevelNo % kSteps);
  if (i >= LevelBtn.size() || !LevelBtn[i]) return;
  engine::GameObject& b = *LevelBtn[i];
  ShowChild(b, 4, true);
  ShowChild(b, 5, true);
  if (engine::Transform* icon = Child(b, 5))
    if (auto* text = icon->gameObject().GetComponent<engine::Text>()) text->setText(m_UiName);
}

}  // namespace Quakestride

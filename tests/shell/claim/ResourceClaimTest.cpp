/*
 * Checks the animation that flies reward icons to a counter, and above all when and how often the
 * reward is credited. The plain fly only shows icons and calls back; the modified one also credits
 * the amount partway through and makes the counter text climb. The tests advance time to just
 * before and just after these moments, so their waits depend on the animation's timing. They also
 * cover overlapping flies, a scene change in mid-flight, the text counter alone and a second
 * instance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/StorePanel.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

using RCA = ResourceClaimAnimation;

// A canvas with a reward rect, a counter rect and its text, and the animation, in an empty scene.
class ClaimTest : public settingstest::ShellRun {
 protected:
  void SetUp() override {
    StartRun();
    Build();
  }
  void Build() {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();
    canvasT = &canvas.transform();
    start = Rect("Reward", {0, -300});
    end = Rect("Counter", {300, 800});
    auto& label = engine::GameObject::Create("Value", &end->gameObject().transform());
    engine::RectTransform::Of(label);
    text = label.AddComponent<engine::Text>().handle<engine::Text>();
    RCA::Build(nullptr);
  }
  RCA::RectRef Rect(const char* name, engine::Vector2 at) {
    auto& obj = engine::GameObject::Create(name, canvasT);
    auto& rect = engine::RectTransform::Of(obj);
    rect.setAnchoredPosition(at);
    rect.setSizeDelta({100, 100});
    return rect.handle<engine::RectTransform>();
  }
  // Resource 1 is coins; the tests below also use 2 for food and 3 for bucks.
  static int Coins() { return ResourcesData::sharedManager().AmountOfResources(1); }
  static RCA& Claim() { return *RCA::Instance(); }

  engine::Transform* canvasT = nullptr;
  RCA::RectRef start, end;
  RCA::TextRef text;
};

TEST_F(ClaimTest, AFlyShowsOneIconMoreThanItsCappedTotal) {
  Claim().PlayResourceClaimAnimation(1, 3, start, end, canvasT, nullptr, false, false);
  Advance(0.3f);
  // The number flown is the amount up to a cap of 10, plus one: 3 gives 4 icons and 25 gives 11.
  // The larger fly is checked later, at 0.6 s, when all its icons are out.
  EXPECT_EQ(Claim().IconCount(), 4);
  Advance(2.0f);
  EXPECT_EQ(Claim().IconCount(), 0);
  Claim().PlayResourceClaimAnimation(1, 25, start, end, canvasT, nullptr, false, false);
  Advance(0.6f);
  EXPECT_EQ(Claim().IconCount(), 11);
  Advance(2.0f);
  EXPECT_EQ(Claim().IconCount(), 0);
}

TEST_F(ClaimTest, PlainFlyCreditsNothingAndVibratesOnceWhenAsked) {
  const int before = Coins();
  bool done = false;
  Claim().PlayResourceClaimAnimation(
      1, 5, start, end, canvasT, [&] { done = true; }, true, false);
  Advance(3.0f);
  EXPECT_TRUE(done);
  EXPECT_EQ(Coins(), before);
  const auto& vibrations = engine::Process::Current().platform().Vibrations();
  // One vibration of 30 for the whole fly, not one per icon.
  EXPECT_EQ(std::count(vibrations.begin(), vibrations.end(), 30), 1);
}

TEST_F(ClaimTest, GrantingFlyCreditsOnceWhenItsCounterJumpBegins) {
  const int before = Coins();
  bool done = false;
  Claim().PlayResourceClaimAnimationModified(
      1, 10, start, end, canvasT, text, 250, [&] { done = true; }, true);
  Advance(1.0f);
  EXPECT_EQ(Coins(), before);
  // The amount is still owed at this point. The count returns to 0 once it has been credited.
  EXPECT_EQ(Claim().PendingGrants(), 1);
  Advance(0.1f);  // 1.1 s: the grant is due at 1.05 s
  EXPECT_EQ(Coins(), before + 250);
  Advance(0.05f);  // the first pulse: the previous amount plus a tenth
  EXPECT_EQ(text->text(), std::to_string(before + 25));
  Advance(0.15f);
  const int shown = std::stoi(text->text());
  EXPECT_GT(shown, before + 25);
  // The text climbs in tenths of the amount, 250 / 10 = 25, so a value between pulses lies a
  // multiple of 25 above the start.
  EXPECT_EQ((shown - before) % 25, 0);
  Advance(0.5f);  // past the end at 1.65 s and the counter's last step
  EXPECT_TRUE(done);
  EXPECT_EQ(Coins(), before + 250);
  // The final text goes through the store's number format, while the pulses above are plain digits
  // that stoi can read.
  EXPECT_EQ(text->text(), StorePanel::GetStringFromValue(before + 250));
  EXPECT_EQ(Claim().PendingGrants(), 0);
}

// Two overlapping flies, one without a counter text: both amounts arrive; food on the granting
// path stays the caller's to credit.
TEST_F(ClaimTest, OverlappingFliesEachCreditTheirAmount) {
  const int coins = Coins();
  const int bucks = ResourcesData::sharedManager().AmountOfResources(3);
  const int food = ResourcesData::sharedManager().AmountOfResources(2);
  Claim().PlayResourceClaimAnimationModified(1, 10, start, end, canvasT, text, 100, nullptr, false);
  Advance(0.7f);
  // Starts at 0.7 s, before the first fly's grant is due, so two coin grants are open together.
  // Neither may replace the other: 100 + 40 = 140.
  Claim().PlayResourceClaimAnimationModified(1, 4, start, end, canvasT, text, 40, nullptr, false);
  // The empty text reference means there is no counter to animate; the 7 bucks must still arrive.
  Claim().PlayResourceClaimAnimationModified(3, 2, start, end, canvasT, {}, 7, nullptr, false);
  Claim().PlayResourceClaimAnimationModified(2, 2, start, end, canvasT, text, 100, nullptr, false);
  Advance(3.0f);
  EXPECT_EQ(Coins(), coins + 140);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(3), bucks + 7);
  EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(2), food);
}

TEST_F(ClaimTest, SceneChangeDuringAFlyLosesNothing) {
  const int before = Coins();
  Claim().PlayResourceClaimAnimationModified(1, 10, start, end, canvasT, text, 500, nullptr, false);
  Advance(0.3f);
  engine::Process::Current().scenes().LoadScene("Bench");
  Step(2);
  // The scene changes at 0.3 s, well before the usual moment of the grant, so the pending amount
  // is credited at the change instead of being lost.
  EXPECT_EQ(Coins(), before + 500);
  Advance(2.0f);
  // Time runs past the original moment of the grant to show that it is not credited a second time.
  EXPECT_EQ(Coins(), before + 500);
  // The next run reads it back from the player file.
  Restart();
  EXPECT_EQ(Coins(), before + 500);
}

TEST_F(ClaimTest, IncrementTextCountsUpInSteps) {
  Claim().IncrementText(text, 100, 10, 1.0f);
  // The first step shows at once: 101. Ten steps in one second are 0.1 s apart, so half a second
  // adds five and gives 106, and the count then stops at 110.
  EXPECT_EQ(text->text(), "101");
  Advance(0.5f);
  EXPECT_EQ(text->text(), "106");
  Advance(1.0f);
  EXPECT_EQ(text->text(), "110");
  Claim().IncrementText(text, 100, 60, 2.0f);
  // A new call on the same text starts from its own start value, not from the 110 on display, and
  // ends exactly on 100 + 60 = 160.
  EXPECT_EQ(text->text(), "101");
  Advance(0.05f);
  EXPECT_EQ(text->text(), "104");
  Advance(3.0f);
  EXPECT_EQ(text->text(), "160");
}

TEST_F(ClaimTest, SecondInstanceDestroysItself) {
  RCA* first = RCA::Instance();
  RCA::Build(nullptr);
  // One step passes before the check, so the second animation has had its start and still has not
  // taken the first one's place.
  Step();
  EXPECT_EQ(RCA::Instance(), first);
}

}  // namespace

/*
 * Checks how creatures are unlocked step by step, first through the stored progress alone and then
 * through the panel that shows it. Opening an offer picks the first creature in the list that is
 * neither claimed nor given up, and already adds one step unless that step would complete it. From
 * there a rewarded ad adds a step, while the final claim goes through the video-ad sequence.
 * Progress and the claimed and given-up flags are prefs keyed by creature id, so tests write them
 * before opening.
 */
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/screens/GetProductPanel.h"
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "tests/modes/arena/brawl/screens/ScreensRun.h"

namespace Tidebrawl {

namespace screenstest {
namespace {

using P = ProductRewardProgress;

class UnlockPanel : public ScreensRun {
 protected:
  void SetUp() override {
    StartRun();
    LoadHome();
  }
  // Counts the rows instead of answering yes or no, so that a creature granted twice shows up as
  // 2.
  static int Owned(int productId) {
    int n = 0;
    for (const auto& p : AppDelegate::sharedManager().allProductData)
      n += p && p->productInfo && p->productInfo->productid == productId;
    return n;
  }
  static void Set(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
  // Opens the panel the way the shell does and gives it one frame. Opening also takes the first
  // step, so any progress a test needs must be stored before this call.
  GetProductPanel& OpenPanel() {
    UIManager::sharedManager()->LoadStorePanel(PanelId(Panel::buyProductByPlay));
    Step();
    auto* obj = engine::GameObject::Find("AnimationCanvas/GetProductPanel");
    EXPECT_NE(obj, nullptr);
    return *obj->GetComponent<GetProductPanel>();
  }
};

TEST_F(UnlockPanel, AFreshPlayerStartsTheFirstCreatureAtOneStepAndAnAdAddsOne) {
  const auto offer = P::Open();
  ASSERT_TRUE(offer.found);
  EXPECT_EQ(offer.productId, 2375);
  // The offer reports the value before the step and the size of the step, while the stored
  // progress is already the sum: 0 + 10 = 10.
  EXPECT_EQ(offer.previousValue, 0);
  EXPECT_EQ(offer.valueToAdd, 10);
  EXPECT_FALSE(offer.claimable);
  EXPECT_EQ(P::Progress(2375), 10);
  EXPECT_EQ(P::AddStep(2375, 10), 20);
  EXPECT_EQ(P::Progress(2375), 20);
}

TEST_F(UnlockPanel, AtNinetyTheClaimOfferKeepsTheStoredProgress) {
  Set("getProduct2375", 90);
  const auto offer = P::Open();
  // One more step of 10 would reach 100, so Open offers the claim and leaves the stored 90 alone.
  EXPECT_TRUE(offer.claimable);
  EXPECT_EQ(P::Progress(2375), 90);
}

TEST_F(UnlockPanel, AnOwnedCreatureIsMarkedClaimedAndTheNextIsOffered) {
  ASSERT_TRUE(ProductData::CreateProductInDatabase(2375, false, 1, ""));
  const auto offer = P::Open();
  // Open itself sets the flag when it finds the creature owned, then moves on to the next in the
  // list.
  EXPECT_TRUE(P::Claimed(2375));
  EXPECT_EQ(offer.productId, 2317);
}

TEST_F(UnlockPanel, WhenAllAreClaimedOrGivenUpTheGivenUpOnesRestart) {
  // Nothing is left to offer here: the first creature is claimed and the other two are given up.
  Set("getProduct2375", 100);
  Set("getProduct2375Claimed", 1);
  Set("getProduct2317", 40);
  Set("getProduct2317Ignored", 1);
  Set("getProduct2864", 70);
  Set("getProduct2864Ignored", 1);
  const auto offer = P::Open();
  EXPECT_EQ(offer.productId, 2317);
  // The old 40 is cleared to 0, then the opening step is added because this creature is the one
  // offered. The other restarts at 0 and gets no step.
  EXPECT_EQ(P::Progress(2317), 10);
  EXPECT_EQ(P::Progress(2864), 0);
  EXPECT_FALSE(P::Ignored(2864));
  Set("getProduct2317Claimed", 1);
  Set("getProduct2864Claimed", 1);
  // Claimed creatures are not restarted, so with all three claimed there is no offer.
  EXPECT_FALSE(P::Open().found);
}

TEST_F(UnlockPanel, TheResultScreensCheckMarksOwnedCreaturesUpToTheFirstToUnlock) {
  // Owns the first and third creatures, leaving a gap at the second.
  ASSERT_TRUE(ProductData::CreateProductInDatabase(2375, false, 1, ""));
  ASSERT_TRUE(ProductData::CreateProductInDatabase(2864, false, 1, ""));
  P::MarkOwnedAsClaimed();
  EXPECT_TRUE(P::Claimed(2375));
  EXPECT_FALSE(P::Claimed(2864));  // 2317 is still to unlock: the check stops there
}

TEST_F(UnlockPanel, ClaimingByAdGivesTheCreatureOnceThenGoesHome) {
  Set("getProduct2375", 90);
  GetProductPanel& panel = OpenPanel();
  EXPECT_TRUE(Active("AnimationCanvas/GetProductPanel/ClaimButton"));
  EXPECT_FALSE(Active("AnimationCanvas/GetProductPanel/AdButton"));
  ASSERT_TRUE(Press("AnimationCanvas/GetProductPanel/ClaimButton"));
  // A second tap while the first request is still unanswered; it must not queue another video.
  panel.ClaimButtonCallback();
  // The claim goes through the video-ad sequence, not the rewarded-ad entry.
  EXPECT_TRUE(ads->pending.empty());
  ASSERT_EQ(services->videos.size(), 1u);
  services->AnswerVideo(false);  // not completed: nothing changes, the offer stays
  EXPECT_EQ(Owned(2375), 0);
  EXPECT_TRUE(Active("AnimationCanvas/GetProductPanel/ClaimButton"));
  // The failed video has to release the claim again, or this second attempt would request nothing.
  panel.ClaimButtonCallback();
  services->AnswerVideo(true);
  // The grant must happen once however often the completion arrives, hence the count of 1 below.
  panel.OnAdCompleteForClaim(true);  // a duplicate answer
  EXPECT_EQ(Owned(2375), 1);
  EXPECT_TRUE(P::Claimed(2375));
  // The celebration bursts out over the panel.
  engine::GameObject* burst =
      engine::GameObject::Find("AnimationCanvas/GetProductPanel/Celebration");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().childCount(), GetProductPanel::kCelebrationBits);
  // Long enough for the celebration to end and the panel to be gone; the count is read again in
  // case leaving grants a second one.
  Advance(3.5f);
  EXPECT_EQ(engine::GameObject::Find("AnimationCanvas/GetProductPanel"), nullptr);
  EXPECT_EQ(Owned(2375), 1);
}

TEST_F(UnlockPanel, AnAdThatDoesNotCompleteChangesNothingAndLoseItGivesUp) {
  GetProductPanel& panel = OpenPanel();
  EXPECT_EQ(P::Progress(2375), 10);
  EXPECT_EQ(TextAt("AnimationCanvas/GetProductPanel/AdButton/Text"), "+10%");
  ASSERT_TRUE(Press("AnimationCanvas/GetProductPanel/AdButton"));
  // Without a reward the progress stays at the 10 set by opening, and the button stays so the
  // player can try again.
  ads->Answer(false);
  EXPECT_EQ(P::Progress(2375), 10);
  EXPECT_TRUE(Active("AnimationCanvas/GetProductPanel/AdButton"));
  ASSERT_TRUE(Press("AnimationCanvas/GetProductPanel/AdButton"));
  ads->Answer(true);
  EXPECT_EQ(P::Progress(2375), 20);
  Set("getProduct2375", 90);
  panel.productID = 2375;
  // Giving up sets a flag and leaves the creature unclaimed; Open passes it over until no other is
  // left.
  panel.LoseItButtonCallback();
  EXPECT_TRUE(P::Ignored(2375));
}

// The bar fills over 1 s while its text counts to the new percentage in 0.5 s.
TEST_F(UnlockPanel, TheBarFillsOverOneSecond) {
  Set("getProduct2375", 40);
  OpenPanel();
  auto* bar = engine::GameObject::Find("AnimationCanvas/GetProductPanel/PercentageBar/Fill")
                  ->GetComponent<engine::Image>();
  Advance(0.5f);
  // Opening raises 40 to 50, so halfway through the second the bar is at 0.45. A frame moves it by
  // about 0.003, so the tolerance allows for roughly three frames. The text takes half the time
  // and already reads 50%.
  EXPECT_NEAR(bar->fillAmount(), 0.45f, 0.01f);
  EXPECT_EQ(TextAt("AnimationCanvas/GetProductPanel/PercentageBar/txtPrecentageInBar"), "50%");
  Advance(0.55f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
}

// The title drops in from the top edge in 0.5 s; the offered button grows in and then pulses.
TEST_F(UnlockPanel, TheTitleDropsInAndTheOfferedButtonPulses) {
  OpenPanel();
  auto rectAt = [](const std::string& path) -> engine::RectTransform& {
    return engine::RectTransform::Of(*engine::GameObject::Find(path));
  };
  auto& title = rectAt("AnimationCanvas/GetProductPanel/txtTitle");
  // Only one frame has passed since opening; the resting height is 700.
  EXPECT_GT(title.anchoredPosition().y, 750.0f);  // still dropping
  Advance(0.6f);
  EXPECT_FLOAT_EQ(title.anchoredPosition().y, 700.0f);
  auto& ad = engine::GameObject::Find("AnimationCanvas/GetProductPanel/AdButton")->transform();
  // Starts at full size, so only a scale below 1 is recorded. The grow-in must be over by now, or
  // its small scales would be taken for the pulse.
  float smallest = 1.0f;
  for (int i = 0; i < 40; ++i) {
    Step();
    smallest = std::min(smallest, ad.localScale().x);
  }
  // The 40 frames, about 1.3 s, must catch a dip of more than half the pulse depth, and no dip may
  // go deeper than the full depth plus a small margin.
  EXPECT_LT(smallest, 1.0f - GetProductPanel::kPulse / 2);
  EXPECT_GE(smallest, 1.0f - GetProductPanel::kPulse - 0.01f);
}

// The creature on offer is shown as its young model, standing behind the panel's open window.
TEST_F(UnlockPanel, TheOfferedCreatureIsShownAsItsModelInThePanelsWindow) {
  GetProductPanel& panel = OpenPanel();
  ASSERT_EQ(panel.productID, 2375);
  ASSERT_TRUE(panel.productWindow);
  CreaturePreview* preview = CreaturePreview::Of(*panel.productWindow);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->productId(), 2375);
  // The preview has to hold a live model on its stage as well as the right id.
  ASSERT_NE(preview->stage(), nullptr);
  EXPECT_TRUE(preview->stage()->activeInHierarchy());
}

}  // namespace
}  // namespace screenstest

}  // namespace Tidebrawl

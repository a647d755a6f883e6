#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shop/adreward/AdRequestPanel.h"
#include "src/shop/adreward/AdRewardClaim.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

class AdClaim : public rewardtest::RewardRun {
 protected:
  AdRewardClaim& OpenClaim(int value) {
    engine::GameObject& root = AdRewardClaim::Build(canvas_);
    auto& claim = *root.GetComponent<AdRewardClaim>();
    claim.ResourceType = 1;
    claim.ResourceValue = value;
    claim.Assign();
    Step();
    return claim;
  }
};

// The offer pays when the video ends; the claim panel that follows shows the gift, counts up to
// the paid amount and closes the offer, and crediting it again would pay the gift twice.
TEST_F(AdClaim, ShowsTheGiftPaysNothingAndClosesTheOffer) {
  ResourceClaimAnimation::Build(canvas_);
  engine::GameObject& offerRoot = AdRequestPanel::Build(canvas_);
  auto offer = offerRoot.handle<engine::GameObject>();
  Step();
  ASSERT_TRUE(ResourcesData::sharedManager().AddResource(1, 20, true));  // the offer's payment
  const int paid = Coins();
  AdRewardClaim& claim = OpenClaim(20);
  auto self = claim.gameObject().handle<engine::GameObject>();
  EXPECT_EQ(claim.txtResourcesAmount->text(), "+20Coins");
  claim.Assign();  // a second start does nothing
  Step(90);        // the flight and the count-up (2 s)
  EXPECT_TRUE(claim.landed());
  EXPECT_EQ(Coins(), paid);
  EXPECT_FALSE(offer) << "the landing closes the offer";
  Step(75);
  EXPECT_FALSE(self) << "destroyed DestroyTimer seconds after landing";
  EXPECT_EQ(Coins(), paid);
}

TEST_F(AdClaim, ANegativeAmountShowsNothingAndNeedsNoFlyer) {
  const int before = Coins();
  AdRewardClaim& claim = OpenClaim(-5);  // and no claim animation in the scene
  EXPECT_EQ(claim.txtResourcesAmount->text(), "+0Coins");
  Step(90);
  EXPECT_TRUE(claim.landed());
  EXPECT_EQ(Coins(), before);
}

}  // namespace

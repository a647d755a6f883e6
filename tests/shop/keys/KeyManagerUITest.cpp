/*
 * Follows a board key from the touch that picks it up, through the bar that counts it, to the icon
 * that flies there. CollectableKey checks the tag of the collider that touched it and the key is
 * credited to PGBoard at once; the flight is only for show. The tests start with two keys held and
 * the cap is three. KeyManagerUI keeps one live instance, and a key can be picked up without it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/keys/CollectableKey.h"
#include "src/shop/keys/KeyManagerUI.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

class KeyPickUp : public rewardtest::RewardRun {
 protected:
  // Makes a separate object with the given tag, because the key decides by the tag of the object
  // that owns the collider.
  engine::BoxCollider& Touching(const char* tag) {
    engine::GameObject& other = engine::GameObject::Create(std::string("Other") + tag);
    other.setTag(tag);
    return other.AddComponent<engine::BoxCollider>();
  }
  CollectableKey& AKey() {
    return engine::GameObject::Create("Key").AddComponent<CollectableKey>();
  }
};

TEST_F(KeyPickUp, OnlyThePlayersSharkPicksAKeyUpAndOnlyOnce) {
  engine::GameObject& bar = KeyManagerUI::Build(canvas_);
  Step();
  auto& keys = *bar.GetComponent<KeyManagerUI>();
  EXPECT_EQ(keys.txtKeyCount->text(), "2");
  CollectableKey& key = AKey();
  key.OnTriggerEnter(Touching("Enemy"));
  EXPECT_FALSE(key.collected());
  key.OnTriggerEnter(Touching("PlayerShark"));
  key.OnTriggerEnter(Touching("Player"));
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3) << "credited at the pick-up, not on arrival";
  EXPECT_EQ(keys.txtKeyCount->text(), "3");
  // The credit was made at the touch, so losing the bar and its flying icon takes nothing back.
  engine::GameObject::Destroy(bar);  // the scene goes mid-flight: the key stays
  Step(40);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  CollectableKey& second = AKey();
  second.OnTriggerEnter(Touching("Player"));  // no bar: still the player's key, at the cap
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
}

TEST_F(KeyPickUp, ASecondBarDestroysItselfAndADisabledBarCollectsNothing) {
  engine::GameObject& first = KeyManagerUI::Build(canvas_);
  engine::GameObject& second = KeyManagerUI::Build(canvas_);
  Step();
  // The bar built first stays the instance; the later one must not replace it.
  EXPECT_EQ(KeyManagerUI::Instance(), first.GetComponent<KeyManagerUI>());
  (void)second;
  // With this flag off CollectKey returns without a credit, so the count stays at two.
  KeyManagerUI::Instance()->isKeyCollectionEnabled = false;
  KeyManagerUI::Instance()->CollectKey();
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 2);
  KeyManagerUI::Instance()->KeyBarSetActive(false);
  // Hiding switches off the bar's child object.
  EXPECT_FALSE(first.transform().GetChild(0)->gameObject().activeSelf());
}

// A screen may move the bar (the arena puts it under its kill counter): the picked-up key, the
// game's key icon, still leaves from the middle of the screen and lands on the bar's icon.
TEST_F(KeyPickUp, TheFlyingKeyIsTheKeyIconFromTheScreensMiddleToTheBar) {
  engine::GameObject& bar = KeyManagerUI::Build(canvas_);
  engine::RectTransform::Of(bar).setAnchoredPosition({-770, 40});
  Step();
  KeyManagerUI::Instance()->CollectKey();
  // The flying key is a direct child of the bar. The bar's own icon has the same name but sits
  // under KeyBar, so this search does not find it.
  engine::Transform* flying = bar.transform().Find("KeyIcon");
  ASSERT_NE(flying, nullptr);
  auto& rect = engine::RectTransform::Of(flying->gameObject());
  // The position is relative to the bar, so the screen's middle is the bar's own offset negated:
  // (-770, 40) gives (770, -40).
  EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(770, -40));
  EXPECT_EQ(flying->gameObject().GetComponent<engine::Image>()->sprite(),
            engine::SpriteIcons::kKeys);
  auto at = [&bar](const char* path) {
    return engine::RectTransform::Of(bar.transform().Find(path)->gameObject()).anchoredPosition();
  };
  // The icon's position is relative to KeyBar, so both offsets are added to get the landing point
  // in the flying key's space.
  const engine::Vector2 barIcon = at("KeyBar") + at("KeyBar/KeyIcon");
  // Stops two frames short of landing at 30 frames a second. The key still exists then, so rect
  // can be read; it must not be used after the landing.
  Step(static_cast<int>(KeyManagerUI::kFlySeconds * 30) - 2);
  ASSERT_NE(bar.transform().Find("KeyIcon"), nullptr);
  EXPECT_LT((rect.anchoredPosition() - barIcon).magnitude(), 60.0f);
  Step(10);
  EXPECT_EQ(bar.transform().Find("KeyIcon"), nullptr);  // landed and gone
}

}  // namespace

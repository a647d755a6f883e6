#include "src/shop/threebox/ThreeBoxReward.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/threebox/RewardItem.h"

namespace {

int UnownedCreature() {
  const auto& notOwned = ProductData::GetAllNotBuyProduct();
  if (notOwned.empty()) return 0;
  auto& random = engine::Process::Current().random();
  const auto& pick = notOwned[random.Range(0, static_cast<int>(notOwned.size()))];
  return pick ? pick->productid : 0;
}

}  // namespace

ThreeBoxReward::Reward ThreeBoxReward::Draw(int collectedCount, int r, int creature) {
  Reward reward;
  if (collectedCount >= 2 && creature != 0) {
    reward.productId = creature;
    return reward;
  }
  reward.coins = r * (collectedCount + 1) * 5;
  return reward;
}

engine::GameObject& ThreeBoxReward::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill(kTemplateName, parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 250));
  auto& panel = root.AddComponent<ThreeBoxReward>();
  ShellUi::Label("Title", &root.transform(), {0, 400}, {900, 110}, "PICK A BOX", 68)
      .setColor(engine::Color::white());
  for (int k = 0; k < kBoxes; ++k)
    panel.rewardItemList[k] =
        RewardItem::Build(&root.transform(), k, {-320.0f + 320.0f * k, 60}).handle<RewardItem>();
  engine::Button& noThanks =
      ShellUi::CaptionButton("btnNoThanks", &root.transform(), {0, -300}, {420, 120}, "No thanks");
  noThanks.gameObject().SetActive(false);
  panel.btnNoThanks = noThanks.handle<engine::Button>();
  return root;
}

void ThreeBoxReward::Start() {
  const auto self = handle<ThreeBoxReward>();
  for (int k = 0; k < kBoxes; ++k)
    if (auto* b = Box(k))
      b->onClick.AddListener([self, k] {
        if (auto* p = self.get()) p->OnBoxTapped(k);
      });
  if (auto* b = btnNoThanks.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
}

void ThreeBoxReward::OnBoxTapped(int index) {
  if (index < 0 || index >= kBoxes || opened_[index] || adPending_) return;
  if (clickCount == 0) {
    clickCount = 1;
    CollectReward(index);
    for (int k = 0; k < kBoxes; ++k)
      if (auto* item = rewardItemList[k].get(); item && !opened_[k]) item->ShowBadge(false);
    if (auto* b = btnNoThanks.get()) b->gameObject().SetActive(true);
    return;
  }
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<ThreeBoxReward>(), index](bool rewarded) {
        auto* p = self.get();
        if (!p) return;
        p->adPending_ = false;
        if (rewarded && !p->opened_[index]) p->CollectReward(index);
      },
      kAdPlacement);
}

void ThreeBoxReward::CollectReward(int index) {
  opened_[index] = true;
  const int r = engine::Process::Current().random().Range(3, 6);
  const Reward reward = Draw(collectedCount, r, collectedCount >= 2 ? UnownedCreature() : 0);
  ++collectedCount;
  if (reward.productId != 0) {
    const auto info = DBProductInfo::FindProductInfo(reward.productId);
    if (info && ProductData::BuyProductFinal(info, true)) {
      if (auto* item = rewardItemList[index].get()) item->ShowOpened("Creature!");
      return;
    }
    spdlog::warn("[threebox] the creature {} could not be granted", reward.productId);
    return;
  }
  ResourcesData::sharedManager().AddResource(kCoins, reward.coins, true);
  if (auto* item = rewardItemList[index].get())
    item->ShowOpened("+" + std::to_string(reward.coins));
}

engine::Button* ThreeBoxReward::Box(int index) const {
  if (index < 0 || index >= kBoxes) return nullptr;
  auto* item = rewardItemList[index].get();
  return item ? item->imageBox.get() : nullptr;
}

void ThreeBoxReward::Close() {
  engine::GameObject::Destroy(gameObject());
}

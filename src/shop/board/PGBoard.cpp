#include "src/shop/board/PGBoard.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/board/PanelClaimProduct.h"

namespace {

struct BoardEvents {
  std::vector<std::function<void()>> onUpdateKey;
  std::vector<std::function<void(bool)>> onOpenClose;
};

const engine::Color kKeyActive = engine::Color::FromRGBA8(250, 200, 40);
const engine::Color kKeyDeActive = engine::Color::FromRGBA8(70, 70, 80);
const engine::Color kChestClosed = engine::Color::FromRGBA8(150, 90, 40);
const engine::Color kChestOpen = engine::Color::FromRGBA8(60, 120, 70);

void RaiseOpenClose(bool open) {
  const auto handlers = PGBoard::onOpenClose();
  for (const auto& fn : handlers)
    if (fn) fn(open);
}

int PickRewardedProduct() {
  const auto& notOwned = ProductData::GetAllNotBuyProduct();
  if (notOwned.empty()) return 0;
  auto& random = engine::Process::Current().random();
  const auto& pick = notOwned[random.Range(0, static_cast<int>(notOwned.size()))];
  return pick ? pick->productid : 0;
}

}  // namespace

int PGBoard::getUnlockedKeysAmount() {
  return std::clamp(engine::PlayerPrefs::GetInt(kKeysPref, kDefaultKeys), 0, kMaxKeys);
}

void PGBoard::setUnlockedKeysAmount(int n) {
  engine::PlayerPrefs::SetInt(kKeysPref, std::clamp(n, 0, kMaxKeys));
  const auto handlers = OnUpdateKey();
  for (const auto& fn : handlers)
    if (fn) fn();
}

void PGBoard::addUnlockedKeysAmount(int n) {
  setUnlockedKeysAmount(std::min(getUnlockedKeysAmount() + n, kMaxKeys));
}

bool PGBoard::isUnlockedKeysFulled() {
  return getUnlockedKeysAmount() == kMaxKeys;
}

std::vector<std::function<void()>>& PGBoard::OnUpdateKey() {
  return core::ProcessSingleton<BoardEvents>::Get().onUpdateKey;
}

std::vector<std::function<void(bool)>>& PGBoard::onOpenClose() {
  return core::ProcessSingleton<BoardEvents>::Get().onOpenClose;
}

engine::GameObject& PGBoard::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill(kObjectName, parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 250));
  auto& board = root.AddComponent<PGBoard>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 700}, {900, 110}, "KEY CHESTS", 72)
      .setColor(engine::Color::white());
  board.lblReward = ShellUi::Label("lblReward", inside, {0, 590}, {900, 80},
                                   "Best reward " + std::to_string(BoardModel::kBestReward), 48)
                        .handle<engine::Text>();
  board.txtCoins =
      ShellUi::Label("txtCoins", inside, {0, 500}, {900, 70}, "", 44).handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("CoinImage", inside, {-380, 500}, {70, 70});
  ShellUi::AddImage(coin, engine::Color::FromRGBA8(250, 210, 60));
  board.coinImage = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  for (int p = 0; p < BoardModel::kChests; ++p) {
    const engine::Vector2 at = BoardModel::ChestPosition(p, kChestSize) + engine::Vector2{0, 40};
    engine::Button& chest =
        ShellUi::CaptionButton(std::to_string(p), inside, at, {kChestSize, kChestSize}, "?");
    board.chests[p] = chest.handle<engine::Button>();
  }
  for (int k = 0; k < kMaxKeys; ++k) {
    engine::GameObject& slot = ShellUi::Rect("Keyplace" + std::to_string(k + 1), inside,
                                             {-130.0f + 130.0f * k, -420}, {110, 110});
    engine::GameObject& key = ShellUi::Rect("key", &slot.transform(), {0, 0}, {90, 90});
    board.keySlots[k] = ShellUi::AddImage(key, kKeyDeActive).handle<engine::Image>();
  }
  board.txtKeys =
      ShellUi::Label("txtKeys", inside, {0, -520}, {900, 70}, "", 44).handle<engine::Text>();
  board.txtAdBadge = ShellUi::Label("AdBadge", inside, {0, -600}, {900, 70},
                                    "No keys: tap a chest and watch a video for 3 keys", 36)
                         .handle<engine::Text>();
  engine::Button& unlock =
      ShellUi::CaptionButton("unlockDragonBtn", inside, {0, -720}, {500, 110}, "Board finished");
  board.unlockDragonBtn = unlock.gameObject().handle<engine::GameObject>();
  board.crossBtn = ShellUi::CaptionButton("crossBtn", inside, {420, 760}, {110, 110}, "X")
                       .handle<engine::Button>();
  return root;
}

void PGBoard::Start() {
  const auto self = handle<PGBoard>();
  for (int p = 0; p < BoardModel::kChests; ++p) {
    if (auto* chest = chests[p].get()) {
      // The chest's position is its object's name.
      const int position = std::stoi(chest->gameObject().name());
      chest->onClick.AddListener([self, position] {
        if (auto* board = self.get()) board->OnClickedItemBtnClicked(position);
      });
    }
  }
  if (auto* cross = crossBtn.get())
    cross->onClick.AddListener([self] {
      if (auto* board = self.get()) board->CloseBoard();
    });
  keyListener_ = static_cast<int>(OnUpdateKey().size());
  OnUpdateKey().push_back([self] {
    if (auto* board = self.get()) board->RefreshKeys();
  });
  RefreshKeys();
}

void PGBoard::OnEnable() {
  model_.InitializeAgain(engine::Process::Current().random(), PickRewardedProduct());
  canItemOpenNow = true;
  for (auto& chest : chests) {
    if (auto* button = chest.get()) {
      button->setInteractable(true);
      if (auto* image = button->gameObject().GetComponent<engine::Image>())
        image->setColor(kChestClosed);
      if (auto* label = button->gameObject().transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->setText("?");
    }
  }
  if (auto* done = unlockDragonBtn.get()) done->SetActive(false);
  HubServices::Current().LogEvent("PGBoard_Open");
  if (!announcedOpen_) {
    announcedOpen_ = true;
    RaiseOpenClose(true);
  }
  RefreshKeys();
}

void PGBoard::OnDestroy() {
  if (announcedOpen_) RaiseOpenClose(false);
  // Listeners of a gone board answer nothing (their handle is null); drop ours.
  auto& listeners = OnUpdateKey();
  if (keyListener_ >= 0 && keyListener_ < static_cast<int>(listeners.size()))
    listeners[keyListener_] = nullptr;
}

void PGBoard::RefreshKeys() {
  const int keys = getUnlockedKeysAmount();
  for (int k = 0; k < kMaxKeys; ++k)
    if (auto* slot = keySlots[k].get()) slot->setColor(k < keys ? kKeyActive : kKeyDeActive);
  if (auto* t = txtKeys.get()) t->setText("Keys: " + std::to_string(keys));
  if (auto* badge = txtAdBadge.get()) badge->gameObject().SetActive(keys <= 0);
  if (auto* t = txtCoins.get())
    t->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void PGBoard::OnClickedItemBtnClicked(int position) {
  if (!canItemOpenNow || model_.IsOpened(position) || model_.Finished()) return;
  if (getUnlockedKeysAmount() <= 0) {
    if (adPending_) return;
    adPending_ = true;
    Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self = handle<PGBoard>()](bool rewarded) {
          if (rewarded) addUnlockedKeysAmount(kAdKeys);  // the keys are the player's, board or not
          if (auto* board = self.get()) board->adPending_ = false;
        },
        kAdPlacement);
    return;
  }
  const auto opening = model_.OpenChest(position);
  if (!opening) return;
  // Decided, spent and credited now; what follows only shows it.
  setUnlockedKeysAmount(getUnlockedKeysAmount() - 1);
  if (opening->productId != 0) {
    const auto info = DBProductInfo::FindProductInfo(opening->productId);
    if (!info || !ProductData::BuyProductFinal(info, true))
      spdlog::warn("[board] the creature {} could not be granted", opening->productId);
  } else {
    ResourcesData::sharedManager().AddResource(kCoins, opening->coins, true);
  }
  spdlog::info("[board] chest {} opened as number {}: {} coins, creature {}", position,
               opening->ordinal, opening->coins, opening->productId);
  canItemOpenNow = false;
  if (auto* cross = crossBtn.get()) cross->gameObject().SetActive(false);
  StartCoroutine(OpenSequence(position, *opening));
}

engine::Routine PGBoard::OpenSequence(int position, BoardModel::Opening opening) {
  co_await engine::WaitForSeconds(0.5f);  // the key's flight to the chest
  co_await engine::WaitForSeconds(0.2f);
  co_await engine::WaitForSeconds(0.2f);  // the lid and the burst
  Reveal(position, opening);
  if (opening.coins > 0) co_await engine::WaitForSeconds(1.5f);  // the coins' flight
  canItemOpenNow = true;
  if (auto* cross = crossBtn.get()) cross->gameObject().SetActive(true);
  if (auto* done = unlockDragonBtn.get()) done->SetActive(model_.Finished());
  RefreshKeys();
}

void PGBoard::Reveal(int position, BoardModel::Opening opening) {
  auto* chest = chests[position].get();
  if (!chest) return;
  chest->setInteractable(false);
  if (auto* image = chest->gameObject().GetComponent<engine::Image>()) image->setColor(kChestOpen);
  if (auto* label = chest->gameObject().transform().Find("Text")) {
    if (auto* text = label->gameObject().GetComponent<engine::Text>())
      text->setText(opening.productId != 0 ? "Creature!" : "+" + std::to_string(opening.coins));
  }
  if (opening.productId != 0) {
    PanelClaimProduct::Build(&transform(), opening.productId);  // onClaim left empty
    return;
  }
  if (opening.coins <= 0) return;
  if (auto* fly = ResourceClaimAnimation::Instance()) {
    fly->PlayResourceClaimAnimation(
        kCoins, std::min(opening.coins, ResourceClaimAnimation::kMaxIconIndex),
        engine::RectTransform::Of(chest->gameObject()).handle<engine::RectTransform>(), coinImage,
        &transform(), nullptr, false, false);
  }
}

void PGBoard::CloseBoard() {
  engine::GameObject::Destroy(gameObject());
}

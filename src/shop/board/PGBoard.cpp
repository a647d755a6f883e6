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
#include "src/data/db/PlayerStep.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/board/PanelClaimProduct.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "src/shop/rewards/RewardTweens.h"
#include "src/shop/threebox/ThreeBoxReward.h"

namespace {

struct BoardEvents {
  std::vector<std::function<void()>> onUpdateKey;
  std::vector<std::function<void(bool)>> onOpenClose;
};

const engine::Color kKeyActive = engine::Color::FromRGBA8(250, 200, 40);
const engine::Color kKeyDeActive = engine::Color::FromRGBA8(70, 70, 80);
const engine::Color kChestClosed = engine::Color::FromRGBA8(150, 90, 40);
const engine::Color kChestOpen = engine::Color::FromRGBA8(60, 120, 70);
const engine::Color kChestLid = engine::Color::FromRGBA8(200, 140, 60);
constexpr const char* kKeySprite = "Images/ResourceBar/keys";
const engine::Color kBackdrop = engine::Color::FromRGBA8(8, 28, 56, 250);
// The window of the best reward's creature, between the title rows and the chests.
constexpr engine::Vector2 kPreviewAt{0, 475};
constexpr engine::Vector2 kPreviewSize{340, 190};
// The chests, the keys below them and the buttons, from the middle of the screen down.
constexpr float kGridY = -70;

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
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});  // catches the taps meant for the home
  auto& board = root.AddComponent<PGBoard>();
  engine::Transform* inside = &root.transform();
  board.bestRewardRenderTex = CreaturePreview::Backdrop(inside, kPreviewAt, kPreviewSize, kBackdrop)
                                  .handle<engine::GameObject>();
  ShellUi::Label("Title", inside, {0, 830}, {700, 110}, "KEY CHESTS", 72)
      .setColor(engine::Color::white());
  board.lblReward = ShellUi::Label("lblReward", inside, {0, 670}, {900, 70},
                                   "Best reward " + std::to_string(BoardModel::kBestReward), 44)
                        .handle<engine::Text>();
  board.txtCoins =
      ShellUi::Label("txtCoins", inside, {40, 740}, {300, 70}, "", 44).handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("CoinImage", inside, {-140, 740}, {64, 64});
  ShellUi::AddImage(coin, engine::Color::FromRGBA8(250, 210, 60), "Images/ResourceBar/coins");
  board.coinImage = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  for (int p = 0; p < BoardModel::kChests; ++p) {
    const engine::Vector2 at =
        BoardModel::ChestPosition(p, kChestSize) + engine::Vector2{0, kGridY};
    engine::Button& chest =
        ShellUi::CaptionButton(std::to_string(p), inside, at, {kChestSize, kChestSize}, "?");
    board.chests[p] = chest.handle<engine::Button>();
  }
  for (int k = 0; k < kMaxKeys; ++k) {
    engine::GameObject& slot = ShellUi::Rect("Keyplace" + std::to_string(k + 1), inside,
                                             {-130.0f + 130.0f * k, -510}, {110, 110});
    engine::GameObject& key = ShellUi::Rect("key", &slot.transform(), {0, 0}, {90, 90});
    board.keySlots[k] = ShellUi::AddImage(key, kKeyDeActive, kKeySprite).handle<engine::Image>();
  }
  board.txtKeys =
      ShellUi::Label("txtKeys", inside, {0, -600}, {900, 70}, "", 44).handle<engine::Text>();
  board.txtAdBadge = ShellUi::Label("AdBadge", inside, {0, -670}, {900, 70},
                                    "No keys: tap a chest and watch a video for 3 keys", 36)
                         .handle<engine::Text>();
  engine::Button& unlock = ShellUi::CaptionButton("unlockDragonBtn", inside, {0, -790}, {640, 110},
                                                  "Open the bonus boxes");
  board.unlockDragonBtn = unlock.gameObject().handle<engine::GameObject>();
  if (auto* t = board.lblReward.get()) t->setColor(engine::Color::white());
  if (auto* t = board.txtCoins.get()) t->setColor(engine::Color::white());
  if (auto* t = board.txtKeys.get()) t->setColor(engine::Color::white());
  if (auto* t = board.txtAdBadge.get()) t->setColor(engine::Color::white());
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
  if (auto* done = unlockDragonBtn.get())
    if (auto* button = done->GetComponent<engine::Button>())
      button->onClick.AddListener([self] {
        if (auto* board = self.get()) board->OpenBoxReward();
      });
  keyListener_ = static_cast<int>(OnUpdateKey().size());
  OnUpdateKey().push_back([self] {
    if (auto* board = self.get()) board->RefreshKeys();
  });
  // The board wakes before its chests are built: show the fresh deal now they are.
  ShowFreshBoard();
  RefreshKeys();
}

void PGBoard::OnEnable() {
  model_.InitializeAgain(engine::Process::Current().random(), PickRewardedProduct());
  canItemOpenNow = true;
  ShowFreshBoard();
  HubServices::Current().LogEvent("PGBoard_Open");
  if (!announcedOpen_) {
    announcedOpen_ = true;
    RaiseOpenClose(true);
  }
  RefreshKeys();
}

void PGBoard::ShowFreshBoard() {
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
  ShowBestReward();
}

void PGBoard::OnDestroy() {
  if (announcedOpen_) RaiseOpenClose(false);
  // Listeners of a gone board answer nothing (their handle is null); drop ours.
  auto& listeners = OnUpdateKey();
  if (keyListener_ >= 0 && keyListener_ < static_cast<int>(listeners.size()))
    listeners[keyListener_] = nullptr;
}

void PGBoard::ShowBestReward() {
  auto* window = bestRewardRenderTex.get();
  const int creature = model_.rewardedProductId();
  if (auto* label = lblReward.get())
    label->setText(creature != 0 ? "Best reward: a new creature"
                                 : "Best reward " + std::to_string(BoardModel::kBestReward));
  if (!window || creature == 0) return;
  if (auto* shown = CreaturePreview::Of(*window); shown && shown->productId() == creature) return;
  CreaturePreview::Show(*window, creature);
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
  // Decided, spent and credited now, in one step; what follows only shows it.
  const bool kept = db::PlayerStep::Run("the chest was not saved in", [&] {
    setUnlockedKeysAmount(getUnlockedKeysAmount() - 1);
    if (opening->productId == 0)
      return ResourcesData::sharedManager().AddResource(kCoins, opening->coins, true);
    const auto info = DBProductInfo::FindProductInfo(opening->productId);
    if (!info || !ProductData::BuyProductFinal(info, true))
      spdlog::warn("[board] the creature {} could not be granted", opening->productId);
    return true;
  });
  if (!kept) return;
  spdlog::info("[board] chest {} opened as number {}: {} coins, creature {}", position,
               opening->ordinal, opening->coins, opening->productId);
  canItemOpenNow = false;
  if (auto* cross = crossBtn.get()) cross->gameObject().SetActive(false);
  StartCoroutine(OpenSequence(position, *opening));
}

engine::Routine PGBoard::OpenSequence(int position, BoardModel::Opening opening) {
  const engine::Handle<engine::Button> chest = chests[position];
  const engine::Vector2 chestAt =
      chest ? engine::RectTransform::Of(chest->gameObject()).anchoredPosition() : engine::Vector2{};
  // A copy of the key just spent flies from its emptied slot to the chest.
  const int slot = std::clamp(getUnlockedKeysAmount(), 0, kMaxKeys - 1);
  engine::Handle<engine::GameObject> key;
  if (auto* image = keySlots[slot].get()) {
    const engine::Vector2 from =
        engine::RectTransform::Of(image->gameObject().transform().parent()->gameObject())
            .anchoredPosition();
    engine::GameObject& copy = ShellUi::Rect("KeyCopy", &transform(), from, {90, 90});
    ShellUi::AddImage(copy, kKeyActive, kKeySprite).setRaycastTarget(false);
    RewardTweens::MoveAnchored(engine::RectTransform::Of(copy), chestAt, 0.5f);
    key = copy.handle<engine::GameObject>();
  }
  co_await engine::WaitForSeconds(0.5f);
  co_await engine::WaitForSeconds(0.2f);
  if (auto* copy = key.get()) engine::GameObject::Destroy(*copy);
  // The lid opens with a burst.
  if (chest)
    if (auto* image = chest->gameObject().GetComponent<engine::Image>()) image->setColor(kChestLid);
  RewardTweens::Burst(&transform(), chestAt, kChestSize * 0.6f, 1, 3, 0.3f, 0.7f, 0.2f);
  co_await engine::WaitForSeconds(0.2f);
  Reveal(position, opening);
  if (chest)
    if (auto* label = chest->gameObject().transform().Find("Text"))
      RewardTweens::Bounce(engine::RectTransform::Of(label->gameObject()), 20, 0.2f);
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
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
      text->setText(opening.productId != 0 ? "Creature!" : "+" + std::to_string(opening.coins));
      text->setColor(engine::Color::white());
    }
  }
  if (opening.productId != 0) {
    PanelClaimProduct::Build(&transform(), opening.productId, kPreviewAt,
                             kPreviewSize);  // onClaim left empty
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

void PGBoard::OpenBoxReward() {
  if (!model_.Finished() || !canItemOpenNow || boxRewardOpened_) return;
  boxRewardOpened_ = true;
  ThreeBoxReward::Build(transform().parent());
  CloseBoard();
}

void PGBoard::CloseBoard() {
  engine::GameObject::Destroy(gameObject());
}

/*
 * Runs a board of chests opened with keys, from building its objects to showing each reward.
 * OnEnable deals the model; a tap opens the chest there, spends the key and credits the reward in
 * one step, and then starts the coroutine that plays the opening. canItemOpenNow refuses further
 * taps until that show ends. Keys are written through one setter that calls the shared listeners,
 * and Start registers the board among them, so a key change redraws it. Handles are checked before
 * use, because the board is enabled before its children exist and objects can go during a wait.
 */
#include "src/shop/board/PGBoard.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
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

// The two listener lists live in a process singleton, not in a board, so they outlast the boards
// that come and go.
struct BoardEvents {
  std::vector<std::function<void()>> onUpdateKey;
  std::vector<std::function<void(bool)>> onOpenClose;
};

// Full and empty slots use the same sprite by default, so this tint is what tells them apart.
const engine::Color kKeyDeActive = engine::Color::FromRGBA8(70, 80, 100);
const engine::Color kBackdrop = engine::Color::FromRGBA8(8, 28, 56, 250);
// The window of the best reward's creature, between the title rows and the chests.
constexpr engine::Vector2 kPreviewAt{0, 475};
constexpr engine::Vector2 kPreviewSize{340, 190};
// The chests, the keys below them and the buttons, from the middle of the screen down.
constexpr float kGridY = -70;

engine::Text& White(engine::Text& text) {
  text.setColor(engine::Color::white());
  return text;
}

void RaiseOpenClose(bool open) {
  // Iterates over a copy, so a handler may add or drop listeners without breaking the loop.
  const auto handlers = PGBoard::onOpenClose();
  for (const auto& fn : handlers)
    if (fn) fn(open);
}

int PickRewardedProduct() {
  const auto& notOwned = ProductData::GetAllNotBuyProduct();
  // With nothing left to win there is no index to draw, and 0 tells the deal to hold no creature.
  // A null entry in the list gives 0 as well.
  if (notOwned.empty()) return 0;
  auto& random = engine::Process::Current().random();
  const auto& pick = notOwned[random.Range(0, static_cast<int>(notOwned.size()))];
  return pick ? pick->productid : 0;
}

}  // namespace

// Clamps on reading too, so a stored 7 counts as 3 and a stored -1 as 0. The default applies while
// nothing is stored.
int PGBoard::getUnlockedKeysAmount() {
  return std::clamp(engine::PlayerPrefs::GetInt(kKeysPref, kDefaultKeys), 0, kMaxKeys);
}

void PGBoard::setUnlockedKeysAmount(int n) {
  engine::PlayerPrefs::SetInt(kKeysPref, std::clamp(n, 0, kMaxKeys));
  // The listeners run inside this call, after the value is stored, so they read the new count. The
  // list is copied because a handler may change it, and empty entries are skipped because a
  // destroyed board leaves one behind.
  const auto handlers = OnUpdateKey();
  for (const auto& fn : handlers)
    if (fn) fn();
}

void PGBoard::addUnlockedKeysAmount(int n) {
  // Keys above the cap are lost: 2 held plus 3 won gives 3.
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
  // Adding the component already runs OnEnable, before any handle below is set. That first pass
  // deals the model and finds nothing to show; Start shows it later.
  auto& board = root.AddComponent<PGBoard>();
  engine::Transform* inside = &root.transform();
  board.bestRewardRenderTex = CreaturePreview::Backdrop(inside, kPreviewAt, kPreviewSize, kBackdrop)
                                  .handle<engine::GameObject>();
  White(ShellUi::Label("Title", inside, {0, 830}, {700, 110}, "KEY CHESTS", 72));
  White(ShellUi::Label("BestRewardTitle", inside, {0, 640}, {600, 60}, "Best reward", 40));
  // The table's top coins, shown while no creature is on offer.
  engine::GameObject& bestIcon = ShellUi::Rect("bestRewardIcon", inside, {-70, 475}, {110, 110});
  ShellUi::AddImage(bestIcon, engine::Color::white(), engine::SpriteIcons::kCoins);
  board.bestRewardIcon = bestIcon.handle<engine::GameObject>();
  engine::Text& best = White(ShellUi::Label("bestRewardAmount", inside, {80, 475}, {200, 100},
                                            std::to_string(BoardModel::BestReward()), 60));
  // Two handles to one label: the object is switched off when a creature is on offer, the text is
  // rewritten with the amount.
  board.bestRewardAmount = best.gameObject().handle<engine::GameObject>();
  board.lblReward = best.handle<engine::Text>();
  board.txtCoins = White(ShellUi::Label("txtCoins", inside, {40, 740}, {300, 70}, "", 44))
                       .handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("CoinImage", inside, {-140, 740}, {64, 64});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins);
  board.coinImage = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  // Chests are made in position order, so the index in items and chests, the object's name and the
  // model's position are the same number.
  for (int p = 0; p < BoardModel::kChests; ++p) {
    ButtonReward& chest = ButtonReward::Build(inside, p, kChestSize);
    engine::RectTransform::Of(chest.gameObject())
        .setAnchoredPosition(BoardModel::ChestPosition(p, kChestSize) + engine::Vector2{0, kGridY});
    board.items[p] = chest.handle<ButtonReward>();
    board.chests[p] = chest.button()->handle<engine::Button>();
  }
  engine::GameObject& holder = ShellUi::Rect("KeyHolder", inside, {0, -510}, {420, 120});
  board.KeyHolder = holder.handle<engine::GameObject>();
  for (int k = 0; k < kMaxKeys; ++k) {
    // Slots stand 130 apart around the holder's middle, at x -130, 0 and 130.
    engine::GameObject& slot =
        ShellUi::Rect("Keyplace" + std::to_string(k + 1), &holder.transform(),
                      {-130.0f + 130.0f * k, 0}, {110, 110});
    engine::GameObject& key = ShellUi::Rect("key", &slot.transform(), {0, 0}, {90, 90});
    board.keySlots[k] =
        ShellUi::AddImage(key, kKeyDeActive, board.keyDeActive).handle<engine::Image>();
  }
  board.tapToOpen =
      White(ShellUi::Label("tapToOpen", inside, {0, -620}, {900, 70}, "Tap a chest to open it", 40))
          .gameObject()
          .handle<engine::GameObject>();
  // The button covers part of the area of the key holder and the tap hint, so loadUnlockedKeys
  // must show either it or them, not both.
  board.adWatchBtn =
      ShellUi::CaptionButton("adWatchBtn", inside, {0, -560}, {640, 120}, "Watch a video: 3 keys")
          .handle<engine::Button>();
  engine::Button& unlock = ShellUi::CaptionButton("unlockDragonBtn", inside, {0, -790}, {640, 110},
                                                  "Open the bonus boxes");
  board.unlockDragonBtn = unlock.gameObject().handle<engine::GameObject>();
  board.crossBtn = ShellUi::CaptionButton("crossBtn", inside, {420, 760}, {110, 110}, "X")
                       .handle<engine::Button>();
  return root;
}

void PGBoard::Start() {
  // The listeners hold a handle, not this, so a call that comes after the board is destroyed finds
  // null and does nothing.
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
  if (auto* ad = adWatchBtn.get())
    ad->onClick.AddListener([self] {
      if (auto* board = self.get()) board->watchAds();
    });
  if (auto* done = unlockDragonBtn.get())
    if (auto* button = done->GetComponent<engine::Button>())
      button->onClick.AddListener([self] {
        if (auto* board = self.get()) board->OpenBoxReward();
      });
  // The index is taken before the push, so it is the new entry's own place. It stays valid because
  // a leaving board blanks its entry and does not erase it.
  keyListener_ = static_cast<int>(OnUpdateKey().size());
  OnUpdateKey().push_back([self] {
    if (auto* board = self.get()) board->RefreshKeys();
  });
  // The board wakes before its chests are built: show the fresh deal now they are.
  ShowFreshBoard();
  RefreshKeys();
}

void PGBoard::OnEnable() {
  // Each enable deals anew, so a board that is switched off and on again starts with closed chests
  // and perhaps another creature.
  model_.InitializeAgain(engine::Process::Current().random(), PickRewardedProduct());
  canItemOpenNow = true;
  ShowFreshBoard();
  HubServices::Current().LogEvent("PGBoard_Open");
  // Announced once per board, however often it is enabled, so that the single close raised in
  // OnDestroy matches it.
  if (!announcedOpen_) {
    announcedOpen_ = true;
    RaiseOpenClose(true);
  }
  RefreshKeys();
}

// Draws all chests closed without touching the deal, so OnEnable and Start can both call it for
// the same one.
void PGBoard::ShowFreshBoard() {
  const bool noKeys = getUnlockedKeysAmount() <= 0;
  for (int p = 0; p < BoardModel::kChests; ++p) {
    if (auto* button = chests[p].get()) button->setInteractable(true);
    auto* chest = items[p].get();
    if (!chest) continue;
    chest->ShowClosed(noKeys);
    // Each chest spins in a little after the one before it.
    engine::DOTween::DelayedCall(0.05f * static_cast<float>(p), [item = items[p]] {
      if (auto* c = item.get()) c->LoadAnimation();
    });
  }
  if (auto* done = unlockDragonBtn.get()) done->SetActive(false);
  ShowBestReward();
}

void PGBoard::OnDestroy() {
  if (announcedOpen_) RaiseOpenClose(false);
  // Listeners of a gone board answer nothing (their handle is null); drop ours.
  auto& listeners = OnUpdateKey();
  // The index is still -1 if Start never ran. Erasing the entry would shift the later ones and
  // make other boards blank the wrong listener.
  if (keyListener_ >= 0 && keyListener_ < static_cast<int>(listeners.size()))
    listeners[keyListener_] = nullptr;
}

void PGBoard::ShowBestReward() {
  auto* window = bestRewardRenderTex.get();
  const int creature = model_.rewardedProductId();
  if (auto* label = lblReward.get()) label->setText(std::to_string(BoardModel::BestReward()));
  // A creature on offer takes the coins' place.
  if (auto* icon = bestRewardIcon.get()) icon->SetActive(creature == 0);
  if (auto* amount = bestRewardAmount.get()) amount->SetActive(creature == 0);
  if (window) window->SetActive(creature != 0);
  if (!window || creature == 0) return;
  // The fresh board is shown more than once per deal; a preview that already holds this creature
  // is kept, not set up again.
  if (auto* shown = CreaturePreview::Of(*window); shown && shown->productId() == creature) return;
  CreaturePreview::Show(*window, creature);
}

std::string PGBoard::GetRewardedProductIcon(int productId) {
  // Product 12 gives the icon folder followed by "i12".
  return std::string(Constants::folderResourcesAnimalIcon) + "i" + std::to_string(productId);
}

void PGBoard::RefreshKeys() {
  loadUnlockedKeys();
  if (auto* t = txtCoins.get())
    t->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void PGBoard::loadUnlockedKeys() {
  const int keys = getUnlockedKeysAmount();
  // Opened chests are passed over, or running out of keys would put the video badge back on them.
  for (int p = 0; p < BoardModel::kChests; ++p)
    if (auto* chest = items[p].get(); chest && !model_.IsOpened(p))
      if (auto* badge = chest->imgAdIcon.get()) badge->gameObject().SetActive(keys <= 0);
  for (int k = 0; k < kMaxKeys; ++k)
    if (auto* slot = keySlots[k].get()) {
      // With 2 keys, slots 0 and 1 are lit and slot 2 is dimmed.
      slot->setSprite(k < keys ? keyActive : keyDeActive);
      slot->setColor(k < keys ? engine::Color::white() : kKeyDeActive);
      slot->gameObject().SetActive(true);
    }
  const bool finished = model_.Finished();
  if (auto* ad = adWatchBtn.get()) ad->gameObject().SetActive(!finished && keys <= 0);
  if (auto* hint = tapToOpen.get()) hint->SetActive(!finished && keys > 0);
  if (auto* holder = KeyHolder.get()) holder->SetActive(!finished && keys > 0);
  if (auto* done = unlockDragonBtn.get(); done && finished && canItemOpenNow) done->SetActive(true);
}

void PGBoard::watchAds() {
  // One request at a time: further taps are ignored until the callback clears the flag, whether or
  // not the video paid.
  if (adPending_) return;
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PGBoard>()](bool rewarded) {
        // This call is static and needs no board. It also runs the key listeners, which redraw a
        // board that is still there.
        if (rewarded) addUnlockedKeysAmount(kAdKeys);  // the keys are the player's, board or not
        if (auto* board = self.get()) board->adPending_ = false;
      },
      kAdPlacement);
}

void PGBoard::OnClickedItemBtnClicked(int position) {
  if (!canItemOpenNow || model_.IsOpened(position) || model_.Finished()) return;
  // Without a key the tap asks for the video and the chest stays closed; it has to be tapped again
  // once the keys arrive.
  if (getUnlockedKeysAmount() <= 0) {
    watchAds();
    return;
  }
  // The model opens the chest before the key is written, because that write redraws the badges at
  // once. When the last key goes, the other closed chests get the badge and this one does not.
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
  // Set before the coroutine starts, so that a second tap cannot open another chest during the
  // show.
  canItemOpenNow = false;
  if (auto* cross = crossBtn.get()) cross->gameObject().SetActive(false);
  StartCoroutine(OpenSequence(position, *opening));
}

// The opening is taken by value because the coroutine outlives the tap handler that held it. The
// lid opens 0.7 s after the start, the reward shows at 0.9 s, and coins hold the board for 1.5 s
// more.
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
    const engine::Vector2 holderAt =
        KeyHolder ? engine::RectTransform::Of(*KeyHolder).anchoredPosition() : engine::Vector2{};
    // The copy hangs on the board, not on the holder, because the holder is hidden once the last
    // key is spent. Hence the two offsets are added: the third slot gives 130, -510.
    engine::GameObject& copy = ShellUi::Rect("KeyCopy", &transform(), from + holderAt, {90, 90});
    ShellUi::AddImage(copy, engine::Color::white(), keyActive).setRaycastTarget(false);
    RewardTweens::MoveAnchored(engine::RectTransform::Of(copy), chestAt, 0.5f);
    key = copy.handle<engine::GameObject>();
  }
  // Matches the flight time, so the key has arrived; the next wait lets it rest on the chest.
  co_await engine::WaitForSeconds(0.5f);
  co_await engine::WaitForSeconds(0.2f);
  if (auto* copy = key.get()) engine::GameObject::Destroy(*copy);
  // The lid opens with a burst.
  if (auto* item = items[position].get()) item->ShowLidOpen();
  RewardTweens::Burst(&transform(), chestAt, kChestSize * 0.6f, 1, 3, 0.3f, 0.7f, 0.2f);
  co_await engine::WaitForSeconds(0.2f);
  Reveal(position, opening);
  if (auto* item = items[position].get())
    if (auto* icon = item->coinImage.get())
      RewardTweens::Bounce(engine::RectTransform::Of(icon->gameObject()), 20, 0.2f);
  // A creature carries 0 coins and skips this wait; its pop-up is already over the board.
  if (opening.coins > 0) co_await engine::WaitForSeconds(1.5f);  // the coins' flight
  canItemOpenNow = true;
  if (auto* cross = crossBtn.get()) cross->gameObject().SetActive(true);
  if (auto* done = unlockDragonBtn.get()) done->SetActive(model_.Finished());
  RefreshKeys();
}

// Only shows the result; the reward was credited at the tap, so returning early here costs the
// player nothing.
void PGBoard::Reveal(int position, BoardModel::Opening opening) {
  auto* chest = chests[position].get();
  if (!chest) return;
  chest->setInteractable(false);
  if (auto* item = items[position].get())
    item->ShowReward(opening.productId != 0 ? GetRewardedProductIcon(opening.productId)
                                            : std::string(engine::SpriteIcons::kCoins),
                     opening.productId != 0 ? 0 : opening.coins);
  if (opening.productId != 0) {
    // The pop-up's window takes the place and size of the board's own preview, so the creature
    // shows through it.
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
  // Refuses while a chest is still being shown, and the flag keeps a second tap from building a
  // second reward screen.
  if (!model_.Finished() || !canItemOpenNow || boxRewardOpened_) return;
  boxRewardOpened_ = true;
  // Built under the board's parent, because a child of the board would be destroyed with it on the
  // next line.
  ThreeBoxReward::Build(transform().parent());
  CloseBoard();
}

// Destroying the object leads to OnDestroy, which tells the listeners that the board has closed.
void PGBoard::CloseBoard() {
  engine::GameObject::Destroy(gameObject());
}

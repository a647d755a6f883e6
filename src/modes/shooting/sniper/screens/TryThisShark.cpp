/*
 * Runs the creature offer on the starter-pack panel as one of two flows, chosen by
 * InitializeTrySHark: one ad to borrow a creature, or a series of ads to own the borrowed one.
 * Both send their ad through RequestAd, whose callback leads to the matching completion method
 * and, on success, to the Play button. adRunning_ allows one ad at a time, and locked_ ends the
 * offer for good once the panel calls Lock. The owner must set panelvictoryiap before
 * initializing, because the chest creatures and the Play action are read from it.
 */
#include "src/modes/shooting/sniper/screens/TryThisShark.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/TagManager.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/OfferModels.h"
#include "src/modes/shooting/sniper/screens/PanelObjective.h"
#include "src/modes/shooting/sniper/screens/PanelVictoryIAP.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/catalogue/InAppUnit.h"
#include "src/shop/trial/CreatureTrial.h"

namespace Longsight {

namespace {

constexpr int kSmallButtonsPanel = 1;  // "GameOverPanelSniper2" without the large buttons
const engine::Vector3 kModelAt{0, -4.4f, 20};
const engine::Vector3 kModelTurn{0, 120, 0};
// Length of one leg of the turn. The yaw goes from 120 to 300 degrees and back, so the four yoyo
// legs take 4 seconds and end at 120 again.
constexpr float kModelTurnSeconds = 1.0f;
const engine::Color kCardColor = engine::Color::FromRGBA8(255, 255, 255, 28);

// Gives an empty string both for an unknown product and for one without a name, so the offer's
// title can always be put together.
std::string NameOf(int productId) {
  const auto info = DBProductInfo::GetProductInfo(productId);
  return info ? info->product_name.value_or("") : "";
}

// A button made unusable: it neither shows nor answers.
void Disable(const engine::Handle<engine::Button>& button) {
  // Hiding alone would not last, since the flow shows its buttons again later. Clearing
  // interactable is what Usable reads, so ShowIfUsable keeps refusing this button.
  if (auto* b = button.get()) {
    b->setInteractable(false);
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->setEnabled(false);
    b->gameObject().SetActive(false);
  }
}

bool Usable(const engine::Handle<engine::Button>& button) {
  auto* b = button.get();
  return b && b->interactable();
}

// Hiding always goes through; only showing is refused for a button that Disable has switched off.
void ShowIfUsable(const engine::Handle<engine::Button>& button, bool show) {
  if (!show || Usable(button)) SniperUi::Show(button, show);
}

}  // namespace

// Creates every widget of both flows at once with mostly empty texts; InitializeTrySHark later
// fills them and picks what is seen.
TryThisShark& TryThisShark::Build(engine::Transform* parent) {
  engine::GameObject& group = ShellUi::Rect("TryThisShark", parent, {0, -430}, {1000, 720});
  auto& offer = group.AddComponent<TryThisShark>();
  engine::Transform* g = &group.transform();
  offer.TrySharkPanel = group.handle<engine::GameObject>();
  ShellUi::AddImage(ShellUi::Rect("imgCard", g, {0, 0}, {1000, 720}), kCardColor)
      .setRaycastTarget(false);
  offer.txtTryThis =
      SniperUi::Label("txtTryThis", g, {0, 290}, {960, 100}, "", 60).handle<engine::Text>();
  offer.txtTryThis->setColor(SniperUi::kGold);
  ShellUi::FitOneLine(*offer.txtTryThis, 30);
  offer.imgProductIcon = ShellUi::AddImage(ShellUi::Rect("imgProductIcon", g, {0, 60}, {200, 200}),
                                           engine::Color{0, 0, 0, 0})
                             .handle<engine::Image>();
  // This line, the count of ads left and the congratulation share the same spot at y = -150, so
  // the flow must show only one of them at a time.
  offer.trythisfortwolevel =
      SniperUi::Label("trythisfortwolevel", g, {0, -150}, {900, 80}, "", 44).handle<engine::Text>();
  offer.numberOfAdsToWatch =
      SniperUi::Label("numberOfAdsToWatch", g, {0, -150}, {960, 80}, "", 40).handle<engine::Text>();
  offer.txtCongratulations =
      SniperUi::Label("txtCongratulations", g, {0, -150}, {900, 80}, "", 56).handle<engine::Text>();
  offer.txtCongratulations->setColor(SniperUi::kGold);

  // The trial, own and play pairs overlap at y = -270 in the same way: small button at x = -200,
  // large one at x = 230. Hide one pair before showing the next.
  engine::Button& ad = SniperUi::Button("btnAd", g, {-200, -270}, {400, 130}, "");
  offer.btnAd = ad.handle<engine::Button>();
  offer.oneVideo = SniperUi::CaptionOf(ad);
  offer.btnAdLarge =
      SniperUi::Button("btnAdLarge", g, {230, -270}, {380, 130}, "TRY").handle<engine::Button>();
  engine::Button& sequence = SniperUi::Button("btnAdSequence", g, {-200, -270}, {400, 130}, "");
  offer.btnAdSequence = sequence.handle<engine::Button>();
  offer.btnAdSequenceLarge =
      SniperUi::Button("btnAdSequenceLarge", g, {230, -270}, {380, 130}, "OWN")
          .handle<engine::Button>();
  engine::Button& play = SniperUi::Button("btnPlay", g, {-200, -270}, {400, 130}, "");
  offer.btnPlay = play.handle<engine::Button>();
  offer.playNow = SniperUi::CaptionOf(play);
  offer.btnPlayLarge =
      SniperUi::Button("btnPlayLarge", g, {230, -270}, {380, 130}, "PLAY").handle<engine::Button>();
  for (auto* b :
       {&offer.btnAdSequence, &offer.btnAdSequenceLarge, &offer.btnPlay, &offer.btnPlayLarge})
    SniperUi::Show(*b, false);
  SniperUi::Show(offer.numberOfAdsToWatch->gameObject().handle<engine::GameObject>(), false);
  return offer;
}

void TryThisShark::OnDestroy() {
  // The creature is made without this group as its parent, so destroying the group would not be
  // enough to remove it.
  if (auto* model = tryThisProduct.get()) engine::GameObject::Destroy(*model);
}

// Call once per offer: each call adds another listener to the Play buttons, and a tap would then
// act twice. Without a running trial the borrow flow starts; with one, the own flow starts if the
// remote switch allows it, and otherwise the group is hidden.
void TryThisShark::InitializeTrySHark() {
  // Has to come before the flows show their buttons, because ShowIfUsable decides by what is
  // disabled here.
  if (TagManager::GetVictoryPanel() == kSmallButtonsPanel) {
    Disable(btnAdLarge);
    Disable(btnAdSequenceLarge);
    Disable(btnPlayLarge);
  }
  if (!CreatureTrial::Running()) {
    SniperUi::Show(TrySharkPanel, true);
    InitializeNewAd();
  } else if (TagManager::IsProductGetAdShowEnabled()) {
    InitializeExistingAdPrompt();
  } else {
    // No own-it offer is prepared: the offer stays out of the way.
    SniperUi::Show(TrySharkPanel, false);
  }
  for (auto* b : {&btnPlay, &btnPlayLarge})
    if (auto* button = b->get()) button->onClick.AddListener([this] { OnbtnPlayClick(); });
  // Play and the congratulation start hidden in either flow and come back through ShowPlay(true)
  // once an ad has granted something.
  ShowPlay(false);
  SniperUi::SetText(oneVideo, "        1 " + SniperUi::L("VIDEO"));
  SniperUi::SetText(playNow, SniperUi::L("Play Now!"));
  SniperUi::SetText(txtCongratulations, SniperUi::L("Congratulations"));
}

void TryThisShark::InitializeNewAd() {
  ShowOwnButtons(false);
  std::vector<int> chests;
  // Collects the creatures sold in the panel's chests so that Candidates can leave them out. Empty
  // units are skipped, and without a panel the list stays empty and excludes nothing.
  if (PanelVictoryIAP* panel = panelvictoryiap.get())
    for (const auto& unit : panel->getinappunits())
      if (unit) chests.push_back(unit->in_app_product);
  const std::vector<int> candidates = CreatureTrial::Candidates(chests);
  if (candidates.empty()) {
    // Every creature but the chests' is owned: nothing to lend, no offer.
    spdlog::info("[sniper] no creature left to lend; the trial offer is not shown");
    // Zero marks "no creature", which AdClick checks before it asks for an ad.
    SharkId = 0;
    SniperUi::Show(TrySharkPanel, false);
    return;
  }
  // The draw is used directly as an index, so it has to stay below the size: with 3 candidates, 0
  // to 2. The empty list was handled above.
  const int k = SniperContext::Current().random().Range(0, static_cast<int>(candidates.size()));
  SharkId = candidates[static_cast<std::size_t>(k)];
  LoadTryThisProduct(SharkId);
  SniperUi::SetText(txtTryThis, SniperUi::L("TRY THIS") + " " + NameOf(SharkId) + "?");
  SniperUi::SetText(trythisfortwolevel, SniperUi::L("Try this for 2 levels"));
  for (auto* b : {&btnAd, &btnAdLarge})
    if (auto* button = b->get()) button->onClick.AddListener([this] { AdClick(); });
  ShowTrialButtons(true);
}

void TryThisShark::AdClick() {
  // Ignores taps during an ad, after Lock, and when no creature was chosen.
  if (adRunning_ || locked_ || SharkId <= 0) return;
  SniperUi::PlaySFX("btnTap");
  // Hidden before the ad starts and not shown again if it fails, so the borrow offer gives one
  // attempt per panel.
  ShowTrialButtons(false);
  RequestAd(false);
}

// Common path of both flows; ownIt is captured by value and decides which completion method gets
// the result.
void TryThisShark::RequestAd(bool ownIt) {
  // Set before the service is called, so that a callback arriving immediately can still clear it.
  adRunning_ = true;
  // The ad's source is the stored game mode followed by the suffix; with no mode stored it is just
  // "ProductReward".
  const std::string source =
      engine::PlayerPrefs::GetString(PanelObjective::Key_GameMode, "") + kProductRewardSuffix;
  SniperContext::Current().services().ShowRewarded(
      [self = handle<TryThisShark>(), ownIt](bool complete) {
        // The panel may be destroyed while the ad is on screen, so the callback holds a handle and
        // drops the result when the offer is gone.
        TryThisShark* offer = self.get();
        if (!offer) return;
        offer->adRunning_ = false;
        if (ownIt)
          offer->AdSequenceAdviewCompleteCallback(complete);
        else
          offer->AdviewCompleteCallBack(complete);
      },
      source);
}

void TryThisShark::AdviewCompleteCallBack(bool complete) {
  if (!complete || locked_) return;  // the trial buttons stay hidden; Next still works
  ShowPlay(true);
  SniperUi::Show(trythisfortwolevel->gameObject().handle<engine::GameObject>(), false);
  // The loan begins only here, after a completed ad, for the creature picked in InitializeNewAd.
  CreatureTrial::Start(SharkId);
}

// Offers the creature already on loan, so SharkId comes from the trial instead of a new draw.
void TryThisShark::InitializeExistingAdPrompt() {
  SniperUi::Show(TrySharkPanel, true);
  SharkId = CreatureTrial::CreatureId();
  LoadTryThisProduct(SharkId);
  const auto info = DBProductInfo::GetProductInfo(SharkId);
  // The price grows with the creature's stars; a product without info counts as one star.
  totalAdsToSee =
      CreatureTrial::AdsToOwn(TagManager::returnValue_ad_count_byStar(), info ? info->star : 1);
  // Progress lives only in this component, so ads watched on an earlier panel do not count.
  currentAdNumber = 0;
  ShowPlay(false);
  ShowTrialButtons(false);
  SniperUi::Show(trythisfortwolevel->gameObject().handle<engine::GameObject>(), false);
  ShowOwnButtons(true);
  for (auto* b : {&btnAdSequence, &btnAdSequenceLarge})
    if (auto* button = b->get()) button->onClick.AddListener([this] { OnbtnAdSequenceClick(); });
  SniperUi::SetText(txtTryThis, SniperUi::L("OWN THIS") + " " + NameOf(SharkId) + " " +
                                    SniperUi::L("NOW! OR MISS it!"));
  AdSequenceUpdate();
}

void TryThisShark::OnbtnAdSequenceClick() {
  // The last test stops further ads once the count is reached, for example at 3 of 3.
  if (adRunning_ || locked_ || currentAdNumber >= totalAdsToSee) return;
  SniperUi::PlaySFX("btnTap");
  RequestAd(true);
}

void TryThisShark::AdSequenceAdviewCompleteCallback(bool complete) {
  if (!complete || locked_) return;  // neither counted nor reset
  currentAdNumber += 1;
  AdSequnceClickChecker();
}

// Either asks for the next ad or tries to grant the creature. With 3 ads to see, the first leaves
// 2 and the second leaves 1, and the third goes on to Own.
void TryThisShark::AdSequnceClickChecker() {
  if (currentAdNumber < totalAdsToSee) {
    AdSequenceUpdate();
    return;
  }
  ShowOwnButtons(false);
  // If ownership cannot be stored, the count steps back by one, say from 3 to 2, and the buttons
  // return. One more completed ad then tries Own again, and Play appears only after it succeeds.
  if (!CreatureTrial::Own(SharkId)) {
    // Not saved: the last ad may be watched again.
    currentAdNumber = totalAdsToSee - 1;
    ShowOwnButtons(true);
    AdSequenceUpdate();
    return;
  }
  ShowPlay(true);
}

// Writes the remaining number in two places, the line of text and the small button; the large
// button keeps its fixed "OWN" caption.
void TryThisShark::AdSequenceUpdate() {
  const int left = totalAdsToSee - currentAdNumber;
  SniperUi::SetText(numberOfAdsToWatch, SniperUi::L("To own this watch") + " " +
                                            std::to_string(left) + " " +
                                            SniperUi::L("ads now in a row"));
  if (auto* b = btnAdSequence.get())
    if (auto caption = SniperUi::CaptionOf(*b))
      caption->setText("  " + std::to_string(left) + " Videos");
}

void TryThisShark::OnbtnPlayClick() {
  if (locked_) return;
  // Play has no way on of its own: the panel's Next handler decides what follows, and without a
  // panel the tap does nothing.
  if (PanelVictoryIAP* panel = panelvictoryiap.get()) panel->NextCallBack();
}

void TryThisShark::LoadTryThisProduct(int sharkId) {
  // The previous creature goes first, so two models never stand on the same spot.
  if (auto* old = tryThisProduct.get()) engine::GameObject::Destroy(*old);
  engine::GameObject* model = OfferModels::Creature(sharkId, kModelAt, kModelTurn);
  if (!model) return;
  // Half a turn and back, twice.
  engine::DOLocalRotate(model->transform(), kModelTurn + engine::Vector3{0, 180, 0},
                        kModelTurnSeconds, engine::RotateMode::FastBeyond360)
      .SetLoops(4, engine::LoopType::Yoyo);
  tryThisProduct = model->handle<engine::GameObject>();
}

void TryThisShark::Lock() {
  // Nothing in this class clears the flag again. An ad already running may still finish, but both
  // completion methods then ignore its result.
  locked_ = true;
  ShowTrialButtons(false);
  ShowOwnButtons(false);
  ShowPlay(false);
}

void TryThisShark::ShowPlay(bool show) {
  ShowIfUsable(btnPlay, show);
  ShowIfUsable(btnPlayLarge, show);
  // The congratulation belongs to the Play state and follows it even when the large button is
  // disabled.
  SniperUi::Show(txtCongratulations->gameObject().handle<engine::GameObject>(), show);
}

void TryThisShark::ShowTrialButtons(bool show) {
  ShowIfUsable(btnAd, show);
  ShowIfUsable(btnAdLarge, show);
}

void TryThisShark::ShowOwnButtons(bool show) {
  ShowIfUsable(btnAdSequence, show);
  ShowIfUsable(btnAdSequenceLarge, show);
  // The count of ads left makes sense only beside the own buttons, so it is switched together with
  // them.
  if (auto* t = numberOfAdsToWatch.get()) t->gameObject().SetActive(show);
}

}  // namespace Longsight

/*
 * Builds the game's whole canvas in code and carries it from the start panel to the payout. Build
 * makes the panels, keeps handles to the parts that change later and wires the buttons. During the
 * run IncreasePoints gathers gems; showing the result panel then enables EndSceneUIS, which has
 * CurrentScoreUpdater fix the reward and start the count-up. The result buttons pay through Credit
 * before a scene is loaded. Three flags keep that order: rewardFixed_ must be set before a payout,
 * paid_ stops a second one, and leaving_ turns the result buttons away once a scene change has
 * begun.
 */
#include "src/modes/runner/hatchswitch/screens/UI.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/modes/runner/hatchswitch/Boss.h"
#include "src/modes/runner/hatchswitch/Collsion.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/LevelPrefabManager.h"
#include "src/modes/runner/hatchswitch/SwapContext.h"
#include "src/modes/runner/hatchswitch/screens/EndSceneUIS.h"

namespace Beatlaw {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;

// A key that was never saved reads as 0, so a new player starts with an empty wallet at level
// index 0.
int Pref(const char* key) {
  return engine::PlayerPrefs::GetInt(key, 0);
}

// An empty handle is skipped, so callers needn't check whether the label has been built or is
// still alive.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

void SetActive(const engine::Handle<GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

GameObject& Panel(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {}) {
  GameObject& obj = UiFactory::CreateElement(name, parent, size);
  engine::RectTransform::Of(obj).setAnchoredPosition(at);
  return obj;
}

engine::Text& Label(const std::string& name, Transform* parent, const std::string& text, int size,
                    Vector2 at, Color color = Color::white(), Vector2 box = {900, 120}) {
  engine::Text& label = UiFactory::CreateText(name, parent, text, size, box);
  engine::RectTransform::Of(label.gameObject()).setAnchoredPosition(at);
  label.setColor(color);
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  // Text must not take the tap meant for whatever lies under it.
  label.setRaycastTarget(false);
  return label;
}

engine::Button& Button(const std::string& name, Transform* parent, const std::string& text,
                       Vector2 at, Vector2 size, Color color) {
  engine::Button& button = UiFactory::CreateButton(name, parent, text, size);
  engine::RectTransform::Of(button.gameObject()).setAnchoredPosition(at);
  if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->setColor(color);
  // The caption is found by its child name "Text"; if there is no such child, the button keeps the
  // size the factory gave it.
  if (engine::Transform* t = button.transform().Find("Text"))
    if (auto* label = t->gameObject().GetComponent<engine::Text>()) label->setFontSize(56);
  return button;
}

template <class F>
void OnClick(engine::Button& button, engine::Handle<UI> ui, F action) {
  // The listener keeps a handle and its own copy of the action, so a click that comes after the UI
  // is destroyed does nothing.
  button.onClick.AddListener([ui, action] {
    if (ui) action(*ui);
  });
}

const Color kGold = Color::FromRGBA8(255, 214, 70);
const Color kGreen = Color::FromRGBA8(70, 190, 90);
const Color kBlue = Color::FromRGBA8(60, 130, 230);
const Color kPurple = Color::FromRGBA8(150, 80, 220);
const Color kGrey = Color::FromRGBA8(90, 100, 120);

}  // namespace

UI* UI::Instance() {
  return core::SceneInstance<UI>::Get();
}

void UI::Awake() {
  // When the instance slot is refused, this copy removes its whole object, so Instance keeps
  // returning a single UI.
  if (!core::SceneInstance<UI>::SetFirst(*this)) GameObject::Destroy(gameObject());
}

void UI::OnDestroy() {
  core::SceneInstance<UI>::Clear(*this);
}

void UI::Start() {
  // Two separate counters: currentLevel is the index that Credit moves on from, while the shown
  // one is stored from zero, so a stored 4 reads "Level 5".
  currentLevel = Pref(Scripts::LevelPrefabManager::kLevelKey);
  currentLevelText = Pref(kShownLevelKey);
  ShowLevel(currentLevelText + 1);
}

void UI::OnEnable() {
  TotalCoinsCount = Pref(kTotalCoinsKey);
  TotalScore = Pref(kWalletKey);
  SetText(totalText, std::to_string(TotalScore));
  if (totalText) totalText->gameObject().SetActive(true);
}

void UI::ShowLevel(int shown) {
  SetText(LevelText, "Level " + std::to_string(shown));
}

void UI::ShowRunning() {
  SetActive(StartUI, false);
  SetActive(Hud, true);
  SetText(totalText, "0");
}

void UI::ShowFade() {
  SetActive(FadeIn, true);
}

void UI::SetTapFast(bool shown) {
  SetActive(TapFastPanel, shown);
}

void UI::SetCharge(float charge) {
  if (Timer) Timer->setFillAmount(charge);
}

void UI::ShowComplete() {
  SetActive(TapFastPanel, false);
  SetActive(Hud, false);
  // Activating this panel runs EndSceneUIS::OnEnable, which reads the boss's multiply at that
  // moment, so that value must be final before this call.
  SetActive(CompleteUI, true);
}

void UI::IncreasePoints(int count) {
  // Once the result is fixed, a late pickup would change the amount Credit is about to pay, so it
  // is dropped.
  if (rewardFixed_) return;
  currentLevel = Pref(Scripts::LevelPrefabManager::kLevelKey);
  currentLevelText = Pref(kShownLevelKey);
  gems_ += count;
  RewardValue += count;
  SetText(PointText, std::to_string(RewardValue));
  SetText(NormalCoin, std::to_string(RewardValue));
  SetText(GemText, std::to_string(gems_));
  // The double is kept in step with the sum: pickups of 3 and then 2 give 5 and 10. Both are
  // provisional, since CurrentScoreUpdater sets them again from the boss.
  RewardMultiplyValue = 2 * RewardValue;
}

void UI::CurrentScoreUpdater() {
  if (rewardFixed_) return;
  // Set before anything else, so that showing the panel again can neither restart the count nor
  // alter a reward that may already be paid.
  rewardFixed_ = true;
  TotalCoinsCount = Pref(kTotalCoinsKey);
  TotalScore = Pref(kWalletKey);
  SetText(NormalCoin, "0");
  SetText(PointText, std::to_string(TotalScore));
  GameObject* bossObject = GameObject::FindWithTag("Boss");
  Boss* boss = bossObject ? bossObject->GetComponent<Boss>() : nullptr;
  // From here the boss's figure replaces the running gem sum as the reward; with no boss in the
  // scene the reward is 0.
  RewardValue = boss ? boss->multiply : 0;
  if (Collsion* rules = Collsion::Instance()) SetText(WordText, rules->lastWord);
  rewardValueTween = 0;
  totalCoinTween = TotalScore + rewardValueTween;
  rewardMultiplyValueTween = 0;
  RewardMultiplyValue = 2 * RewardValue;
  // The member pointer lets one lambda drive all three counters. Adding 0.5 before the cast rounds
  // to the nearest whole number, so 12.6 shows as 13. The tweens are targeted at this object so
  // that DOKill on it can find and finish them.
  const auto count = [self = handle<UI>()](int from, int to, int UI::*field) {
    engine::DOValue(static_cast<float>(from), static_cast<float>(to), kCountUpSeconds,
                    [self, field](float v) {
                      // The tween can outlast the UI when the scene changes during the count.
                      if (!self) return;
                      (*self).*field = static_cast<int>(v + 0.5f);
                      self->UpdateText();
                    })
        .SetTarget(self->gameObject());
  };
  count(totalCoinTween, TotalScore, &UI::totalCoinTween);
  count(0, RewardValue, &UI::rewardValueTween);
  count(0, RewardMultiplyValue, &UI::rewardMultiplyValueTween);
}

// Each of the three tweens calls this on its own step, so the labels are written from whatever
// values the counters hold at that moment.
void UI::UpdateText() {
  SetText(PointText, std::to_string(totalCoinTween));
  SetText(NormalCoin, std::to_string(rewardValueTween));
  SetText(Multiplied, std::to_string(rewardMultiplyValueTween));
}

bool UI::Credit(bool doubled) {
  // Refuses a payout before the reward is fixed, and a second one after a successful save.
  if (paid_ || !rewardFixed_) return false;
  GM* gm = GM::Instance();
  // NextLevelIndex needs the number of levels: the GM's own list decides when there is a GM,
  // otherwise the list of level ids.
  const int templates = gm ? static_cast<int>(gm->LevelPrefabs.size())
                           : static_cast<int>(Scripts::LevelPrefabManager::levelIdList.size());
  const int next = Scripts::LevelPrefabManager::NextLevelIndex(currentLevel, templates);
  // Both balances are read before the first write, so the sums below start from the values before
  // this payout.
  const int wallet = Pref(kWalletKey);
  const int running = Pref(kTotalCoinsKey);
  try {
    // The reward and the next level index are written before one Commit, so that the level does
    // not move on without its reward.
    db::Transaction tx(DatabaseManager::Player());
    if (doubled) {
      // With a wallet of 100 and a reward of 30, this branch stores 160 and the plain one 130.
      engine::PlayerPrefs::SetInt(kWalletKey, wallet + RewardMultiplyValue);
    } else {
      engine::PlayerPrefs::SetInt(kTotalCoinsKey, wallet + RewardValue + running);
      engine::PlayerPrefs::SetInt(kWalletKey, wallet + RewardValue);
    }
    engine::PlayerPrefs::SetInt(Scripts::LevelPrefabManager::kLevelKey, next);
    tx.Commit();
  } catch (const std::exception& e) {
    // A failed save leaves paid_ false and is reported to the caller. Reset1 ignores the result,
    // so the player still gets out of the screen.
    spdlog::error("[hatchswitch] the level's reward could not be saved: {}", e.what());
    return false;
  }
  paid_ = true;
  spdlog::info("[hatchswitch] level reward {} paid; wallet {}",
               doubled ? RewardMultiplyValue : RewardValue, Pref(kWalletKey));
  return true;
}

// Runs before the payout or the ad, so a second tap can't land on a result button while the first
// is being handled.
void UI::HideResultButtons() {
  SetActive(NextButton, false);
  SetActive(RewardAdBtn, false);
  SetActive(btnHome, false);
}

void UI::Reset1() {
  if (!rewardFixed_) return;
  // Passing true finishes the count-up instead of dropping it, which leaves the labels on their
  // final numbers.
  engine::DOKill(gameObject(), true);
  Credit(false);
}

void UI::OnRewardedAdClosed(bool rewarded) {
  // The ad's answer comes through a callback, possibly after another way out was taken; it must
  // not load a scene twice.
  if (!rewardFixed_ || leaving_) return;
  HideResultButtons();
  // An ad that was not watched to its reward still pays the plain amount and moves on to the next
  // level.
  if (!rewarded) {
    Reset1();
    NextCallBack();
    return;
  }
  TotalScoreUpdater();
  engine::DOKill(gameObject(), true);
  if (Credit(true)) {
    // The finished count-up shows the wallet from before the payout and the single reward, so both
    // labels are rewritten once the doubled amount is saved.
    SetText(PointText, std::to_string(Pref(kWalletKey)));
    SetText(NormalCoin, std::to_string(RewardMultiplyValue));
  }
  // Set before the wait, so the result buttons are refused during the short pause that lets the
  // new numbers be seen.
  leaving_ = true;
  // The lambda captures nothing on purpose: it is a temporary, and captures would be gone by the
  // time the coroutine resumes.
  StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.1f);
    engine::Process::Current().scenes().LoadScene(GM::kSceneName);
  }());
}

void UI::NextCallBack() {
  leaving_ = true;
  engine::Process::Current().scenes().LoadScene(GM::kSceneName);
}

void UI::LevelCompleteCrossCallBack() {
  if (leaving_) return;
  HideResultButtons();
  Reset1();
  CrossCallBack();
}

// Also serves the start panel's HOME button, where nothing has been earned yet, so it pays nothing
// itself. Without services to go home through, it loads the scene at build index 0.
void UI::CrossCallBack() {
  leaving_ = true;
  SwapContext& context = SwapContext::Current();
  if (context.HasServices())
    context.services().GoHome();
  else
    engine::Process::Current().scenes().LoadScene(0);
}

void UI::TotalScoreUpdater() {
  TotalScore = std::max(TotalScore, RewardMultiplyValue);
}

int UI::GetTotalScore() const {
  // Read from the store, because TotalScore holds a value taken before the payout.
  return Pref(kWalletKey);
}

void UI::MultiplyCoins() {
  if (!rewardFixed_ || paid_ || leaving_) return;
  HideResultButtons();
  SwapContext& context = SwapContext::Current();
  // With no services there is no ad to show, so this counts as an unwatched one: the plain reward
  // is paid and the next level loads.
  if (!context.HasServices()) {
    OnRewardedAdClosed(false);
    return;
  }
  context.services().ShowRewarded(
      [self = handle<UI>()](bool rewarded) {
        // The UI may be gone by the time the ad closes.
        if (self) self->OnRewardedAdClosed(rewarded);
      },
      kDoubleRewardPlacement);
}

void UI::UnlockItem() {
  if (!rewardFixed_ || leaving_) return;
  HideResultButtons();
  // Paying comes before loading, as Credit works from the reward and level held by this UI.
  Reset1();
  NextCallBack();
}

GameObject& UI::Build(Transform* canvas) {
  GameObject& root = Panel("UI", canvas, {1080, 1920});
  UI& ui = root.AddComponent<UI>();
  const engine::Handle<UI> self = ui.handle<UI>();
  Transform* at = &root.transform();

  // The run's top bar: the level and the gems picked up.
  GameObject& hud = Panel("Hud", at, {1080, 1920});
  ui.Hud = hud.handle<GameObject>();
  engine::Image& gemBadge =
      UiFactory::CreateImage("GemBadge", &hud.transform(), Color{0, 0, 0, 0.45f}, {300, 110});
  engine::RectTransform::Of(gemBadge.gameObject()).setAnchoredPosition({360, 800});
  gemBadge.setRaycastTarget(false);
  engine::Image& gem = UiFactory::CreateImage("GemIcon", &gemBadge.transform(),
                                              Color::FromRGBA8(90, 230, 255), {56, 56});
  engine::RectTransform::Of(gem.gameObject()).setAnchoredPosition({-90, 0});
  // A square turned by 45 degrees stands in as the gem's diamond shape.
  gem.transform().setLocalEulerAngles({0, 0, 45});
  gem.setRaycastTarget(false);
  ui.GemText = Label("GemText", &gemBadge.transform(), "0", 64, {40, 0}, Color::white(), {200, 100})
                   .handle<engine::Text>();
  hud.SetActive(false);
  // Parented to the root and not to a panel, so the level stays up when the start panel gives way
  // to the top bar.
  ui.LevelText = Label("LevelText", at, "Level 1", 64, {0, 800}).handle<engine::Text>();

  // The start panel: the pair to play with and the start button.
  GameObject& start = Panel("StartUI", at, {1080, 1920});
  ui.StartUI = start.handle<GameObject>();
  Label("Title", &start.transform(), "HATCH SWITCH", 96, {0, 660}, kGold);
  Label("Hint", &start.transform(), "Steer both heroes with one finger", 44, {0, 560});
  Label("Kinds", &start.transform(), "left eats birds, right eats dinos", 40, {0, 500},
        Color::FromRGBA8(220, 230, 255));
  engine::Image& coins =
      UiFactory::CreateImage("CoinBadge", &start.transform(), Color{0, 0, 0, 0.45f}, {300, 110});
  engine::RectTransform::Of(coins.gameObject()).setAnchoredPosition({-360, 800});
  coins.setRaycastTarget(false);
  engine::Image& coin = UiFactory::CreateImage("CoinIcon", &coins.transform(), kGold, {56, 56});
  engine::RectTransform::Of(coin.gameObject()).setAnchoredPosition({-90, 0});
  coin.setRaycastTarget(false);
  ui.totalText =
      Label("totalText", &coins.transform(), "0", 60, {40, 0}, Color::white(), {200, 100})
          .handle<engine::Text>();
  engine::Button& previous =
      Button("PreviousBtn", &start.transform(), "<", {-420, -150}, {150, 150}, kBlue);
  engine::Button& next = Button("NextBtn", &start.transform(), ">", {420, -150}, {150, 150}, kBlue);
  ui.PreviousBtn = previous.gameObject().handle<GameObject>();
  ui.NextBtn = next.gameObject().handle<GameObject>();
  engine::Button& play =
      Button("btnPlay", &start.transform(), "TAP TO PLAY", {0, -620}, {620, 170}, kGreen);
  ui.btnPlay = play.gameObject().handle<GameObject>();
  // The GM is looked up at the tap, so it need not exist yet when the canvas is built.
  OnClick(play, self, [](UI&) {
    if (GM* gm = GM::Instance()) gm->StartIt();
  });
  engine::Button& leave =
      Button("btnHome", &start.transform(), "HOME", {0, -820}, {320, 110}, kGrey);
  OnClick(leave, self, [](UI& u) { u.CrossCallBack(); });

  // The tap phase: the charge of the final shot.
  GameObject& tap = Panel("TapFastPanel", at, {1080, 1920});
  ui.TapFastPanel = tap.handle<GameObject>();
  Label("TapFast", &tap.transform(), "TAP FAST!", 110, {0, 420}, kGold, {900, 160});
  engine::Image& bar =
      UiFactory::CreateImage("TimerBack", &tap.transform(), Color{0, 0, 0, 0.55f}, {760, 70});
  engine::RectTransform::Of(bar.gameObject()).setAnchoredPosition({0, 300});
  bar.setRaycastTarget(false);
  engine::Image& fill =
      UiFactory::CreateImage("Timer", &bar.transform(), Color::FromRGBA8(255, 120, 40), {740, 54});
  // SetCharge works through the fill amount, which needs the Filled type: a charge of 0.5 shows
  // 370 of the bar's 740 units.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0);
  fill.setRaycastTarget(false);
  ui.Timer = fill.handle<engine::Image>();
  tap.SetActive(false);

  // The fade of a death.
  engine::Image& fade = UiFactory::CreateImage("FadeIn", at, Color{0, 0, 0, 0.85f}, {1080, 1920});
  ui.FadeIn = fade.gameObject().handle<GameObject>();
  fade.gameObject().SetActive(false);

  // The result screen.
  engine::Image& complete =
      UiFactory::CreateImage("CompleteUI", at, Color{0, 0, 0, 0.6f}, {1080, 1920});
  ui.CompleteUI = complete.gameObject().handle<GameObject>();
  engine::Image& card = UiFactory::CreateImage("Card", &complete.transform(),
                                               Color::FromRGBA8(30, 50, 90), {900, 1160});
  Transform* c = &card.transform();
  Label("Title", c, "LEVEL COMPLETE", 80, {0, 480}, kGold);
  ui.WordText =
      Label("Word", c, "", 64, {0, 380}, Color::FromRGBA8(255, 160, 80)).handle<engine::Text>();
  Label("RewardLabel", c, "REWARD", 44, {0, 280});
  ui.NormalCoin = Label("NormalCoin", c, "0", 110, {0, 180}, kGold).handle<engine::Text>();
  Label("WalletLabel", c, "COINS", 40, {-200, 60}, Color::FromRGBA8(200, 210, 230), {380, 60});
  ui.PointText =
      Label("PointText", c, "0", 60, {-200, -10}, Color::white(), {380, 80}).handle<engine::Text>();
  Label("DoubleLabel", c, "WITH AD", 40, {200, 60}, Color::FromRGBA8(200, 210, 230), {380, 60});
  ui.Multiplied =
      Label("Multiplied", c, "0", 60, {200, -10}, Color::white(), {380, 80}).handle<engine::Text>();
  engine::Button& ad = Button("RewardAdBtn", c, "x2 REWARD", {0, -170}, {620, 150}, kPurple);
  engine::Button& nextLevel = Button("NextButton", c, "NEXT", {0, -340}, {620, 150}, kGreen);
  engine::Button& home = Button("btnHome", c, "HOME", {0, -490}, {360, 110}, kGrey);
  ui.RewardAdBtn = ad.gameObject().handle<GameObject>();
  ui.NextButton = nextLevel.gameObject().handle<GameObject>();
  ui.btnHome = home.gameObject().handle<GameObject>();
  OnClick(ad, self, [](UI& u) { u.MultiplyCoins(); });
  OnClick(nextLevel, self, [](UI& u) { u.UnlockItem(); });
  OnClick(home, self, [](UI& u) { u.LevelCompleteCrossCallBack(); });
  complete.gameObject().AddComponent<EndSceneUIS>();
  // Stays hidden until ShowComplete, whose activation is the signal that fixes the reward.
  complete.gameObject().SetActive(false);
  return root;
}

}  // namespace Beatlaw

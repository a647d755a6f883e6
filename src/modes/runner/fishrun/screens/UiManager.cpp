/*
 * Builds and drives the runner's screen: wallet, level, progress, start control, side buttons and
 * the finale's bars and messages. Build creates the widgets once and keeps handles to them; the
 * public methods then mostly show, hide or update one piece and do nothing when its handle is
 * empty. Coins arrive through an event, while gems are read each frame. The side buttons slide out
 * before their action runs, and the screen that was opened slides them back when it closes, so the
 * two halves must stay paired.
 */
#include "src/modes/runner/fishrun/screens/UiManager.h"

#include <spdlog/spdlog.h>

#include <array>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/screens/PanelShop.h"
#include "src/modes/runner/fishrun/screens/PlayerEvolve.h"
#include "src/modes/runner/fishrun/screens/SwipeMenu.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/board/PGBoard.h"

namespace Quakestride {

namespace {

constexpr std::array<const char*, 4> kPraise{"WOW", "AWESOME", "NICE", "PERFECT"};
const engine::Color kPanel{0.02f, 0.1f, 0.2f, 0.7f};
const engine::Color kGold = engine::Color::FromRGBA8(255, 214, 70);

// The side buttons' columns by the screen's edges, above the evolution offer (which reaches up to
// y 310) and clear of the start control at the bottom; home and the transform run in between.
constexpr float kColumnX = 390;
constexpr float kRowY[3] = {700, 570, 440};
constexpr engine::Vector2 kSideSize{250, 110};

using SideAction = void (UiManager::*)();

// A side button: the slide out, its sound (none for a null clip), then its action.
engine::Handle<engine::GameObject> SideButton(UiManager& ui, engine::Transform* parent,
                                              const std::string& name, engine::Vector2 position,
                                              const std::string& caption,
                                              SoundManager::Clip SoundManager::*clip,
                                              SideAction action) {
  engine::Button& button = ShellUi::CaptionButton(name, parent, position, kSideSize, caption);
  // The order matters: the buttons start leaving before the action runs, as the action may open a
  // panel or load another scene.
  button.onClick.AddListener([h = ui.handle<UiManager>(), clip, action] {
    UiManager* self = h.get();
    if (!self) return;
    self->ResetSideButtonsTr();
    // A null member pointer stands for a silent button, as with "KEYS".
    if (clip) SoundManager::Play(clip);
    (self->*action)();
  });
  return button.gameObject().handle<engine::GameObject>();
}

// Builds a captioned health bar. The HelasthBar component goes on the root but is given the inner
// image to work with, so the dark backing stays at full width.
engine::Handle<HelasthBar> Bar(const std::string& name, engine::Transform* parent,
                               engine::Vector2 position, engine::Color color,
                               const std::string& caption) {
  engine::GameObject& root = ShellUi::Rect(name, parent, position, {760, 56});
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f}).setRaycastTarget(false);
  engine::GameObject& fill = ShellUi::Fill("Fill", &root.transform());
  engine::Image& image = ShellUi::AddImage(fill, color);
  image.setRaycastTarget(false);
  // The fill amount crops an image only when its type is Filled; with another type the bar would
  // stay full.
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Horizontal);
  ShellUi::Label("Caption", &root.transform(), {0, 0}, {760, 56}, caption, 34)
      .setRaycastTarget(false);
  auto& bar = root.AddComponent<HelasthBar>();
  bar.FillBar = image.handle<engine::Image>();
  return bar.handle<HelasthBar>();
}

// Builds a message that starts hidden and ignores taps. It returns the object and not the text,
// since callers only switch it on and off.
engine::Handle<engine::GameObject> Banner(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 position, const std::string& text,
                                          int size, engine::Color color) {
  engine::Text& label = ShellUi::Label(name, parent, position, {1000, 140}, text, size);
  label.setColor(color);
  label.setRaycastTarget(false);
  label.gameObject().SetActive(false);
  return label.gameObject().handle<engine::GameObject>();
}

}  // namespace

UiManager* UiManager::Instance() {
  return core::SceneInstance<UiManager>::Get();
}

engine::GameObject& UiManager::Build(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("RunnerUi", canvas);
  auto& ui = root.AddComponent<UiManager>();
  engine::Transform* r = &root.transform();

  // Top strip: the wallet and the level.
  engine::GameObject& top = ShellUi::Rect("TopBar", r, {0, 880}, {1080, 140});
  ShellUi::AddImage(top, kPanel).setRaycastTarget(false);
  ui.CurrencyText = ShellUi::Label("CurrencySlot", &top.transform(), {300, 0}, {440, 100}, "0", 52)
                        .handle<engine::Text>();
  ui.CurrencyText->setColor(kGold);
  ui.LevelText = ShellUi::Label("LevelText", &top.transform(), {-300, 0}, {440, 100}, "Level 1", 52)
                     .handle<engine::Text>();
  ui.LevelText->setColor(engine::Color::white());

  // The run's progress bar and gems.
  engine::GameObject& progress = ShellUi::Rect("ProgressBar", r, {0, 740}, {800, 60});
  ShellUi::AddImage(progress, engine::Color{0, 0, 0, 0.5f}).setRaycastTarget(false);
  engine::GameObject& fill = ShellUi::Fill("ProgressbarImg", &progress.transform());
  engine::Image& fillImage = ShellUi::AddImage(fill, engine::Color::FromRGBA8(80, 220, 120));
  fillImage.setRaycastTarget(false);
  fillImage.setType(engine::Image::Type::Filled);
  fillImage.setFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty, because FillAmount adds to whatever is there.
  fillImage.setFillAmount(0);
  ShellUi::Label("Caption", &progress.transform(), {0, 0}, {800, 60}, "EVOLVE", 34)
      .setRaycastTarget(false);
  ui.ProgressbarImg = fillImage.handle<engine::Image>();
  ui.PointText =
      ShellUi::Label("PointText", &progress.transform(), {0, -70}, {600, 70}, "Gems 0", 40)
          .handle<engine::Text>();
  ui.PointText->setColor(kGold);
  // The gems text is a child of this bar, so both stay hidden until ShowRunning.
  progress.SetActive(false);
  ui.ProgressBar = progress.handle<engine::GameObject>();

  // The start control: a tap anywhere starts the run.
  engine::Button& start =
      ShellUi::CaptionButton("StartUI", r, {0, -560}, {900, 180}, "TAP TO PLAY - DRAG TO STEER");
  // Captures nothing: the manager is looked up at the tap, so the button works with whichever one
  // is current and does nothing without one.
  start.onClick.AddListener([] {
    if (GameManager* manager = GameManager::Instance()) manager->StartIt();
  });
  ui.StartUI = start.gameObject().handle<engine::GameObject>();

  // The side buttons, and home and the transform run between their columns.
  ui.canvas_ = canvas->handle<engine::Transform>();
  engine::GameObject& side = ShellUi::Fill("SideButtons", r);
  engine::Transform* s = &side.transform();
  ui.btnCreature = SideButton(ui, s, "btnCreature", {-kColumnX, kRowY[0]}, "CARDS",
                              &SoundManager::miniGameBtn, &UiManager::OpenCards);
  ui.btnWall_keep = SideButton(ui, s, "btnWall_keep", {-kColumnX, kRowY[1]}, "DEFENCE",
                               &SoundManager::miniGameBtn, &UiManager::WallKeepBtn);
  ui.Tallyhorde = SideButton(ui, s, "Tallyhorde", {-kColumnX, kRowY[2]}, "CROWD RUN",
                             &SoundManager::miniGameBtn, &UiManager::TallyhordeBtn);
  ui.btnPgBoard = SideButton(ui, s, "btnPgBoard", {kColumnX, kRowY[0]}, "KEYS", nullptr,
                             &UiManager::OpenPgBoard);
  ui.btnShop = SideButton(ui, s, "btnShop", {kColumnX, kRowY[1]}, "SHOP", &SoundManager::shopBtnSFX,
                          &UiManager::OpenShop);
  // Home and the transform run are not among the sliding buttons. They share the SideButtons
  // parent, so they stay in place during a slide but vanish when the whole group is switched off.
  ShellUi::CaptionButton("btnHome", s, {0, kRowY[0]}, {220, 110}, "HOME").onClick.AddListener([] {
    if (RunnerContext::Current().HasServices()) RunnerContext::Current().services().GoHome();
  });
  ShellUi::CaptionButton("WallKeepBtn1", s, {0, kRowY[1]}, {330, 110}, "TRANSFORM RUN")
      .onClick.AddListener([h = ui.handle<UiManager>()] {
        if (h) h->WallKeepBtn1();
      });
  ui.SideButtons = side.handle<engine::GameObject>();
  // The offer hangs under the root and not under SideButtons, so SideButtonsSetActive has to hide
  // it separately.
  ui.playerEvolvePanel = PlayerEvolve::Build(r).handle<engine::GameObject>();

  // The finale.
  engine::GameObject& fight = ShellUi::Rect("FightUi", r, {0, 600}, {1080, 300});
  ui.EnemyHealthBar = Bar("EnemyHealthBar", &fight.transform(), {0, 60},
                          engine::Color::FromRGBA8(230, 60, 60), "BOSS");
  ui.PlayerHealthBar = Bar("PlayerHealthBar", &fight.transform(), {0, -30},
                           engine::Color::FromRGBA8(80, 200, 255), "YOU");
  // Both bars hang under this object, so one switch shows or hides the pair.
  fight.SetActive(false);
  ui.FightUi = fight.handle<engine::GameObject>();
  ui.TapFastPanel = Banner("TapFastPanel", r, {0, -620}, "TAP FAST!", 96, kGold);
  ui.FinishHim =
      Banner("FinishHim", r, {0, -200}, "FINISH HIM!", 110, engine::Color::FromRGBA8(255, 90, 60));

  engine::Text& praise = ShellUi::Label("Praise", r, {0, 200}, {1000, 160}, "", 110);
  praise.setColor(kGold);
  praise.setRaycastTarget(false);
  praise.gameObject().SetActive(false);
  ui.praiseText = praise.handle<engine::Text>();
  engine::Text& pop = ShellUi::Label("PopUp", r, {0, 60}, {600, 140}, "", 100);
  pop.setRaycastTarget(false);
  pop.gameObject().SetActive(false);
  ui.popUpText = pop.handle<engine::Text>();

  engine::GameObject& flash = ShellUi::Fill("Flash", r);
  engine::Image& flashImage = ShellUi::AddImage(flash, engine::Color{1, 0, 0, 0.35f});
  // The flash covers the whole screen, so it must let taps through or the player could not tap
  // while it shows.
  flashImage.setRaycastTarget(false);
  flash.SetActive(false);
  ui.flash_ = flashImage.handle<engine::Image>();
  return root;
}

void UiManager::Awake() {
  // The first instance keeps the place. A later one destroys its object and returns before
  // subscribing, so the events are not handled twice.
  if (!core::SceneInstance<UiManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  coinListener_ = RunnerContext::Current().onCoinAdded.Add([h = handle<UiManager>()] {
    if (h) h->RefreshCurrency();
  });
  // The key-chest board's close brings the side buttons back.
  auto& boardListeners = PGBoard::onOpenClose();
  // The board's list hands out no ids, so the position serves as one: with three entries already
  // present, this listener gets index 3.
  boardListener_ = static_cast<int>(boardListeners.size());
  boardListeners.push_back([h = handle<UiManager>()](bool open) {
    // The event reports both opening and closing, and only closing should bring the buttons back.
    if (h && !open) h->AnimateSideButtons();
  });
  RefreshCurrency();
  AnimateSideButtons();
}

void UiManager::OnDestroy() {
  RunnerContext::Current().onCoinAdded.Remove(coinListener_);
  auto& boardListeners = PGBoard::onOpenClose();
  if (boardListener_ >= 0 && boardListener_ < static_cast<int>(boardListeners.size()))
    boardListeners[static_cast<std::size_t>(boardListener_)] = nullptr;
  core::SceneInstance<UiManager>::Clear(*this);
}

// Gives each sliding button its resting x, its hidden x and its duration. The hidden place is
// kSlideOut further from the middle, to the left for the left column and to the right for the
// right one. Lower rows take longer, 0.5, 0.75 and 1 second on the left, so the buttons move in a
// staggered way.
std::array<UiManager::Slide, 5> UiManager::Slides() const {
  return {Slide{btnCreature, -kColumnX, -kColumnX - kSlideOut, 0.5f},
          Slide{btnWall_keep, -kColumnX, -kColumnX - kSlideOut, 0.75f},
          Slide{Tallyhorde, -kColumnX, -kColumnX - kSlideOut, 1.0f},
          Slide{btnPgBoard, kColumnX, kColumnX + kSlideOut, 0.5f},
          Slide{btnShop, kColumnX, kColumnX + kSlideOut, 0.7f}};
}

void UiManager::AnimateSideButtons() {
  SlideTo(true);
}

void UiManager::ResetSideButtonsTr() {
  SlideTo(false);
}

// Moves the side buttons to their resting or hidden places. A button whose handle is empty is
// passed over, and the others still move.
void UiManager::SlideTo(bool in) {
  // Nothing slides on a screen without the hand cards' button (the "Boss" scene's).
  if (!btnCreature) return;
  for (const Slide& slide : Slides()) {
    engine::GameObject* button = slide.button.get();
    if (!button) continue;
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // A slide may still be running when the next one starts, for instance when a panel is closed
    // quickly. Without stopping it, two tweens would set the same x in turn.
    engine::DOKill(*rect);
    // The tween starts from the current x, so a slide that was cut short turns round from where it
    // stands instead of jumping. Only x changes; the row height is left alone.
    engine::DOFloat(
        *rect, [rect] { return rect->anchoredPosition().x; },
        [rect](float x) { rect->setAnchoredX(x); }, in ? slide.inX : slide.outX, slide.duration);
  }
}

void UiManager::TallyhordeBtn() {
  // The pick is used directly as an index, so it has to stay below the number of scenes; the upper
  // bound of Range is exclusive for whole numbers.
  const int pick =
      engine::Process::Current().random().Range(0, static_cast<int>(kCrowdScenes.size()));
  spdlog::info("[runner] crowd runner level {}", pick);
  engine::Process::Current().scenes().LoadScene(kCrowdScenes[static_cast<std::size_t>(pick)]);
}

void UiManager::WallKeepBtn() {
  engine::Process::Current().scenes().LoadScene(kDefenseScene);
}

void UiManager::WallKeepBtn1() {
  engine::Process::Current().scenes().LoadScene(kTransformScene);
}

void UiManager::OpenShop() {
  // The handle is checked because the canvas is not owned by this screen and may already be gone.
  if (canvas_) PanelShop::Open(canvas_.get());
}

void UiManager::OpenCards() {
  if (canvas_) SwipeMenu::Open(canvas_.get());
}

void UiManager::OpenPgBoard() {
  if (canvas_ && RunnerContext::Current().HasServices())
    RunnerContext::Current().services().LoadPgBoard(canvas_.get());
}

// Gems are polled from the storage manager each frame, unlike coins, which are redrawn when their
// event fires. Without a storage manager the last text stays.
void UiManager::Update() {
  if (PointText)
    if (StorageManager* storage = StorageManager::Instance())
      PointText->setText("Gems " + std::to_string(storage->RewardValue));
}

void UiManager::RefreshCurrency() {
  if (CurrencyText)
    CurrencyText->setText("Coins " + std::to_string(StorageManager::GetTotalCoin()));
  // The stored level counts from 0, so with nothing stored the player sees "Level 1".
  if (LevelText)
    LevelText->setText(
        "Level " +
        std::to_string(engine::PlayerPrefs::GetInt(StorageManager::kShownLevelKey, 0) + 1));
}

// Swaps the start control for the progress bar; HideProgress takes the bar away again without
// bringing the start control back.
void UiManager::ShowRunning() {
  if (StartUI) StartUI->SetActive(false);
  if (ProgressBar) ProgressBar->SetActive(true);
}

void UiManager::HideProgress() {
  if (ProgressBar) ProgressBar->SetActive(false);
}

void UiManager::SideButtonsSetActive(bool active) {
  if (SideButtons) SideButtons->SetActive(active);
  // This goes one way: hiding the buttons also hides the offer, but showing them again does not
  // bring it back, so a declined offer stays away.
  if (!active && playerEvolvePanel) playerEvolvePanel->SetActive(false);
}

// Takes a change and not a target: a bar at 0.4 given 0.25 goes to 0.65.
void UiManager::FillAmount(float delta) {
  if (ProgressbarImg) ProgressbarImg->setFillAmount(ProgressbarImg->fillAmount() + delta);
}

float UiManager::fillAmount() const {
  // Without an image the result is 0, which callers cannot tell from an empty bar.
  return ProgressbarImg ? ProgressbarImg->fillAmount() : 0;
}

void UiManager::ResetFillLater() {
  // The handle is passed as a parameter and not captured. A parameter is copied into the
  // coroutine's frame, whereas captures live in the temporary lambda, which is gone by the time
  // the wait ends. The other timed messages here are written the same way.
  StartCoroutine([](engine::Handle<engine::Image> image) -> engine::Routine {
    co_await engine::WaitForSeconds(0.3f);
    // The image can be destroyed during the wait, so the handle is checked again afterwards.
    if (image) image->setFillAmount(0);
  }(ProgressbarImg));
}

void UiManager::ShowFight() {
  if (FightUi) FightUi->SetActive(true);
  // The tap prompt is not a child of the finale's panel, so it needs its own switch.
  SetTapFast(true);
}

void UiManager::HideFight() {
  if (FightUi) FightUi->SetActive(false);
  SetTapFast(false);
  // ShowFight does not show this message, but it may have been switched on during the fight, so it
  // is cleared together with the rest.
  SetFinishHim(false);
}

void UiManager::SetTapFast(bool shown) {
  if (TapFastPanel) TapFastPanel->SetActive(shown);
}

void UiManager::SetFinishHim(bool shown) {
  if (FinishHim) FinishHim->SetActive(shown);
}

void UiManager::FadeDelayRoutine() {
  if (!flash_) return;
  // Shows the red overlay at once and leaves the coroutine to hide it after 0.9 seconds.
  flash_->gameObject().SetActive(true);
  StartCoroutine([](engine::Handle<engine::Image> image) -> engine::Routine {
    co_await engine::WaitForSeconds(0.9f);
    if (image) image->gameObject().SetActive(false);
  }(flash_));
}

void UiManager::EnableTextRoutine() {
  if (!praiseText) return;
  // The words come in a fixed order and the remainder wraps the counter, so "PERFECT" is followed
  // by "WOW".
  praiseText->setText(kPraise[static_cast<std::size_t>(praise_++ % kPraise.size())]);
  praiseText->gameObject().SetActive(true);
  StartCoroutine([](engine::Handle<engine::Text> text) -> engine::Routine {
    co_await engine::WaitForSeconds(0.8f);
    if (text) text->gameObject().SetActive(false);
  }(praiseText));
}

void UiManager::Blink() {
  if (!EnemyHealthBar) return;
  // A punch swings the scale out and back to where it began. It is stronger in height than in
  // width, 0.2 against 0.08, which suits a bar that is much wider than it is tall.
  engine::DOPunchScale(EnemyHealthBar->transform(), {0.08f, 0.2f, 0}, 0.2f);
}

void UiManager::ShowPopUp(const std::string& text) {
  if (!popUpText) return;
  popUpText->setText(text);
  // The colour follows the first character: "-5" is red, while "+5" and a text without a sign are
  // green.
  popUpText->setColor(text.starts_with("-") ? engine::Color::FromRGBA8(255, 80, 80)
                                            : engine::Color::FromRGBA8(120, 255, 140));
  // Text and colour are set before the label is shown, so the previous message does not appear
  // first.
  popUpText->gameObject().SetActive(true);
  StartCoroutine([](engine::Handle<engine::Text> label) -> engine::Routine {
    co_await engine::WaitForSeconds(0.7f);
    if (label) label->gameObject().SetActive(false);
  }(popUpText));
}

}  // namespace Quakestride

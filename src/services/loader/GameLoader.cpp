/*
 * Runs the start-up overlay: it starts the services, moves a progress bar and removes itself once
 * loading counts as complete. Start launches InitializeStuff on the first overlay of a run, while
 * Update counts frame time and calls OnLoadingCompleted when kLoadingSeconds have passed, whatever
 * the start-up steps have done. Completion raises the shared event, schedules the removal and then
 * runs the post-load steps. The completed flag lives outside the overlay, so a later overlay in
 * the same run closes at once.
 */
#include "src/services/loader/GameLoader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/analytics/FacebookManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/stats/UserStats.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"

namespace Tovrik {

namespace {
// The overlay's process-wide members.
struct LoaderState {
  bool loadCompleted = false;
  LoadingCompleteEvent loadingComplete;
};

LoaderState& State() {
  return core::ProcessSingleton<LoaderState>::Get();
}

// Runs one start-up or post-load step; a failing step is logged and the next one still runs.
void RunStep(const char* name, const std::function<void()>& step) {
  // Slots in LoaderSteps may be left unset; calling an empty std::function would throw, so they
  // are skipped without a log line.
  if (!step) return;
  try {
    step();
  } catch (const std::exception& e) {
    spdlog::error("GameLoader: {} failed: {}", name, e.what());
  } catch (...) {
    spdlog::error("GameLoader: {} failed", name);
  }
}

bool IsChineseBuild() {
  return AppDelegate::sharedManager().IsChineseVersion();
}
}  // namespace

GameLoader* GameLoader::Instance() {
  return core::SceneInstance<GameLoader>::Get();
}

bool GameLoader::loadCompleted() {
  // Tests for a running process first, so the question can be asked without one and answers false.
  return engine::Process::Running() && State().loadCompleted;
}

LoadingCompleteEvent& GameLoader::loadingComplete() {
  return State().loadingComplete;
}

void GameLoader::SetDomain() {
  // A stored number is kept, so the random draw happens only while the key is absent and later
  // runs reuse the same value.
  if (engine::PlayerPrefs::HasKey(Constants::domainId)) return;
  const int bucket = engine::Process::Current().random().Range(1, 5);
  engine::PlayerPrefs::SetInt(Constants::domainId, bucket);
}

void GameLoader::Awake() {
  core::SceneInstance<GameLoader>::Set(*this);
  SetDomain();
}

void GameLoader::Start() {
  if (State().loadCompleted) {
    CloseLoadingPanel();
  } else {
    StartCoroutine(InitializeStuff());
  }
  progressStep = 0.1f;
  elapsedLimit = 0.25f;
  maxProgress = 0.9f;
}

void GameLoader::OnDestroy() {
  core::SceneInstance<GameLoader>::Clear(*this);
}

// The first five steps run before the wait; purchases and notifications follow kPurchaseDelay
// seconds later. Each step is isolated by RunStep, so an exception in one does not end the
// routine.
engine::Routine GameLoader::InitializeStuff() {
  LoaderSteps& steps = LoaderSteps::Current();
  RunStep("analytics", [] { FirebaseManager::GetInstance().Init(); });
  RunStep("second analytics", [] { FacebookManager::GetInstance().Init(); });
  RunStep("video ads", steps.initVideoAds);
  RunStep("session status", steps.setGameStatus);
  RunStep("progression statistics", [] { UserStats::GetInstance().SetUserStatus(); });
  co_await engine::WaitForSeconds(kPurchaseDelay);
  // The steps object is fetched again after the suspension instead of using the reference taken
  // before it. A Chinese build skips purchases here and again after loading.
  if (!IsChineseBuild()) RunStep("purchases", LoaderSteps::Current().initPurchases);
  RunStep("notifications", LoaderSteps::Current().createNotifications);
}

void GameLoader::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  if (!State().loadCompleted) {
    totalTimeElapsed += dt;
    if (totalTimeElapsed >= kLoadingSeconds) OnLoadingCompleted();
  }
  elapsed += dt;
  if (elapsed >= elapsedLimit) {
    elapsed = 0;
    // Each wait is 0.1 s longer than the last: 0.25, 0.35, 0.45 and so on. The bar gains the same
    // step each time and so appears to slow down.
    elapsedLimit += 0.1f;
    const float fill = progressBarImg ? progressBarImg->fillAmount() : 0.0f;
    UpdateLoadingUI(fill + progressStep);
  }
}

void GameLoader::UpdateLoadingUI(float progress) {
  engine::Image* bar = progressBarImg.get();
  // The test looks at the fill already shown, not at the requested one, so a bar still below 0.9
  // can jump straight to 1.
  if (!bar || bar->fillAmount() >= maxProgress) return;
  const float clamped = std::min(progress, 1.0f);
  bar->setFillAmount(clamped);
  if (engine::Text* label = loadingText.get()) {
    // The small addition offsets float error before rounding down: 69.99999 would otherwise show
    // as 69% instead of 70%.
    const int percent = static_cast<int>(std::floor(clamped * 100.0f + 1e-4f));
    label->setText(texts[currentTextIndex] + " " + std::to_string(percent) + "%");
  }
  // Moves to the next message on each accepted update and wraps at the end; texts must hold at
  // least one entry.
  currentTextIndex = static_cast<std::uint8_t>((currentTextIndex + 1) % texts.size());
}

void GameLoader::OnLoadingCompleted() {
  LoaderState& state = State();
  if (state.loadCompleted) return;
  // Set before the event is raised, so listeners that ask loadCompleted get true and a nested call
  // returns at the guard above.
  state.loadCompleted = true;
  // Run as a step so that an exception from a listener cannot prevent the overlay's removal.
  RunStep("completion event", [&state] { state.loadingComplete.Raise(); });
  UpdateLoadingUI(1.0f);
  // The removal does not depend on the post-load steps.
  StartCoroutine(CloseLater());
  SetGameProperties();
}

void GameLoader::SetGameProperties() {
  LoaderSteps& steps = LoaderSteps::Current();
  RunStep("tracking consent", steps.askTrackingConsent);
  RunStep("cross-promotion panel", [] {
    // The panel is skipped quietly when its status is off or no UI manager exists; the steps after
    // it run either way.
    if (!TagManager::GetCrossPromoMiniStatus()) return;
    if (UIManager* manager = UIManager::sharedManager())
      manager->LoadStorePanel(PanelId(Panel::CrossPromoMini));
  });
  RunStep("quests", steps.loadQuest);
  if (!IsChineseBuild()) RunStep("pending purchases", steps.givePendingPurchases);
  RunStep("notifications", steps.notificationsLoaded);
}

engine::Routine GameLoader::CloseLater() {
  co_await engine::WaitForSeconds(kCloseDelay);
  CloseLoadingPanel();
}

// The overlay may sit inside a parent object; closing and opening then act on that parent, so its
// other children go or return too.
engine::GameObject& GameLoader::Root() {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

void GameLoader::CloseLoadingPanel() {
  engine::GameObject::Destroy(Root());
}

void GameLoader::OpenLoadingPanel() {
  Root().SetActive(true);
}

}  // namespace Tovrik

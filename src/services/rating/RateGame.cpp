/*
 * Decides when to ask for a store review and runs the store's two-stage review flow. The app-start
 * rule and the level rule both end in RateAndroid, which starts a coroutine that requests the
 * flow, waits for the answer, launches it and waits again. The rated flag and the reminder
 * threshold live in PlayerPrefs, so the shared instance and a panel's copy see the same values.
 * The panel's buttons change those values and hide the panel's object.
 */
#include "src/services/rating/RateGame.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/services/rating/RatingPanel.h"
#include "src/services/standins/rating/LocalReviewService.h"

namespace Tovrik {

namespace {

using engine::PlayerPrefs;

constexpr const char* kGameOpenCounterKey = "gameOpenCounter";
constexpr const char* kStorePage = "market://details?id=";

struct RateGameState {
  std::shared_ptr<IReviewService> review;
};

RateGameState& State() {
  return core::ProcessSingleton<RateGameState>::Get();
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

RateGame& RateGame::Instance() {
  // Creation happens only when no instance is held; a RateGame added elsewhere is not found here,
  // because only this method sets the held instance.
  if (RateGame* held = Find()) return *held;
  auto& scenes = engine::Process::Current().scenes();
  engine::GameObject& object = scenes.persistentScene().CreateGameObject("RateGame");
  RateGame& created = object.AddComponent<RateGame>();
  core::SceneInstance<RateGame>::Set(created);
  return created;
}

void RateGame::Install() {
  RatingPanel::Register();
}

RateGame* RateGame::Find() {
  return core::SceneInstance<RateGame>::Get();
}

void RateGame::Awake() {
  remindRating = 2;
  popUpDelay = 15;
  // Read once here, so a later change of the stored counter does not reach this component.
  GameOpenCounter = PlayerPrefs::GetInt(kGameOpenCounterKey, 1);
}

bool RateGame::RateGameIfEligible() {
  const int remind = PlayerPrefs::GetInt(REMIND_RATING, remindRating);
  const bool rated = PlayerPrefs::GetInt(IS_APP_RATED, 0) == 1;
  Log::L(fmt::format("RateGame: Game open: {}, remind rating: {}, is app rated: {}",
                     GameOpenCounter, remind, TrueFalse(rated)));
  // With the default threshold of 2, start 2 asks and moves it to 4, start 3 is skipped, and start
  // 4 asks again and moves it to 6. The threshold moves as soon as the flow is started, whatever
  // the store answers.
  const bool eligible =
      GameOpenCounter >= remind && (GameOpenCounter == 2 || GameOpenCounter == 4) && !rated;
  if (eligible) {
    RateAndroid();
    IncrementRemindRating();
  }
  Log::L(fmt::format("RateGame: RateGameIfEligible. eligible: {}", TrueFalse(eligible)));
  return eligible;
}

bool RateGame::RateGameIfEligible(int gameLevel) {
  Log::L(fmt::format("RateGame: Game level: {}", gameLevel));
  if (gameLevel != 2) return false;
  RateAndroid();
  return true;
}

void RateGame::RateGameIfEligibleAtDelay(float delay) {
  Log::L(fmt::format("RateGame: RateGameIfEligibleAtDelay. delay: {}", delay));
  StartCoroutine(RateGameAtDelay(delay));
}

engine::Routine RateGame::RateGameAtDelay(float delay) {
  // The rule is evaluated after the wait, so a rating stored in the meantime still prevents the
  // ask.
  co_await engine::WaitForSeconds(delay);
  RateGameIfEligible();
}

void RateGame::IncrementRemindRating() {
  PlayerPrefs::SetInt(REMIND_RATING,
                      PlayerPrefs::GetInt(REMIND_RATING, remindRating) + remindRating);
}

void RateGame::AppRated() {
  PlayerPrefs::SetInt(IS_APP_RATED, 1);
}

int RateGame::GetSDKInt() const {
  return reviewService().SdkLevel();
}

void RateGame::RateAndroid() {
  Log::L("RateGame: RateAndroid");
  // Marking the app as rated makes the app-start rule stop trying on a device that cannot show the
  // prompt.
  if (GetSDKInt() < kOldestPromptSdk) {
    AppRated();
    return;
  }
  StartCoroutine(InitiateInAppRatingFlow());
}

engine::Routine RateGame::InitiateInAppRatingFlow() {
  // The answers come through a weak handle: the service may answer after this object is gone.
  const engine::Handle<RateGame> self = handle<RateGame>();
  // Reset before the request, since a service that answers inside the call would otherwise have
  // its answer overwritten and the wait would not end.
  requestAnswer_ = kNoAnswer;
  reviewService().RequestReviewFlow([self](bool ok) {
    if (RateGame* game = self.get()) game->requestAnswer_ = ok ? kAnswerOk : kAnswerError;
  });
  co_await engine::WaitUntil([this] { return requestAnswer_ != kNoAnswer; });
  // A failed request leaves the rated flag unset, so a later start may ask again.
  if (requestAnswer_ != kAnswerOk) co_return;
  launchAnswer_ = kNoAnswer;
  reviewService().LaunchReviewFlow([self](bool ok) {
    if (RateGame* game = self.get()) game->launchAnswer_ = ok ? kAnswerOk : kAnswerError;
  });
  co_await engine::WaitUntil([this] { return launchAnswer_ != kNoAnswer; });
  if (launchAnswer_ == kAnswerOk) AppRated();
}

void RateGame::RateApplication(int rate) {
  ratedApp = rate;
  if (rate >= 1 && acceptButton) acceptButton->setInteractable(true);
  for (std::size_t i = 0; i < starButton.size(); ++i) {
    engine::Button* star = starButton[i].get();
    if (star == nullptr) continue;
    // A rate of 3 activates the children of stars 0, 1 and 2 and deactivates those of 3 and 4, so
    // choosing a lower rate clears stars again.
    const bool filled = static_cast<int>(i) < rate;
    for (engine::Transform* child : star->gameObject().transform().children()) {
      child->gameObject().SetActive(filled);
    }
  }
}

void RateGame::AcceptRating() {
  if (ratePanel) ratePanel->SetActive(false);
  // Four or five stars open the store page; fewer only set the rated flag.
  if (ratedApp > 3) {
    auto& platform = engine::Process::Current().platform();
    platform.OpenURL(kStorePage + platform.AppId());
  }
  AppRated();
  CloseWindow();
}

void RateGame::RateLater() {
  IncrementRemindRating();
  CloseWindow();
}

void RateGame::RateNever() {
  AppRated();
  CloseWindow();
}

void RateGame::CloseWindow() {
  gameObject().SetActive(false);
}

void RateGame::ShowThanksPanel() {
  if (thanksPanel) thanksPanel->SetActive(true);
}

void RateGame::SetReviewService(std::shared_ptr<IReviewService> service) {
  State().review = std::move(service);
}

IReviewService& RateGame::reviewService() {
  auto& state = State();
  if (!state.review) state.review = std::make_shared<LocalReviewService>();
  return *state.review;
}

}  // namespace Tovrik

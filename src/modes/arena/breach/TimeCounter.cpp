/*
 * Runs a countdown as a coroutine that calls Step once a second until Step returns false. Step
 * changes totalTime, the texts and the warning, and tells the outside through the three listener
 * lists. Time bonuses change the same totalTime between steps, so the next step is what shows them
 * and ends or keeps the warning. Start hides the timer that OnGameStart shows, so it has to run
 * first.
 */
#include "src/modes/arena/breach/TimeCounter.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Reefgulp {

namespace {
const engine::Color kWarningRed = engine::Color::FromRGBA8(255, 40, 40, 255);
}  // namespace

std::string TimeCounter::GetClockTimeString(int seconds) {
  return std::string("00:") + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void TimeCounter::Start() {
  ShowWarning(false);
  if (auto* obj = timerObj.get()) obj->SetActive(false);
  if (auto* over = txtTimeOver.get()) over->gameObject().SetActive(false);
}

void TimeCounter::OnGameStart() {
  if (auto* obj = timerObj.get()) obj->SetActive(true);
  if (auto* text = txtTimeCounter.get()) text->setText(GetClockTimeString(totalTime));
  // A routine id of 0 means that none is running, so a second call starts no second countdown,
  // which would take two seconds off per second.
  if (routine_ == 0) routine_ = StartCoroutine(UpdateTimeCounter());
}

void TimeCounter::IncreaseTime(int value) {
  totalTime += value;
  if (auto* obj = timerObj.get()) {
    // The pulse: up to 1.2 and back, twice, then at rest.
    StartCoroutine([](engine::Handle<engine::GameObject> timer) -> engine::Routine {
      for (float s : {1.2f, 1.0f, 1.2f, 1.0f}) {
        if (auto* t = timer.get()) t->transform().setLocalScale({s, s, s});
        co_await engine::WaitForSeconds(0.25f);
      }
    }(obj->handle<engine::GameObject>()));
  }
}

void TimeCounter::StopCounting() {
  isTimeCounterEnable = false;
  if (routine_ != 0) StopCoroutine(routine_);
  routine_ = 0;
}

engine::Routine TimeCounter::UpdateTimeCounter() {
  while (Step()) co_await engine::WaitForSeconds(1.0f);
  routine_ = 0;
}

bool TimeCounter::Step() {
  if (!isTimeCounterEnable) return false;
  totalTime -= 1;
  // Reached when the clock already stood at 0 or less before this step, for instance with a
  // totalTime set to 0.
  if (totalTime < 0) {
    Raise(onWarningTimeStop);
    ShowWarning(false);
    EndOfTime();
    return false;
  }
  auto* clock = txtTimeCounter.get();
  if (clock) clock->setText(GetClockTimeString(totalTime));
  // A step from 11 to 10 starts the warning, once, and paints the clock red as 10 is even; 9 is
  // white. With 5 left and a bonus of 10, the next step gives 14 and takes the branch below.
  if (totalTime <= kWarningSeconds) {
    if (!isWarningTimeStarted) {
      isWarningTimeStarted = true;
      Raise(onWarningTimeStart);
      ShowWarning(true);
    }
    if (auto* figure = txtWarningTimeCounter.get()) figure->setText(std::to_string(totalTime));
    if (clock) clock->setColor(totalTime % 2 ? engine::Color::white() : kWarningRed);
  } else if (isWarningTimeStarted) {
    if (clock) clock->setColor(engine::Color::white());
    Raise(onWarningTimeStop);
    ShowWarning(false);
    isWarningTimeStarted = false;
  }
  if (totalTime != 0) return true;
  EndOfTime();
  return false;
}

void TimeCounter::EndOfTime() {
  if (!isTimeCounterEnable) return;
  // Cleared before the listeners run, so a repeated call returns above and onTimerEnd is raised
  // once.
  isTimeCounterEnable = false;
  if (auto* over = txtTimeOver.get()) {
    over->gameObject().SetActive(true);
    StartCoroutine([](engine::Handle<engine::GameObject> text) -> engine::Routine {
      co_await engine::WaitForSeconds(1.85f);
      if (auto* t = text.get()) t->SetActive(false);
    }(over->gameObject().handle<engine::GameObject>()));
  }
  Raise(onTimerEnd);
}

void TimeCounter::ShowWarning(bool show) {
  if (auto* figure = txtWarningTimeCounter.get()) figure->gameObject().SetActive(show);
}

void TimeCounter::Raise(const std::vector<std::function<void()>>& listeners) {
  const auto copy = listeners;  // a listener may subscribe or unsubscribe others
  for (const auto& fn : copy)
    if (fn) fn();
}

}  // namespace Reefgulp

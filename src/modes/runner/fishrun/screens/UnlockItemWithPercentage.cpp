/*
 * Builds and runs the end-of-level unlock panel: Open lays out the widgets and hands over to Init,
 * which picks the creature on offer, loads its stored progress and adds this showing's step.
 * Display stores the new value, animates the bar and the number, then brings up either the collect
 * button or the reveal and next buttons. The routes that close the panel end in Finish, which
 * destroys it and calls the continuation. Pack index and percentage live in PlayerPrefs, so
 * progress carries over between showings.
 */
#include "src/modes/runner/fishrun/screens/UnlockItemWithPercentage.h"

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/RunnerCreature.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

void UnlockItemWithPercentage::Open(engine::Transform* canvas, std::function<void()> onComplete) {
  engine::GameObject& root = ShellUi::Fill("UnlockItemWithPercentage", canvas);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 30, 56, 255));
  auto& panel = root.AddComponent<UnlockItemWithPercentage>();
  // The stored pack index counts into this filtered list, not into the shop's own, so a change in
  // the shop's order also changes which creature a stored index means.
  for (const ShopItemData& item : ShopDataManager::Items())
    if (item.itemId != ShopDataManager::DefaultItemId) panel.allItemPack.push_back(item.itemId);
  engine::Transform* r = &root.transform();
  ShellUi::Label("Title", r, {0, 700}, {900, 120}, "NEW CREATURE", 80)
      .setColor(engine::Color::white());
  panel.txtName = ShellUi::Label("txtName", r, {0, 560}, {900, 90}, "", 60).handle<engine::Text>();
  panel.txtName->setColor(engine::Color::white());
  engine::GameObject& picture = ShellUi::Rect("Picture", r, {0, 160}, {520, 520});
  ShellUi::AddImage(picture, engine::Color::FromRGBA8(30, 40, 60)).setRaycastTarget(false);
  engine::Image& fill =
      ShellUi::AddImage(ShellUi::Fill("imgUnLocked", &picture.transform()), engine::Color::white());
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Vertical);
  fill.setFillAmount(0);
  fill.setRaycastTarget(false);
  panel.imgUnLocked = fill.handle<engine::Image>();
  panel.txtUnlockPercentage =
      ShellUi::Label("txtUnlockPercentage", r, {0, -200}, {600, 140}, "0%", 110)
          .handle<engine::Text>();
  panel.txtUnlockPercentage->setColor(engine::Color::FromRGBA8(255, 214, 70));
  engine::Text& congrats = ShellUi::Label("congratsGO", r, {0, -340}, {900, 100}, "UNLOCKED!", 70);
  congrats.setColor(engine::Color::FromRGBA8(120, 255, 140));
  panel.congratsGO = congrats.gameObject().handle<engine::GameObject>();
  auto wire = [&panel, r](const char* name, engine::Vector2 at, const char* caption,
                          void (UnlockItemWithPercentage::*fn)()) {
    engine::Button& b = ShellUi::CaptionButton(name, r, at, {600, 150}, caption);
    // The listener holds a handle instead of the panel's address, so a press after the panel is
    // gone does nothing.
    b.onClick.AddListener([h = panel.handle<UnlockItemWithPercentage>(), fn] {
      if (h) (h.get()->*fn)();
    });
    return b.gameObject().handle<engine::GameObject>();
  };
  panel.btnReveal =
      wire("btnReveal", {0, -480}, "REVEAL +40% (AD)", &UnlockItemWithPercentage::RevealCallBack);
  panel.btnNext = wire("btnNext", {0, -660}, "NEXT", &UnlockItemWithPercentage::NextCallBack);
  // Collect can share its spot with reveal: one needs at least 99 points, the other appears below
  // that, and reveal is hidden before the points are raised.
  panel.btnCollect =
      wire("btnCollect", {0, -480}, "COLLECT", &UnlockItemWithPercentage::CollectCallBack);
  panel.Init(std::move(onComplete));
}

int UnlockItemWithPercentage::GetIndex() const {
  for (std::size_t i = 0; i < allItemPack.size(); ++i)
    if (!ShopDataManager::IsOwned(allItemPack[i])) return static_cast<int>(i);
  return -1;
}

void UnlockItemWithPercentage::SetCurrentPackIndex() {
  _currentPackIndex = GetIndex();
  engine::PlayerPrefs::SetInt(kPackKey, _currentPackIndex);
  engine::PlayerPrefs::SetInt(kPercentKey, 0);
}

bool UnlockItemWithPercentage::Init(std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  _currentPackIndex = engine::PlayerPrefs::HasKey(kPackKey)
                          ? engine::PlayerPrefs::GetInt(kPackKey, -1)
                          : GetIndex();
  // A stored index outside the offer counts as none stored.
  if (_currentPackIndex >= static_cast<int>(allItemPack.size()) || _currentPackIndex < -1)
    _currentPackIndex = GetIndex();
  // If the creature on offer is already owned, the offer moves to the next one and its progress
  // restarts at 0. With none left the index becomes -1, which ends the showing below.
  if (_currentPackIndex >= 0 &&
      ShopDataManager::IsOwned(allItemPack[static_cast<std::size_t>(_currentPackIndex)]))
    SetCurrentPackIndex();
  if (_currentPackIndex < 0) {
    Finish();
    return false;
  }
  const int id = allItemPack[static_cast<std::size_t>(_currentPackIndex)];
  if (txtName) txtName->setText(RunnerCreature::ItemName(id));
  if (imgUnLocked) imgUnLocked->setColor(RunnerCreature::ItemColor(id));
  _unlockPercentage = engine::PlayerPrefs::GetInt(kPercentKey, 0);
  // The bar takes the old value before the step is added, because Display reads the bar to find
  // where its animation starts.
  if (imgUnLocked) imgUnLocked->setFillAmount(static_cast<float>(_unlockPercentage) / 99.0f);
  // A full bar that was not collected gets no further step: a stored 80 becomes 100, while a
  // stored 100 stays and offers the collect button again.
  if (_unlockPercentage <= 98) _unlockPercentage += _increaseAmount;
  for (auto* b : {&btnReveal, &btnNext, &btnCollect, &congratsGO})
    if (*b) (*b)->SetActive(false);
  Display(false);
  return true;
}

void UnlockItemWithPercentage::Display(bool continueAfter) {
  // Stored before the animation runs, so the step counts even if the panel goes away during it.
  engine::PlayerPrefs::SetInt(kPercentKey, _unlockPercentage);
  const float from = imgUnLocked ? imgUnLocked->fillAmount() : 0;
  const float to = static_cast<float>(_unlockPercentage) / 99.0f;
  const int countFrom = _unlockPercentage - _increaseAmount;
  const int countTo = _unlockPercentage;
  engine::DOValue(0, 1, _duration,
                  [h = handle<UnlockItemWithPercentage>(), from, to, countFrom, countTo](float t) {
                    if (!h) return;
                    if (h->imgUnLocked) h->imgUnLocked->setFillAmount(from + (to - from) * t);
                    // Going from 20 to 40, the number reads 30 at t = 0.5. A reveal at 80 points
                    // makes 120, which the text caps at 100%.
                    const int shown =
                        std::min(countFrom + static_cast<int>((countTo - countFrom) * t), countTo);
                    if (h->txtUnlockPercentage)
                      h->txtUnlockPercentage->setText(std::to_string(std::min(shown, 100)) + "%");
                  })
      .SetTarget(gameObject());
  // The handle is a parameter and not a capture, because parameters are kept in the coroutine's
  // frame while a temporary lambda's captures are gone after the first suspension.
  StartCoroutine(
      [](engine::Handle<UnlockItemWithPercentage> self, bool continueAfter) -> engine::Routine {
        co_await engine::WaitForSeconds(_duration);
        if (!self || self->done_) co_return;
        if (self->_unlockPercentage >= 99) {
          if (self->btnCollect) self->btnCollect->SetActive(true);
          if (self->congratsGO) self->congratsGO->SetActive(true);
          if (self->txtUnlockPercentage) self->txtUnlockPercentage->setText("100%");
          co_return;
        }
        // After a reveal that still falls short, such as 20 + 40 = 60, the panel moves on by
        // itself instead of offering its buttons again.
        if (continueAfter) {
          self->NextCallBack();
          co_return;
        }
        if (self->btnReveal) self->btnReveal->SetActive(true);
        co_await engine::WaitForSeconds(1.0f);
        if (self && !self->done_ && self->btnNext) self->btnNext->SetActive(true);
      }(handle<UnlockItemWithPercentage>(), continueAfter));
}

void UnlockItemWithPercentage::RevealCallBack() {
  if (done_ || !RunnerContext::Current().HasServices()) return;
  for (auto* b : {&btnReveal, &btnNext})
    if (*b) (*b)->SetActive(false);
  RunnerContext::Current().services().ShowRewarded(
      [h = handle<UnlockItemWithPercentage>()](bool rewarded) {
        if (!h || h->done_) return;
        if (!rewarded) {
          h->NextCallBack();
          return;
        }
        h->_unlockPercentage += 2 * _increaseAmount;
        h->Display(true);
      },
      kAdPlacement);
}

void UnlockItemWithPercentage::NextCallBack() {
  Finish();
}

void UnlockItemWithPercentage::CollectCallBack() {
  if (done_ || _currentPackIndex < 0 || _unlockPercentage < 99) return;
  // Ownership comes first: SetCurrentPackIndex looks for the first creature not owned and would
  // otherwise pick this one again.
  ShopDataManager::AddToMyItem(allItemPack[static_cast<std::size_t>(_currentPackIndex)]);
  SetCurrentPackIndex();
  Finish();
}

void UnlockItemWithPercentage::Finish() {
  if (done_) return;
  done_ = true;
  // The continuation is moved into a local before the panel is destroyed, so calling it needs
  // nothing from the panel.
  auto next = std::move(onComplete_);
  engine::GameObject::Destroy(gameObject());
  if (next) next();
}

}  // namespace Quakestride

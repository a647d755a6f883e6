/*
 * Fills up one creature at a time across levels and lets the player collect it when full. The
 * first OnEnable loads the saved pack index and percentage, adds one step and calls
 * DisplayItemPack, which saves, animates and then offers the buttons that fit. A watched ad adds
 * another step through the same display, this time closing the panel afterwards unless the
 * creature is full. Every exit goes through Finish, which sets done_ so that late coroutines and
 * callbacks stop, and then hands control to QXUiManager.
 */
#include "src/modes/runner/crestshift/screens/QXUnlockItemWithPercentage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Routine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/crestshift/QXContext.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

using engine::Color;
using engine::PlayerPrefs;

// The order is part of the saved data: NextPackIndexKey stores a position in this list, so
// inserting or reordering entries changes which creature a player is working on. An index equal to
// the size means that all are collected.
std::vector<QXItemPack> QXUnlockItemWithPercentage::Packs() {
  return {{"Dragon", Color::FromRGBA8(240, 90, 70)},
          {"Dino", Color::FromRGBA8(120, 210, 90)},
          {"Kraken", Color::FromRGBA8(170, 110, 250)},
          {"Serpent", Color::FromRGBA8(80, 200, 230)},
          {"Golem", Color::FromRGBA8(200, 170, 120)}};
}

int QXUnlockItemWithPercentage::GetUnlockPercentage() {
  return PlayerPrefs::GetInt(UnlockPercentageKey, 0);
}

void QXUnlockItemWithPercentage::SaveUnlockPercentage(int value) {
  PlayerPrefs::SetInt(UnlockPercentageKey, value);
}

engine::GameObject& QXUnlockItemWithPercentage::Build(engine::Transform* parent) {
  engine::GameObject& card =
      QXScreenParts::Panel("UnlockPanel", parent, {900, 1100}, "NEW CREATURE");
  engine::GameObject& root = card.transform().parent()->gameObject();
  auto& panel = root.AddComponent<QXUnlockItemWithPercentage>();
  engine::GameObject& frame = ShellUi::Rect("Item", &card.transform(), {0, 130}, {420, 420});
  panel.imgLocked = ShellUi::AddImage(frame, Color{0.2f, 0.2f, 0.25f, 1}).handle<engine::Image>();
  // The coloured image lies over the dark frame and fills vertically, so the uncovered part still
  // looks locked.
  engine::GameObject& fill = ShellUi::Fill("Unlocked", &frame.transform());
  engine::Image& unlocked = ShellUi::AddImage(fill, Color::white());
  unlocked.setType(engine::Image::Type::Filled);
  unlocked.setFillMethod(engine::Image::FillMethod::Vertical);
  unlocked.setFillAmount(0);
  panel.imgUnLocked = unlocked.handle<engine::Image>();
  panel.txtName = ShellUi::Label("txtName", &card.transform(), {0, -120}, {800, 90}, "", 60)
                      .handle<engine::Text>();
  panel.txtUnlockPercentage =
      ShellUi::Label("txtUnlockPercentage", &card.transform(), {0, 130}, {400, 140}, "0%", 100)
          .handle<engine::Text>();
  panel.txtUnlockPercentage->setColor(QXScreenParts::kGold);
  // Makes a button that calls the given member function through a handle, so a click after the
  // panel is gone is ignored.
  auto button = [&](const char* name, engine::Vector2 at, const char* caption, auto fn) {
    engine::Button& b = ShellUi::CaptionButton(name, &card.transform(), at, {600, 130}, caption);
    b.onClick.AddListener([h = panel.handle<QXUnlockItemWithPercentage>(), fn] {
      if (h) (h.get()->*fn)();
    });
    return b.gameObject().handle<engine::GameObject>();
  };
  panel.btnReveal = button("btnReveal", {0, -260}, "REVEAL +20% (AD)",
                           &QXUnlockItemWithPercentage::RevealCallBack);
  panel.btnNext = button("btnNext", {0, -420}, "NEXT", &QXUnlockItemWithPercentage::NextCallBack);
  // COLLECT sits between the other two buttons' positions, overlapping both, which works because
  // ShowButtons is never asked to show it together with them.
  panel.btnCollect =
      button("btnCollect", {0, -340}, "COLLECT", &QXUnlockItemWithPercentage::CollectCallBack);
  root.SetActive(false);
  return root;
}

void QXUnlockItemWithPercentage::ShowButtons(bool reveal, bool next, bool collect) {
  if (btnReveal) btnReveal->SetActive(reveal);
  if (btnNext) btnNext->SetActive(next);
  if (btnCollect) btnCollect->SetActive(collect);
}

void QXUnlockItemWithPercentage::OnEnable() {
  // Only the first activation counts; enabling the panel again must not add another step.
  if (opened_) return;
  opened_ = true;
  _nextPackIndex = PlayerPrefs::GetInt(NextPackIndexKey, 0);
  const std::vector<QXItemPack> packs = Packs();
  if (_nextPackIndex < 0 || _nextPackIndex >= static_cast<int>(packs.size())) {
    // Every creature is collected: straight on.
    ShowButtons(false, false, false);
    Finish();
    return;
  }
  const QXItemPack& pack = packs[static_cast<std::size_t>(_nextPackIndex)];
  if (imgUnLocked) imgUnLocked->setColor(pack.color);
  if (txtName) txtName->setText(pack.name);
  int p = GetUnlockPercentage();
  // The bar opens at the old percentage, so the step just earned is seen as movement. The divisor
  // is 99: a saved 40 starts at about 0.40.
  if (imgUnLocked) imgUnLocked->setFillAmount(static_cast<float>(p) / 99);
  // A creature saved at 99 or more but not yet collected gets no further step and comes back ready
  // to collect.
  if (p <= 98) p += _increaseAmount;
  _unlockPercentage = p;
  ShowButtons(false, false, false);
  DisplayItemPack(false);
}

void QXUnlockItemWithPercentage::DisplayItemPack(bool shouldCallNext) {
  const int p = _unlockPercentage;
  // Saved before the animation, so leaving halfway does not lose the step.
  SaveUnlockPercentage(p);
  if (imgUnLocked) {
    engine::Image& img = *imgUnLocked;
    engine::DOValue(img.fillAmount(), static_cast<float>(p) / 99, _duration,
                    [h = img.handle<engine::Image>()](float v) {
                      if (h) h->setFillAmount(v);
                    })
        .SetTarget(img);
  }
  if (txtUnlockPercentage) {
    engine::Text& text = *txtUnlockPercentage;
    // The label counts up from one step below and stops at 100 even when the percentage has gone
    // past it: with a step of 20, 110 counts from 90 to 100.
    engine::DOValue(static_cast<float>(p - _increaseAmount), static_cast<float>(std::min(p, 100)),
                    _duration,
                    [h = text.handle<engine::Text>()](float v) {
                      if (h) h->setText(std::to_string(static_cast<int>(std::lround(v))) + "%");
                    })
        .SetTarget(text);
  }
  // The lambda captures nothing and takes its values as parameters, because parameters are copied
  // into the coroutine's frame, while captures would die with the temporary lambda at the first
  // wait.
  StartCoroutine([](engine::Handle<QXUnlockItemWithPercentage> self, bool callNext,
                    int value) -> engine::Routine {
    co_await engine::WaitForSeconds(_duration);
    // The panel may have closed or been destroyed during a wait, so both are checked again after
    // each one.
    if (!self || self->done_) co_return;
    // A full creature comes before callNext, so an ad that completes it leads to COLLECT instead
    // of closing the panel.
    if (value >= 99) {
      if (self->txtUnlockPercentage) self->txtUnlockPercentage->setText("100%");
      self->ShowButtons(false, false, true);
      co_return;
    }
    if (callNext) {
      self->Finish();
      co_return;
    }
    // The ad offer stands alone for one second before NEXT joins it.
    self->ShowButtons(true, false, false);
    co_await engine::WaitForSeconds(1);
    if (self && !self->done_) self->ShowButtons(true, true, false);
  }(handle<QXUnlockItemWithPercentage>(), shouldCallNext, p));
}

void QXUnlockItemWithPercentage::NextCallBack() {
  Finish();
}

// The done_ check keeps a second tap from moving the index on twice and skipping a creature.
void QXUnlockItemWithPercentage::CollectCallBack() {
  if (done_) return;
  // The filled creature is the player's: the next one starts from nothing.
  PlayerPrefs::SetInt(NextPackIndexKey, PlayerPrefs::GetInt(NextPackIndexKey, 0) + 1);
  SaveUnlockPercentage(0);
  Finish();
}

void QXUnlockItemWithPercentage::RevealCallBack() {
  // Without services the tap changes nothing, and the buttons stay as they are.
  if (done_ || !QXContext::Current().HasServices()) return;
  ShowButtons(false, false, false);
  QXContext::Current().services().ShowRewarded(
      [h = handle<QXUnlockItemWithPercentage>()](bool success) {
        if (h) h->OnAdViewCompleteCallBack(success);
      },
      kRevealAd);
}

void QXUnlockItemWithPercentage::OnAdViewCompleteCallBack(bool success) {
  if (done_) return;
  // Hidden again because the delayed step of the opening display may have brought the buttons back
  // while the ad ran.
  ShowButtons(false, false, false);
  if (!success) {
    // An unsuccessful ad still closes the panel; the percentage saved when it opened is kept.
    Finish();
    return;
  }
  _unlockPercentage += _increaseAmount;
  DisplayItemPack(true);
}

void QXUnlockItemWithPercentage::Finish() {
  if (done_) return;
  // Set before control is handed over, so a repeated call or a waiting coroutine finds the panel
  // already finished.
  done_ = true;
  ShowButtons(false, false, false);
  if (QXUiManager* ui = QXUiManager::Instance()) ui->LoadSelectionMenu();
}

}  // namespace Quakestride

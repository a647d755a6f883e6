/*
 * Builds one box of the reward panel and plays its looks. Build makes the holder, the burst
 * picture and the button, and stores their handles in the component. PlayIntro then runs the spin
 * and the looping pulse, ShowBadge writes the caption of a closed box, and ShowOpened and Burst
 * play the opening. The pulse is kept in pulse_ because ShowOpened has to end it. Each handle is
 * resolved again on use, and a part that is gone is skipped.
 */
#include "src/shop/threebox/RewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

namespace {

const engine::Color kBoxClosed = engine::Color::FromRGBA8(150, 90, 40);
const engine::Color kBoxOpen = engine::Color::FromRGBA8(60, 120, 70);
const engine::Color kBurst = engine::Color::FromRGBA8(255, 230, 120, 230);

}  // namespace

RewardItem& RewardItem::Build(engine::Transform* parent, int index, engine::Vector2 position) {
  engine::GameObject& holder =
      ShellUi::Rect("RewardItem" + std::to_string(index), parent, position, {280, 280});
  auto& item = holder.AddComponent<RewardItem>();
  // Built before the button, so it comes earlier among the holder's children and lies behind the
  // box.
  engine::GameObject& burst =
      ShellUi::Rect("imageExplosion", &holder.transform(), {0, 0}, {150, 150});
  auto& burstImage = ShellUi::AddImage(burst, kBurst, "Images/ResourceBar/stars");
  // At full size the burst is 150 x 3 = 450 units wide, more than the 330 between two boxes, so it
  // must not take the taps of its neighbours.
  burstImage.setRaycastTarget(false);
  burst.SetActive(false);
  item.imageExplosion = burstImage.handle<engine::Image>();
  engine::Button& button =
      ShellUi::CaptionButton("imageBox", &holder.transform(), {0, 0}, {260, 260}, "FREE");
  if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->setColor(kBoxClosed);
  item.imageBox = button.handle<engine::Button>();
  // The button's own caption doubles as the badge: ShowBadge and ShowOpened both write to this
  // text.
  if (auto* label = button.gameObject().transform().Find("Text"))
    if (auto* t = label->gameObject().GetComponent<engine::Text>()) {
      t->setColor(engine::Color::white());
      item.txtReward.txtValue = t->handle<engine::Text>();
    }
  return item;
}

void RewardItem::PlayIntro(int k) {
  auto* box = imageBox.get();
  if (!box) return;
  engine::Transform& t = box->gameObject().transform();
  // For k = 2 the spin starts at 1.1 s and the pulse is delayed by 1.1 + 0.3 + 0.24 = 1.64 s; the
  // 0.3 is the length of the spin, two halves of 0.15 s.
  const float spinAt = 1.0f + 0.05f * static_cast<float>(k);
  // A turn about the vertical axis, as the flat screen shows it: the box narrows to its edge and
  // comes back.
  auto spin = engine::DOTween::Sequence();
  spin.AppendInterval(spinAt)
      .Append(engine::DOScaleX(t, 0.0f, 0.15f))
      .Append(engine::DOScaleX(t, 1.0f, 0.15f))
      .SetTarget(t);
  // Then, every 5 s, a pulse, the boxes one after the other.
  auto pulse = engine::DOTween::Sequence();
  pulse.AppendInterval(5.0f)
      .Append(engine::DOScale(t, 0.9f, 0.4f))
      .Append(engine::DOScale(t, 1.0f, 0.4f))
      .SetLoops(-1)
      .SetDelay(spinAt + 0.3f + 0.08f * static_cast<float>(k + 1))
      .SetTarget(t);
  pulse_ = pulse;
}

void RewardItem::ShowBadge(bool free) {
  if (auto* t = txtReward.txtValue.get()) t->setText(free ? "FREE" : "AD");
}

void RewardItem::ShowOpened(const std::string& reward) {
  // Killed before the scale is reset below: a running pulse would write the scale again, and one
  // stopped halfway would leave the box slightly small.
  pulse_.Kill();
  if (auto* t = txtReward.txtValue.get()) t->setText(reward);
  if (auto* b = imageBox.get()) {
    b->setInteractable(false);
    b->gameObject().transform().setLocalScale(engine::Vector3::one());
    if (auto* image = b->gameObject().GetComponent<engine::Image>()) image->setColor(kBoxOpen);
  }
}

void RewardItem::Burst() {
  auto* image = imageExplosion.get();
  if (!image) return;
  engine::GameObject& burst = image->gameObject();
  burst.SetActive(true);
  burst.transform().setLocalScale(engine::Vector3::zero());
  image->setColor(kBurst);
  // The callbacks hold a handle, not a pointer, because the panel can be closed while the tweens
  // still run.
  const auto target = imageExplosion;
  engine::DOScale(burst.transform(), engine::Vector3{3, 3, 1}, 0.35f).OnComplete([target] {
    if (auto* i = target.get()) i->gameObject().SetActive(false);
  });
  engine::DOFade(
      *image, [target] { return target ? target->color() : engine::Color::white(); },
      [target](engine::Color c) {
        if (auto* i = target.get()) i->setColor(c);
      },
      0.7f, 0.2f);
}

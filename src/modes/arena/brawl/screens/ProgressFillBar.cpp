/*
 * Builds one segment of a progress bar and fills it over time or at once. Update and FillMax both
 * write to the image's fill amount, which is the only record of progress, and fillAmount reads it
 * back.
 */
#include "src/modes/arena/brawl/screens/ProgressFillBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

engine::GameObject& ProgressFillBar::Build(engine::Transform* parent, int index) {
  // Slots are 78 apart and 70 wide, leaving gaps of 8; index 0 sits at -351 and index 9 at 351, so
  // ten slots are centred on the parent.
  engine::GameObject& slot =
      ShellUi::Rect("Bar" + std::to_string(index + 1), parent,
                    {-351.0f + 78.0f * static_cast<float>(index), 0}, {70, 36});
  ShellUi::AddImage(slot, engine::Color::FromRGBA8(30, 30, 50, 200)).setRaycastTarget(false);
  engine::GameObject& fill = ShellUi::Fill("Fill", &slot.transform());
  auto& image = ShellUi::AddImage(fill, engine::Color::FromRGBA8(90, 220, 90));
  image.setRaycastTarget(false);
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Horizontal);
  image.setFillAmount(0);
  auto& bar = slot.AddComponent<ProgressFillBar>();
  bar.progressImage = image.handle<engine::Image>();
  return slot;
}

void ProgressFillBar::Start() {
  // Build has already set the inner "Fill" image; without this check the slot's own background
  // image would replace it.
  if (!progressImage)
    if (auto* own = gameObject().GetComponent<engine::Image>())
      progressImage = own->handle<engine::Image>();
}

void ProgressFillBar::Update() {
  // A timeToFill of zero or less would break the division below. With 2 seconds and a 0.1 second
  // frame, the fill grows by 0.05.
  if (!fillImage || timeToFill <= 0) return;
  if (auto* image = progressImage.get())
    image->setFillAmount(image->fillAmount() +
                         engine::Process::Current().clock().deltaTime() / timeToFill);
}

void ProgressFillBar::FillMax() {
  if (auto* image = progressImage.get()) image->setFillAmount(1);
}

float ProgressFillBar::fillAmount() const {
  const auto* image = progressImage.get();
  return image ? image->fillAmount() : 0.0f;
}

}  // namespace Tidebrawl

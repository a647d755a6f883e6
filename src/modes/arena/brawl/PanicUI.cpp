/*
 * Picks one of three pictures when the marker is first enabled; shown_ then stays set, so later
 * enabling keeps the same picture.
 */
#include "src/modes/arena/brawl/PanicUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace Tidebrawl {

void PanicUI::OnEnable() {
  if (shown_ >= 0) return;
  shown_ = engine::Process::Current().random().Range(0, 3);
  const engine::Handle<engine::GameObject> images[] = {image1, image2, image3};
  for (int i = 0; i < 3; ++i)
    if (auto* image = images[i].get()) image->SetActive(i == shown_);
}

}  // namespace Tidebrawl

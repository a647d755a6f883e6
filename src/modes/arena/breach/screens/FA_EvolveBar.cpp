/*
 * Turns a fish count into the state of a segmented bar. SegmentOf picks the segment, FillOf gives
 * its share, and UpdateEvolveBar applies both to the images, skipping those that aren't set.
 */
#include "src/modes/arena/breach/screens/FA_EvolveBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Reefgulp {

int FA_EvolveBar::SegmentOf(int score, int perForm) {
  for (int i = 0; i < evolveBarLength; ++i)
    if (score < (i + 1) * perForm) return i;
  return evolveBarLength - 1;
}

float FA_EvolveBar::FillOf(int score, int perForm) {
  if (perForm <= 0) return 0;
  const int i = SegmentOf(score, perForm);
  // 45 fish at 30 per form give (45 - 30) / 30 = 0.5; the clamp keeps 160 fish at 1 and a negative
  // count at 0.
  return std::clamp(static_cast<float>(score - i * perForm) / perForm, 0.0f, 1.0f);
}

void FA_EvolveBar::UpdateEvolveBar(int score) {
  const int i = SegmentOf(score, numberOfFishToEvolve);
  if (static_cast<size_t>(i) >= imgFillList.size()) return;
  const Segment& segment = imgFillList[static_cast<size_t>(i)];
  if (auto* fill = segment.fill.get()) fill->setFillAmount(FillOf(score, numberOfFishToEvolve));
  // A segment the count has passed stays full.
  for (int j = 0; j < i; ++j)
    if (auto* fill = imgFillList[static_cast<size_t>(j)].fill.get()) fill->setFillAmount(1);
  const bool haveIcons = static_cast<size_t>(i) < evolveBarIcons.size();
  if (auto* icon = segment.icon.get(); icon && haveIcons)
    icon->setSprite(evolveBarIcons[static_cast<size_t>(i)].spriteActive);
  // Only a call with exactly 5 x 30 = 150 fish lights the extra icon.
  if (score == evolveBarLength * numberOfFishToEvolve)
    if (auto* extra = segment.extraIcon.get(); extra && haveIcons) {
      extra->gameObject().SetActive(true);
      extra->setSprite(evolveBarIcons[static_cast<size_t>(i)].spriteActive);
    }
}

}  // namespace Reefgulp

/*
 * Chooses a picture by the system language once, in Start, and sets it on the image; a later
 * change of language is not followed.
 */
#include "src/shell/localization/LocalizationReplacer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"

std::size_t LocalizationReplacer::EntryFor(const std::string& systemLanguage) {
  if (systemLanguage == "ChineseSimplified") return 1;
  if (systemLanguage == "ChineseTraditional") return 2;
  return 0;
}

void LocalizationReplacer::Start() {
  if (!MyImage)
    if (auto* own = gameObject().GetComponent<engine::Image>())
      MyImage = own->handle<engine::Image>();
  engine::Image* image = MyImage.get();
  if (!image || localizationDatas.empty()) return;
  std::size_t index = EntryFor(engine::Process::Current().platform().SystemLanguage());
  // With two entries, index 2 falls back to 0. Entry 0 exists here because an empty list has
  // already returned.
  if (index >= localizationDatas.size()) index = 0;
  image->setSprite(localizationDatas[index].Image);
}

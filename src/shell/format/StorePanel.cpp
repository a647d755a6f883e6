/*
 * Turns amounts and remaining seconds into display text, builds sprite paths from ids and sets the
 * sprites of buttons. The functions keep no state between calls. Only SetButtonSprite changes an
 * object; the others return new strings.
 */
#include "src/shell/format/StorePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/core/Constants.h"

namespace {
// Two digits with a leading "0" when `leadingZero` is set, else the number as it is.
std::string Part(std::int32_t value, bool leadingZero) {
  return (leadingZero ? "0" : "") + std::to_string(value);
}
}  // namespace

std::string StorePanel::GetStringFromValue(std::int64_t value) {
  // A unit is used from ten of it upward, and division drops the remainder: 9,999 stays "9999",
  // 10,999 gives "10 K", 9,999,999 gives "9999 K" and 10,000,000 gives "10 M".
  if (value >= 10'000'000'000LL) return std::to_string(value / 1'000'000'000LL) + " B";
  if (value >= 10'000'000LL) return std::to_string(value / 1'000'000LL) + " M";
  if (value < 10'000LL) return std::to_string(value);
  return std::to_string(value / 1'000LL) + " K";
}

std::string StorePanel::GetClockTimeString(std::int32_t timeleftseconds) {
  // A negative time left is no time left.
  std::int32_t seconds = timeleftseconds < 0 ? 0 : timeleftseconds;
  // Hours are not wrapped into days: 3,725 gives "01:02:05" and 360,000 gives "100:00:00".
  std::string text;
  if (seconds >= 3600) {
    text += Part(seconds / 3600, seconds < 36'000) + ":";
    seconds %= 3600;
  } else {
    text += "00:";
  }
  if (seconds >= 60) {
    // The padding test runs on seconds before the division, so 600 marks ten minutes.
    text += Part(seconds / 60, seconds < 600) + ":";
    seconds %= 60;
  } else {
    text += "00:";
  }
  text += Part(seconds, seconds <= 9);
  return text;
}

std::string StorePanel::GetFrontFaceImage(int productid) {
  return std::string(Constants::folderResourcesAnimalFrontFace) + "pi" + std::to_string(productid) +
         "b";
}

std::string StorePanel::GetFarmImage(int farm_id) {
  return std::string(Constants::folderResourcesFarmLand) + std::to_string(farm_id) + "a-static";
}

std::string StorePanel::GetLandImage(int products_landid) {
  return std::string(Constants::folderResourcesProductLand) + "l" + std::to_string(products_landid);
}

void StorePanel::SetButtonSprite(engine::GameObject& gameObject, const std::string& strNormal,
                                 const std::string& strSelected) {
  // Without a selected sprite the button keeps its normal look while pressed.
  const std::string& pressed = strSelected.empty() ? strNormal : strSelected;
  if (auto* image = gameObject.GetComponent<engine::Image>()) image->setSprite(strNormal);
  // Image and button are looked up separately, so an object with just one of them is still
  // updated.
  if (auto* button = gameObject.GetComponent<engine::Button>()) {
    engine::Selectable::SpriteState state;
    state.pressedSprite = pressed;
    button->setSpriteState(state);
    button->setTransition(engine::Selectable::Transition::SpriteSwap);
  }
}

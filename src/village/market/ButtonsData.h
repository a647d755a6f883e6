#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Fernhaven::Scripts::PanelMarket {

// One tab of the market's tab strip.
struct ButtonsData {
  int index = 0;  // its position in the strip, set when the strip starts
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Text> txtLower;  // the label under the button
  std::string spriteDefault;
  std::string spriteSelected;
  engine::Color colorDefault = engine::Color::white();
  engine::Color colorSelected = engine::Color::yellow();
};

}  // namespace Fernhaven::Scripts::PanelMarket

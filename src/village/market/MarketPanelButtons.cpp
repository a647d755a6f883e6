/*
 * Wires the tab strip and switches the sprites and label colours of its tabs. The tabs must be in
 * buttonsData before Start runs, as Start numbers them and attaches their listeners. SelectButton
 * then compares those numbers with the tapped one.
 */
#include "src/village/market/MarketPanelButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Fernhaven::Scripts::PanelMarket {

void MarketPanelButtons::Start() {
  for (std::size_t i = 0; i < buttonsData.size(); ++i) {
    buttonsData[i].index = static_cast<int>(i);
    if (auto* button = buttonsData[i].button.get()) {
      // The listener captures this copy, as i changes with the loop.
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { SelectButton(index); });
    }
  }
  if (!buttonsData.empty()) SelectButton(0);
}

void MarketPanelButtons::SelectButton(int index) {
  for (const ButtonsData& data : buttonsData) {
    const bool selected = data.index == index;
    if (auto* button = data.button.get())
      if (auto* image = button->gameObject().GetComponent<engine::Image>())
        image->setSprite(selected ? data.spriteSelected : data.spriteDefault);
    if (auto* text = data.txtLower.get())
      text->setColor(selected ? data.colorSelected : data.colorDefault);
  }
  selected_ = index;
  PerformOnClickAction(index);
}

}  // namespace Fernhaven::Scripts::PanelMarket

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "src/village/market/ButtonsData.h"

namespace Fernhaven::Scripts::PanelMarket {

// The market's tab strip: a tapped tab is highlighted, the others shown plain. The tabs change
// nothing else.
class MarketPanelButtons : public engine::Behaviour {
 public:
  std::vector<ButtonsData> buttonsData;

  void Start() override;
  void SelectButton(int index);
  void PerformOnClickAction(int index) {}

  int selectedIndex() const { return selected_; }

 private:
  int selected_ = -1;
};

}  // namespace Fernhaven::Scripts::PanelMarket

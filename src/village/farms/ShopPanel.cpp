/*
 * Builds the frame that a shop panel fills: background, title, close button and list. It connects
 * nothing, so the caller attaches the close action and the data source, then activates the root.
 */
#include "src/village/farms/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/farms/ShopScroller.h"

ShopPanel ShopPanel::Build(const std::string& name, const std::string& title,
                           engine::Transform* parent) {
  ShopPanel panel;
  engine::GameObject& root = ShellUi::Fill(name, parent);
  root.SetActive(false);  // wakes once its fields are set
  ShellUi::AddImage(root, engine::Color::FromRGBA8(16, 44, 80));
  panel.root = &root;
  engine::Transform* inside = &root.transform();
  engine::Text& heading = ShellUi::Label("Title", inside, {-60, 850}, {760, 130}, title, 72);
  heading.setColor(engine::Color::white());
  heading.setRaycastTarget(false);
  panel.crossButton = ShellUi::CaptionButton("crossButton", inside, {450, 850}, {130, 130}, "X")
                          .handle<engine::Button>();
  // The list reaches from 740 down to -900, below the title's lower edge at 785. Its 1020 width
  // leaves 20 units on each side of a 980 wide row.
  panel.scroller = ShopScroller::Build(inside, {0, -80}, {1020, 1640}).handle<ShopScroller>();
  return panel;
}

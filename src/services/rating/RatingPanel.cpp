/*
 * Builds the star-rating panel in code and wires its buttons to a RateGame added to the panel's
 * own root. Register only hands the registry a builder; the objects come into being when that
 * builder is called. Build creates the stars and buttons first, hides what must not show yet, and
 * finally gives RateGame the handles it needs to work on them.
 */
#include "src/services/rating/RatingPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/services/rating/RateGame.h"
#include "src/shell/home/PanelRegistry.h"

namespace Tovrik {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::UiFactory;

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kPanel{0.08f, 0.22f, 0.4f, 1};
constexpr Color kStarEmpty{0.3f, 0.3f, 0.35f, 1};
constexpr Color kStarFilled{1.0f, 0.8f, 0.1f, 1};
constexpr float kStarSize = 130;
// Distance between star positions, not the space between edges: 150 less the star's 130 leaves 20.
constexpr float kStarGap = 150;

engine::Button& Star(engine::Transform* parent, int index) {
  engine::Button& star = UiFactory::CreateButton("Star" + std::to_string(index + 1), parent, "",
                                                 {kStarSize, kStarSize});
  star.gameObject().GetComponent<engine::Image>()->setColor(kStarEmpty);
  // Index 2 is the middle of five, so the stars sit at x = -300, -150, 0, 150 and 300. Another
  // star count would need another middle index to stay centred.
  RectTransform::Of(star.gameObject())
      .setAnchoredPosition({(static_cast<float>(index) - 2) * kStarGap, 60});
  // The filled look is a child 20 smaller than the star, which RateGame::RateApplication shows or
  // hides by toggling the star's children.
  engine::Image& fill = UiFactory::CreateImage("Filled", &star.transform(), kStarFilled,
                                               {kStarSize - 20, kStarSize - 20});
  fill.gameObject().SetActive(false);
  return star;
}

}  // namespace

engine::GameObject& RatingPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = UiFactory::CreateElement("PanelAppRating", parent);
  RectTransform::Of(root).Stretch();
  engine::Image& dim = UiFactory::CreateImage("Dim", &root.transform(), kBackdrop);
  RectTransform::Of(dim.gameObject()).Stretch();
  engine::Image& panel = UiFactory::CreateImage("RatePanel", &root.transform(), kPanel, {900, 700});
  engine::Transform* box = &panel.transform();
  engine::Text& title = UiFactory::CreateText("Title", box, "Enjoying the game?", 56, {820, 100});
  RectTransform::Of(title.gameObject()).setAnchoredY(250);

  // Added to the root rather than to the inner box, so that CloseWindow hides the backdrop and the
  // thanks panel together with the stars.
  auto& rate = root.AddComponent<RateGame>();
  for (int i = 0; i < kStars; ++i) {
    engine::Button& star = Star(box, i);
    // The index is captured by value and turned into a rate from 1 to 5. The component is captured
    // by reference, which relies on the buttons under this root not outliving it.
    star.onClick.AddListener([&rate, i] { rate.RateApplication(i + 1); });
    rate.starButton.push_back(star.handle<engine::Button>());
  }
  engine::Button& accept = UiFactory::CreateButton("AcceptButton", box, "Rate", {300, 120});
  RectTransform::Of(accept.gameObject()).setAnchoredPosition({0, -130});
  // Stays disabled until RateApplication receives a rate of at least 1, so Accept cannot be
  // pressed without a choice.
  accept.setInteractable(false);
  accept.onClick.AddListener([&rate] { rate.AcceptRating(); });
  engine::Button& later = UiFactory::CreateButton("LaterButton", box, "Later", {300, 110});
  RectTransform::Of(later.gameObject()).setAnchoredPosition({-170, -270});
  later.onClick.AddListener([&rate] { rate.RateLater(); });
  engine::Button& never = UiFactory::CreateButton("NeverButton", box, "Never", {300, 110});
  RectTransform::Of(never.gameObject()).setAnchoredPosition({170, -270});
  never.onClick.AddListener([&rate] { rate.RateNever(); });

  engine::Image& thanks =
      UiFactory::CreateImage("ThanksPanel", &root.transform(), kPanel, {700, 300});
  UiFactory::CreateText("Text", &thanks.transform(), "Thank you!", 56, {600, 120});
  // Hidden until RateGame::ShowThanksPanel activates it through the handle stored below.
  thanks.gameObject().SetActive(false);

  // The star panel waits hidden: nothing in the game opens it on its own, and the review ask is the
  // store's prompt. Hidden, its backdrop does not catch the home screen's taps either.
  dim.gameObject().SetActive(false);
  panel.gameObject().SetActive(false);

  rate.ratePanel = panel.gameObject().handle<engine::GameObject>();
  rate.acceptButton = accept.handle<engine::Button>();
  rate.thanksPanel = thanks.gameObject().handle<engine::GameObject>();
  return root;
}

void RatingPanel::Register() {
  PanelRegistry::Current().Register(
      kPanelId, [](engine::Transform* parent) -> engine::GameObject& { return Build(parent); });
}

}  // namespace Tovrik

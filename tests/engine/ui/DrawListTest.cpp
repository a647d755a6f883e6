/*
 * Checks the flat list of items that UiDrawList::Build makes from the live UI objects. The tests
 * set up canvases, call Build and compare order, colours, text, sizes and clip rectangles; after a
 * change they call it again, since a list already built is a snapshot. Expected rectangles are in
 * screen units with the origin at the bottom left, so a centred 100x100 image starts at (490,
 * 910). What cannot be seen, such as a clear image or an empty text, is expected to be missing
 * from the list, whereas clipped items stay in it.
 */
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiWorldProjection.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Color;
using engine::UiDrawItem;
using engine::UiDrawList;
using engine::UiFactory;

// Keeps the draw order, so one comparison checks both which items are listed and their sequence.
std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> out;
  for (auto& i : items) out.push_back(i.object->name());
  return out;
}

class DrawListTest : public UiFixture {};

TEST_F(DrawListTest, DrawsCanvasesBySortingOrderThenHierarchy) {
  auto& top = UiFactory::CreateCanvas("Top", 10);
  auto& bottom = UiFactory::CreateCanvas("Bottom", -1);
  UiFactory::CreateImage("T1", &top.transform());
  auto& b1 = UiFactory::CreateImage("B1", &bottom.transform());
  UiFactory::CreateImage("B2", &b1.transform());
  UiFactory::CreateImage("B3", &bottom.transform());
  // A nested canvas that overrides the sorting draws on its own.
  auto& popup = UiFactory::CreateCanvas("Popup", 20, &bottom.transform());
  // Without the override the popup would belong to Bottom's sorting; with it, order 20 puts P1
  // after T1 although its parent canvas is drawn first.
  popup.setOverrideSorting(true);
  UiFactory::CreateImage("P1", &popup.transform());

  auto items = UiDrawList::Build();
  // A parent comes before its children and a child before the parent's next sibling: B1, B2, B3.
  // The canvases have no graphic of their own and add no items.
  EXPECT_EQ(Names(items), (std::vector<std::string>{"B1", "B2", "B3", "T1", "P1"}));
  EXPECT_EQ(items[3].canvasSortingOrder, 10);
  // The index runs through the whole list and does not start again for each canvas.
  EXPECT_EQ(items[4].drawIndex, 4);

  // Switching off Bottom takes the nested popup with it, even though the popup sorts on its own.
  bottom.setEnabled(false);
  EXPECT_EQ(Names(UiDrawList::Build()), (std::vector<std::string>{"T1"}));
}

TEST_F(DrawListTest, ColourCombinesTintAndGroupAlphaAndSkipsWhatIsInvisible) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  canvas.gameObject().AddComponent<engine::CanvasGroup>().setAlpha(0.5f);
  auto& img = UiFactory::CreateImage("Img", &canvas.transform(), {1, 0.5f, 1, 0.8f});
  img.setTint({0.5f, 1, 1, 1});
  img.setSprite("Images/Fight/btn");
  img.setType(engine::Image::Type::Filled);
  img.setFillAmount(0.25f);
  UiFactory::CreateImage("Clear", &canvas.transform(), Color::clear());
  auto& empty = UiFactory::CreateImage("EmptyBar", &canvas.transform());
  empty.setType(engine::Image::Type::Filled);
  empty.setFillAmount(0);

  auto items = UiDrawList::Build();
  ASSERT_EQ(Names(items), (std::vector<std::string>{"Img"}));
  // Colour and tint are multiplied per channel and the group scales the alpha: red 1 * 0.5, green
  // 0.5 * 1, alpha 0.8 * 1 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
  EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
  EXPECT_EQ(items[0].sprite, "Images/Fight/btn");
  EXPECT_FLOAT_EQ(items[0].fillAmount, 0.25f);
  // The rectangle is the full 100x100 one; the quarter fill is passed on only as fillAmount.
  EXPECT_EQ(items[0].screenRect, (engine::Rect{490, 910, 100, 100}));
}

TEST_F(DrawListTest, TextIsPlainAndSizedForTheScreen) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& label = UiFactory::CreateText("Label", &canvas.transform(),
                                      "<b>Lv</b> <color=#ff0>5</color>", 40, {400, 80});
  auto& fit = UiFactory::CreateText("Fit", &canvas.transform(), "0123456789", 40, {100, 80});
  // Best fit replaces the requested 40 with the size that fits the box, kept between the two
  // limits: 10 * 0.5 * 20 = 100 units, and 20 lies within 5..60.
  fit.setResizeTextForBestFit(true);
  fit.setResizeTextMinSize(5);
  fit.setResizeTextMaxSize(60);
  UiFactory::CreateText("Blank", &canvas.transform(), "");

  auto items = UiDrawList::Build();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[0].text, "Lv 5");
  EXPECT_EQ(items[0].fontSize, 40);
  EXPECT_EQ(items[0].alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(items[1].fontSize, 20) << "ten characters at half a size each fill 100 units";
  // Only known tags are removed; a lone "<" and an unknown tag are kept as text.
  EXPECT_EQ(engine::Text::StripRichText("a < b <i>c</i> <unknown>"), "a < b c <unknown>");

  // Half the screen size halves the canvas scale, so the label's 40 becomes 20.
  host().process().Get<engine::Screen>().SetSize(540, 960);
  EXPECT_EQ(UiDrawList::Build()[0].fontSize, 20);
  (void)label;
}

TEST_F(DrawListTest, MasksClipTheirChildren) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& view = UiFactory::CreateImage("View", &canvas.transform(), Color::gray(), {200, 200});
  view.gameObject().AddComponent<engine::RectMask2D>();
  auto& inside = UiFactory::CreateImage("Row", &view.transform(), Color::white(), {400, 50});
  auto items = UiDrawList::Build();
  ASSERT_EQ(items.size(), 2u);
  // The mask clips what is under the view, not the view's own image.
  EXPECT_FALSE(items[0].clipped);
  EXPECT_TRUE(items[1].clipped);
  // The clip is the view's 200x200 rectangle around the centre, not the row's, which is 400 wide.
  EXPECT_EQ(items[1].clip, (engine::Rect{440, 860, 200, 200}));

  engine::RectTransform::Of(inside.gameObject()).setAnchoredPosition({0, 500});  // scrolled away
  EXPECT_EQ(UiDrawList::Build().size(), 2u) << "still listed: the clip hides it";
}

TEST_F(DrawListTest, WorldSpaceCanvasFollowsItsObjectOnTheScreen) {
  engine::GameObject& fish = engine::GameObject::Create("Fish");
  auto& tag = UiFactory::CreateCanvas("NameTag", 0, &fish.transform());
  tag.setRenderMode(engine::RenderMode::WorldSpace);
  engine::RectTransform::Of(tag.gameObject()).setSizeDelta({200, 50});
  UiFactory::CreateText("Name", &tag.transform(), "Finn", 20, {200, 50});
  EXPECT_TRUE(UiDrawList::Build().empty()) << "no projection yet: not shown";

  // A camera that looks down -z: x, y map 1:1 around the screen centre, at half scale; behind it
  // (z > 0) nothing shows.
  host().process().Get<engine::UiWorldProjection>().Set(
      [](const engine::Vector3& p) -> std::optional<engine::UiWorldProjection::Projected> {
        if (p.z > 0) return std::nullopt;
        return engine::UiWorldProjection::Projected{{540 + p.x, 960 + p.y}, 0.5f};
      });
  // The tag is a child of the fish and moves with it. The point projects to (640, 1160); at half
  // scale the 200x50 canvas is 100x25 around it, hence the corner at (590, 1147.5) and font size
  // 10.
  fish.transform().setPosition({100, 200, -5});
  auto items = UiDrawList::Build();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].screenRect, (engine::Rect{590, 1147.5f, 100, 25}));
  EXPECT_EQ(items[0].fontSize, 10);

  fish.transform().setPosition({0, 0, 5});
  // An empty projection drops the canvas with all its text instead of drawing it at some fallback
  // position.
  EXPECT_TRUE(UiDrawList::Build().empty());
}

}  // namespace
}  // namespace uitest

/*
 * Builds small canvases in a headless run and compares the rectangles the layout produces with
 * values worked out by hand. Coordinates start at the bottom left with y growing upwards, on a
 * reference canvas of 1080 by 1920. The first three tests set anchors, scale or screen size and
 * read the rectangles straight away. The layout group tests call UiTree::Build() after their
 * changes and before reading, and repeat it when they alter the group. A new expectation has to be
 * derived from the parent's rectangle, since children are placed relative to it.
 */
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

// The checks are non-fatal, so one wrong rectangle reports all its differing numbers. A failure
// points into this helper, which is why loops calling it add a SCOPED_TRACE.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

class RectLayoutTest : public UiFixture {};

TEST_F(RectLayoutTest, AnchorsAndPivotOnTheReferenceCanvas) {
  // `size` is the size delta, added to the span between the anchors: with equal anchors it is the
  // whole size, with stretched anchors a negative value is an inset. `expected` holds the bottom
  // left corner, then width and height.
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
  };
  // Worked example, top right corner: the pivot lands at (1080 - 20, 1920 - 30) = (1060, 1890),
  // and a pivot of (1, 1) puts the whole rectangle below and left of it, giving (860, 1790).
  // Stretched: 1080 - 40 = 1040 wide, with the 40 split evenly by the centre pivot into 20 on
  // either side.
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"centred, moved",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {100, -50},
       {200, 100},
       {540, 860, 200, 100}},
      {"top right corner, pivot top right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-20, -30},
       {200, 100},
       {860, 1790, 200, 100}},
      {"bottom left, pivot bottom left",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {200, 100},
       {10, 20, 200, 100}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-40, -100},
       {20, 50, 1040, 1820}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
  };
  // The cases share one canvas and their elements pile up as siblings, which is harmless because a
  // rectangle here depends on the parent and not on its siblings.
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& obj = UiFactory::CreateElement(c.what, &canvas.transform());
    auto& rt = RectTransform::Of(obj);
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setAnchoredPosition(c.pos);
    rt.setSizeDelta(c.size);
    Rect r = rt.screenRect();
    ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST_F(RectLayoutTest, ChildrenFollowTheParentRectAndScale) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& panel = UiFactory::CreateElement("Panel", &canvas.transform(), {400, 400});
  GameObject& child = UiFactory::CreateElement("Child", &panel.transform());
  auto& rt = RectTransform::Of(child);
  rt.setAnchors({0, 0}, {0.5f, 1});  // left half of the panel
  // The anchors already span half the panel, so a zero delta makes the child fill that span
  // exactly.
  rt.setSizeDelta({0, 0});
  ExpectRect(rt.screenRect(), 340, 760, 200, 400);

  // Scaling the panel about its centre scales the child with it.
  panel.transform().setLocalScale({2, 2, 1});
  // The panel covers x 340..740 and y 760..1160 around (540, 960). Doubling the distances from
  // that centre moves the child's left edge from 340 to 540 - 400 = 140 and its bottom from 760 to
  // 960 - 400 = 560.
  ExpectRect(rt.screenRect(), 140, 560, 400, 800);
  ExpectRect(rt.canvasRect(), 340, 760, 200, 400);  // the layout rect is unscaled

  // position() is the pivot in canvas units; setting it moves the anchored position.
  panel.transform().setLocalScale({1, 1, 1});
  rt.setPosition({100, 100});
  EXPECT_FLOAT_EQ(rt.position().x, 100);
  EXPECT_FLOAT_EQ(rt.position().y, 100);
}

TEST_F(RectLayoutTest, CanvasScalerMapsTheScreenToTheReference) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& bar = UiFactory::CreateElement("Bar", &canvas.transform());
  auto& rt = RectTransform::Of(bar);
  rt.setAnchors({0, 1}, {1, 1});
  rt.setPivot({0.5f, 1});
  rt.setSizeDelta({0, 192});
  auto& screen = host().process().Get<engine::Screen>();

  screen.SetSize(540, 960);  // half size: everything halves
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  // The bar stays 192 high in canvas units; on screen that is 192 * 0.5 = 96, and its top edge
  // remains at 960, so y is 864.
  ExpectRect(rt.screenRect(), 0, 864, 540, 96);

  screen.SetSize(1080, 2340);  // taller phone, matching the width: the canvas grows in height
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(canvas.canvasSize().y, 2340);
  ExpectRect(rt.screenRect(), 0, 2148, 1080, 192);

  // A match of 1 takes the scale from the height alone: 2340 / 1920 = 1.21875. Canvas height is
  // then 2340 / 1.21875 = 1920, the reference height again.
  canvas.gameObject().GetComponent<engine::CanvasScaler>()->setMatchWidthOrHeight(1);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2340.0f / 1920.0f);
  EXPECT_FLOAT_EQ(canvas.canvasSize().y, 1920);
}

TEST_F(RectLayoutTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& row = UiFactory::CreateElement("Row", &canvas.transform(), {1000, 200});
  auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
  group.setPadding({10, 10, 20, 20});
  group.setSpacing(5);
  group.setChildAlignment(engine::TextAnchor::MiddleLeft);
  GameObject* tiles[3];
  for (int i = 0; i < 3; ++i)
    tiles[i] = &UiFactory::CreateElement("Tile", &row.transform(), {100, 50});
  // An inactive child must take no slot. Counting it would leave the left-aligned tiles in place
  // but shrink the shares checked further down.
  GameObject& hidden = UiFactory::CreateElement("Hidden", &row.transform(), {100, 50});
  hidden.SetActive(false);
  engine::UiTree::Build();
  // Row rect: x 40..1040, y 860..1060. Tiles from x 50, vertically centred.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectRect(RectTransform::Of(*tiles[i]).screenRect(), 50 + i * 105.0f, 935, 100, 50);
  }

  group.setChildControlWidth(true);
  group.setChildForceExpandWidth(true);
  engine::UiTree::Build();
  float share = (980 - 10) / 3.0f;
  // The padding leaves 1000 - 20 = 980, and two gaps of 5 leave 970 for three tiles, about 323.33
  // each. The last tile starts near 706.67 and ends at 1030, the row's right edge less its
  // padding.
  ExpectRect(RectTransform::Of(*tiles[2]).screenRect(), 50 + 2 * (share + 5), 935, share, 50);
}

TEST_F(RectLayoutTest, VerticalListSizedByAFitterInsideItsParent) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& list = UiFactory::CreateElement("List", &canvas.transform());
  auto& rt = RectTransform::Of(list);
  rt.setAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge, the height set by the fitter extends downwards and the list
  // stays attached to the top of the canvas.
  rt.setPivot({0.5f, 1});
  rt.setSizeDelta({0, 0});
  auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
  group.setSpacing(10);
  group.setChildControlWidth(true);
  group.setChildForceExpandWidth(true);
  auto& fitter = list.AddComponent<engine::ContentSizeFitter>();
  fitter.setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  GameObject& a = UiFactory::CreateElement("A", &list.transform(), {10, 100});
  GameObject& b = UiFactory::CreateElement("B", &list.transform(), {10, 100});
  b.AddComponent<engine::LayoutElement>().setPreferredHeight(300);
  engine::UiTree::Build();
  // The height is A's 100, the spacing of 10 and B's preferred 300, which wins over the 100 B was
  // created with. B's bottom is therefore 1920 - 100 - 10 - 300 = 1510.
  ExpectRect(rt.screenRect(), 0, 1920 - 410, 1080, 410);
  ExpectRect(RectTransform::Of(a).screenRect(), 0, 1820, 1080, 100);
  ExpectRect(RectTransform::Of(b).screenRect(), 0, 1510, 1080, 300);
}

TEST_F(RectLayoutTest, GridFillsRowsOfCells) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  GameObject& grid = UiFactory::CreateElement("Grid", &canvas.transform(), {340, 1000});
  // Three columns need 3 * 100 + 2 * 20 = 340, exactly the grid's width, so this also covers the
  // boundary where the last column just fits.
  auto& g = grid.AddComponent<engine::GridLayoutGroup>();
  g.setCellSize({100, 100});
  g.setSpacing({20, 10});
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&UiFactory::CreateElement("Cell", &grid.transform()));
  engine::UiTree::Build();
  // Grid rect x 370..710, y 460..1460: three columns fit.
  ExpectRect(RectTransform::Of(*cells[0]).screenRect(), 370, 1360, 100, 100);
  ExpectRect(RectTransform::Of(*cells[2]).screenRect(), 610, 1360, 100, 100);
  // The fourth cell wraps to the second row: one cell height and one vertical gap lower, 1360 -
  // 110 = 1250.
  ExpectRect(RectTransform::Of(*cells[3]).screenRect(), 370, 1250, 100, 100);

  g.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  g.setConstraintCount(2);
  engine::UiTree::Build();
  // With two columns, index 4 is the first cell of the third row: 1360 - 2 * 110 = 1140.
  ExpectRect(RectTransform::Of(*cells[4]).screenRect(), 370, 1140, 100, 100);
}

}  // namespace
}  // namespace uitest

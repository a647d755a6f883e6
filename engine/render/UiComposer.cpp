/*
 * Translates laid-out UI items into draw commands, appended in item order. Compose sends each item
 * to AddImage or AddText. AddImage offers the image to AddIcon and then AddPicture, and stops at
 * the first that recognises the sprite; otherwise it takes the outline from FillShape, may swap it
 * for an ellipse, rotates it, and emits a plain fill or a polygon. Coordinates are screen units
 * with y up, angles are degrees counter-clockwise, and no state is kept between calls.
 */
#include "engine/render/UiComposer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteIcons.h"
#include "engine/render/SpritePlaceholders.h"

namespace engine {
namespace {

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Positive degrees turn counter-clockwise. The points are taken by value so that a caller can move
// its own in and get them back changed.
std::vector<Vector2> Rotated(std::vector<Vector2> pts, Vector2 centre, float degrees) {
  float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  for (auto& p : pts) {
    Vector2 d = p - centre;
    p = {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
  }
  return pts;
}

// Where a ray from c (inside r) along the angle leaves r.
Vector2 ExitPoint(const Rect& r, Vector2 c, float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  Vector2 d{std::cos(a), std::sin(a)};
  float t = 1e9f;
  // Each side the ray heads towards gives a distance along it, and the nearest one wins. The
  // thresholds skip sides the ray runs parallel to, which would divide by zero. From the centre of
  // a 100 by 50 rect at 0 degrees only the right side counts, and t is 50.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
  // A start point on the edge can give a slightly negative distance through rounding; it must not
  // step backwards.
  return c + d * std::max(0.0f, t);
}

// A fan from `centre` sweeping `sweep` degrees from `start` (negative: clockwise).
std::vector<Vector2> RadialFan(const Rect& r, Vector2 centre, float start, float sweep) {
  std::vector<Vector2> pts{centre};
  // One step covers at most 3 degrees: a sweep of 90 takes 30 steps, so 31 edge points after the
  // centre. A tiny sweep still gets one step and forms a triangle.
  int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 3.0f)));
  for (int i = 0; i <= steps; ++i)
    pts.push_back(ExitPoint(r, centre, start + sweep * static_cast<float>(i) / steps));
  return pts;
}

std::vector<Vector2> RectPoints(const Rect& r) {
  // Counter-clockwise from the bottom left. AddImage relies on this order to recognise an upright
  // rect and to take points 0 and 2 as opposite corners.
  return {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
}

std::vector<Vector2> Ellipse(const std::vector<Vector2>& shape, const Rect& r) {
  // Only whole, unfilled ellipses: a filled round sprite keeps the fill's outline.
  if (shape.size() != 4) return shape;
  std::vector<Vector2> pts;
  Vector2 c = r.center();
  for (int i = 0; i < 32; ++i) {
    float a = 2 * Mathf::PI * static_cast<float>(i) / 32;
    pts.push_back({c.x + std::cos(a) * r.width / 2, c.y + std::sin(a) * r.height / 2});
  }
  return pts;
}

DrawList::Rect ToListRect(const Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

Vector2 ScreenSize() {
  // Without a running process the reference size stands in, so ready-made items can be composed
  // without one.
  if (Process::Running()) return Process::Current().Get<Screen>().size();
  return {Screen::kReferenceWidth, Screen::kReferenceHeight};
}

// Panels, buttons and boxes have round corners; what spans the screen (backdrops, full-width
// bars) keeps its square ones.
float CornerRadius(const Rect& r) {
  const Vector2 screen = ScreenSize();
  // Reaching 98% of the screen in one direction is enough for square corners.
  if (r.width >= screen.x * 0.98f || r.height >= screen.y * 0.98f) return 0;
  // A 100 by 40 box gets 8.8; a 300 by 200 box would get 44 and is held at 26.
  return std::min(std::min(r.width, r.height) * UiComposer::kCornerShare, UiComposer::kCornerMax);
}

}  // namespace

std::vector<Vector2> UiComposer::FillShape(const UiDrawItem& image) {
  const Rect& r = image.screenRect;
  if (image.imageType != Image::Type::Filled || image.fillAmount >= 1) return RectPoints(r);
  float f = image.fillAmount;
  if (f <= 0) return {};
  // Keeps the origin within the four-entry tables below; 5 acts as 1.
  int o = image.fillOrigin & 3;
  // Angles grow counter-clockwise, so a clockwise fill sweeps through negative degrees.
  float dir = image.fillClockwise ? -1.0f : 1.0f;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
      float w = r.width * f;
      // Origin 1 fills from the right edge, the others from the left.
      return RectPoints(o == 1 ? Rect{r.xMax() - w, r.y, w, r.height}
                               : Rect{r.x, r.y, w, r.height});
    }
    case Image::FillMethod::Vertical: {
      float h = r.height * f;
      return RectPoints(o == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h});
    }
    case Image::FillMethod::Radial90: {
      // Corners: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
      const Vector2 corners[4] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
      // The lowest angle of the quarter turn that lies inside the rect, seen from each corner. A
      // clockwise fill starts at the other end: from the top left at 0.5 it runs from 0 to -45.
      const float low[4] = {0, -90, 180, 90};
      return RadialFan(r, corners[o], dir < 0 ? low[o] + 90 : low[o], dir * 90 * f);
    }
    case Image::FillMethod::Radial180: {
      // Edges: 0 bottom, 1 left, 2 top, 3 right.
      const Vector2 mids[4] = {{r.center().x, r.y},
                               {r.x, r.center().y},
                               {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
      // As for the corners, but each edge's middle sees a half turn: from the left edge it spans
      // -90 to 90, and a clockwise fill of 0.5 runs from 90 to 0.
      const float low[4] = {0, -90, 180, 90};
      return RadialFan(r, mids[o], dir < 0 ? low[o] + 180 : low[o], dir * 180 * f);
    }
    case Image::FillMethod::Radial360: {
      // Origins: 0 bottom, 1 right, 2 top, 3 left.
      const float start[4] = {-90, 0, 90, 180};
      // Both directions start at the same angle here: from the bottom, a clockwise fill of 0.25
      // runs from -90 to -180 and covers the lower left quarter.
      return RadialFan(r, r.center(), start[o], dir * 360 * f);
    }
  }
  // Reached only when the fill method matches none of the cases above.
  return RectPoints(r);
}

std::vector<Vector2> UiComposer::RoundedRect(const Rect& r, float radius) {
  // Beyond half the smaller side the arcs of neighbouring corners would overlap. The rect's sides
  // must not be negative, since clamp needs its upper bound at or above the lower one.
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  if (radius < 0.5f) return RectPoints(r);
  constexpr int kSteps = 5;  // points per quarter circle
  const Vector2 centres[4] = {{r.xMax() - radius, r.y + radius},
                              {r.xMax() - radius, r.yMax() - radius},
                              {r.x + radius, r.yMax() - radius},
                              {r.x + radius, r.y + radius}};
  std::vector<Vector2> pts;
  pts.reserve(4 * (kSteps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= kSteps; ++i) {
      // Corner 0, at the bottom right, runs from -90 to 0 degrees and each next one a quarter
      // further, so the outline closes counter-clockwise with 24 points.
      const float a =
          (static_cast<float>(corner) - 1 + static_cast<float>(i) / kSteps) * Mathf::PI / 2;
      pts.push_back(
          {centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
  return pts;
}

bool UiComposer::AddIcon(DrawList& list, const UiDrawItem& item) {
  const SpriteIcons::Kind kind = SpriteIcons::KindOf(item.sprite);
  if (kind == SpriteIcons::Kind::None) return false;
  const Rect& r = item.screenRect;
  // The fill amount only hides an icon at 0; any other amount shows it whole.
  const bool hidden = item.imageType == Image::Type::Filled && item.fillAmount <= 0;
  // True although nothing is added: the sprite is recognised, and false would make AddImage go on
  // to draw a placeholder.
  if (hidden || item.color.a <= 0 || r.width <= 0 || r.height <= 0) return true;
  // The unit box of the icon, as large as the rect allows at the icon's square aspect.
  const float side = std::min(r.width, r.height);
  // In a 100 by 40 rect the side is 40, which leaves 30 free on the left and on the right.
  const Vector2 origin{r.center().x - side / 2, r.center().y - side / 2};
  const bool rotated =
      std::fabs(item.rotationDegrees) > 0.01f && std::fabs(item.rotationDegrees - 360) > 0.01f;
  // Layers returns a fresh vector, so its points can be scaled in place and moved into the
  // commands. Each layer becomes its own command, back to front.
  for (SpriteIcons::Layer& layer : SpriteIcons::Layers(kind)) {
    for (Vector2& p : layer.points) p = origin + p * side;
    DrawList::UiCommand cmd;
    cmd.kind = DrawList::UiCommand::Kind::Polygon;
    cmd.rect = ToListRect(r);
    if (item.clipped) cmd.clip = ToListRect(item.clip);
    cmd.color = Multiply(layer.color, item.color);
    cmd.polygon = rotated ? Rotated(std::move(layer.points), r.center(), item.rotationDegrees)
                          : std::move(layer.points);
    cmd.source = item.object ? item.object->name() : std::string();
    list.ui.push_back(std::move(cmd));
  }
  return true;
}

bool UiComposer::AddPicture(DrawList& list, const UiDrawItem& item) {
  // The pictures belong to the running process, so without one no sprite can have a picture.
  if (item.sprite.empty() || !Process::Running()) return false;
  const MeshPicture* picture =
      Process::Current().Get<RenderRegistry>().spritePictures().Find(item.sprite);
  if (!picture) return false;
  const Rect& r = item.screenRect;
  const bool hidden = item.imageType == Image::Type::Filled && item.fillAmount <= 0;
  if (hidden || item.color.a <= 0 || r.width <= 0 || r.height <= 0 || picture->empty()) return true;
  const float margin = std::min(r.width, r.height) * kPictureMargin;
  // The tighter direction sets the scale: a 100 by 60 rect has a margin of 3, and a picture 2 wide
  // and 1 high gets the smaller of 94 / 2 and 54 / 1, which is 47. The lower bound keeps a flat
  // picture from dividing by zero.
  const float scale = std::min((r.width - 2 * margin) / std::max(picture->width(), 1e-6f),
                               (r.height - 2 * margin) / std::max(picture->height(), 1e-6f));
  if (scale <= 0) return true;
  const Vector2 origin{r.center().x - picture->width() * scale / 2,
                       r.center().y - picture->height() * scale / 2};
  const bool rotated =
      std::fabs(item.rotationDegrees) > 0.01f && std::fabs(item.rotationDegrees - 360) > 0.01f;
  DrawList::UiCommand cmd;
  cmd.kind = DrawList::UiCommand::Kind::Triangles;
  cmd.rect = ToListRect(r);
  if (item.clipped) cmd.clip = ToListRect(item.clip);
  cmd.color = item.color;
  cmd.source = item.object ? item.object->name() : std::string();
  const auto& triangles = picture->triangles();
  cmd.polygon.reserve(triangles.size() * 3);
  cmd.colors.reserve(triangles.size());
  // The polygon takes three points per triangle and colors one entry, in the same order; the two
  // must stay in step.
  for (const MeshPicture::Triangle& tri : triangles) {
    for (const Vector2& p : tri.p) cmd.polygon.push_back(origin + p * scale);
    cmd.colors.push_back(Multiply(tri.color, item.color));
  }
  if (rotated) cmd.polygon = Rotated(std::move(cmd.polygon), r.center(), item.rotationDegrees);
  list.ui.push_back(std::move(cmd));
  return true;
}

void UiComposer::AddImage(DrawList& list, const UiDrawItem& item) {
  // An icon name wins over a model registered under the same name.
  if (AddIcon(list, item) || AddPicture(list, item)) return;
  const Rect& screen = item.screenRect;
  Color c = item.color;
  if (!item.sprite.empty()) c = Multiply(c, SpritePlaceholders::ColorOf(item.sprite));
  if (c.a <= 0 || screen.width <= 0 || screen.height <= 0) return;
  std::vector<Vector2> shape = FillShape(item);
  if (shape.empty()) return;
  // Done before the rotation, because the ellipse is built from the unrotated rect.
  if (!item.sprite.empty() &&
      SpritePlaceholders::ShapeOf(item.sprite) == SpritePlaceholders::Shape::Ellipse)
    shape = Ellipse(shape, screen);
  // Angles next to 0 or 360 are skipped, as even a full turn would leave rounding errors that
  // defeat the exact comparisons below.
  if (std::fabs(item.rotationDegrees) > 0.01f && std::fabs(item.rotationDegrees - 360) > 0.01f)
    shape = Rotated(std::move(shape), screen.center(), item.rotationDegrees);
  DrawList::UiCommand cmd;
  cmd.color = c;
  cmd.source = item.object ? item.object->name() : std::string();
  if (item.clipped) cmd.clip = ToListRect(item.clip);
  // Exact equality works because RectPoints copies the same edge values into neighbouring points.
  bool axisRect = shape.size() == 4 && shape[0].y == shape[1].y && shape[1].x == shape[2].x &&
                  shape[2].y == shape[3].y;
  // The radius follows the visible part, not the whole rect: a bar 40 high and filled to a width
  // of 10 gets 2.2.
  const float radius = axisRect ? CornerRadius(Rect::MinMax(shape[0], shape[2])) : 0;
  if (axisRect && radius < 0.5f) {
    cmd.kind = DrawList::UiCommand::Kind::Fill;
    cmd.rect = ToListRect(Rect::MinMax(shape[0], shape[2]));
  } else if (axisRect) {
    cmd.kind = DrawList::UiCommand::Kind::Polygon;
    // For a polygon the rect is the image's whole rect, while the plain fill above carries just
    // the visible part.
    cmd.rect = ToListRect(screen);
    cmd.polygon = RoundedRect(Rect::MinMax(shape[0], shape[2]), radius);
  } else {
    cmd.kind = DrawList::UiCommand::Kind::Polygon;
    cmd.rect = ToListRect(screen);
    cmd.polygon = std::move(shape);
  }
  list.ui.push_back(std::move(cmd));
}

void UiComposer::AddText(DrawList& list, const UiDrawItem& item) {
  if (item.text.empty() || item.color.a <= 0) return;
  DrawList::UiCommand cmd;
  cmd.kind = DrawList::UiCommand::Kind::Text;
  cmd.rect = ToListRect(item.screenRect);
  if (item.clipped) cmd.clip = ToListRect(item.clip);
  cmd.color = item.color;
  cmd.text = item.text;
  cmd.fontSize = static_cast<float>(item.fontSize);
  cmd.bold =
      item.fontStyle == Text::FontStyle::Bold || item.fontStyle == Text::FontStyle::BoldAndItalic;
  float ax = AnchorX(item.alignment), ay = AnchorY(item.alignment);
  cmd.align = ax < 0.25f   ? DrawList::Align::Left
              : ax > 0.75f ? DrawList::Align::Right
                           : DrawList::Align::Center;
  // With y up, a large vertical anchor means the top.
  cmd.valign = ay > 0.75f   ? DrawList::VAlign::Top
               : ay < 0.25f ? DrawList::VAlign::Bottom
                            : DrawList::VAlign::Middle;
  cmd.source = item.object ? item.object->name() : std::string();
  list.ui.push_back(std::move(cmd));
}

void UiComposer::Compose(DrawList& list) {
  // Building the items needs a running process; without one the list is left as it was.
  if (!Process::Running()) return;
  Compose(list, UiDrawList::Build());
}

void UiComposer::Compose(DrawList& list, const std::vector<UiDrawItem>& items) {
  for (const auto& item : items) {
    // Whatever is not an image is treated as text.
    if (item.kind == UiDrawItem::Kind::Image)
      AddImage(list, item);
    else
      AddText(list, item);
  }
}

}  // namespace engine

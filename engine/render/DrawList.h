#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// What one frame draws, in screen units (see Screen: origin at the bottom left, y up), back to
// front: the clear colour, the world's shaded triangles by paint layer and depth, then the UI
// commands in drawing order. A rect's (x, y) is its bottom-left corner.
struct DrawList {
  struct Triangle {
    Vector2 p[3];
    float depth = 0;  // mean distance in front of the camera
    Color color;
    int layer = 2;  // the mesh's paint layer (Mesh::Layer): lower layers are painted first
  };
  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
  };
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };
  struct UiCommand {
    enum class Kind { Fill, Polygon, Triangles, Text };
    Kind kind = Kind::Fill;
    Rect rect;  // Fill: the rect; Text: the box the text is laid out in
    Rect clip;  // empty: no clipping
    Color color;
    std::vector<Vector2> polygon;  // Polygon: a convex fan around polygon[0]; Triangles: 3 a piece
    std::vector<Color> colors;     // Triangles: one per triangle, painted in order (else `color`)
    std::string text;              // Text
    float fontSize = 0;            // Text, in reference units
    bool bold = false;
    bool wrap = true;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    std::string source;  // name of the object that drew it (for tests and debugging)
  };

  Color clearColor = Color::black();
  bool hasCamera = false;
  int meshesDrawn = 0;
  int trianglesCulled = 0;
  std::vector<Triangle> world;
  std::vector<UiCommand> ui;

  void Clear() { *this = DrawList(); }
};

}  // namespace engine

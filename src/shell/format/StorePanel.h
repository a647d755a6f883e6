#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

// Text and sprite helpers shared by the store screens and every resource counter.
//
// Sprites are named by their path in the packaged resources (folders of Constants); a lookup
// answers that name, which an Image shows (the renderer draws a placeholder for art not packaged).
class StorePanel {
 public:
  // The short amount text of the counters: "12 B" from 10,000,000,000, "10 M" from 10,000,000,
  // the number itself below 10,000 (negative numbers too), else thousands, "9999 K".
  static std::string GetStringFromValue(std::int64_t value);
  // "hh:mm:ss" of a number of seconds; hours are not wrapped (100 hours give "100:00:00").
  static std::string GetClockTimeString(std::int32_t timeleftseconds);

  static std::string GetFrontFaceImage(int productid);   // "Animal/FrontFace/pi<id>b"
  static std::string GetFarmImage(int farm_id);          // "Images/Farm/<id>a-static"
  static std::string GetLandImage(int products_landid);  // "Images/ProductLand/l<id>"

  // The object's image shows spriteNormal; its button shows spriteSelected while pressed and has
  // no other state sprites. When strSelected is empty, the normal sprite is the pressed one too.
  static void SetButtonSprite(engine::GameObject& gameObject, const std::string& strNormal,
                              const std::string& strSelected);
};

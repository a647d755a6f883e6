#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// The icons the game draws while it ships no art: one generated picture per kind of sprite name,
// the same wherever a screen shows that thing. A sprite is recognised by the last part of its path
// ("Images/ResourceBar/coins", ".../coin-pack" ...): coins, food, bucks, evolution material,
// experience, keys, stars, the lock and crown marks, a meter's needle, chests and quests; farm and
// land pictures, named by their id alone, by their folder ("Images/Farm/", "Images/ProductLand/").
// An icon is a few flat layers, each a polygon drawn as a fan round its first point, in a unit box
// (0..1, y up) that the image's rect shows at its own aspect.
class SpriteIcons {
 public:
  enum class Kind {
    None,
    Coin,
    Food,
    Bucks,
    Evo,
    Xp,
    Key,
    Star,
    Lock,
    Crown,
    Needle,
    Chest,
    Farm,
    Land,
    Quest
  };
  struct Layer {
    std::vector<Vector2> points;
    Color color;
  };

  // The sprite names of the resource bars and counters.
  static constexpr const char* kCoins = "Images/ResourceBar/coins";
  static constexpr const char* kFoods = "Images/ResourceBar/foods";
  static constexpr const char* kBucks = "Images/ResourceBar/bucks";
  static constexpr const char* kEvo = "Images/ResourceBar/evo-materials";
  static constexpr const char* kXp = "Images/ResourceBar/xpr";
  static constexpr const char* kKeys = "Images/ResourceBar/keys";
  static constexpr const char* kStars = "Images/ResourceBar/stars";
  // A locked thing (a map not reached yet) and the leader's mark.
  static constexpr const char* kLock = "Images/Icons/lock";
  static constexpr const char* kCrown = "Images/Icons/crown";
  // A meter's pointer: a red blade tapering up from a hub at the box's centre, so that an image
  // turned about its own centre swings the needle about its hub.
  static constexpr const char* kNeedle = "Images/Icons/needle";

  static Kind KindOf(const std::string& sprite);
  // The layers of an icon, back to front; empty for Kind::None.
  static std::vector<Layer> Layers(Kind kind);
  static std::vector<Layer> Layers(const std::string& sprite) { return Layers(KindOf(sprite)); }
};

}  // namespace engine

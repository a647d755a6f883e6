#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteIcons.h"
#include "src/shop/jigsaw/GridItem.h"
#include "src/shop/jigsaw/JigsawModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Jigsaw::Scripts {

// The jigsaw (panel 403, "Daily Shark Discovery"): nine covered pieces of a creature's picture,
// each uncovered with a jigsaw key (a tap on it, or the key button on a random covered piece); the
// "Jigsaw" video gives two keys. A finished picture claims the creature and three stars. The
// rules live in JigsawModel; the panel shows them. With no prize creature left nothing can be
// spent here, and a claim of the last prize takes the hub's jigsaw button away.
class PanelJigsaw : public engine::Behaviour {
 public:
  static constexpr const char* kAdPlacement = "Jigsaw";

  static int GetCurrentProductId() { return JigsawModel::GetCurrentProductId(); }
  static engine::GameObject& Build(engine::Transform* parent);

  std::array<engine::Handle<engine::Button>, JigsawModel::kPieces> pieces;
  std::array<engine::Handle<GridItem>, JigsawModel::kPieces> gridItems;
  // One slot per key the player can hold: lit for each key held.
  std::array<engine::Handle<engine::Image>, JigsawModel::kMaxKeys> keyList;
  std::string keyActiveSprite = engine::SpriteIcons::kKeys;
  std::string keyDeActiveSprite = engine::SpriteIcons::kKeys;
  engine::Handle<engine::Text> txtKeys, txtTimer;
  // The prize creature's picture, under the pieces (shown while a jigsaw runs).
  engine::Handle<engine::Image> productImage;
  engine::Handle<engine::Button> btnUseKey, btnAd, btnClaim, btnClose;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnPiece(int piece);
  void OnUseKey();
  void OnAd();
  void OnClaim();
  void Refresh();
  void Close();

 private:
  void ShowPrize();
  void ShowKeys(int keys);
  // The hub's jigsaw button, shown only while a prize creature remains.
  static void RefreshHubButton();
  void FlyKey(int piece);
  void Landed(int piece);
  bool adPending_ = false;
  int flying_ = -1;  // the piece a key flies to, -1 none
  float tick_ = 0;
};

}  // namespace Jigsaw::Scripts

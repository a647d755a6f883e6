#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class AudioClip;
class Button;
class GameObject;
class MeshView;
class Transform;
}  // namespace engine
class ProductData;

// The home's creature team showcase: up to MaxSlot (5) creature models, one page of the owned
// creatures at a time, kept equal to battle team 1 (slot k shows the member of team order k + 1;
// a member with an order above MaxSlot is not shown, and is reached by turning to its page). It
// runs the random pick before a mode starts, and a slot tap opens the creature's level-up view
// (a filled slot) or the creature buy list (an empty one).
class StartPanelProduct : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;
  static constexpr int MaxSlot = 5;
  static constexpr int kRounds = 10;
  static constexpr float kRoundSeconds = 0.1f;
  static constexpr float kFinalSeconds = 1.25f;

  static StartPanelProduct* Instance();
  static StartPanelProduct* SharedManager() { return Instance(); }
  // The showcase template: the slot tiles "1".."5" over the slot positions. A tap on a tile falls
  // through the UI to the creature behind it and reaches the slot's marker (SpriteClickChecker),
  // so a long press, or a release over a button, opens nothing.
  static engine::GameObject& Build(engine::Transform* parent);
  // World positions of the slot markers (front row first).
  static engine::Vector3 SlotWorldPosition(int slot);

  int battleType = 1;
  std::array<int, MaxSlot> selected{};
  std::vector<std::shared_ptr<ProductData>> selectedFightersData;
  std::vector<ObjectRef> selectedFighters3D;
  std::array<int, MaxSlot> fighterAgeLevels{};
  std::vector<ObjectRef> sharkFighterPositions;
  std::vector<ObjectRef> selectedFighterPositions;
  ObjectRef goAddProductSignHolder;
  std::vector<engine::Handle<engine::MeshView>> spriteSelectedFighters;
  std::vector<engine::Handle<engine::Button>> btnSelectedFighters;
  int selectedProductIndex = -1;
  ObjectRef panelLevelUpIns;
  // Slots highlighted by the last pick animation, in order (the last one is the pick).
  std::vector<int> pickHistory;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddNewProduct(const std::shared_ptr<ProductData>& productData);
  void RemoveSelectedFighter(int fighterOrder);
  void UpdateSelectedFighter(const std::shared_ptr<ProductData>& productData);
  void UpdateProductLevel(const std::shared_ptr<ProductData>&) {}
  void LoadNewPage();
  int GetEmptySlot() const;
  int GetPreProduct(const ProductData& productData) const;
  int GetNextProduct(const ProductData& productData) const;
  void OpenMyProductPanelCallBack(int i);
  void HideAllProducts();
  void ShowAllProducts();
  void DestroyAllProduct();
  int FilledSlotCount() const;
  // A release of the pointer that no UI element took, at a screen point after a press of that
  // many seconds: the marker of the slot under it decides (SpriteClickChecker). True when a slot
  // opened.
  bool OnPointerReleased(engine::Vector2 screenPoint, float pressSeconds);
  // The marker alpha of a slot: 0 filled, 1 empty.
  float MarkerAlpha(int slot) const;

  // The random pick over the filled slots, run as a routine on the hub; then the launch by
  // loadSceneNo (0 Brawl round, 1 Snipe, other Breach). Nothing is picked or launched when no slot
  // is filled.
  static engine::Routine PlayerSelectionAnimation(engine::Handle<StartPanelProduct> self,
                                                  int loadSceneNo);

  // Scene-data controls of the showcase: the slot that shows the creature of that catalogue id is
  // emptied (model gone, marker back), then the marker holder is shown.
  void ShowAllProducts(int product_id);
  // Hides the arrow sprite (when set).
  void RemoveArrowSprite();
  // Declared for the scene data; the showcase builds its own holder, view and sounds.
  ObjectRef FightersHolder, preArrowSprite, arrowSprite;
  std::array<ObjectRef, MaxSlot> txtCurrentLevel;
  engine::Sequence moveSequence;

  // The holder of the slot markers, created at the scene root at start: one child per slot, in
  // slot order, each with its marker sprite (the plus sign of an empty slot). The showcase
  // template sets it to BuildSignHolder; an unset one falls back to the same.
  std::function<engine::GameObject&(engine::Transform* parent)> preAddSharkSignHolder;
  static engine::GameObject& BuildSignHolder(engine::Transform* parent);
  // The tick of each pick round and the sound of the final pick; unset ones take the home sound
  // manager's TapButton and CoinFlyFX at start.
  std::shared_ptr<engine::AudioClip> playerSelection, randomPlayerSelected;

 private:
  void AddSelectedFighter(int fighterOrder, const std::shared_ptr<ProductData>& productData);
  void ClearSlot(int k);
  void SetMarkerAlpha(int k, float alpha);
  void CreateMarkers();
  int PickSlot(int previous) const;
  int SlotAt(engine::Vector2 screenPoint) const;

  int pointerListener_ = 0;
};

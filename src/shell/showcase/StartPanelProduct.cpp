/*
 * Keeps data, model, filled flag, marker sprite and tile caption of a slot in step under one
 * index: AddSelectedFighter fills a slot and ClearSlot empties it. Start creates the markers, then
 * fills the slots from battle team 1 or from the saved page. A world release goes through SlotAt
 * to the marker's SpriteClickChecker, which calls back into OpenMyProductPanelCallBack. The pick
 * routine reads the same slots, stores the chosen product id and launches a mode.
 */
#include "src/shell/showcase/StartPanelProduct.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/settings/TouchManager.h"
#include "src/shell/showcase/Outline.h"
#include "src/shell/showcase/SpriteClickChecker.h"
#include "src/shell/sound/SoundManager.h"

namespace {
constexpr int kTeam = 1;
constexpr float kModelScale = 1.6f;  // the home stand shows the creatures large

// Team orders count from 1, so a slot is the order minus 1. A product without a fighter gives -1,
// which callers reject as below 1 and which ends the neighbour searches at once.
int OrderOf(const ProductData& product) {
  return product.myFighter ? product.myFighter->GetFighterOrder(kTeam) : -1;
}

// A pick sound of the showcase on the home sound manager; without the clip, the manager's own.
void PlayPickSound(const SoundManager::Clip& clip, SoundManager::Clip SoundManager::*fallback) {
  if (!clip) {
    SoundManager::PlayShared(fallback);
    return;
  }
  if (auto* sound = SoundManager::SharedManager()) sound->PlaySFX(clip);
}

// Null when there is no UI manager or no holder; a new model then keeps the parent the factory
// gave it.
engine::Transform* PageHolder() {
  auto* manager = UIManager::sharedManager();
  return manager && manager->pageProductHolder ? &manager->pageProductHolder->transform() : nullptr;
}

void SetCaption(const engine::Handle<engine::Button>& button, const char* caption) {
  if (!button) return;
  if (auto* label = button->gameObject().transform().Find("Text"))
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->setText(caption);
}
}  // namespace

StartPanelProduct* StartPanelProduct::Instance() {
  return core::SceneInstance<StartPanelProduct>::Get();
}

engine::Vector3 StartPanelProduct::SlotWorldPosition(int slot) {
  static constexpr std::array<engine::Vector3, MaxSlot> kSlots = {
      engine::Vector3{0, 0.2f, -3.0f}, engine::Vector3{-1.3f, 1.3f, -2.0f},
      engine::Vector3{1.3f, 1.3f, -2.0f}, engine::Vector3{-1.4f, 2.4f, 0},
      engine::Vector3{1.4f, 2.4f, 0}};
  // The remainder wraps large slots, so 7 gives 7 % 5 = 2. The slot must not be negative, because
  // the remainder keeps its sign and the cast would make it a huge index.
  return kSlots[static_cast<std::size_t>(slot % MaxSlot)];
}

engine::GameObject& StartPanelProduct::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("StartPanelProduct", parent);
  // Stays inactive while it is assembled, so the tiles and the holder function are in place before
  // the object is switched on.
  root.SetActive(false);
  auto& showcase = root.AddComponent<StartPanelProduct>();
  showcase.preAddSharkSignHolder = &StartPanelProduct::BuildSignHolder;
  for (int k = 0; k < MaxSlot; ++k) {
    // The slot buttons sit over the slot positions as the home camera shows them.
    const engine::Vector3 world = SlotWorldPosition(k);
    // Perspective divide: a farther slot is drawn nearer the centre. Slot 1 at (-1.3, 1.3, -2) has
    // depth 8, so x = -1.3 / 8 * 1660 = -269.75 and y = 0.3 / 8 * 1660 = 62.25.
    const float depth = world.z + 10.0f;
    const float x = world.x / depth * 10.0f * 166.0f;
    const float y = (world.y - 1.0f) / depth * 10.0f * 166.0f;
    engine::Button& button =
        ShellUi::CaptionButton(std::to_string(k + 1), &root.transform(), {x, y}, {190, 170}, "+");
    if (auto* image = button.gameObject().GetComponent<engine::Graphic>()) {
      image->setColor({1, 1, 1, 0.12f});
      // The tile serves SlotAt as a plain rectangle. If it took the pointer, the UI test in
      // OnPointerReleased could find the tile itself and refuse the tap.
      image->setRaycastTarget(false);
    }
    for (auto* caption : button.gameObject().GetComponentsInChildren<engine::Graphic>(true))
      caption->setRaycastTarget(false);
    showcase.btnSelectedFighters.push_back(button.handle<engine::Button>());
  }
  root.SetActive(true);
  return root;
}

void StartPanelProduct::Awake() {
  core::SceneInstance<StartPanelProduct>::Set(*this);
}

void StartPanelProduct::OnDestroy() {
  // The event system belongs to the running process, so the removal is skipped once that is gone.
  // An id of 0 means no listener was added.
  if (pointerListener_ != 0 && engine::Process::Running())
    engine::Process::Current().Get<engine::EventSystem>().onWorldPointer.RemoveListener(
        pointerListener_);
  pointerListener_ = 0;
  // The holder was created without a parent, so it does not go away with the showcase and has to
  // be destroyed here.
  if (goAddProductSignHolder) engine::GameObject::Destroy(*goAddProductSignHolder);
}

engine::GameObject& StartPanelProduct::BuildSignHolder(engine::Transform* parent) {
  engine::GameObject& holder = engine::GameObject::Create("AddProductSignHolder", parent);
  for (int k = 0; k < MaxSlot; ++k) {
    // The name ties the marker to its slot: k = 2 gives "3s", which SlotOfName turns back into 2.
    // Renaming the signs breaks the taps.
    engine::GameObject& sign =
        engine::GameObject::Create(std::to_string(k + 1) + "s", &holder.transform());
    sign.transform().setLocalPosition(SlotWorldPosition(k) + engine::Vector3{0, -0.5f, -5.0f});
    sign.transform().setLocalScale({0.6f, 0.05f, 0.6f});
    sign.AddComponent<SpriteClickChecker>();
    sign.AddComponent<engine::MeshView>("Cylinder", engine::Color::white());
  }
  return holder;
}

void StartPanelProduct::CreateMarkers() {
  engine::GameObject& holder =
      preAddSharkSignHolder ? preAddSharkSignHolder(nullptr) : BuildSignHolder(nullptr);
  goAddProductSignHolder = holder.handle<engine::GameObject>();
  // One marker sprite per child, in child order (a child without one keeps its slot's place).
  for (int k = 0; k < holder.transform().childCount(); ++k) {
    auto* mesh = holder.transform().GetChild(k)->gameObject().GetComponent<engine::MeshView>();
    spriteSelectedFighters.push_back(mesh ? mesh->handle<engine::MeshView>()
                                          : engine::Handle<engine::MeshView>{});
  }
  for (int k = 0; k < std::min(MaxSlot, holder.transform().childCount()); ++k) {
    engine::GameObject& marker = engine::GameObject::Create("SlotPosition" + std::to_string(k + 1));
    const engine::Vector3 p = holder.transform().GetChild(k)->position();
    // Undoes the (0, -0.5, -5) shift from BuildSignHolder, so models stand on the slot position:
    // slot 0 goes from (0, -0.3, -8) back to (0, 0.2, -3). Another holder function has to use the
    // same shift.
    marker.transform().setLocalPosition({p.x, p.y + 0.5f, p.z + 5.0f});
    // The two angles lie 30 degrees either side of 180, so the odd slots on the left and the even
    // ones on the right turn opposite ways.
    marker.transform().setLocalEulerAngles({0, k % 2 == 0 ? 150.0f : 210.0f, 0});
    // Both lists refer to the same object; moving it through one list moves it for the other.
    sharkFighterPositions.push_back(marker.handle<engine::GameObject>());
    selectedFighterPositions.push_back(marker.handle<engine::GameObject>());
    // Joins the holder behind the signs, so child k remains the sign of slot k, which
    // OnPointerReleased fetches by index.
    marker.transform().SetParent(&holder.transform());
  }
}

void StartPanelProduct::Start() {
  // Has to come before any slot is filled: AddSelectedFighter takes the model's pose from these
  // positions and hides the matching marker sprite.
  CreateMarkers();
  if (auto* sound = SoundManager::SharedManager()) {
    if (!playerSelection) playerSelection = sound->TapButton;
    if (!randomPlayerSelected) randomPlayerSelected = sound->CoinFlyFX;
  }
  // The listener holds a handle instead of a raw pointer, so an event that arrives after the
  // showcase is destroyed fails the test and does nothing.
  auto self = handle<StartPanelProduct>();
  pointerListener_ =
      engine::Process::Current().Get<engine::EventSystem>().onWorldPointer.AddListener(
          [self](const engine::WorldPointerEvent& e) {
            if (e.kind != engine::WorldPointerEvent::Kind::Up || !self) return;
            // The home's touch manager times the press (read on the release frame, before it
            // resets); without one, the event's own press time.
            const TouchManager* touch = TouchManager::Instance();
            const double now = engine::Process::Current().clock().unscaledTime();
            self->OnPointerReleased(
                e.position, touch ? touch->clickTimer : static_cast<float>(now - e.pressTime));
          });
  // Sized before the first add, because AddSelectedFighter indexes these vectors without a bounds
  // check.
  selectedFightersData.assign(MaxSlot, nullptr);
  selectedFighters3D.assign(MaxSlot, ObjectRef{});
  selected.fill(0);
  AppDelegate& app = AppDelegate::sharedManager();
  // The flag works once. When set, the team itself is rebuilt from the saved page; otherwise the
  // present team is shown as it stands.
  if (app.isFromPanelVictoryIAP) {
    LoadNewPage();
    app.isFromPanelVictoryIAP = false;
  } else {
    for (const auto& member : ProductData::GetFighterList(kTeam)) AddNewProduct(member);
  }
  // The marker holder is hidden; the team page stays in view (the home shows the team).
  if (goAddProductSignHolder) goAddProductSignHolder->SetActive(false);
  if (auto* holder = PageHolder()) holder->gameObject().SetActive(true);
}

void StartPanelProduct::AddNewProduct(const std::shared_ptr<ProductData>& productData) {
  if (!productData) return;
  const int order = OrderOf(*productData);
  if (order < 1) return;
  if (order > MaxSlot) {
    spdlog::info("[showcase] team order {} is past the {} slots; shown on its own page", order,
                 MaxSlot);
    return;
  }
  AddSelectedFighter(order, productData);
}

// The order must lie in 1 to MaxSlot, which the callers check, since the slot index is used
// directly.
void StartPanelProduct::AddSelectedFighter(int fighterOrder,
                                           const std::shared_ptr<ProductData>& productData) {
  const int k = fighterOrder - 1;
  // Removes the former model first, so adding to a filled slot replaces it. UpdateSelectedFighter
  // relies on this to rebuild a changed creature.
  ClearSlot(k);
  auto& factory = AnimPreFabsList::Ensure();
  const int id = productData->productInfo ? productData->productInfo->productid : 0;
  const int age = fighterAgeLevels[static_cast<std::size_t>(k)] =
      AnimPreFabsList::AgeLevelOf(*productData);
  const engine::Transform& marker =
      selectedFighterPositions[static_cast<std::size_t>(k)]
          ? selectedFighterPositions[static_cast<std::size_t>(k)]->transform()
          : gameObject().transform();
  engine::GameObject& model = factory.GetFighterObject(id, age, marker, true, nullptr);
  model.transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  model.AddComponent<Outline>();
  selectedFighters3D[static_cast<std::size_t>(k)] = model.handle<engine::GameObject>();
  if (auto* anim = model.GetComponent<engine::Animator>()) anim->SetTrigger("Attack");
  selectedFightersData[static_cast<std::size_t>(k)] = productData;
  selected[static_cast<std::size_t>(k)] = 1;
  SetMarkerAlpha(k, 0);
  SetCaption(btnSelectedFighters.size() > static_cast<std::size_t>(k)
                 ? btnSelectedFighters[static_cast<std::size_t>(k)]
                 : engine::Handle<engine::Button>{},
             "");
  // Parented last, after the factory has placed the model at the marker and its scale is set; the
  // true argument asks for the world pose to be kept.
  if (auto* holder = PageHolder()) model.transform().SetParent(holder, true);
}

// Empties the showcase slot only; the creature stays in the battle team unless the caller removes
// it. The size checks allow calls before Start has filled the vectors, but k must still be a valid
// slot.
void StartPanelProduct::ClearSlot(int k) {
  const auto index = static_cast<std::size_t>(k);
  if (index < selectedFighters3D.size() && selectedFighters3D[index])
    engine::GameObject::Destroy(*selectedFighters3D[index]);
  if (index < selectedFighters3D.size()) selectedFighters3D[index] = {};
  if (index < selectedFightersData.size()) selectedFightersData[index] = nullptr;
  selected[index] = 0;
  SetMarkerAlpha(k, 1);
  if (index < btnSelectedFighters.size()) SetCaption(btnSelectedFighters[index], "+");
}

void StartPanelProduct::SetMarkerAlpha(int k, float alpha) {
  const auto index = static_cast<std::size_t>(k);
  if (index >= spriteSelectedFighters.size()) return;
  if (auto* mesh = spriteSelectedFighters[index].get()) {
    mesh->color.a = alpha;
    // A fully transparent marker is switched off as well, so it is not drawn at all behind a
    // creature.
    mesh->enabled = alpha > 0;
  }
}

float StartPanelProduct::MarkerAlpha(int slot) const {
  const auto index = static_cast<std::size_t>(slot);
  // A slot without a marker sprite reports 1, the same as an empty slot.
  if (index >= spriteSelectedFighters.size() || !spriteSelectedFighters[index]) return 1;
  return spriteSelectedFighters[index]->color.a;
}

void StartPanelProduct::RemoveSelectedFighter(int fighterOrder) {
  if (fighterOrder < 1 || fighterOrder > MaxSlot) return;
  ClearSlot(fighterOrder - 1);
}

void StartPanelProduct::UpdateSelectedFighter(const std::shared_ptr<ProductData>& productData) {
  if (!productData) return;
  const int order = OrderOf(*productData);
  if (order < 1 || order > MaxSlot) return;
  AddSelectedFighter(order, productData);
}

// Turning the page changes battle team 1: the shown members leave it and the creatures of the
// saved page join. Page 2 covers indexes 10 to 14; with 12 owned, 10 and 11 are added and the
// other three hide the hub's right button.
void StartPanelProduct::LoadNewPage() {
  for (int k = 0; k < MaxSlot; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (!selected[index]) continue;
    // The team removal needs the slot's data, so it comes before ClearSlot drops the pointer.
    if (const auto& data = selectedFightersData[index]; data && data->myFighter)
      data->myFighter->RemoveFighterFromTeam(kTeam);
    ClearSlot(k);
  }
  const int page = engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, 0);
  const auto& owned = AppDelegate::sharedManager().allProductData;
  const int first = page * MaxSlot;
  for (int i = first; i < first + MaxSlot; ++i) {
    if (i < static_cast<int>(owned.size())) {
      const auto& product = owned[static_cast<std::size_t>(i)];
      if (!product->myFighter) continue;
      // The order is assigned first because AddNewProduct reads it back to find the slot. Taking
      // the next empty slot closes the gap left by a product without a fighter.
      product->myFighter->AddFighterInTeam(kTeam, GetEmptySlot() + 1);
      AddNewProduct(product);
    } else if (auto* hub = StartPanelFight::Instance()) {
      hub->SetRightButtonVisible(false);
    }
  }
}

int StartPanelProduct::GetEmptySlot() const {
  for (int k = 0; k < MaxSlot; ++k)
    if (selected[static_cast<std::size_t>(k)] == 0) return k;
  return -1;
}

int StartPanelProduct::GetPreProduct(const ProductData& productData) const {
  // The product's own slot is order - 1, so the search starts one below it: order 3 tries slots 1
  // and 0. An order past the last slot starts outside the range and steps down into it. There is
  // no wrap-around.
  for (int k = OrderOf(productData) - 2; k >= 0; --k)
    if (k < MaxSlot && selected[static_cast<std::size_t>(k)]) return k;
  return -1;
}

int StartPanelProduct::GetNextProduct(const ProductData& productData) const {
  // The order equals the slot after the product's own, so order 3 tries slots 3 and 4. The test
  // for k >= 0 stops a product without an order.
  for (int k = OrderOf(productData); k >= 0 && k < MaxSlot; ++k)
    if (selected[static_cast<std::size_t>(k)]) return k;
  return -1;
}

// Answers the first active tile whose screen rectangle contains the point, or -1 when there is
// none.
int StartPanelProduct::SlotAt(engine::Vector2 screenPoint) const {
  for (std::size_t k = 0; k < btnSelectedFighters.size(); ++k) {
    const engine::Button* tile = btnSelectedFighters[k].get();
    if (!tile || !tile->gameObject().activeInHierarchy()) continue;
    if (engine::RectTransform::Of(tile->gameObject()).screenRect().Contains(screenPoint))
      return static_cast<int>(k);
  }
  return -1;
}

bool StartPanelProduct::OnPointerReleased(engine::Vector2 screenPoint, float pressSeconds) {
  if (!gameObject().activeInHierarchy()) return false;
  const int slot = SlotAt(screenPoint);
  if (slot < 0 || !goAddProductSignHolder) return false;
  engine::Transform* marker = goAddProductSignHolder->transform().GetChild(slot);
  auto* checker = marker ? marker->gameObject().GetComponent<SpriteClickChecker>() : nullptr;
  if (!checker) return false;
  const bool overUi =
      TouchManager::Instance()
          ? TouchManager::IsPointerOverUIObject()
          : engine::Process::Current().Get<engine::EventSystem>().RaycastUi(screenPoint) != nullptr;
  return checker->OnReleased(overUi, pressSeconds);
}

int StartPanelProduct::FilledSlotCount() const {
  int n = 0;
  // The sum is a count because the flags are only ever set to 0 or 1.
  for (int s : selected) n += s;
  return n;
}

void StartPanelProduct::OpenMyProductPanelCallBack(int i) {
  if (i < 0 || i >= MaxSlot) return;
  const HubServices& services = HubServices::Current();
  if (services.chooseTeamOpen && services.chooseTeamOpen()) return;
  StartPanelFight* hub = StartPanelFight::Instance();
  if (hub) hub->activeProductIndex = i;
  const auto index = static_cast<std::size_t>(i);
  if (!selected[index]) {
    SoundManager::PlayShared(&SoundManager::btnTapAdd);
    if (hub) hub->MarketCallBack();
  } else {
    // Checked before anything is hidden, so that the home stays usable when no level-up view can
    // replace it. This return also skips the StopCrossPromo call at the end.
    if (!hub || !hub->prePanelLevelUp) {
      spdlog::warn(
          "[showcase] slot {}: the creature level-up view is not in this build; the hub "
          "stays as it is",
          i);
      return;
    }
    SoundManager::PlayShared(&SoundManager::TapButton);
    if (hub) {
      hub->HideAllProducts();
      hub->SetResourceBarVisible(true);
    }
    selectedProductIndex = i;
    auto* manager = UIManager::sharedManager();
    engine::Transform* canvas =
        manager && manager->AnimationCanvas ? &manager->AnimationCanvas->transform() : nullptr;
    engine::GameObject* model = selectedFighters3D[index].get();
    if (engine::Camera* camera = engine::Camera::main(); camera && model) {
      // The zoom runs for a second and the camera may be destroyed meanwhile, so both callbacks
      // test a handle; the getter then answers 60. The turn towards the model is not tweened.
      auto cam = camera->gameObject().handle<engine::GameObject>();
      engine::DOTween::To(
          [cam] { return cam ? cam->GetComponent<engine::Camera>()->fieldOfView : 60.0f; },
          [cam](float v) {
            if (cam) cam->GetComponent<engine::Camera>()->fieldOfView = v;
          },
          40.0f, 1.0f)
          .SetTarget(camera->gameObject());
      camera->gameObject().transform().LookAt(model->transform().position());
    }
    if (hub && hub->prePanelLevelUp && canvas) {
      engine::GameObject& view = hub->prePanelLevelUp(canvas);
      panelLevelUpIns = view.handle<engine::GameObject>();
      const auto& data = selectedFightersData[index];
      if (services.assignProductUpgrade && model && data && data->myProduct)
        services.assignProductUpgrade(view, *model, data->myProduct->my_productid);
    }
    // The chosen creature is shown again in case the hub's HideAllProducts hid it with the rest.
    if (model) model->SetActive(true);
  }
  services.StopCrossPromo();
}

// Hides the models but keeps flags and data, so ShowAllProducts() can bring them back. That
// overload leaves the markers hidden; the one taking an id shows their holder.
void StartPanelProduct::HideAllProducts() {
  for (auto& model : selectedFighters3D)
    if (model) model->SetActive(false);
  if (goAddProductSignHolder) goAddProductSignHolder->SetActive(false);
}

void StartPanelProduct::ShowAllProducts() {
  for (auto& model : selectedFighters3D)
    if (model) model->SetActive(true);
}

void StartPanelProduct::DestroyAllProduct() {
  for (auto& model : selectedFighters3D)
    if (model) engine::GameObject::Destroy(*model);
  if (goAddProductSignHolder) engine::GameObject::Destroy(*goAddProductSignHolder);
}

// Leaves out the previous slot so that the highlight moves each round: with slots 0, 2 and 4
// filled and 2 previous, the draw is between 0 and 4. When no other slot is filled, the previous
// one is answered again.
int StartPanelProduct::PickSlot(int previous) const {
  std::vector<int> filled;
  for (int k = 0; k < MaxSlot; ++k)
    if (selected[static_cast<std::size_t>(k)] && k != previous) filled.push_back(k);
  if (filled.empty()) return previous;
  const int r = engine::Process::Current().random().Range(0, static_cast<int>(filled.size()));
  return filled[static_cast<std::size_t>(r)];
}

engine::Routine StartPanelProduct::PlayerSelectionAnimation(engine::Handle<StartPanelProduct> self,
                                                            int loadSceneNo) {
  if (!self) co_return;
  if (auto* hub = StartPanelFight::Instance()) hub->ChangeBgForSelectionPage();
  const int n = self->FilledSlotCount();
  if (n == 0) {
    spdlog::warn("[showcase] the team page is empty; nothing to pick, no mode starts");
    co_return;
  }
  self->pickHistory.clear();
  const int rounds = n == 1 ? 1 : kRounds;
  int pick = -1;
  Outline* outline = nullptr;
  for (int r = 0; r < rounds; ++r) {
    if (!self) co_return;
    // No wait lies between the count and the first draw, so the first pick is a filled slot. If
    // the slots empty later, PickSlot repeats the last pick, and the index stays valid.
    pick = self->PickSlot(pick);
    self->pickHistory.push_back(pick);
    engine::GameObject* model = self->selectedFighters3D[static_cast<std::size_t>(pick)].get();
    outline = model ? model->GetComponent<Outline>() : nullptr;
    if (!outline && model) outline = &model->AddComponent<Outline>();
    if (outline) outline->SetEnabled(true);
    PlayPickSound(self->playerSelection, &SoundManager::TapButton);
    // The model may be gone after the wait, so the outline is looked up again through this handle.
    // The last round leaves it on for the green colour of the final pick.
    auto outlineRef = model ? model->handle<engine::GameObject>() : ObjectRef{};
    co_await engine::WaitForSeconds(kRoundSeconds);
    if (r != rounds - 1 && outlineRef)
      if (auto* o = outlineRef->GetComponent<Outline>()) o->SetEnabled(false);
  }
  if (!self) co_return;
  const auto& data = self->selectedFightersData[static_cast<std::size_t>(pick)];
  engine::GameObject* model = self->selectedFighters3D[static_cast<std::size_t>(pick)].get();
  if (model)
    if (auto* o = model->GetComponent<Outline>()) o->SetColor(engine::Color::green());
  const int productId = data && data->productInfo ? data->productInfo->productid : 0;
  // Stored in the preferences and on the app delegate before the launch, so both hold the pick
  // when the mode starts; 0 stands for a slot without catalogue data.
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, productId);
  AppDelegate::sharedManager().selectedSharkId = productId;
  if (model) {
    engine::DOShakeScale(model->transform(), 1.0f, 0.1f, 10, 90, true);
    // The shake scales the root while the spin turns its first child, so the two tweens work on
    // different transforms. FastBeyond360 keeps the whole 590 degrees, a full turn plus 230.
    if (model->transform().childCount() > 0)
      engine::DOLocalRotate(*model->transform().GetChild(0), {28, 590, 23}, 0.75f,
                            engine::RotateMode::FastBeyond360);
  }
  PlayPickSound(self->randomPlayerSelected, &SoundManager::CoinFlyFX);
  // Long enough for the 1 second shake and the 0.75 second spin to end. The code after it no
  // longer touches self, so no further test is needed.
  co_await engine::WaitForSeconds(kFinalSeconds);
  switch (loadSceneNo) {
    case 0:
      if (auto* hub = StartPanelFight::Instance()) hub->StartGame();
      break;
    case 1:
      // The Snipe launch loads the Sniper scene by name; build index 1 is the campaign battle.
      ModeLauncher::Current().LoadModeScene(StartPanelFight::kSniperScene);
      break;
    default:
      StartPanelFight::LoadBreachFromHome();
      break;
  }
}

void StartPanelProduct::ShowAllProducts(int product_id) {
  // The data vector is empty until Start has run, so the smaller size bounds the search. The first
  // match ends it, so one slot at most is emptied.
  const int slots = std::min(MaxSlot, static_cast<int>(selectedFightersData.size()));
  for (int k = 0; k < slots; ++k) {
    const auto& data = selectedFightersData[static_cast<std::size_t>(k)];
    if (data && data->productInfo && data->productInfo->productid == product_id) {
      // The whole slot is emptied, so that a tap on it opens the buy list rather than the level-up
      // view of a creature no longer shown.
      ClearSlot(k);
      break;
    }
  }
  if (auto* holder = goAddProductSignHolder.get()) holder->SetActive(true);
}

void StartPanelProduct::RemoveArrowSprite() {
  if (auto* arrow = arrowSprite.get()) arrow->SetActive(false);
}

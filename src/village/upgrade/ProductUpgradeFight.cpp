/*
 * Refreshes the text and buttons of the ProductUpgrade3 panel on the same object and runs the age
 * change as a coroutine. Start records the age on show in currentAgeLevel, and a later mismatch
 * with the age worked out from the creature's level means there is a change to play.
 * EvolveFXVisual filters by level, EvolveFXMethod starts UpdateProduct, and that plays the
 * effects, waits, then calls FinishAgeChange, which swaps the model and records the new age.
 */
#include "src/village/upgrade/ProductUpgradeFight.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/widgets/DestroyObj.h"
#include "src/village/upgrade/EvolvePreview.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/ProductUpgrade3.h"
#include "src/village/upgrade/RotateCharacter.h"

namespace {
constexpr float kEffectSeconds = 2.5f;
constexpr float kSpinSeconds = 1.5f;

ProductUpgrade3* PanelOf(ProductUpgradeFight& fight) {
  return fight.gameObject().GetComponent<ProductUpgrade3>();
}

// Gives -1 when the panel, its product data or its myProduct is missing; FinishAgeChange takes
// that as no age to show.
int ShownAge(const ProductUpgrade3* panel) {
  return panel && panel->productData && panel->productData->myProduct
             ? EvolvePreview::AgeAt(panel->productData->myProduct->my_level)
             : -1;
}
}  // namespace

ProductUpgradeFight* ProductUpgradeFight::Instance() {
  return core::SceneInstance<ProductUpgradeFight>::Get();
}

void ProductUpgradeFight::Awake() {
  core::SceneInstance<ProductUpgradeFight>::SetFirst(*this);
}

void ProductUpgradeFight::OnDestroy() {
  core::SceneInstance<ProductUpgradeFight>::Clear(*this);
}

void ProductUpgradeFight::Start() {
  currentAgeLevel = ShownAge(PanelOf(*this));
}

void ProductUpgradeFight::AssignMyProductInfo(const ProductData& productData, bool isInStartPanel) {
  ProductUpgrade3* panel = PanelOf(*this);
  if (!panel || !productData.myProduct) return;
  const int cap = productData.fighterEvolveInfo ? productData.fighterEvolveInfo->level_capacity : 0;
  if (auto* t = panel->txtProductLevel.get())
    t->setText(std::to_string(productData.myProduct->my_level) + "/" + std::to_string(cap));
  if (isInStartPanel) return;
  // Id1 and Currency1 take no argument and are read straight after the parse, so keep these calls
  // together. A failed parse or another id leaves the old price text.
  if (ResourceUtility::StringParser(productData.strFighterUpdatePrice) &&
      ResourceUtility::Id1() == 1)
    if (auto* t = panel->txtLevelUpCoinCost.get())
      t->setText(ProductUpgrade3::GetStringFromValue(ResourceUtility::Currency1()));
  SetButtonActive(productData);
}

void ProductUpgradeFight::SetButtonActive(const ProductData& productData) {
  if (ProductUpgrade3* panel = PanelOf(*this)) panel->SetButtonActive(productData);
}

void ProductUpgradeFight::EvolveFXVisual() {
  const ProductUpgrade3* panel = PanelOf(*this);
  if (!panel || !panel->productData || !panel->productData->myProduct) return;
  const int level = panel->productData->myProduct->my_level;
  // Equality, not a range: with the adult level at 11, reaching 11 starts the change and 12 does
  // not.
  if (level == TagManager::GetAdultAgeLevelOf() || level == TagManager::GetLegendaryAgeLevelOf())
    EvolveFXMethod();
}

void ProductUpgradeFight::EvolveFXMethod() {
  StartCoroutine(UpdateProduct(handle<ProductUpgradeFight>()));
}

// Static and given a handle, so that after the wait it can tell whether the object still exists
// before touching it.
engine::Routine ProductUpgradeFight::UpdateProduct(engine::Handle<ProductUpgradeFight> self) {
  if (!self) co_return;
  ProductUpgrade3* panel = PanelOf(*self);
  if (!panel || ShownAge(panel) == self->currentAgeLevel) co_return;
  self->ageChangeRunning_ = true;
  // Without a model the effects are skipped, but the wait and FinishAgeChange still follow.
  if (engine::GameObject* model = panel->selectedProduct.get()) {
    engine::GameObject& fx = ProductEvolve::BuildEvolveFX(&model->transform());
    fx.transform().setLocalPosition(fx.transform().localPosition() + engine::Vector3{0, 0, 3});
    fx.transform().setLocalEulerAngles({0, 180, 90});
    fx.AddComponent<DestroyObj>().timer = kEffectSeconds;
    engine::DOShakeScale(model->transform(), 1.0f, 0.1f, 10, 90, true);
    if (model->transform().childCount() > 0)
      engine::DOLocalRotate(*model->transform().GetChild(0), {28, 590, 23}, kSpinSeconds,
                            engine::RotateMode::FastBeyond360)
          .SetLoops(2, engine::LoopType::Restart);
  }
  co_await engine::WaitForSeconds(kAgeSwapSeconds);
  if (!self) co_return;
  self->FinishAgeChange();
}

void ProductUpgradeFight::FinishAgeChange() {
  // Cleared first, so that the early returns below end the running state too.
  ageChangeRunning_ = false;
  ProductUpgrade3* panel = PanelOf(*this);
  const int age = ShownAge(panel);
  // After a completed swap the ages match, so the coroutine's call does nothing if the change has
  // already been finished early.
  if (!panel || age == -1 || age == currentAgeLevel) return;
  auto* showcase = StartPanelProduct::Instance();
  if (!showcase) return;
  showcase->UpdateSelectedFighter(panel->productData);
  // Read after the update, so that the panel gets the new model. A negative index becomes a huge
  // unsigned value and fails the size test.
  const auto slot = static_cast<std::size_t>(showcase->selectedProductIndex);
  if (slot < showcase->selectedFighters3D.size())
    if (engine::GameObject* model = showcase->selectedFighters3D[slot].get()) {
      panel->selectedProduct = model->handle<engine::GameObject>();
      if (!model->GetComponent<RotateCharacter>()) model->AddComponent<RotateCharacter>();
    }
  currentAgeLevel = age;
}

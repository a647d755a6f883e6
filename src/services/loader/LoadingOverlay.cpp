/*
 * Assembles the overlay's objects under one root canvas and connects them to the behaviour that
 * animates them. Build creates the pictures and texts first, then the GameLoader component, and
 * last hands that component its progress bar and status text.
 */
#include "src/services/loader/LoadingOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "src/services/loader/GameLoader.h"

namespace Tovrik {

namespace {
constexpr engine::Color kBackdrop = engine::Color::FromRGBA8(6, 32, 58, 255);
constexpr engine::Color kBarBack = engine::Color::FromRGBA8(18, 64, 96, 255);
constexpr engine::Color kBarFill = engine::Color::FromRGBA8(64, 196, 230, 255);

engine::Text& Label(const char* name, engine::Transform& parent, const char* text, int size,
                    float y) {
  engine::Text& label = engine::UiFactory::CreateText(name, &parent, text, size, {900, 120});
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  label.setColor(engine::Color::white());
  // Only the vertical offset varies: the title sits at 300 and the status text at -600, 100 units
  // below the bar at -500.
  engine::RectTransform::Of(label.gameObject()).setAnchoredPosition({0, y});
  return label;
}
}  // namespace

GameLoader& LoadingOverlay::Build(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateGameObject(kRootName);
  engine::RectTransform::Of(root);
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::Canvas>().setSortingOrder(kSortingOrder);

  engine::Image& backdrop =
      engine::UiFactory::CreateImage("Backdrop", &root.transform(), kBackdrop);
  engine::RectTransform::Of(backdrop.gameObject()).Stretch();
  Label("Title", root.transform(), "Deepfin", 120, 300);

  engine::Image& barBack =
      engine::UiFactory::CreateImage("ProgressBarBack", &root.transform(), kBarBack, {800, 60});
  engine::RectTransform::Of(barBack.gameObject()).setAnchoredPosition({0, -500});
  // The fill is a child of its background with the same 800 by 60 size, so it moves with it and
  // covers it when full.
  engine::Image& bar =
      engine::UiFactory::CreateImage("ProgressBar", &barBack.transform(), kBarFill, {800, 60});
  bar.setType(engine::Image::Type::Filled);
  bar.setFillMethod(engine::Image::FillMethod::Horizontal);
  bar.setFillOrigin(0);
  bar.setFillAmount(0);
  engine::Text& text = Label("LoadingText", root.transform(), "Loading", 56, -600);

  // This has to be a direct child of the root, because CloseLoadingPanel destroys the parent of
  // the component's object.
  engine::GameObject& holder = scene.CreateGameObject("GameLoader", &root.transform());
  GameLoader& loader = holder.AddComponent<GameLoader>();
  // The handles are set after AddComponent returns, so code that runs while the component is being
  // added finds them unset.
  loader.progressBarImg = bar.handle<engine::Image>();
  loader.loadingText = text.handle<engine::Text>();
  return loader;
}

}  // namespace Tovrik

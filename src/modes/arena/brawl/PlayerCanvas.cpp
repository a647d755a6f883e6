/*
 * Builds and updates the label of one creature: its name, its level and, for a bot, the marker
 * used when it is off the screen. Start creates the label through ScreenLabel and keeps handles to
 * its texts. UpdatePlayerUI only stores a new level text and clears textsShown_; the next
 * LateUpdate copies it to the label. For bots, LateUpdate also turns this object to match the game
 * camera.
 */
#include "src/modes/arena/brawl/PlayerCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/ScreenLabel.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"

namespace Tidebrawl {

namespace {
engine::Text& Outlined(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, int fontSize, engine::Color color) {
  engine::Text& text = ShellUi::Label(name, parent, at, size, "", fontSize);
  text.setColor(color);
  return text;
}
}  // namespace

ScreenLabel* PlayerCanvas::screenLabel() const {
  return label_.get();
}

void PlayerCanvas::Start() {
  // The name has to be settled before BuildLabel, which uses it in the label object's own name.
  if (!isBotCanvas) nameText = LocalizationManager::GetInstance().getLocalizedString("You");
  BuildLabel();
  // Makes the first LateUpdate fill the texts, which are created empty.
  textsShown_ = false;
}

void PlayerCanvas::BuildLabel() {
  // The label follows this object (over the creature): hidden with it when the creature dies.
  ScreenLabel* label = ScreenLabel::Create("Label " + nameText, gameObject(), {0, 1, 0});
  // Without a label the text handles stay empty, and ShowTexts then skips each of them.
  if (!label) return;
  label_ = label->handle<ScreenLabel>();
  engine::Transform* root = &label->transform();
  engine::GameObject& content = ShellUi::Rect("Content", root, {0, 0}, {250, 90});
  ShellUi::AddImage(content, engine::Color::FromRGBA8(0, 0, 0, 90)).setRaycastTarget(false);
  const engine::Color nameColor =
      isBotCanvas ? engine::Color::white() : engine::Color::FromRGBA8(255, 235, 4);
  name_ = Outlined("txtName", &content.transform(), {0, 20}, {250, 46}, 34, nameColor)
              .handle<engine::Text>();
  level_ = Outlined("txtLevel", &content.transform(), {0, -23}, {250, 40}, 28,
                    engine::Color::FromRGBA8(150, 230, 255))
               .handle<engine::Text>();
  label->content = content.handle<engine::GameObject>();
  if (!isBotCanvas) return;
  engine::GameObject& marker = ShellUi::Rect("EdgeMarker", root, {0, 0}, {80, 80});
  ShellUi::AddImage(marker, indicatorColor).setRaycastTarget(false);
  markerLevel_ = Outlined("txtLevel", &marker.transform(), {0, 0}, {80, 80}, 30,
                          engine::Color::FromRGBA8(10, 10, 30))
                     .handle<engine::Text>();
  marker.SetActive(false);
  label->edgeMarker = marker.handle<engine::GameObject>();
}

void PlayerCanvas::ShowTexts() {
  if (auto* t = name_.get(); t && t->text() != nameText) t->setText(nameText);
  if (auto* t = level_.get(); t && t->text() != levelCouterText) t->setText(levelCouterText);
  // The marker has room for the number only.
  const std::string number = levelCouterText.substr(levelCouterText.find_last_of(' ') + 1);
  if (auto* t = markerLevel_.get(); t && t->text() != number) t->setText(number);
  textsShown_ = true;
}

void PlayerCanvas::LateUpdate() {
  // Texts change through UpdatePlayerUI only: no string is compared on the other frames.
  if (!textsShown_) ShowTexts();
  if (!isBotCanvas) return;
  GameManager* manager = Manager();
  engine::GameObject* camera = manager ? manager->gameCamera.get() : nullptr;
  if (!camera) return;
  FaceCamera(camera->transform());
}

void PlayerCanvas::FaceCamera(const engine::Transform& cam) {
  // Only the facing of this object changes here (its position, which the label follows, does
  // not): it is set again only when the camera turned or the creature under it turned.
  const engine::Quaternion camRotation = cam.rotation();
  const engine::Transform* parent = transform().parent();
  const engine::Quaternion parentRotation = parent ? parent->rotation() : engine::Quaternion{};
  // Compares bits, so even the smallest turn counts as a change. A rotation written to this object
  // from elsewhere is not noticed until the camera or the parent turns.
  if (facingSet_ && engine::Quaternion::SameBits(camRotation, facedCamera_) &&
      engine::Quaternion::SameBits(parentRotation, facedParent_))
    return;
  facingSet_ = true;
  facedCamera_ = camRotation;
  facedParent_ = parentRotation;
  transform().setRotation(engine::Quaternion::LookRotation(cam.forward(), cam.up()));
}

GameManager* PlayerCanvas::Manager() {
  GameManager* manager = manager_.get();
  // A manager already marked for destruction can still be reached through the handle, so it is
  // looked up anew as well.
  if (!manager || manager->pendingDestroy()) {
    manager = GameManager::Instance();
    manager_ = manager ? manager->handle<GameManager>() : engine::Handle<GameManager>();
  }
  return manager;
}

void PlayerCanvas::OnDestroy() {
  // The label is drawn on the arena's label canvas and only follows this object, so it is removed
  // explicitly here.
  if (auto* label = label_.get()) engine::GameObject::Destroy(label->gameObject());
}

}  // namespace Tidebrawl

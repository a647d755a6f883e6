/*
 * Lays out the row that farm and land items share and hands back handles to its parts. The row
 * stays inactive, so the caller can add its own component, copy the handles and only then activate
 * it. Texts start empty and pictures without a sprite; the item fills them for each row it shows.
 */
#include "src/village/farms/ShopCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "src/shell/format/ShellUi.h"

namespace {
// Pictures ignore touches, so they do not block the buy button they are drawn on.
engine::Image& Picture(const char* name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size) {
  auto& image = ShellUi::AddImage(ShellUi::Rect(name, parent, at, size), engine::Color::white());
  image.setRaycastTarget(false);
  return image;
}
engine::Text& Caption(const char* name, engine::Transform* parent, engine::Vector2 at,
                      engine::Vector2 size, int fontSize) {
  engine::Text& text = ShellUi::Label(name, parent, at, size, "", fontSize);
  text.setColor(engine::Color::white());
  text.setRaycastTarget(false);
  return text;
}
}  // namespace

ShopCell ShopCell::Build(const std::string& name, engine::Transform* parent, float height,
                         const std::string& buttonName) {
  ShopCell cell;
  // The height given is the row's full pitch; 20 units are left as a gap, so 260 draws a 240 high
  // row.
  engine::GameObject& root = ShellUi::Rect(name, parent, {0, 0}, {kWidth, height - 20});
  root.SetActive(false);  // wakes once its fields are set
  cell.root = &root;
  engine::Transform* inside = &root.transform();
  auto& back = ShellUi::AddImage(root, engine::Color::FromRGBA8(30, 70, 120));
  back.setRaycastTarget(false);
  cell.background = back.handle<engine::Image>();
  cell.picture = Picture("imgPicture", inside, {-370, 0}, {200, 200}).handle<engine::Image>();
  // The name spans -250 to 170 across, between the picture's right edge at -270 and the buy
  // button's left edge at 170.
  engine::Text& title = Caption("txtName", inside, {-40, 45}, {420, 80}, 46);
  title.setAlignment(engine::TextAnchor::MiddleLeft);
  ShellUi::FitOneLine(title, 30);  // a long land or farm name stays clear of its price
  cell.name = title.handle<engine::Text>();

  engine::GameObject& buy = ShellUi::Rect(buttonName, inside, {320, 0}, {300, 150});
  // A fully transparent image gives the button a touch area of its own, which remains when the
  // face is hidden.
  ShellUi::AddImage(buy, engine::Color{0, 0, 0, 0});
  cell.buy = buy.AddComponent<engine::Button>().handle<engine::Button>();
  engine::GameObject& face = ShellUi::Fill("btnImage", &buy.transform());
  auto& faceImage = ShellUi::AddImage(face, engine::Color::FromRGBA8(240, 200, 80));
  faceImage.setRaycastTarget(false);
  cell.buyFace = face.handle();
  // The button art names the kind of price (the coin button or the plain one); it stands as a
  // badge on the face, with the resource's own icon on its corner.
  engine::Image& art = Picture("imgButton", &face.transform(), {-95, 0}, {96, 96});
  cell.buyImage = art.handle<engine::Image>();
  cell.resourceIcon =
      Picture("imgResourceType", &art.transform(), {32, -32}, {48, 48}).handle<engine::Image>();
  engine::Text& price = Caption("txtBuyPrice", &face.transform(), {45, 0}, {180, 110}, 50);
  price.setColor(engine::Color::FromRGBA8(40, 30, 10));
  cell.price = price.handle<engine::Text>();
  // A child of the button and not of the face, so it can stay visible while the face is switched
  // off.
  cell.levelRequirement =
      Caption("levelRequirement", &buy.transform(), {0, 0}, {300, 150}, 38).handle<engine::Text>();
  return cell;
}

/*
 * Turns a creature picture's path into a coloured, stretched mesh. The path is matched against the
 * known folder and prefix forms, the rest is parsed as a product id, and the catalogue entry's
 * name then drives CreatureLook. Paths of another form are declined silently, while creature paths
 * that fail later are logged once each. The set of reported paths is the only state and belongs to
 * the resolver instance.
 */
#include "src/shell/models/CreatureSprites.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <string_view>

#include "engine/core/Process.h"
#include "engine/render/RenderRegistry.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/shell/models/CreatureLook.h"

namespace {

// One path layout: folder, prefix, id and, where ageSuffix is set, a closing age letter.
struct SpriteForm {
  const char* folder;
  const char* prefix;      // before the id
  bool ageSuffix = false;  // one of "a", "b", "c" after the id
};

constexpr SpriteForm kForms[] = {
    {Constants::folderResourcesAnimalIcon, "i"},
    {Constants::folderResourcesAnimalIcon_Round, "i"},
    {Constants::folderResourcesAnimalIconChest, "i"},
    {Constants::folderResourcesAnimalChooseTeamIcon, "i"},
    {Constants::folderResourcesAnimalFrontFace, "pi", true},
};

// Up to nine digits, so that an id always fits an int.
constexpr size_t kMaxIdDigits = 9;

// On a match, rest views the part after the prefix inside the caller's string, so it must not
// outlive that string; on no match it is left unset. The returned pointer refers to the static
// table.
const SpriteForm* FormOf(std::string_view sprite, std::string_view& rest) {
  for (const SpriteForm& form : kForms) {
    const std::string_view folder = form.folder;
    if (!sprite.starts_with(folder)) continue;
    std::string_view name = sprite.substr(folder.size());
    if (!name.starts_with(form.prefix)) continue;
    rest = name.substr(std::string_view(form.prefix).size());
    return &form;
  }
  return nullptr;
}

}  // namespace

void CreatureSprites::Install(engine::Process& process) {
  process.Get<engine::RenderRegistry>().spritePictures().SetResolver(
      std::make_shared<CreatureSprites>());
}

bool CreatureSprites::IsCreatureSprite(const std::string& sprite) {
  std::string_view rest;
  return FormOf(sprite, rest) != nullptr;
}

// For "Animal/FrontFace/pi2808b" the rest is "2808b"; the age letter is required and cut off, and
// the digits build 2, 28, 280, 2808.
std::optional<int> CreatureSprites::ProductIdOf(const std::string& sprite) {
  std::string_view rest;
  const SpriteForm* form = FormOf(sprite, rest);
  if (!form) return std::nullopt;
  if (form->ageSuffix) {
    if (rest.empty() || (rest.back() != 'a' && rest.back() != 'b' && rest.back() != 'c'))
      return std::nullopt;
    rest.remove_suffix(1);
  }
  // The length check comes before the loop, so the sum stays at or below 999999999 and cannot
  // overflow a 32-bit int.
  if (rest.empty() || rest.size() > kMaxIdDigits) return std::nullopt;
  int id = 0;
  for (char c : rest) {
    // The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    id = id * 10 + (c - '0');
  }
  return id;
}

std::optional<engine::SpriteMesh> CreatureSprites::Resolve(const std::string& sprite) {
  // ProductIdOf returns nullopt for foreign and malformed paths alike, so the form is tested first
  // to keep foreign sprites out of the log.
  if (!IsCreatureSprite(sprite)) return std::nullopt;
  const std::optional<int> id = ProductIdOf(sprite);
  if (!id) {
    ReportOnce(sprite, "its id is malformed");
    return std::nullopt;
  }
  const auto info = DBProductInfo::FindProductInfo(*id);
  if (!info) {
    ReportOnce(sprite, "no creature of the catalogue has that id");
    return std::nullopt;
  }
  // A creature without a name is still drawn: the empty string matches no table word, so it
  // becomes a Fish coloured by its id.
  const std::string name = info->product_name.value_or("");
  engine::SpriteMesh out;
  out.mesh = engine::Mesh::Shared(CreatureLook::ShapeFor(name));  // the 3D model's own mesh
  // The picture takes the age tint its path ends with, as the model's texture does.
  out.color = CreatureLook::Tinted(CreatureLook::ColorFor(*id, name), sprite);
  CreatureLook::BodyStretch(name, out.stretch.x, out.stretch.y, out.stretch.z);
  return out;
}

void CreatureSprites::ReportOnce(const std::string& sprite, const char* why) {
  // insert reports true only for a path not seen before, which limits the log to one line per
  // path, whatever the reason.
  if (reported_.insert(sprite).second)
    spdlog::warn("creature picture {}: {}; it keeps its placeholder", sprite, why);
}

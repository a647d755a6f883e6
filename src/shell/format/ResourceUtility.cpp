/*
 * Joins numeric ids into sprite paths and reads the first pair of a price string. The path getters
 * only build text and do not check that a sprite exists. StringParser leaves its result in one
 * shared ParsedEntry, so callers read Id1 and Currency1 after it and before another parse
 * overwrites them.
 */
#include "src/shell/format/ResourceUtility.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"

namespace {
struct ParsedEntry {
  int Id1 = 0;
  int Currency1 = 0;
};

ParsedEntry& Parsed() {
  return core::ProcessSingleton<ParsedEntry>::Get();
}

// Spaces are cut first because from_chars does not skip them. The number must then use up the
// whole text: " 250 " gives 250, while "25x", an empty text or a value outside int gives none.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}
}  // namespace

int& ResourceUtility::Id1() {
  return Parsed().Id1;
}
int& ResourceUtility::Currency1() {
  return Parsed().Currency1;
}

std::string ResourceUtility::ResourceImageGetter(int id) {
  const char* name = nullptr;
  switch (id) {
    case 1:
      name = "coins";
      break;
    case 2:
      name = "foods";
      break;
    case 3:
      name = "bucks";
      break;
    case 4:
      name = "evo-materials";
      break;
    case -1:
      name = "xpr";
      break;
    default:
      // Returning before the join gives an unknown id an empty string instead of a bare folder
      // path.
      return {};
  }
  return std::string(Constants::folderResourcesImagesResourceBar) + name;
}

std::string ResourceUtility::GetIcon(int id) {
  return std::string(Constants::folderResourcesAnimalIcon) + "i" + std::to_string(id);
}

std::string ResourceUtility::GetRoundIcon(int id) {
  return std::string(Constants::folderResourcesAnimalIcon_Round) + "i" + std::to_string(id);
}

std::string ResourceUtility::GetFrontFaceSprite(int productId) {
  return "Animal/FrontFace/pi" + std::to_string(productId) + "b";
}

std::string ResourceUtility::GetElementFlagImage(int id) {
  return std::string(Constants::folderResourcesImagesElementFlag) + "element-flag-" +
         std::to_string(id);
}

std::string ResourceUtility::GetElementalBGSprite(int ElementId) {
  return std::string(Constants::folderResourcesImagesStoreProductUpdateBackground) +
         "CardLevelBack" + std::to_string(ElementId);
}

bool ResourceUtility::StringParser(const std::string& Utility) {
  const std::string_view all(Utility);
  // Without a ';' find gives npos and substr keeps the whole text; "1,250;3,5" gives "1,250".
  const std::string_view head = all.substr(0, all.find(';'));
  const auto comma = head.find(',');
  std::optional<int> id, amount;
  if (comma != std::string_view::npos) {
    id = ParseInt(head.substr(0, comma));
    // A third field is ignored: "1,250,9" still reads as id 1 and amount 250.
    const std::string_view rest = head.substr(comma + 1);
    amount = ParseInt(rest.substr(0, rest.find(',')));
  }
  // One unreadable half rejects the pair, and both values are zeroed so that the previous entry
  // cannot be mistaken for this one.
  if (!id || !amount) {
    spdlog::warn("[format] price entry \"{}\" is not \"id,amount\"; read as 0,0", head);
    Id1() = 0;
    Currency1() = 0;
    return false;
  }
  Id1() = *id;
  Currency1() = *amount;
  return true;
}

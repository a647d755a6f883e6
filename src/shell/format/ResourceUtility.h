#pragma once

#include <string>

// Sprite lookups of the resource and creature icons, and the reader of a price string's first
// entry. The last entry read (Id1, Currency1) belongs to the current run.
class ResourceUtility {
 public:
  // Resource id and amount of the first entry read by StringParser.
  static int& Id1();
  static int& Currency1();

  // The resource-bar icon of a resource id (1 coins, 2 foods, 3 bucks, 4 evo-materials,
  // -1 experience); empty (no sprite) for any other id.
  static std::string ResourceImageGetter(int id);
  static std::string GetIcon(int id);                    // "Animal/Icon/i<id>"
  static std::string GetRoundIcon(int id);               // "Animal/Icon_Round/i<id>"
  static std::string GetFrontFaceSprite(int productId);  // "Animal/FrontFace/pi<id>b"
  static std::string GetElementFlagImage(int id);        // "Images/Element/Flag/element-flag-<id>"
  static std::string GetElementalBGSprite(int ElementId);  // ".../Background/CardLevelBack<id>"

  // Reads the first "id,amount" entry of a price string ("1,250;3,5") into Id1 and Currency1.
  // An entry without two integers is logged and read as 0 and 0; the answer is then false.
  static bool StringParser(const std::string& Utility);
};

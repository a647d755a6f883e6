#pragma once

#include <string>

class DBMyProduct;
class DBFighterInfo;

// Age stages of a creature: 1 (young, "a") below the adult level, 4 (adult, "b") from it, 7
// (legendary, "c") from the legendary level.
class Objects {
 public:
  static int ProductLevel(const DBMyProduct& myProduct);
  static int ProductAgeLevel(int level, const DBFighterInfo& fighterInfo);
  static int ProductAgeLevel(const DBMyProduct& myProduct, const DBFighterInfo& fighterInfo);
  static int ProductAgeLevel(const DBMyProduct& myProduct);
  static std::string ProductAgeSuffix(int ageLabel);
  static std::string ProductAgeSuffix(int level, const DBFighterInfo& fighterInfo);
  static std::string ProductAgeSuffix(const DBMyProduct& myProduct,
                                      const DBFighterInfo& fighterInfo);
  static std::string ProductAgeSuffix(const DBMyProduct& myProduct);
};

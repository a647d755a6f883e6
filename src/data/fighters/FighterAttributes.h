#pragma once

#include <memory>

class DBProductInfo;
class DBFighterInfo;
class ProductData;

// The five battle stats of one creature. The grown form is the catalogue's level-1 stats grown to
// a level through the growth tables, as written into every new fighter row; the row form is what
// a battle reads back from a creature's fighter row.
class FighterAttributes {
 public:
  int power = 0;
  int attack = 0;
  int defence = 0;
  int health = 0;
  int speed = 0;

  static constexpr int kHighestTier = 5;

  static FighterAttributes Create() { return {}; }
  // The stats used when the source is missing.
  static FighterAttributes Defaults();
  // Row form: the stats of the creature's fighter row; the default stats without one. The row's
  // health already holds the defence the grown form added, so it is taken as it is stored.
  static FighterAttributes Create(const ProductData* productData);
  // Grown to fighterLevel from the entry and its fighter row; the default stats when either is
  // missing.
  static FighterAttributes Create(const std::shared_ptr<DBProductInfo>& productInfo,
                                  const std::shared_ptr<DBFighterInfo>& fighterInfo,
                                  int fighterLevel);
  bool Init(const std::shared_ptr<DBProductInfo>& productInfo,
            const std::shared_ptr<DBFighterInfo>& fighterInfo, int fighterLevel);

 private:
  void Grow(int rarity, int fighterLevel);
};

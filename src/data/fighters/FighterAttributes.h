#pragma once

#include <memory>

class DBProductInfo;
class DBFighterInfo;

// The five battle stats of one creature. This is the grown form: the catalogue's level-1 stats
// grown to a level through the growth tables, as written into every new fighter row.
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

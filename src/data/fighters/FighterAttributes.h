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
  // The creature the stats were read from (row form only); not owned by the stats.
  const ProductData* productData = nullptr;
  int power = 0;
  int attack = 0;
  int defence = 0;
  int health = 0;
  int speed = 0;

  static constexpr int kHighestTier = 5;

  static FighterAttributes Create() { return {}; }
  // The stats used when the source is missing.
  static FighterAttributes Defaults();
  // Row form, what a battle fights with: power, attack, defence and speed of the creature's
  // fighter row as stored, and the battle health of stored defence + stored health; the default
  // stats without a row.
  static FighterAttributes Create(const ProductData* productData);
  bool Init(const ProductData* productData);
  // Grown to fighterLevel from a catalogue entry and its fighter_info row read by the entry's id;
  // every stat 0 without an entry.
  static FighterAttributes Create(const std::shared_ptr<DBProductInfo>& productInfo,
                                  int fighterLevel);
  bool Init(const std::shared_ptr<DBProductInfo>& productInfo, int fighterLevel);
  // Grown to fighterLevel from the catalogue entry and fighter_info row read by product id; the
  // default stats when either is missing.
  static FighterAttributes Create(int productId, int fighterLevel);
  bool Init(int productId, int fighterLevel);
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

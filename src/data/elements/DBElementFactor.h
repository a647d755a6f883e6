#pragma once

#include <tuple>
#include <vector>

#include "src/data/db/Column.h"

// The factor by which a creature of element `elementid1` multiplies its attack against one of
// element `elementid2`: above 1 strong, below 1 weak, 1 neutral. The pair lookup reads the
// game-data file; the searches, the listing and the writes address the player file's table of the
// same name.
class DBElementFactor {
 public:
  int eleid = 0;
  int elementid1 = 0;
  int elementid2 = 0;
  double factor = 0.0;
  db::Text c1;
  db::Text c2;
  db::Text c3;
  db::Text c4;
  db::Text c5;

  static constexpr auto Fields() {
    return std::make_tuple(&DBElementFactor::eleid, &DBElementFactor::elementid1,
                           &DBElementFactor::elementid2, &DBElementFactor::factor,
                           &DBElementFactor::c1, &DBElementFactor::c2, &DBElementFactor::c3,
                           &DBElementFactor::c4, &DBElementFactor::c5);
  }

  // A model with nothing set (factor 0.0).
  static DBElementFactor Create();
  bool Init() { return true; }

  // The factor of attacker element pk1 against defender element pk2: the defaults (factor 1.0),
  // overwritten by the last game-data row of that ordered pair.
  static DBElementFactor Create(int pk1, int pk2);
  bool Init(int pk1, int pk2);

  // ids 0, factor 1.0, spare texts empty.
  void SetDefalutValue();

  // The eleid of the last player-file row of element pk with a factor above 1 (strong) or below 1
  // (weak); 0 when there is none.
  int IntstrongElementOfElement(int pk) const;
  int WeakElementOfElement(int pk) const;

  // One pair lookup per player-file row, in table order.
  static std::vector<DBElementFactor> GetAllElementFactorsdatabase();

  // Player-file writes. Insert returns the new eleid and leaves this model's eleid as it was.
  int InsertIntoDatabase() const;
  void UpdateDatabase() const;
  void DeleteDatabase(int pk) const;

  // The model on the debug log, one line per field.
  void Show() const;
};

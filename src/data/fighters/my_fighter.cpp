/*
 * Converts a fighter between model and table row through the db copy helpers; Init replaces the
 * whole row, keeping no earlier values.
 */
#include "src/data/fighters/my_fighter.h"

#include "src/data/db/ModelRow.h"
#include "src/data/fighters/DBMyFighter.h"

my_fighter my_fighter::Create(const DBMyFighter& myFighter) {
  my_fighter row{};
  row.Init(myFighter);
  return row;
}

bool my_fighter::Init(const DBMyFighter& myFighter) {
  *this = db::ModelToRow<my_fighter>(myFighter);
  return true;
}

void my_fighter::GetMyFighter(DBMyFighter& myFighter) const {
  db::RowToModel(*this, myFighter);
}

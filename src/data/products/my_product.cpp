/*
 * Copies an owned-creature row between its table struct and the model in both directions, leaving
 * the matching of fields to the db helpers.
 */
#include "src/data/products/my_product.h"

#include "src/data/db/ModelRow.h"
#include "src/data/products/DBMyProduct.h"

my_product my_product::Create(const DBMyProduct& myProduct) {
  my_product row{};
  row.Init(myProduct);
  return row;
}

bool my_product::Init(const DBMyProduct& myProduct) {
  *this = db::ModelToRow<my_product>(myProduct);
  return true;
}

void my_product::GetMyProduct(DBMyProduct& myProduct) const {
  db::RowToModel(*this, myProduct);
}

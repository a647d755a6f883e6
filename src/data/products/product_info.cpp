/*
 * Turns a catalogue row into its model; the overload returning a shared_ptr allocates the model
 * and lets the other one fill it.
 */
#include "src/data/products/product_info.h"

#include "src/data/db/ModelRow.h"
#include "src/data/products/DBProductInfo.h"

std::shared_ptr<DBProductInfo> product_info::GetDBProductInfo() const {
  auto model = std::make_shared<DBProductInfo>();
  GetDBProductInfo(*model);
  return model;
}

void product_info::GetDBProductInfo(DBProductInfo& productInfo) const {
  db::RowToModel(*this, productInfo);
}

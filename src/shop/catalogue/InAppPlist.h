#pragma once

#include <string>
#include <vector>

// The built-in store catalogue: one text record per product, in catalogue order. Each record is
// "key,display name,price,amount,resource type,old price,old amount,sort order,shown[,product
// type]". Nothing else adds, removes or changes a product.
struct InAppPlist {
  static const std::vector<std::string>& strInApp();
};

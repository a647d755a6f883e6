/*
 * Describes one table row so that the generic table code can build its SQL and move values by
 * column. The first entry of Columns() is treated as the key: inserts leave it out, and updates
 * and deletes select by it.
 */
#pragma once

#include <tuple>

#include "src/data/db/Column.h"

// One row of the table "element_factor": the attack factor of an element against another.
struct element_factor {
  int eleid{};
  int elementid1{};
  int elementid2{};
  double factor{};
  db::Text c1{};
  db::Text c2{};
  db::Text c3{};
  db::Text c4{};
  db::Text c5{};
  static constexpr const char* kTable = "element_factor";
  // DBElementFactor::Fields() lists the same nine fields in the same order, so a new column has to
  // be added to both at the same position.
  static constexpr auto Columns() {
    return std::make_tuple(db::Col("eleid", &element_factor::eleid),
                           db::Col("elementid1", &element_factor::elementid1),
                           db::Col("elementid2", &element_factor::elementid2),
                           db::Col("factor", &element_factor::factor),
                           db::Col("c1", &element_factor::c1), db::Col("c2", &element_factor::c2),
                           db::Col("c3", &element_factor::c3), db::Col("c4", &element_factor::c4),
                           db::Col("c5", &element_factor::c5));
  }
};

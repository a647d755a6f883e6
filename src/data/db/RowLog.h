#pragma once

// The debug dump of a table model: a line of 25 dashes, then one line per column in column order,
// its label, a blank and its value, written through the game's debug logger (silent unless it is
// switched on). The label is the column's name, or the name given for it in `labels` (a spare
// column that the model names otherwise).

#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "src/core/Log.h"
#include "src/data/db/Column.h"
#include "src/data/db/ModelRow.h"

namespace db {

using ColumnLabel = std::pair<std::string_view, std::string_view>;  // column name, label

namespace detail {

inline std::string ValueText(const Text& v) {
  return v.value_or("");
}
template <class T>
std::string ValueText(const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    return fmt::format("{}", v);
  } else {
    return std::to_string(v);
  }
}

inline std::string_view LabelOf(std::string_view column,
                                std::initializer_list<ColumnLabel> labels) {
  for (const auto& [name, label] : labels)
    if (name == column) return label;
  return column;
}

}  // namespace detail

template <class Row>
void LogRow(const Row& row, std::initializer_list<ColumnLabel> labels = {}) {
  if (!Log::LOGGING_ENABLED()) return;
  Log::L("-------------------------");
  std::apply(
      [&](const auto&... column) {
        ((Log::L(std::string(detail::LabelOf(column.name, labels)) + " " +
                 detail::ValueText(row.*(column.member)))),
         ...);
      },
      Row::Columns());
}

// The dump of a model through its row record.
template <class Row, class Model>
void LogModel(const Model& model, std::initializer_list<ColumnLabel> labels = {}) {
  if (!Log::LOGGING_ENABLED()) return;
  LogRow(ModelToRow<Row>(model), labels);
}

}  // namespace db

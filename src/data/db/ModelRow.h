#pragma once

// Copies between a table's row record and its model, and the by-key model operations built on
// them. A model lists its fields in column order with `static constexpr auto Fields()` (member
// pointers); the row record lists its columns (src/data/db/Table.h). The two are copied position by
// position, so a spare column may carry another name in the model (c1 -> slot_info).

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "src/data/db/Select.h"
#include "src/data/db/Table.h"

namespace db {

namespace detail {

template <class Row, class Model, std::size_t... I>
void RowToModel(const Row& row, Model& model, std::index_sequence<I...>) {
  constexpr auto cols = Row::Columns();
  constexpr auto fields = Model::Fields();
  ((model.*(std::get<I>(fields)) = row.*(std::get<I>(cols).member)), ...);
}

template <class Row, class Model, std::size_t... I>
void ModelToRow(const Model& model, Row& row, std::index_sequence<I...>) {
  constexpr auto cols = Row::Columns();
  constexpr auto fields = Model::Fields();
  ((row.*(std::get<I>(cols).member) = model.*(std::get<I>(fields))), ...);
}

template <class T>
void SetDefault(T& v) {
  if constexpr (std::is_same_v<T, Text>) {
    v = std::string("0");
  } else {
    v = T{};
  }
}

}  // namespace detail

template <class Row, class Model>
constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(Row::Columns())>;

// Row -> model (every field), model -> row (every field).
template <class Row, class Model>
void RowToModel(const Row& row, Model& model) {
  static_assert(
      std::tuple_size_v<decltype(Row::Columns())> == std::tuple_size_v<decltype(Model::Fields())>,
      "model and row record must have the same fields");
  detail::RowToModel(row, model,
                     std::make_index_sequence<std::tuple_size_v<decltype(Row::Columns())>>{});
}
template <class Row, class Model>
Row ModelToRow(const Model& model) {
  Row row{};
  detail::ModelToRow(model, row,
                     std::make_index_sequence<std::tuple_size_v<decltype(Row::Columns())>>{});
  return row;
}

// The common default values: every integer 0, every text "0".
template <class Model>
void SetDefaults(Model& model) {
  std::apply([&](auto... member) { (detail::SetDefault(model.*member), ...); }, Model::Fields());
}

// Every row matching the select, copied over the model in order (the last one wins). No match
// leaves the model unchanged.
template <class Row, class Model>
void ReadInto(SQLite::Database& database, const Select<Row>& select, Model& model) {
  select.ForEach(database, [&](const Row& row) { RowToModel(row, model); });
}

// Inserts a row made from the model; returns the new key (the model is not changed).
template <class Row, class Model>
int InsertModel(SQLite::Database& database, const Model& model) {
  Row row = ModelToRow<Row>(model);
  return Table<Row>::Insert(database, row);
}

template <class Row, class Model>
bool UpdateModel(SQLite::Database& database, const Model& model) {
  return Table<Row>::Update(database, ModelToRow<Row>(model));
}

}  // namespace db

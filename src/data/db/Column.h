#pragma once

#include <optional>
#include <string>

namespace db {

// A text column: NULL in the database reads as an absent string and an absent string writes NULL.
using Text = std::optional<std::string>;

// One column of a row record: its name in the table (a compile-time constant) and the record's
// field that mirrors it.
template <class R, class T>
struct Column {
  using Record = R;
  using Type = T;
  const char* name;
  T R::*member;
};

template <class R, class T>
constexpr Column<R, T> Col(const char* name, T R::*member) {
  return Column<R, T>{name, member};
}

}  // namespace db

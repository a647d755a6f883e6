#pragma once

namespace db {

// A SQL statement written in the source as a literal. The constructor is consteval, so a value
// built at run time cannot be passed where a LiteralSql is expected.
class LiteralSql {
 public:
  consteval LiteralSql(const char* text) : text_(text) {}  // NOLINT: implicit on purpose
  const char* c_str() const { return text_; }

 private:
  const char* text_;
};

}  // namespace db

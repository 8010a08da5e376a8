// Base of every game table: it is filled from its built-in rows (content/builtin/<name>.json).
#pragma once

#include "tables/BuiltinJson.h"

namespace BINGO {

class Table {
 public:
  virtual ~Table() = default;
  // Replaces the rows by the built-in ones; throws TableError on a malformed row.
  virtual void LoadBuiltin(const Builtin::Json& json) = 0;
};

}  // namespace BINGO

// A table that accepts text updates: the rows of its table text, each a list of cells.
#pragma once

#include "tables/TableText.h"

namespace BINGO {

class ISetData {
 public:
  virtual ~ISetData() = default;
  // Throws TableError when the text cannot be applied; rows already applied stay.
  virtual void SetData(const TableRows& content) = 0;
};

}  // namespace BINGO

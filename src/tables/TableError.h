// A table text that a table cannot apply (a short row, a cell that is not a number).
#pragma once

#include <stdexcept>

namespace BINGO {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace BINGO

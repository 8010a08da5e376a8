// The error the launcher raises to its callers.
#pragma once

#include <stdexcept>

namespace Rez2 {

class Rez2Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Rez2

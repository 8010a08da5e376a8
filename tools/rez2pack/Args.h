// Command-line arguments of one subcommand: options with values, flags and positionals.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Rez2Pack {

// Bad input: printed as one line, exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Args {
 public:
  // `valued` options take the next argument; `flags` take none. Unknown options throw.
  Args(const std::vector<std::string>& argv, const std::set<std::string>& valued, const std::set<std::string>& flags);

  bool Has(const std::string& option) const { return values_.contains(option) || flags_.contains(option); }
  // Throws UsageError when the option is missing.
  std::string Value(const std::string& option) const;
  std::string Value(const std::string& option, const std::string& fallback) const;
  const std::vector<std::string>& Positionals() const { return positionals_; }
  // Throws UsageError unless there are between min and max positionals.
  void ExpectPositionals(std::size_t min, std::size_t max, const std::string& what) const;

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
  std::vector<std::string> positionals_;
};

}  // namespace Rez2Pack

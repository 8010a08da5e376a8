/*
 * Sorts a subcommand's words into flags, options with a value and positionals, then lets the
 * command ask for them by name; unknown, missing or miscounted input throws UsageError.
 */
#include "Args.h"

namespace Rez2Pack {

Args::Args(const std::vector<std::string>& argv, const std::set<std::string>& valued,
           const std::set<std::string>& flags) {
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    // A lone "-" counts as a positional.
    if (a.size() > 1 && a[0] == '-' ) {
      if (flags.contains(a)) {
        flags_.insert(a);
      } else if (valued.contains(a)) {
        if (i + 1 >= argv.size()) throw UsageError("option " + a + " needs a value");
        // The next word is taken whatever it looks like, even with a leading dash, and a repeated
        // option keeps its last value.
        values_[a] = argv[++i];
      } else {
        throw UsageError("unknown option " + a);
      }
    } else {
      positionals_.push_back(a);
    }
  }
}

std::string Args::Value(const std::string& option) const {
  auto it = values_.find(option);
  if (it == values_.end()) throw UsageError("missing " + option);
  return it->second;
}

std::string Args::Value(const std::string& option, const std::string& fallback) const {
  auto it = values_.find(option);
  return it == values_.end() ? fallback : it->second;
}

void Args::ExpectPositionals(std::size_t min, std::size_t max, const std::string& what) const {
  if (positionals_.size() < min || positionals_.size() > max) throw UsageError("expected " + what);
}

}  // namespace Rez2Pack

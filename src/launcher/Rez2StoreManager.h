// Store pages: this application's (forced updates) and promoted sibling apps'.
#pragma once

#include <string>

namespace Rez2 {

class Rez2StoreManager {
 public:
  // Both open the page with the platform's URL opener and return its address.
  static std::string GotoPlayStore();
  // `name` is only the promoted app's display name.
  static std::string GotoFamilyPlayStore(const std::string& name, const std::string& identifier);
  // The store prefix (a setting) with "?id=" and the URI-encoded identifier.
  static std::string StorePageUrl(const std::string& identifier);
};

}  // namespace Rez2

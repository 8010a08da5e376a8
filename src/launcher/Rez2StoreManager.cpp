/*
 * Builds a store page address from the configured prefix and an identifier, and hands it to the
 * platform's opener, whose outcome is not reported.
 */
#include "launcher/Rez2StoreManager.h"

#include "launcher/Rez2Environment.h"
#include "launcher/Rez2HttpHelpers.h"
#include "platform/system/AppInfo.h"

namespace Rez2 {

std::string Rez2StoreManager::StorePageUrl(const std::string& identifier) {
  // The identifier is a query value, so path mode stays off.
  return Rez2Environment::Build().storePagePrefix + "?id=" + Rez2HttpHelpers::UrlEncode(identifier, false);
}

std::string Rez2StoreManager::GotoPlayStore() {
  const std::string url = StorePageUrl(Rez2Environment::Identifier());
  Platform::AppInfo::OpenURL(url);
  return url;
}

std::string Rez2StoreManager::GotoFamilyPlayStore(const std::string&, const std::string& identifier) {
  const std::string url = StorePageUrl(identifier);
  Platform::AppInfo::OpenURL(url);
  return url;
}

}  // namespace Rez2

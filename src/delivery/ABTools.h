// Screen templates held in content bundles, for the game's screens: a template by name from
// a bundle (logical bundle names, hashed here), and showing it through the panel manager.
#pragma once

#include <memory>
#include <string>

namespace Platform {
class LayoutTemplate;
}

namespace BINGO {

class Panel;

class ABTools {
 public:
  // The screen built from the template through the panel manager; null, with a log line,
  // when the bundle or the template is missing.
  static Panel* ShowPanle(const std::string& pfName, const std::string& abName);
  static Panel* ShowCashPanel(const std::string& pfName) { return ShowPanle(pfName, "withdrawpanel"); }
  // The template; throws Rez2::Rez2Error when the bundle or template is missing or broken.
  static std::shared_ptr<const Platform::LayoutTemplate> GetTemplate(const std::string& pfName, const std::string& abName);
  static std::shared_ptr<const Platform::LayoutTemplate> GetCashPanel(const std::string& name) {
    return GetTemplate(name, "withdrawpanel");
  }
};

}  // namespace BINGO

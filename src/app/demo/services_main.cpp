// services_demo: the core services on one screen (pop-up queue, rolling number, bar, sounds,
// tip). Takes the options of the bingo program (--headless, --seconds, --screenshot, ...).
#include <iostream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/Options.h"
#include "app/AppRegistration.h"
#include "core/CoreRegistration.h"
#include "app/demo/DemoPopup.h"
#include "app/demo/ServicesDemo.h"
#include "platform/engine/Application.h"
#include "platform/system/AppInfo.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Backends.h"
#include "widgets/WidgetsRegistration.h"

// Boots, registers the component types, builds the demo screen and runs it headless or in a
// window. Bad options return kBadOptions and help returns 0, both before anything is booted; a
// failed boot, build or run returns 1.
int main(int argc, char** argv) {
  const App::ParseResult parsed = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << parsed.error << "\n";
    return App::kBadOptions;
  }
  const App::Options& options = parsed.options;
  if (options.help) {
    std::cout << App::Usage();
    return 0;
  }
  // A machine without a display runs headless even when the option was not given.
  const bool headless = options.headless || !Platform::HasDisplay();
  std::string error;
  if (!App::Boot(options, headless, error)) {
    std::cerr << "services_demo: " << error << "\n";
    // Shutdown() also follows a failed boot, which may have got part of the way.
    App::Shutdown();
    return 1;
  }
  // Registration comes before Instantiate(), which builds the screen from a template and needs its
  // component types to be known by then.
  BINGO::RegisterCoreComponents();
  V_Module::RegisterWidgetsComponents();
  Platform::ComponentRegistry::Register<BINGO::ServicesDemo>();
  Platform::ComponentRegistry::Register<BINGO::DemoPopup>();

  int code = 0;
  if (!Platform::Instantiate("CoreServicesDemo")) {
    std::cerr << "services_demo: the demo screen could not be built (see the log)\n";
    code = 1;
  } else if (headless) {
    Platform::HeadlessOptions h;
    // The default of 8 s leaves room for the demo's whole sequence of about 6.5 s.
    h.seconds = options.seconds.value_or(8);
    h.screenshot = options.screenshot;
    h.screenshotDir = options.screenshotDir;
    h.screenshotEvery = options.screenshotEvery;
    const Platform::HeadlessResult result = Platform::RunHeadless(h);
    if (!result.ok) {
      std::cerr << "services_demo: " << result.error << "\n";
      code = 1;
    }
  } else {
    Platform::WindowOptions w;
    w.title = "Bingo core services";
    if (options.seconds) w.maxSeconds = *options.seconds;
    if (Platform::RunWindow(w, &error) != 0) {
      std::cerr << "services_demo: " << error << "\n";
      code = 1;
    }
  }
  // A failed build or run comes through here as well. The reset goes first, so that its hooks run
  // before Shutdown() takes down what Boot() set up.
  Platform::Application::Reset();
  App::Shutdown();
  return code;
}

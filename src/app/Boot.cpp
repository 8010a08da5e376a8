/*
 * Brings the platform up for one run and takes it down again. The first half of Boot() opens what
 * can fail for outside reasons (settings, content source, data folder, preferences) and turns
 * exceptions into a false return with a text; the second half sets the engine up from the options
 * and registers the game. Shutdown() also has to cope with a Boot() that stopped halfway.
 */
#include "app/Boot.h"

#include <algorithm>
#include <exception>

#include "app/AppRegistration.h"
#include "launcher/Rez2CacheMigration.h"
#include "launcher/Rez2ContentSource.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "platform/net/HttpRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/resources/Resources.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Clock.h"
#include "platform/system/DataFolderLock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/PrefsRecovery.h"
#include "platform/system/Random.h"
#include "platform/ui/Backends.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

namespace App {

using namespace Platform;

bool Boot(const Options& options, bool headless, std::string& error) {
  // Set before the other steps, so that diagnostics raised while they run already have a way to
  // the log.
  Diagnostics::SetHandler([](Diagnostics::Level level, const std::string& message) {
    switch (level) {
      case Diagnostics::Level::Info: Log::Info(message); break;
      case Diagnostics::Level::Warning: Log::Warn(message); break;
      case Diagnostics::Level::Error: Log::Error(message); break;
    }
  });
  try {
    const std::filesystem::path content =
        options.contentDir.empty() ? AppInfo::streamingAssetsPath() : std::filesystem::path(options.contentDir);
    AppInfo::Configure(content / "settings.json", options.dataDir, options.contentDir);
    // The command line's source is chosen before Current() is asked, so the check below covers
    // that choice and not just the setting.
    if (!options.contentSource.empty()) Rez2::Rez2ContentSource::Choose(Rez2::Rez2ContentSource::Parse(options.contentSource));
    // Bad content settings stop here, before anything is fetched.
    Rez2::Rez2ContentSource::Current();
    Rez2::Rez2ReleaseSignature::PublicKey();
    const std::filesystem::path data = AppInfo::persistentDataPath();
    Log::Init(data);
    // The cache move and the preferences below change files in the data folder, so the lock is
    // taken ahead of both. Acquire() receives the error text to fill in.
    if (!DataFolderLock::Acquire(data, error)) return false;
    // Before anything reads the cache: an older version kept it among the player's files.
    Rez2::Rez2CacheMigration::MoveOldCache();
    // The clock first: a damaged preferences file is kept under a name with the date.
    if (options.now) Clock::Set(*options.now);
    PrefsRecovery::Open(data / "prefs.db");
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }

  Application::SetHeadless(headless);
  // Large images are kept at the size the output (the window, the screenshots) draws them.
  const WindowOptions window;
  const float outputW = static_cast<float>(headless ? options.screenshotWidth : window.width);
  const float outputH = static_cast<float>(headless ? options.screenshotHeight : window.height);
  const Vector2 canvas = RectTransform::RootSize();
  // The smaller ratio is the scale at which the whole canvas fits the output. With a canvas of
  // 1080x1920, an output of 540x1920 would give min(0.5, 1) = 0.5.
  Texture2D::SetLoadScale(std::min(outputW / canvas.x, outputH / canvas.y));
  // Simulated time must not run ahead of a real transfer: headless frames wait for it.
  HttpRequest::SetWaitInRealTime(headless);
  if (options.seed) Random::InitState(*options.seed);
  // The clock advances by unscaled frame time, so slowing or pausing the game's time scale does
  // not hold it back.
  Application::AddSystem(FramePhase::Time, [] { Clock::Tick(Time::unscaledDeltaTime); });

  // Registration comes before the font is loaded below, since it adds the asset loaders.
  RegisterAll();
  SimulatedAdNetwork::Configure(AdNetworkSettings::FromBuildSettings());
  if (options.printEvents) LocalAnalytics::ApplyCommandLine({"--print-events"});
  Font::SetDefault(Resources::Load<Font>("Fonts/DejaVuSans"));
  Log::Info("{} {} on {}; data in {}, content in {}", AppInfo::productName(), AppInfo::version(),
            AppInfo::platformName(), AppInfo::persistentDataPath().string(), AppInfo::streamingAssetsPath().string());
  return true;
}

void Shutdown() {
  Texture2D::SetLoadScale(1);
  try {
    // After a failed Boot() the preferences may never have been opened. They are written while the
    // folder lock is still held and the log can still take an error; lock, log and handler go
    // afterwards, in that order.
    if (PlayerPrefs::IsOpen()) {
      PlayerPrefs::Save();
      PlayerPrefs::Close();
    }
  } catch (const std::exception& e) {
    Log::Error("preferences: {}", e.what());
  }
  DataFolderLock::Release();
  Log::Shutdown();
  Diagnostics::SetHandler({});
}

}  // namespace App

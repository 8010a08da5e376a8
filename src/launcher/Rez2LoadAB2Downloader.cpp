/*
 * Brings the content cache up to date with the served manifest. DownloadManifest fetches, bounds,
 * verifies and parses it into wdic, then DownloadManifestWin compares it with the local copy to
 * fill updatelist. DownloadAssetBundleList works through that list, and LoadAssetBundle checks
 * each body against wdic before saving it and recording it in fdic. This state lives in static
 * members of Rez2LoadAB2File, so the manifest has to be loaded first: a bundle without a wdic
 * entry is refused.
 */
#include "launcher/Rez2LoadAB2Downloader.h"

#include <filesystem>

#include "launcher/Rez2Download.h"
#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "launcher/Rez2SafeName.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

using File = Rez2LoadAB2File;

// With a release key set, a served manifest counts only with a signature that verifies.
Platform::Task<bool> SignatureHolds(const std::string& body) {
  const auto key = Rez2ReleaseSignature::PublicKey();
  // Without a release key, or with packaged content, the body is accepted with no signature
  // request at all.
  if (!key || Rez2LoadAB2Config::Mode == Rez2WebMode::Offline2B) co_return true;
  const std::string name = Rez2ReleaseSignature::SignatureName();
  Rez2Download download(name);
  download.fileUrl = Rez2LoadAB2Config::GetURL(name);
  if (!co_await download.DownloadRequestRetry()) {
    Platform::Log::Error("manifest refused: its signature could not be fetched");
    co_return false;
  }
  if (!Rez2ReleaseSignature::Verify(*key, body, download.text())) {
    Platform::Log::Error("manifest refused: its signature does not verify with the release key");
    co_return false;
  }
  co_return true;
}

}  // namespace

Platform::Task<bool> Rez2LoadAB2Downloader::DownloadManifest() {
  const std::string manifest = Rez2LoadAB2Config::Manifest();
  Rez2Download download(manifest);
  download.fileUrl = Rez2LoadAB2Config::GetURL(manifest);
  if (!co_await download.DownloadRequestRetry()) co_return false;
  if (!File::abFileInfo.contains(manifest)) File::abFileInfo[manifest].url = download.url;
  // Counting the raw bytes avoids making a text copy of a body that is about to be refused. The
  // limit is inclusive: exactly 1,048,576 bytes still pass.
  const std::size_t bytes = download.data() ? download.data()->size() : download.text().size();
  if (bytes > MaxManifestBytes)
    throw Rez2Error("manifest is " + std::to_string(bytes) + " bytes, more than " + std::to_string(MaxManifestBytes));
  // Runs before parsing, and wdic is assigned only after the entry limit has passed too, so a
  // refused manifest leaves the previous entries in place.
  if (!co_await SignatureHolds(download.text())) co_return false;
  auto parsed = Rez2Dic::Parse(download.text());
  if (!parsed) co_return false;
  if (parsed->size() > MaxManifestEntries)
    throw Rez2Error("manifest lists " + std::to_string(parsed->size()) + " bundles, more than " +
                    std::to_string(MaxManifestEntries));
  File::wdic = std::move(*parsed);
  Platform::Log::Info("wdic: {}", File::wdic.size());
  DownloadManifestWin(download);
  co_return true;
}

void Rez2LoadAB2Downloader::DownloadManifestWin(const Rez2Download&) {
  File::updatelist.clear();
  const std::string manifest = Rez2LoadAB2Config::Manifest();
  std::error_code ec;
  // With no local manifest there is nothing to compare, so every served name is listed.
  if (!std::filesystem::exists(Rez2LoadAB2Config::GetFilePath(manifest), ec)) {
    for (const auto& [name, value] : File::wdic.Entries()) File::updatelist.push_back(name);
  } else {
    // Stays empty when reading or parsing fails, so the comparison below runs against no local
    // entries instead of ending the update.
    Rez2Dic local;
    try {
      const auto bytes = File::GetAB(manifest);
      auto parsed = bytes ? Rez2Dic::Parse(std::string(bytes->begin(), bytes->end())) : std::nullopt;
      if (!parsed) throw std::runtime_error("not a JSON object");
      local = std::move(*parsed);
    } catch (const std::exception& e) {
      // The cache is refetched; the unreadable manifest is replaced by the next save.
      Platform::Log::Error("local manifest unreadable, every bundle is fetched again: {}", e.what());
    }
    File::fdic = std::move(local);
    File::updatelist = ChangedNames(File::wdic, File::fdic);
  }
  // Gives each listed bundle a fresh record, dropping any state left from an earlier run.
  for (const auto& name : File::updatelist) File::abFileInfo[name] = Rez2AB2FileInfo{};
}

Platform::Task<std::vector<std::string>> Rez2LoadAB2Downloader::DownloadAssetBundleList(std::vector<std::string>* names) {
  // A reference, so the caller's own list is emptied as the work goes on.
  std::vector<std::string>& list = names ? *names : File::updatelist;
  std::vector<std::string> failed;
  while (!list.empty()) {
    // Copied because the list can change while the download is awaited, which would leave a
    // reference dangling.
    const std::string name = list.front();
    File::abFileInfo[name] = Rez2AB2FileInfo{};
    if (!co_await LoadAssetBundle(name)) failed.push_back(name);
    // A failed name is removed as well, so the loop ends and nothing is tried twice in a row. The
    // comparison protects a list refilled during the wait: if "a" was fetched and the list is now
    // [c, a], nothing is erased and "c" comes next.
    if (!list.empty() && list.front() == name) list.erase(list.begin());
  }
  co_return failed;
}

// Taken by value so that the coroutine owns the name across its waits, whatever happens to the
// caller's string.
Platform::Task<bool> Rez2LoadAB2Downloader::LoadAssetBundle(std::string name) {
  // Looked up again after every wait: the map may have been refilled meanwhile.
  auto info = [&name]() -> Rez2AB2FileInfo& { return File::abFileInfo[name]; };
  // Comes before the name is used in a URL or a cache path.
  if (!IsSafeStoredName(name, "bundle name")) {
    info().set_state(Rez2FileState::Failed);
    co_return false;
  }
  Rez2Download download(name);
  download.fileUrl = Rez2LoadAB2Config::GetURL(name);
  info().set_state(Rez2FileState::Loading);
  const bool ok = co_await download.DownloadRequestRetry();
  info().url = download.url;
  if (!ok) {
    info().set_state(Rez2FileState::Failed);
    co_return false;
  }
  // Only a body that matches this run's manifest value reaches the cache.
  const std::string* expected = File::wdic.Find(name);
  if (!expected || !MatchesManifestValue(*expected, *download.data())) {
    if (expected) Platform::Log::Error("bundle {} does not match its manifest digest; not saved", name);
    else Platform::Log::Error("bundle {} is not in this run's manifest; not saved", name);
    info().set_state(Rez2FileState::Failed);
    co_return false;
  }
  info().set_state(Rez2FileState::Succeeded);
  if (!co_await File::DoSaveAssetBundle(name, *download.data())) co_return false;
  info().set_state(Rez2FileState::Saved);
  // Recorded only after the file is stored, so an interrupted run doesn't leave a local manifest
  // listing a bundle that was never saved. Saving after each bundle lets the next run skip those
  // already done.
  if (const std::string* value = File::wdic.Find(name)) File::fdic.Set(name, *value);
  File::SaveManifest();
  co_return true;
}

}  // namespace Rez2

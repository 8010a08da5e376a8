/*
 * Checks configuration files against a signed list of digests before they are accepted. Admits is
 * the gate: when it first needs the index it calls Fetch, which downloads the index and its
 * signature, verifies them and parses the index. The result stays in static state for later calls.
 * A missing, unverified or unreadable index means the file is refused.
 */
#include "launcher/Rez2ConfigIndex.h"

#include "launcher/Rez2Download.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "platform/system/Log.h"

namespace Rez2 {

std::optional<Rez2Dic> Rez2ConfigIndex::index_;
bool Rez2ConfigIndex::fetched_ = false;
bool Rez2ConfigIndex::fetching_ = false;

void Rez2ConfigIndex::Reset() {
  index_.reset();
  fetched_ = fetching_ = false;
}

std::string Rez2ConfigIndex::IndexName() { return Rez2LoadAB2Config::Manifest() + ".configs"; }
std::string Rez2ConfigIndex::SignatureName() { return IndexName() + ".sig"; }

Platform::Task<std::optional<Rez2Dic>> Rez2ConfigIndex::Fetch(Bytes publicKey) {
  Rez2Download index(IndexName()), signature(SignatureName());
  index.fileUrl = Rez2LoadAB2Config::GetURL(IndexName());
  signature.fileUrl = Rez2LoadAB2Config::GetURL(SignatureName());
  if (!co_await index.DownloadRequestRetry() || !co_await signature.DownloadRequestRetry()) {
    Platform::Log::Error("configuration refused: the signed configuration index could not be fetched");
    co_return std::nullopt;
  }
  // Verification comes before parsing, so Parse sees only text whose signature held.
  if (!Rez2ReleaseSignature::Verify(publicKey, index.text(), signature.text())) {
    Platform::Log::Error("configuration refused: the configuration index's signature does not verify");
    co_return std::nullopt;
  }
  try {
    co_return Rez2Dic::Parse(index.text());
  } catch (const std::exception& e) {
    Platform::Log::Error("configuration refused: the configuration index is unreadable: {}", e.what());
    co_return std::nullopt;
  }
}

// The body is a reference used after suspensions, so the caller must keep it alive until the task
// ends.
Platform::Task<bool> Rez2ConfigIndex::Admits(std::string key, const Bytes& body) {
  const auto publicKey = Rez2ReleaseSignature::PublicKey();
  if (!publicKey || Rez2LoadAB2Config::Mode == Rez2WebMode::Offline2B) co_return true;
  // Configuration files arrive together: one fetch of the index serves them all.
  if (fetching_) co_await Platform::Wait::Until([] { return !fetching_; });
  if (!fetched_) {
    // Set before the fetch can suspend, so callers arriving meanwhile wait instead of starting
    // another.
    fetching_ = true;
    auto index = co_await Fetch(*publicKey);
    index_ = std::move(index);
    // Set even when Fetch gave nothing: a failed fetch is not repeated, and files are refused
    // until Reset.
    fetched_ = true;
    fetching_ = false;
  }
  if (!index_) co_return false;
  const std::string* value = index_->Find(key);
  if (value && MatchesManifestValue(*value, body)) co_return true;
  Platform::Log::Error("configuration refused: {} {}", key,
                       value ? "does not match the signed index" : "is not in the signed index");
  co_return false;
}

}  // namespace Rez2

// Fetches the remote manifest, computes the update list and fetches the listed bundles one
// at a time into the cache, saving the local manifest after each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2Download;

class Rez2LoadAB2Downloader {
 public:
  // A release lists a handful of bundles; a manifest beyond these bounds is damaged content,
  // not a list to fetch name by name.
  static constexpr std::size_t MaxManifestBytes = 1 << 20;
  static constexpr std::size_t MaxManifestEntries = 4096;

  // Fetches the manifest into wdic and compares it; false when the fetch fails or the body
  // is not a JSON object. Malformed JSON and a manifest beyond the bounds above are raised as
  // Rez2Error (wdic keeps its entries).
  static Platform::Task<bool> DownloadManifest();
  // Computes updatelist from wdic and the local manifest file (read into fdic).
  static void DownloadManifestWin(const Rez2Download& download);
  // Fetches every name of `names` (updatelist when null), draining the list; returns the
  // names that failed. The list must outlive the task.
  static Platform::Task<std::vector<std::string>> DownloadAssetBundleList(std::vector<std::string>* names = nullptr);
  // Fetches and caches one bundle. An unsafe name is refused and counts as failed.
  static Platform::Task<bool> LoadAssetBundle(std::string name);
};

}  // namespace Rez2

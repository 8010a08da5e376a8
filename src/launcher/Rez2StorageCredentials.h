// The signing credential and the storage service's domain. They come from the environment
// (REZ2_AWS_ACCESS_KEY_ID, REZ2_AWS_SECRET_ACCESS_KEY, REZ2_STORAGE_DOMAIN) or from a JSON
// file named by REZ2_CREDENTIALS_FILE that only its owner may read; never from the repository.
#pragma once

#include <string>

namespace Rez2 {

struct Rez2StorageCredentials {
  std::string accessKeyId;
  std::string secretAccessKey;
  std::string storageDomain;

  bool Complete() const { return !accessKeyId.empty() && !secretAccessKey.empty() && !storageDomain.empty(); }

  // Environment values win over the file's. Problems are logged without any secret value;
  // missing values stay empty.
  static Rez2StorageCredentials FromEnvironment();
};

}  // namespace Rez2

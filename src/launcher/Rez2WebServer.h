// Pre-signed GET URLs of the storage bucket (AWS Signature Version 4, query-string form,
// host the only signed header, unsigned payload). URLs are built one at a time.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Singleton.h"
#include "launcher/Rez2StorageCredentials.h"

namespace Rez2 {

class Rez2WebServer : public Rez2Singleton<Rez2WebServer> {
 public:
  static constexpr const char* ISO8601BasicFormat = "yyyyMMddTHHmmssZ";
  static constexpr const char* DateStringFormat = "yyyyMMdd";
  static constexpr const char* aws4_request = "aws4_request";
  static constexpr const char* encryption_method = "AWS4-HMAC-SHA256";
  static constexpr const char* service_name = "s3";
  std::string expires_time = "3600";
  std::string signed_headers = "host";

  // Values of the last URL built.
  std::string canonical_request_key;
  std::string signature1;
  std::string mfile_path;

  // "/" + stored platform + "/" + stored app version + "/" + name, signed.
  std::string GetVersionUrl(const std::string& name);
  // "/" + stored platform + "/" + name, signed.
  std::string GetPlatformFolderUrl(const std::string& name);
  // "/" + name, signed.
  std::string GetRootUrl(const std::string& name);
  // Signs the path held in mfile_path at one reading of the clock.
  std::string Get2Url();

  // Bucket and region from the web table, unless set for this process (packing tool).
  std::string bucket_name() const;
  std::string region_name() const;
  std::string host() const;
  std::time_t datetime_now() const;
  std::string nianyueri() const { return date_; }
  std::string utc_time() const { return time_; }
  std::string url() const { return url_; }
  const std::string& file_path() const { return mfile_path; }
  // Stores the path URI-encoded in path mode.
  void set_file_path(const std::string& path);
  std::string code_1() const;
  std::string code_2() const;

  static std::string SHA256(const std::string& text);
  static Bytes HmacSHA256(const Bytes& key, const std::string& text);
  static std::string HmacSHA256Hex(const Bytes& key, const std::string& text);
  static std::string ByteArrayToHexString(const Bytes& bytes);
  Bytes getSignatureKey() const;

  // Settings: the credential (read from the environment on first use unless set), fixed
  // bucket and region, and a fixed signing time (for checking a URL by hand and for tests).
  void SetCredentials(Rez2StorageCredentials credentials);
  void SetBucketAndRegion(std::string bucket, std::string region);
  void SetFixedTime(std::optional<std::time_t> utc);

 private:
  friend class Rez2Singleton<Rez2WebServer>;
  Rez2WebServer() = default;
  const Rez2StorageCredentials& Credentials() const;
  std::string Query() const;

  mutable std::optional<Rez2StorageCredentials> credentials_;
  std::optional<std::string> bucket_, region_;
  std::optional<std::time_t> fixedTime_;
  std::string date_, time_, url_;
};

}  // namespace Rez2

/*
 * Builds pre-signed GET addresses. Each public URL getter stores an encoded path in mfile_path,
 * and Get2Url then takes one clock reading, hashes the canonical request (code_1), signs the text
 * made from that hash (code_2) and joins the parts. The steps pass their results through members,
 * so code_1, code_2 and getSignatureKey, called alone, use whatever the last call left there.
 */
#include "launcher/Rez2WebServer.h"

#include "launcher/Rez2ConfigTool.h"
#include "launcher/Rez2Environment.h"
#include "launcher/Rez2HttpHelpers.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "platform/crypto/Crypto.h"

namespace Rez2 {
namespace Crypto = Platform::Crypto;
namespace {

std::string FormatUtc(std::time_t t, const char* format) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[32];
  // Both formats fit: the longer writes 16 characters; a text too long for the buffer would give
  // an empty string.
  const std::size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
  return std::string(buffer, n);
}

}  // namespace

std::string Rez2WebServer::GetVersionUrl(const std::string& name) {
  // Platform and version go through GetFileName; `name` is used as given, so the caller passes the
  // stored name.
  set_file_path(std::string("/") + Rez2LoadAB2Config::GetFileName(Rez2LoadAB2Config::PlatformName()) + "/" +
                Rez2LoadAB2Config::GetFileName(Rez2Environment::VersionText()) + "/" + name);
  return Get2Url();
}

std::string Rez2WebServer::GetPlatformFolderUrl(const std::string& name) {
  set_file_path(std::string("/") + Rez2LoadAB2Config::GetFileName(Rez2LoadAB2Config::PlatformName()) + "/" + name);
  return Get2Url();
}

std::string Rez2WebServer::GetRootUrl(const std::string& name) {
  set_file_path("/" + name);
  return Get2Url();
}

std::string Rez2WebServer::Get2Url() {
  const std::time_t now = datetime_now();
  // Both stamps come from `now`, so the date in the credential scope cannot differ from that in
  // the time, even at midnight.
  date_ = FormatUtc(now, "%Y%m%d");
  time_ = FormatUtc(now, "%Y%m%dT%H%M%SZ");
  canonical_request_key = SHA256(code_1());
  signature1 = HmacSHA256Hex(getSignatureKey(), code_2());
  url_ = "https://" + host() + mfile_path + "?" + Query() + "&X-Amz-Signature=" + signature1;
  return url_;
}

std::string Rez2WebServer::bucket_name() const {
  // A set bucket wins even when empty; otherwise the table is asked at each call.
  return bucket_ ? *bucket_ : Rez2ConfigTool::GetWebConfig2Key("云服务项目名");
}

std::string Rez2WebServer::region_name() const {
  return region_ ? *region_ : Rez2ConfigTool::GetWebConfig2Key("云服务地区名");
}

std::string Rez2WebServer::host() const {
  return bucket_name() + "." + service_name + "." + region_name() + "." + Credentials().storageDomain;
}

std::time_t Rez2WebServer::datetime_now() const { return fixedTime_ ? *fixedTime_ : std::time(nullptr); }

void Rez2WebServer::set_file_path(const std::string& path) { mfile_path = Rez2HttpHelpers::UrlEncode(path, true); }

std::string Rez2WebServer::Query() const {
  // The separators are written already encoded, since Query goes unchanged into both the signed
  // text and the address.
  const std::string credential = Credentials().accessKeyId + "%2F" + date_ + "%2F" + region_name() + "%2F" +
                                 service_name + "%2F" + aws4_request;
  return std::string("X-Amz-Algorithm=") + encryption_method + "&X-Amz-Credential=" + credential +
         "&X-Amz-Date=" + time_ + "&X-Amz-Expires=" + expires_time + "&X-Amz-SignedHeaders=" + signed_headers;
}

std::string Rez2WebServer::code_1() const {
  // The header list ends with its own line break, hence the blank line after the host.
  return "GET\n" + mfile_path + "\n" + Query() + "\nhost:" + host() + "\n\n" + signed_headers + "\nUNSIGNED-PAYLOAD";
}

std::string Rez2WebServer::code_2() const {
  return std::string(encryption_method) + "\n" + time_ + "\n" + date_ + "/" + region_name() + "/" + service_name +
         "/aws4_request\n" + canonical_request_key;
}

std::string Rez2WebServer::SHA256(const std::string& text) { return Crypto::ToHex(Crypto::Sha256(Crypto::View(text))); }

Bytes Rez2WebServer::HmacSHA256(const Bytes& key, const std::string& text) {
  const auto mac = Crypto::HmacSha256(key, Crypto::View(text));
  return Bytes(mac.begin(), mac.end());
}

std::string Rez2WebServer::HmacSHA256Hex(const Bytes& key, const std::string& text) {
  return Crypto::ToHex(HmacSHA256(key, text));
}

std::string Rez2WebServer::ByteArrayToHexString(const Bytes& bytes) { return Crypto::ToHex(bytes, true); }

// Each HMAC is the key of the next: date, region, service, then the fixed ending. The key thus
// holds for one day, region and service.
Bytes Rez2WebServer::getSignatureKey() const {
  const std::string secret = "AWS4" + Credentials().secretAccessKey;
  const Bytes k1 = HmacSHA256(Bytes(secret.begin(), secret.end()), date_);
  const Bytes k2 = HmacSHA256(k1, region_name());
  const Bytes k3 = HmacSHA256(k2, service_name);
  return HmacSHA256(k3, aws4_request);
}

void Rez2WebServer::SetCredentials(Rez2StorageCredentials credentials) { credentials_ = std::move(credentials); }

void Rez2WebServer::SetBucketAndRegion(std::string bucket, std::string region) {
  bucket_ = std::move(bucket);
  region_ = std::move(region);
}

void Rez2WebServer::SetFixedTime(std::optional<std::time_t> utc) { fixedTime_ = utc; }

const Rez2StorageCredentials& Rez2WebServer::Credentials() const {
  // Read once and kept, even if incomplete; later changes to the environment are not seen.
  if (!credentials_) credentials_ = Rez2StorageCredentials::FromEnvironment();
  return *credentials_;
}

}  // namespace Rez2

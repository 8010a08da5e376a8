#include "launcher/Rez2WebServer.h"

#include "launcher/LauncherFixture.h"
#include "launcher/Rez2HttpHelpers.h"

using Rez2::Rez2HttpHelpers;
using Rez2::Rez2WebServer;

namespace {

std::time_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return timegm(&tm);
}

struct Signing : LauncherTest {
  void SetUp() override {
    LauncherTest::SetUp();
    auto& server = Rez2WebServer::Instance();
    server.SetCredentials({"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY", "amazonaws.com"});
    server.SetBucketAndRegion("examplebucket", "us-east-1");
    server.SetFixedTime(Utc(2013, 5, 24));
    server.expires_time = "3600";
  }
  void TearDown() override {
    Rez2WebServer::Instance().SetFixedTime(std::nullopt);
    Rez2WebServer::Instance().expires_time = "3600";
    LauncherTest::TearDown();
  }
};

TEST_F(Signing, VendorDocumentationExample) {
  // The storage vendor's query-string example (GET /test.txt, 86400 s, 2013-05-24). Its host
  // is the legacy global one; ours carries the region, so the canonical request differs in
  // that line only, and the signature is checked on the vendor's canonical request.
  auto& server = Rez2WebServer::Instance();
  server.expires_time = "86400";
  server.set_file_path("/test.txt");
  const std::string url = server.Get2Url();
  const std::string query =
      "X-Amz-Algorithm=AWS4-HMAC-SHA256&X-Amz-Credential=AKIAIOSFODNN7EXAMPLE%2F20130524%2Fus-east-1%2Fs3%2Faws4_request"
      "&X-Amz-Date=20130524T000000Z&X-Amz-Expires=86400&X-Amz-SignedHeaders=host";
  EXPECT_EQ(server.code_1(),
            "GET\n/test.txt\n" + query + "\nhost:examplebucket.s3.us-east-1.amazonaws.com\n\nhost\nUNSIGNED-PAYLOAD");
  EXPECT_EQ(url, "https://examplebucket.s3.us-east-1.amazonaws.com/test.txt?" + query + "&X-Amz-Signature=" +
                     server.signature1);

  const std::string vendorCanonical =
      "GET\n/test.txt\n" + query + "\nhost:examplebucket.s3.amazonaws.com\n\nhost\nUNSIGNED-PAYLOAD";
  server.canonical_request_key = Rez2WebServer::SHA256(vendorCanonical);
  EXPECT_EQ(server.canonical_request_key, "3bfa292879f6447bbcda7001decf97f4a54dc650c8942174ae0a9121cf58ad04");
  EXPECT_EQ(server.code_2(),
            "AWS4-HMAC-SHA256\n20130524T000000Z\n20130524/us-east-1/s3/aws4_request\n"
            "3bfa292879f6447bbcda7001decf97f4a54dc650c8942174ae0a9121cf58ad04");
  EXPECT_EQ(Rez2WebServer::HmacSHA256Hex(server.getSignatureKey(), server.code_2()),
            "aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404");
}

TEST_F(Signing, UrlsOfOnePathDifferOnlyInTimeAndSignature) {
  auto& server = Rez2WebServer::Instance();
  const std::string first = server.GetRootUrl("Android/Icon/a b.png");
  EXPECT_EQ(server.file_path(), "/Android/Icon/a%20b.png");
  server.SetFixedTime(Utc(2024, 1, 31, 23, 59, 59));
  const std::string second = server.GetRootUrl("Android/Icon/a b.png");
  EXPECT_NE(first, second);
  EXPECT_NE(second.find("X-Amz-Date=20240131T235959Z"), std::string::npos);
  EXPECT_NE(second.find("%2F20240131%2Fus-east-1%2Fs3%2Faws4_request"), std::string::npos);
  auto strip = [](std::string u) {
    for (const char* date : {"20130524T000000Z", "20240131T235959Z", "20130524", "20240131"})
      for (std::size_t at = u.find(date); at != std::string::npos; at = u.find(date)) u.replace(at, std::strlen(date), "D");
    return u.substr(0, u.find("&X-Amz-Signature="));
  };
  EXPECT_EQ(strip(first), strip(second));
  EXPECT_EQ(second.find("https://examplebucket.s3.us-east-1.amazonaws.com/Android/Icon/a%20b.png?"), 0u);

  // Versioned paths use the stored platform and version names.
  Rez2::Rez2LoadAB2Config::SetConfig("Android", Rez2::Rez2WebMode::AWS);
  server.GetVersionUrl("x");
  EXPECT_EQ(server.file_path(), "/" + Hx("Android") + "/" + Hx("1.0.0") + "/x");
}

TEST_F(Signing, UriEncodingAndRedaction) {
  EXPECT_EQ(Rez2HttpHelpers::UrlEncode("a b/ü", true), "a%20b/%C3%BC");
  EXPECT_EQ(Rez2HttpHelpers::UrlEncode("a b/ü", false), "a%20b%2F%C3%BC");
  EXPECT_EQ(Rez2HttpHelpers::UrlEncode("Az09-_.~:+=&", true), "Az09-_.~:%2B%3D%26");
  EXPECT_EQ(Rez2HttpHelpers::UrlEncode("Az09-_.~:", false), "Az09-_.~%3A");

  auto& server = Rez2WebServer::Instance();
  const std::string url = server.GetRootUrl("f");
  const std::string shown = Rez2HttpHelpers::RedactUrl(url);
  EXPECT_EQ(shown.find(server.signature1), std::string::npos);
  EXPECT_EQ(shown.find("AKIAIOSFODNN7EXAMPLE"), std::string::npos);
  EXPECT_NE(shown.find("X-Amz-Signature=(removed)"), std::string::npos);
  EXPECT_EQ(Rez2HttpHelpers::RedactUrl("http://h/p?q=1"), "http://h/p?q=1");
}

TEST(HttpHelpers, ConstructWebRequestSortsOutTheHeaders) {
  auto r = Rez2HttpHelpers::ConstructWebRequest("http://127.0.0.1:1/x", "PUT",
                                                {{"HOST", "h"}, {"Content-Length", "12"}, {"content-TYPE", "text/plain"}, {"X-A", "1"}});
  EXPECT_EQ(r.host, "h");
  EXPECT_EQ(r.contentLength, 12);
  EXPECT_EQ(r.contentType, "text/plain");
  ASSERT_EQ(r.headers.size(), 1u);
  EXPECT_EQ(r.headers[0].first, "X-A");
  EXPECT_THROW(Rez2HttpHelpers::ConstructWebRequest("u", "GET", {{"content-length", "12x"}}), std::invalid_argument);
  EXPECT_THROW(Rez2HttpHelpers::ReadResponseBody(nullptr), std::invalid_argument);
}

}  // namespace

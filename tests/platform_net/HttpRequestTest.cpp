#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/net/HttpRequest.h"
#include "platform_net/LoopbackServer.h"

namespace {

// Polls like the frame loop would, with a real-time cap.
void PollUntilDone(Platform::HttpRequest& r) {
  // Reaching the cap is not reported here: the helper just returns, so the caller's checks have to
  // notice an unfinished request.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!r.Poll() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(HttpRequest, FetchesBodyAndReportsStatus) {
  TestNet::LoopbackServer server([](const std::string& path, int) {
    // The chunked reply goes out in pieces of 100000 / 4 + 1 = 25001 bytes with pauses between
    // them, which gives Poll time to see a partial body.
    if (path == "/ok") return TestNet::Reply{200, std::string(100000, 'x'), true};
    return TestNet::Reply{404, "missing"};
  });
  Platform::HttpRequest ok;
  ASSERT_TRUE(ok.Start(server.Url("/ok")));
  EXPECT_FALSE(ok.IsDone());
  float last = 0;
  bool sawPartial = false;
  while (!ok.Poll()) {
    if (ok.Progress() > 0 && ok.Progress() < 1) sawPartial = true;
    EXPECT_GE(ok.Progress(), last);
    last = ok.Progress();
  }
  EXPECT_TRUE(ok.Succeeded()) << ok.Error();
  EXPECT_EQ(ok.Status(), 200);
  EXPECT_EQ(ok.Bytes().size(), 100000u);
  EXPECT_EQ(ok.Progress(), 1.f);
  EXPECT_TRUE(sawPartial);

  Platform::HttpRequest missing;
  missing.Start(server.Url("/nope"));
  PollUntilDone(missing);
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_EQ(missing.Status(), 404);
  EXPECT_NE(missing.Error().find("404"), std::string::npos);
}

TEST(HttpRequest, FileUrisAndTransportErrors) {
  const auto path = std::filesystem::temp_directory_path() / "httprequest_test.txt";
  std::ofstream(path) << "hello file";
  Platform::HttpRequest file;
  file.Start("file://" + path.string());
  PollUntilDone(file);
  EXPECT_TRUE(file.Succeeded()) << file.Error();
  EXPECT_EQ(file.Text(), "hello file");

  Platform::HttpRequest absent;
  absent.Start("file://" + path.string() + ".absent");
  PollUntilDone(absent);
  EXPECT_FALSE(absent.Succeeded());
  EXPECT_FALSE(absent.Error().empty());

  // A port nobody listens on: connection refused.
  int port = 0;
  {
    TestNet::LoopbackServer closed([](const std::string&, int) { return TestNet::Reply{}; });
    port = std::stoi(closed.Url("").substr(17));
  }
  Platform::HttpRequest refused;
  refused.Start("http://127.0.0.1:" + std::to_string(port) + "/");
  PollUntilDone(refused);
  EXPECT_FALSE(refused.Succeeded());

  // Other schemes are not fetched at all.
  Platform::HttpRequest ftp;
  ftp.Start("ftp://127.0.0.1/x");
  PollUntilDone(ftp);
  EXPECT_FALSE(ftp.Succeeded());
  std::filesystem::remove(path);
}

}  // namespace

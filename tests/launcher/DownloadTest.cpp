/*
 * Checks the downloader's retries, its progress events and the waits between attempts. Each test
 * runs the download coroutine to its end against a loopback server or a file URI, while the
 * fixture listens to the progress event and stores every report with its engine time. A download
 * makes up to three attempts with five seconds between them, measured in engine time rather than
 * on the wall clock.
 */
#include "launcher/Rez2Download.h"

#include "launcher/LauncherFixture.h"
#include "platform/engine/Time.h"
#include "platform_net/LoopbackServer.h"

using Rez2::Rez2Download;

namespace {

struct Download : LauncherTest {
  void SetUp() override {
    LauncherTest::SetUp();
    Rez2::Rez2EventCenter::AddListen(Rez2Download::Progress_Event,
                                     Rez2::Rez2EventCallBack<std::string, float>([this](std::string key, float p) {
                                       reports.push_back({key, p, Platform::Time::time});
                                     }));
  }
  struct Report {
    std::string key;
    float progress;
    double at;
  };
  std::vector<Report> reports;
};

TEST_F(Download, ServerFailingTwiceThenAnswering) {
  TestNet::LoopbackServer server([](const std::string&, int i) {
    // The index counts from 0, so requests 0 and 1 fail and the third one delivers the payload.
    return i < 2 ? TestNet::Reply{503, ""} : TestNet::Reply{200, "payload"};
  });
  Rez2Download d("file-a");
  d.fileUrl = server.Url("/file-a");
  const double start = Platform::Time::time;
  EXPECT_TRUE(Run(d.DownloadRequestRetry()));
  const double waited = Platform::Time::time - start;
  EXPECT_EQ(server.Requests(), 3);
  EXPECT_TRUE(d.isDone());
  EXPECT_EQ(d.text(), "payload");
  EXPECT_EQ(d.progress(), 1.f);
  EXPECT_EQ(d.url, server.Url("/file-a"));
  // Headless frames race through a real transfer, so only the lower bound is exact here; the
  // file-URI test below measures the waits themselves.
  EXPECT_GE(waited, 10.0);
  // One report for each failed attempt; the successful end sets progress to 1 without sending
  // another.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(Logged("==> HTTP error 503"));
}

TEST_F(Download, ServerAlwaysFailing) {
  TestNet::LoopbackServer server([](const std::string&, int) { return TestNet::Reply{500, ""}; });
  Rez2Download d("file-b");
  d.fileUrl = server.Url("/file-b");
  EXPECT_FALSE(Run(d.DownloadRequestRetry()));
  EXPECT_EQ(server.Requests(), 3);
  EXPECT_TRUE(d.isDone());
  EXPECT_FALSE(d.data().has_value());
  EXPECT_EQ(d.text(), "");
  // Each failure reports 0 again, even though the value has not changed, so listeners can count on
  // a report per failed attempt.
  ASSERT_EQ(reports.size(), 3u);
  for (const auto& r : reports) {
    EXPECT_EQ(r.key, "file-b");
    EXPECT_EQ(r.progress, 0.f);
  }
}

TEST_F(Download, ProgressIsReportedOnlyWhenItChanges) {
  TestNet::LoopbackServer server([](const std::string&, int) { return TestNet::Reply{200, std::string(200000, 'z'), true}; });
  Rez2Download d("big");
  d.fileUrl = server.Url("/big");
  EXPECT_TRUE(Run(d.DownloadRequestRetry()));
  ASSERT_FALSE(reports.empty());
  // Strictly greater, so a frame without new data must not send a report.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i].progress, reports[i - 1].progress);
  EXPECT_LT(reports.back().progress, 1.f);  // completion sets 1 without a report
  ASSERT_TRUE(d.data());
  EXPECT_EQ(d.data()->size(), 200000u);
}

TEST_F(Download, FileUrisAndTheWaitBetweenAttempts) {
  WriteFile(content / "a.txt", "from a file");
  Rez2Download ok("a");
  ok.fileUrl = "file://" + (content / "a.txt").string();
  EXPECT_TRUE(Run(ok.DownloadRequestRetry()));
  EXPECT_EQ(ok.text(), "from a file");

  // A missing file fails at once, so the gaps between the failure reports are the waits.
  reports.clear();
  Rez2Download missing("m");
  missing.fileUrl = "file://" + (content / "absent.txt").string();
  EXPECT_FALSE(Run(missing.DownloadRequestRetry()));
  ASSERT_EQ(reports.size(), 3u);
  for (int i = 1; i < 3; ++i) {
    EXPECT_GE(reports[i].at - reports[i - 1].at, 5.0);
    // The small allowance covers the frame in which the wait is found to be over.
    EXPECT_LT(reports[i].at - reports[i - 1].at, 5.1);
  }
  // The counter runs down to 0 once the last attempt has failed.
  EXPECT_EQ(missing.retry, 0);
}

}  // namespace

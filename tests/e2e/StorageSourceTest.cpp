// The storage source against a local S3-compatible server (s3rver from npm, over TLS on a
// loopback port): a release published in the bucket's form reaches the installed game through
// signed URLs. s3rver checks the access key and the expiry, not the signature itself; the
// signature is checked against the storage vendor's published examples in the launcher tests.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "NginxServer.h"
#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, as the bundle comparison needs; a file that cannot be opened gives an
// empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// Command output ends in a newline, which would spoil a file name built from it. Blank text
// becomes empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// The web table, the object folder, the server's arguments and the host name curl asks for all use
// this one value, so they agree.
constexpr const char* kBucket = "bingo-releases";
constexpr const char* kRegion = "test-region";

// s3rver, installed once into the build tree with npm; empty when it cannot be had.
fs::path S3rver() {
  // The folder lies beside the program, not in a test's temporary folder, so a later run finds the
  // package and skips npm.
  const fs::path prefix = fs::path(BINGO_PROGRAM).parent_path() / "node-tools";
  const fs::path program = prefix / "node_modules" / ".bin" / "s3rver";
  if (fs::exists(program)) return program;
  if (RunCommand("command -v node >/dev/null && command -v npm >/dev/null && echo yes").output != "yes\n") return {};
  // The time limit keeps a stalled download from hanging the test. The command's status is ignored
  // because the check for the program below decides.
  RunCommand("timeout 180 npm install --prefix " + prefix.string() + " --no-audit --no-fund --silent s3rver@3.7.1 2>&1");
  return fs::exists(program) ? program : fs::path();
}

// SetUp prepares the content, the read-only data and the certificate; the test then publishes,
// fills the bucket and starts the server before launching the game. TearDown stops the server even
// after a failed assertion.
class StorageSource : public ::testing::Test {
 protected:
  void SetUp() override {
    program = S3rver();
    // Skipping here also skips the test body. TearDown still runs, and finds no server to stop.
    if (program.empty()) GTEST_SKIP() << "node, npm or the s3rver package is not available";
    const fs::path installed = fs::path(BINGO_PROGRAM).parent_path() / "data";
    // A copy, because the web table in it is overwritten next and the source tree must stay as it
    // is.
    fs::copy(fs::path(BINGO_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    std::ofstream(content / "launcher" / "WebConfig.csv")
        << "参数,数值,说明\n云服务项目名," << kBucket << ",bucket\n云服务地区名," << kRegion << ",region\n";
    // The installed data with this bucket in its built-in web table.
    const std::string configFolder = Stored("Config"), webConfig = Stored("WebConfig") + ".bytes";
    // These folders are real and the rest is linked, since one file in them must differ from the
    // installed data.
    fs::create_directories(readOnly / "Resources" / configFolder);
    for (const auto& e : fs::directory_iterator(installed))
      if (e.path().filename() != "Resources") fs::create_directory_symlink(e.path(), readOnly / e.path().filename());
    // The web table gets no link: writing through one would change the installed data itself.
    for (const auto& e : fs::directory_iterator(installed / "Resources" / configFolder))
      if (e.path().filename() != webConfig) fs::create_symlink(e.path(), readOnly / "Resources" / configFolder / e.path().filename());
    ASSERT_TRUE(RunCommand(Rez2Pack("config --settings " + Settings() + " " + (content / "launcher" / "WebConfig.csv").string() +
                                    " " + (readOnly / "Resources" / configFolder / webConfig).string())).Exited(0));
    // A certificate for the bucket's host names.
    const ProgramRun cert = RunCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=s3.localhost"
        " -addext subjectAltName=DNS:*.s3." + std::string(kRegion) + ".localhost -keyout " + (work / "key.pem").string() +
        " -out " + (work / "cert.pem").string() + " 2>&1");
    ASSERT_TRUE(cert.Exited(0)) << cert.output;
  }
  void TearDown() override { StopServer(); }

  static std::string Rez2Pack(const std::string& args) { return std::string(REZ2PACK_PATH) + " " + args + " 2>&1"; }
  std::string Settings() const { return (fs::path(BINGO_SOURCE_DIR) / "content" / "settings.json").string(); }
  std::string Stored(const std::string& logical) const {
    return Trimmed(RunCommand(Rez2Pack("name --settings " + Settings() + " " + logical)).output);
  }

  // The release's bucket form as s3rver keeps objects on disk.
  void FillBucket(const fs::path& storage) {
    // The path below the storage folder becomes the object's key: a/b is copied to
    // bingo-releases/a/b._S3rver_object under the buckets folder.
    for (const auto& e : fs::recursive_directory_iterator(storage)) {
      if (!e.is_regular_file()) continue;
      const fs::path object = buckets / kBucket / (fs::relative(e.path(), storage).string() + "._S3rver_object");
      fs::create_directories(object.parent_path());
      fs::copy_file(e.path(), object);
    }
  }
  bool StartServer() {
    // Binding to port 0 makes the system pick a free port, which python prints and then releases
    // by exiting.
    port = std::stoi(Trimmed(RunCommand("python3 -c 'import socket; s=socket.socket(); s.bind((\"127.0.0.1\",0)); "
                                        "print(s.getsockname()[1])'").output));
    pid = fork();
    if (pid == 0) {
      // The server gets SIGTERM if the test dies without reaching TearDown.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const std::string dir = buckets.string(), p = std::to_string(port), key = (work / "key.pem").string(),
                        crt = (work / "cert.pem").string(), log = (work / "s3rver.log").string();
      // Opening with "w" empties the log and "a" then adds to the same file, which the test prints
      // when the server does not answer.
      freopen(log.c_str(), "w", stdout);
      freopen(log.c_str(), "a", stderr);
      execl(program.c_str(), "s3rver", "-d", dir.c_str(), "-a", "127.0.0.1", "-p", p.c_str(), "--key", key.c_str(), "--cert",
            crt.c_str(), "--service-endpoint", "localhost", "--configure-bucket", kBucket, static_cast<char*>(nullptr));
      // Reached only when execl fails; _exit leaves without running the exit handlers copied from
      // the test process.
      _exit(127);
    }
    // The pauses alone add up to 10 seconds (500 times 20 ms). Without -f, curl succeeds on an
    // HTTP error reply too, so this waits for working TLS and HTTP, not for permission.
    for (int i = 0; i < 500; ++i) {
      if (RunCommand("curl -s -o /dev/null --cacert " + (work / "cert.pem").string() + " https://" + kBucket + ".s3." + kRegion +
                     ".localhost:" + std::to_string(port) + "/ && echo up").output == "up\n")
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void StopServer() {
    // Needed because kill with -1 would signal every process the user may signal, and with 0 the
    // test's own group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waiting reaps the child, and resetting the pid afterwards makes a second call harmless.
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
  // Only the access key varies between launches. The self-signed certificate serves as its own CA
  // bundle, and the shared data folder carries the cache from one launch to the next.
  ProgramRun Launch(const std::string& accessKey) const {
    return RunCommand("REZ2_CREDENTIALS_FILE= REZ2_AWS_ACCESS_KEY_ID=" + accessKey + " REZ2_AWS_SECRET_ACCESS_KEY=S3RVER" +
                      " REZ2_STORAGE_DOMAIN=localhost:" + std::to_string(port) + " CURL_CA_BUNDLE=" + (work / "cert.pem").string() +
                      " " + BINGO_PROGRAM + " --headless --autoplay --games 0 --data-dir " + data.string() + " --content-dir " +
                      readOnly.string() + " --content-source storage 2>&1");
  }

  // Must stay the first member: the paths below are built from it, and members are initialised in
  // order of declaration.
  TestSupport::TempFolder work{"e2e-storage"};
  fs::path content = work / "content", readOnly = work / "readonly", data = work / "data", buckets = work / "buckets",
           pub = work / "pub";
  fs::path program;
  int port = 0;
  pid_t pid = -1;
};

TEST_F(StorageSource, APublishedReleaseReachesTheGameThroughSignedUrls) {
  // Publishing leaves two forms under r1: storage, which fills the bucket, and local, which the
  // cached bundles are compared with.
  const ProgramRun published = RunCommand(Rez2Pack(
      "publish --settings " + Settings() + " --content " + content.string() + " --assets " +
      (fs::path(BINGO_PROGRAM).parent_path() / "data").string() + " --out " + pub.string() + " --release r1 --module Boot=" +
      BINGO_MODULE_BOOT + " --module Game=" + BINGO_MODULE_GAME));
  ASSERT_TRUE(published.Exited(0)) << published.output;
  FillBucket(pub / "r1" / "storage");
  ASSERT_TRUE(StartServer()) << ReadText(work / "s3rver.log");

  ProgramRun run = Launch("S3RVER");
  // Shows at most the last 4000 characters: 10000 start at 6000, while shorter output starts at 0
  // instead of wrapping below zero.
  ASSERT_TRUE(run.summary.is_object()) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
  EXPECT_TRUE(run.summary["ok"].get<bool>()) << run.summary.dump();
  for (const char* bundle : {"init", "_dll", "taskpanel", "prizepanel"})
    EXPECT_EQ(ReadText(data / "content-cache" / Stored(bundle)), ReadText(pub / "r1" / "local" / Stored(bundle))) << bundle;
  EXPECT_TRUE(run.Has("X-Amz-Signature=")) << "fetched through signed URLs";
  EXPECT_FALSE(run.Has("S3RVER&")) << "the access key is not logged in a URL";

  // A key the storage does not know: refused; the game plays from its cache.
  run = Launch("AKIAUNKNOWNKEY000000");
  // This launch relies on the cache the first one filled, so the order matters: the run still ends
  // ok although the storage answers 403.
  ASSERT_TRUE(run.summary.is_object());
  EXPECT_TRUE(run.summary["ok"].get<bool>()) << run.summary.dump();
  EXPECT_TRUE(run.Has("HTTP error 403"));
  EXPECT_TRUE(run.Has("shows the tip \"Network connection timeout...\""));
}

}  // namespace

/*
 * Checks the command line at two levels: ParseOptions for the values and error texts it returns,
 * and App::Run for the exit code and what lands on the output and error streams. Accepted and
 * refused values are paired closely, so that the limits are pinned from both sides. A refused
 * command line must produce a single line on the error stream and nothing on the other.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Options.h"
#include "app/Program.h"

using App::ParseOptions;

TEST(Options, ReadsEveryOption) {
  // Mixes the two ways to give a value, as the next argument and after an equals sign, so both are
  // covered in one call.
  auto r = ParseOptions({"--headless", "--seconds", "2.5", "--seed=42", "--data-dir", "/tmp/d", "--content-dir=/tmp/c",
                         "--now", "2024-03-07 13:05:09", "--screenshot", "a.png", "--screenshot-dir", "shots",
                         "--screenshot-every", "0.5", "--screenshot-size", "1080x1920"});
  ASSERT_TRUE(r.ok()) << r.error;
  const App::Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.seed, 42);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.contentDir, "/tmp/c");
  EXPECT_EQ(o.now, Platform::DateTime(2024, 3, 7, 13, 5, 9));
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.screenshotEvery, 0.5);
  EXPECT_EQ(o.screenshotWidth, 1080);
  EXPECT_EQ(o.screenshotHeight, 1920);

  // The date and time may be joined by a T as well as by a space.
  EXPECT_EQ(ParseOptions({"--now=2024-03-07T13:05:09"}).options.now, Platform::DateTime(2024, 3, 7, 13, 5, 9));
  EXPECT_TRUE(ParseOptions({"--help"}).options.help);
  // An absent option stays unset instead of getting a default, so the program can tell it from a
  // value that was given.
  EXPECT_FALSE(ParseOptions({}).options.seconds) << "the default is left to the program";
  // A local source may stand alone or carry an http or https address. The refused list below has
  // the same form with ftp and with a plain path.
  for (const char* source : {"packaged", "local", "local=http://127.0.0.1:8080/r1/local", "local=https://cdn/r", "storage"})
    EXPECT_EQ(ParseOptions({"--content-source", source}).options.contentSource, source);
  EXPECT_TRUE(ParseOptions({"--autoplay", "--keep-balances"}).options.keepBalances);
}

TEST(Options, BadCommandLinesGetOneLineAndExitCodeTwo) {
  // Besides unknown names and malformed values, the list holds options that are refused without
  // their partner: --screenshot-dir and --screenshot-every need each other, and --keep-balances is
  // accepted above together with --autoplay. 2678401 is one second more than 31 days.
  const std::vector<std::vector<std::string>> cases{
      {"--bogus"},
      {"--seconds"},
      {"--seconds", "ten"},
      {"--seconds", "-1"},
      {"--seconds", "nan"},
      {"--seed", "1.5"},
      {"--seed", "99999999999"},
      {"--now", "2024-02-30 10:00:00"},
      {"--now", "yesterday"},
      {"--now", "2024-03-07"},
      {"--now", "3/7/2024 1:05:09 PM"},
      {"--data-dir="},
      {"--headless=yes"},
      {"--screenshot-dir", "shots"},
      {"--screenshot-every", "1"},
      {"--seed", "1\n2"},
      {"--keep-balances"},
      {"--content-source", "cloud"},
      {"--content-source", "local=ftp://host/r"},
      {"--content-source", "local=/srv/releases"},
      {"--screenshot-size", "1080"},
      {"--accessibility"},
      {"--screenshot-size", "0x0"},
      {"--screenshot-size", "99999x1920"},
      {"stray"},
      // Time the program cannot represent or would never finish.
      {"--seconds", "1e300"},
      {"--seconds", "1e15"},
      {"--seconds", "2678401"},
      {"--screenshot-every", "1e300"},
      {"--now", "9999-12-31 23:59:59"},
      {"--now", "9999-01-01 00:00:00"},
      {"--now", "0001-01-01 00:00:00"},
  };
  for (const auto& args : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(App::Run(args, out, err), App::kBadOptions) << args[0];
    const std::string text = err.str();
    ASSERT_FALSE(text.empty()) << args[0];
    // The first line break must also be the last character. The seed with a line break inside it
    // would break this rule if its value were echoed as it is.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("bingo: ", 0), 0u) << text;
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(Options, TimeIsTakenUpToWhatTheProgramCanRepresent) {
  // 31 days of 86400 s make 2678400, the largest value taken.
  EXPECT_EQ(ParseOptions({"--seconds", "2678400"}).options.seconds, 31 * 86400.0);
  // The first and last moments taken: a day after 0001-01-01, which is refused, and the last
  // second before 9999-01-01, which is refused too.
  EXPECT_EQ(ParseOptions({"--now", "0001-01-02 00:00:00"}).options.now, Platform::DateTime(1, 1, 2));
  EXPECT_EQ(ParseOptions({"--now", "9998-12-31T23:59:59"}).options.now, Platform::DateTime(9998, 12, 31, 23, 59, 59));
  const auto r = ParseOptions({"--seconds", "1e15"});
  // The message quotes the value as it was typed, not as a converted number.
  EXPECT_EQ(r.error, "bingo: --seconds needs a positive number of seconds, at most 2678400 (31 days), got '1e15' (see --help)");
}

TEST(Options, HelpListsTheOptions) {
  std::ostringstream out, err;
  // Help is a success, so the streams swap roles compared with a bad command line: the text goes
  // to the output and the error stream stays empty.
  EXPECT_EQ(App::Run({"--help"}, out, err), 0);
  for (const char* name : {"--headless", "--seconds", "--seed", "--data-dir", "--content-dir", "--content-source", "--now", "--screenshot",
                           "--screenshot-dir", "--screenshot-every", "--screenshot-size"})
    EXPECT_NE(out.str().find(name), std::string::npos) << name;
  EXPECT_TRUE(err.str().empty());
}

// An exception that gets out of the frame loop ends the program with one clear line and its
// own exit code, instead of std::terminate.
#include <gmock/gmock.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "platform/engine/Application.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace Platform;
using ::testing::HasSubstr;

class LastDefence : public EngineTest {};

TEST_F(LastDefence, AFaultInTheFrameLoopEndsTheRunWithAMessageAndItsCode) {
  TestSupport::TempFolder data;
  // An engine service that fails inside the headless loop.
  Application::AddSystem(FramePhase::Render, [] { throw std::logic_error("renderer lost its target"); });
  std::ostringstream out, err;
  const int code = App::Run({"--demo", "--headless", "--seconds", "1", "--content-dir", BINGO_DATA_DIR, "--data-dir",
                             data.Path().string()},
                            out, err);
  EXPECT_EQ(code, App::kUnexpectedError);
  EXPECT_EQ(err.str(), "bingo: stopped by an error nothing else caught: renderer lost its target\n");
  EXPECT_FALSE(Application::inFrame());
  EXPECT_THAT(data.Read("logs/bingo.log"),
              HasSubstr("stopped by an error nothing else caught: renderer lost its target"))
      << "the log file has it too";
}

// Rounds per CPU-second of the real game: the program runs headless with its bot from a fresh
// data folder, once with no round after the tutorial and once with kRounds, and the difference
// of the two runs' CPU time (user + system, from the operating system) is what the rounds cost.
// The 1, 2 and 4 card runs are reported side by side; the same seeds play the same rounds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 10;

struct ChildRun {
  bool ok = false;
  double cpuSeconds = 0;
};

// Runs the program with `args`, its output thrown away; the child's CPU time from wait4.
ChildRun RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = BINGO_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ChildRun run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                       usage.ru_stime.tv_usec / 1e6;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

ChildRun Play(int cards, int games, int seed) {
  char pattern[] = "/tmp/rounds-bench-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) return {};
  const ChildRun run = RunProgram({"--headless", "--autoplay", "--cards", std::to_string(cards), "--games",
                                   std::to_string(games), "--seed", std::to_string(seed), "--now",
                                   "2026-12-22T09:00:00", "--seconds", "30000", "--data-dir", folder});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return run;
}

void BM_RoundsPerCpuSecond(benchmark::State& state) {
  const int cards = static_cast<int>(state.range(0));
  double roundsCpu = 0;
  int seed = 1;
  for (auto _ : state) {
    const ChildRun base = Play(cards, 0, seed);
    const ChildRun full = Play(cards, kRounds, seed);
    ++seed;
    if (!base.ok || !full.ok) {
      state.SkipWithError("a bot run failed");
      return;
    }
    roundsCpu += full.cpuSeconds - base.cpuSeconds;
  }
  const double rounds = static_cast<double>(kRounds) * state.iterations();
  state.counters["rounds_per_cpu_second"] = roundsCpu > 0 ? rounds / roundsCpu : 0;
  state.counters["cpu_ms_per_round"] = rounds > 0 ? 1000 * roundsCpu / rounds : 0;
}
BENCHMARK(BM_RoundsPerCpuSecond)->ArgName("cards")->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Feeds every file named on the command line (folders: every file below them, in name order)
// to LLVMFuzzerTestOneInput, the way libFuzzer replays a corpus. A crash or an exception that
// gets out of the target fails the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> InputsOf(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(path))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    if (!fs::exists(argv[i])) {
      std::fprintf(stderr, "replay: %s does not exist\n", argv[i]);
      return 2;
    }
    for (const fs::path& file : InputsOf(argv[i])) {
      std::fprintf(stderr, "replay: %s\n", file.c_str());
      try {
        // A buffer of exactly the input's size, as libFuzzer gives, so overreads show.
        const std::vector<std::uint8_t> bytes = ReadBytes(file);
        static const std::uint8_t kNothing = 0;
        LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "replay: %s: an exception got out of the target: %s\n", file.c_str(), e.what());
        return 1;
      } catch (...) {
        std::fprintf(stderr, "replay: %s: an exception got out of the target\n", file.c_str());
        return 1;
      }
      ++count;
    }
  }
  if (count == 0) {
    std::fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  std::printf("replay: %zu inputs, no fault\n", count);
  return 0;
}

// Every sprite that a shipped table names is a real image: each value of a field or column
// whose name mentions an icon or a sprite, in every built-in table and every table text,
// resolves the way the game resolves it and loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rewards/RewardFixture.h"
#include "rewards/RewardSprites.h"

namespace {

// Takes the key by value because it lowers it in place: "PrizeIcon" becomes "prizeicon" and
// matches. The cast through unsigned char is required, as tolower is undefined for negative char
// values.
bool NamesASprite(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key.find("icon") != std::string::npos || key.find("sprite") != std::string::npos;
}

// `where` is the path to the value and is used only in the failure message, so that a bad name can
// be found in its table.
struct Named {
  std::string where;
  std::string name;
};

// Walks the whole document and builds the path on the way, such as file.json/rows/3/icon. A string
// directly under a matching key is recorded; other values are descended into, and numbers,
// booleans and null end the walk without an entry.
void CollectJson(const nlohmann::json& j, const std::string& where, std::vector<Named>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it->is_string() && NamesASprite(it.key())) out.push_back({where + "/" + it.key(), it->get<std::string>()});
      else CollectJson(*it, where + "/" + it.key(), out);
    }
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) CollectJson(j[i], where + "/" + std::to_string(i), out);
  }
}

// Empty cells between commas are kept, so positions still match the header, but a trailing comma
// adds no cell: "a,,b," gives three cells.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

void CollectCsv(const std::filesystem::path& file, std::vector<Named>& out) {
  std::ifstream in(file);
  std::string line;
  // An empty file has no header and so no columns to match; it adds nothing.
  if (!std::getline(in, line)) return;
  const std::vector<std::string> header = Cells(line);
  // Numbering starts at 1 for the first row after the header, and the row number goes into the
  // failure message.
  for (int row = 1; std::getline(in, line); ++row) {
    const std::vector<std::string> cells = Cells(line);
    // Bounded by both lengths because a row can be shorter than its header, for example when its
    // last cells are empty.
    for (size_t c = 0; c < header.size() && c < cells.size(); ++c)
      if (NamesASprite(header[c]) && !cells[c].empty())
        out.push_back({file.filename().string() + ":" + std::to_string(row) + ":" + header[c], cells[c]});
  }
}

}  // namespace

class TableSpritesTest : public RewardSceneTest {};

TEST_F(TableSpritesTest, EverySpriteNameInEveryShippedTableResolvesToAnImage) {
  std::vector<Named> names;
  int tables = 0;
  for (const char* folder : {"builtin", "tables"}) {
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content" / folder)) {
      const auto& path = entry.path();
      if (path.extension() == ".json") {
        std::ifstream in(path);
        // Malformed JSON throws here and fails the test, so a broken table cannot pass by adding
        // no names.
        CollectJson(nlohmann::json::parse(in), path.filename().string(), names);
        ++tables;
      } else if (path.extension() == ".csv") {
        CollectCsv(path, names);
        ++tables;
      }
    }
  }
  // These lower bounds keep the test from passing on nothing: with an empty folder or renamed
  // columns the loop below would have no names to check.
  EXPECT_GE(tables, 30);
  EXPECT_GE(names.size(), 80u) << "wheel, prize, marquee, ball and reward sprite rows";
  for (const Named& n : names) {
    const std::string resource = BINGO::RewardSprites::ResourceName(n.name);
    // An expectation and not an assertion, so one run lists every bad name with its place in the
    // tables.
    EXPECT_TRUE(Platform::Resources::TryLoadRaw("Sprite", resource)) << n.where << ": \"" << n.name << "\" (" << resource << ")";
  }
  // The short names of the wheel, prize and marquee rows live in the reward sprites.
  EXPECT_EQ(BINGO::RewardSprites::ResourceName("icon_iphone14"), "Sprites/rewards/icon_iphone14");
  // A name that already holds a path is left as it is; a bare name gets the Sprites/rewards/
  // prefix.
  EXPECT_EQ(BINGO::RewardSprites::ResourceName("Sprites/bingo/IconGold"), "Sprites/bingo/IconGold");
  EXPECT_TRUE(BINGO::RewardSprites::Named("prize_iphone14"));
}

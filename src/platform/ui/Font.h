// A TrueType font asset (the file's bytes kept in memory), opened at each pixel size on demand.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Platform {

class Font {
 public:
  static constexpr std::string_view AssetType = "Font";

  Font(std::vector<uint8_t> bytes, std::string name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null with a diagnostic when the file cannot be read or is not a font.
  static std::shared_ptr<Font> LoadFile(const std::string& path, std::string name = {});
  static std::shared_ptr<Font> LoadBytes(std::span<const uint8_t> bytes, std::string name);

  // The font that texts without one use (set by whoever loads resources); may be null.
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);

  const std::string& name() const { return name_; }
  // The font at a pixel size (clamped to 1..512); null if SDL2_ttf cannot open it.
  TTF_Font* Get(int pixelSize) const;

 private:
  std::vector<uint8_t> bytes_;
  std::string name_;
  mutable std::map<int, TTF_Font*> sizes_;
};

}  // namespace Platform

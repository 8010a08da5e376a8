/*
 * Opens one font from bytes held in memory and keeps an SDL_ttf handle per pixel size. LoadFile
 * reads the bytes and passes them to LoadBytes, which tests them by opening one size through Get.
 * Get starts SDL_ttf when needed and fills the size cache, whose handles the destructor closes.
 */
#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/engine/Diagnostics.h"
#include "platform/system/ContentFiles.h"

namespace Platform {

namespace {

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Diagnostics::Error(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
    return false;
  }
  return true;
}

std::shared_ptr<Font>& DefaultFont() {
  static std::shared_ptr<Font> font;
  return font;
}

}  // namespace

Font::Font(std::vector<uint8_t> bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

Font::~Font() {
  // Once SDL_ttf has shut down, its handles must not be closed any more, so they are left alone.
  if (!TTF_WasInit()) return;
  for (auto& [size, f] : sizes_)
    if (f) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path, std::string name) {
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ContentFiles::TryReadBytes(path, bytes, &why)) {
    Diagnostics::Error("Cannot open font file '" + path + "': " + why);
    return nullptr;
  }
  // "fonts/Bold.ttf" gives the name "Bold".
  if (name.empty()) {
    const size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
  }
  return LoadBytes(bytes, std::move(name));
}

std::shared_ptr<Font> Font::LoadBytes(std::span<const uint8_t> bytes, std::string name) {
  auto font = std::make_shared<Font>(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::move(name));
  if (!font->Get(16)) {
    Diagnostics::Error("'" + font->name() + "' is not a font SDL2_ttf can read: " + TTF_GetError());
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Default() { return DefaultFont(); }
void Font::SetDefault(std::shared_ptr<Font> font) { DefaultFont() = std::move(font); }

TTF_Font* Font::Get(int pixelSize) const {
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
  if (!EnsureTtf() || bytes_.empty()) return nullptr;
  // SDL reads straight from bytes_ without copying, so the vector must stay unchanged while a
  // handle is open. The 1 lets SDL_ttf close rw, on failure too.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  // A failed open is stored as null and is not tried again at that size.
  sizes_[pixelSize] = f;
  return f;
}

}  // namespace Platform

/*
 * Loads a font's JSON on first request and shares the result until the cache is purged. A font
 * that fails to load is cached too, as an empty one, so later requests do not read the file again.
 */
#include "engine/bitmap_font.h"

#include <filesystem>

#include "base/log.h"
#include "base/text.h"
#include "engine/json_asset.h"
#include "engine/stage.h"

namespace tripod {

std::shared_ptr<const BitmapFont> BitmapFonts::get(std::string_view name) {
  const std::string path = "fonts/" + std::filesystem::path(name).stem().string() + ".json";
  auto& font = fonts_[path];
  if (!font) font = std::make_shared<BitmapFont>(read(path));
  return font;
}

BitmapFont BitmapFonts::read(const std::string& path) {
  Json file;
  if (!stage_.log().guard([&] { locateErrors(path, [&] { file = readJsonAsset(stage_.assets(), path); }); })) return {};

  BitmapFont font{stage_.pictures().get(file["image"].toText()), file["height"].toNumber()};
  if (!font.sheet) return font;
  for (const auto& [character, box] : file["glyphs"].fields()) {
    // The file counts glyphs from the picture's corner: with the picture at (100, 40) in its
    // texture, (8, 0) becomes (108, 40).
    const Vec2 corner = font.sheet.source.origin() + Vec2{box.at(0).toNumber(), box.at(1).toNumber()};
    font.glyphs[decodeUtf8(character)[0]] = {corner, {box.at(2).toNumber(), box.at(3).toNumber()}};
  }
  return font;
}

}  // namespace tripod

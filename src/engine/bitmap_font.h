#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/pictures.h"

namespace tripod {

class Stage;

struct BitmapFont {
  Picture sheet;
  double height = 0;
  std::map<char32_t, Rect> glyphs;  ///< Counted from the top left of the sheet's texture.
};

class BitmapFonts {
 public:
  explicit BitmapFonts(Stage& stage) : stage_(stage) {}

  /// "dec_hp" and "images/dec_hp.fnt" both name the file "fonts/dec_hp.json". A missing font is reported and has no
  /// characters.
  std::shared_ptr<const BitmapFont> get(std::string_view name);
  void purge() { fonts_.clear(); }

 private:
  BitmapFont read(const std::string& path);

  Stage& stage_;
  std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace tripod

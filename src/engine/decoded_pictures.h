#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "engine/bitmap.h"

namespace tripod {

/// Pixels of picture files that no texture has taken yet: decoded ahead of their first showing, or for code that paints
/// over a picture.
class DecodedPictures {
 public:
  static constexpr std::size_t kMostBytes = 24'000'000;

  /// Null when the file is not kept. What this and `keep` return is valid until the next `keep` or `clear`.
  const Bitmap* find(const std::string& file);
  /// Makes room by dropping what has gone unused for longest.
  const Bitmap& keep(const std::string& file, Bitmap bitmap);
  /// Gives the pixels away, forgetting them; nothing when the file is not kept.
  std::optional<Bitmap> take(const std::string& file);
  void clear() { *this = {}; }

 private:
  std::list<std::pair<std::string, Bitmap>> latestFirst_;
  std::size_t bytes_ = 0;
};

}  // namespace tripod

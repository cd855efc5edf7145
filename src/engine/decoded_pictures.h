#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <utility>

#include "engine/bitmap.h"

namespace tripod {

/// The pixels of the picture files used last. Decoding is most of what opening a screen costs, and players go back and
/// forth between a few screens.
class DecodedPictures {
 public:
  /// Room for the pictures of three or four screens.
  static constexpr std::size_t kMostBytes = 24'000'000;

  /// Null when the file is not kept. What this and `keep` return is valid until the next `keep` or `clear`.
  const Bitmap* find(const std::string& file);
  /// Makes room by dropping what has gone unused for longest.
  const Bitmap& keep(const std::string& file, Bitmap bitmap);
  void clear() { *this = {}; }

 private:
  std::list<std::pair<std::string, Bitmap>> latestFirst_;
  std::size_t bytes_ = 0;
};

}  // namespace tripod

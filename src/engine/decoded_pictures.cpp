/*
 * Keeps decoded bitmaps in a list, the latest used first, beside a running total of their bytes.
 * Looking one up moves it to the front, and adding one drops entries from the back.
 */
#include "engine/decoded_pictures.h"

#include <algorithm>
#include <utility>

namespace tripod {
namespace {

std::size_t bytesOf(const Bitmap& bitmap) {
  return bitmap.pixels.size() * sizeof(Color);
}

}  // namespace

const Bitmap* DecodedPictures::find(const std::string& file) {
  const auto found = std::ranges::find_if(latestFirst_, [&](const auto& entry) { return entry.first == file; });
  if (found == latestFirst_.end()) return nullptr;
  // Splicing relinks the entry without copying its pixels.
  latestFirst_.splice(latestFirst_.begin(), latestFirst_, found);
  return &found->second;
}

const Bitmap& DecodedPictures::keep(const std::string& file, Bitmap bitmap) {
  bytes_ += bytesOf(bitmap);
  // The newcomer is counted but not yet listed, so it is never dropped itself, even when it alone
  // exceeds the limit. Nine bitmaps of 640 by 960 fit; a tenth pushes out the oldest.
  while (bytes_ > kMostBytes && !latestFirst_.empty()) {
    bytes_ -= bytesOf(latestFirst_.back().second);
    latestFirst_.pop_back();
  }
  return latestFirst_.emplace_front(file, std::move(bitmap)).second;
}

std::optional<Bitmap> DecodedPictures::take(const std::string& file) {
  const auto found = std::ranges::find_if(latestFirst_, [&](const auto& entry) { return entry.first == file; });
  if (found == latestFirst_.end()) return std::nullopt;
  // The size must be read before the move empties the bitmap.
  bytes_ -= bytesOf(found->second);
  Bitmap bitmap = std::move(found->second);
  latestFirst_.erase(found);
  return bitmap;
}

}  // namespace tripod

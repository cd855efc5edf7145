/*
 * Finds textures by key through weak pointers, while `kept_` holds strong ones to those asked for
 * since the last purge. `purge` rebuilds that set from the latest requests within the byte budget
 * and drops the keys of dead textures.
 */
#include "engine/texture_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tripod {
namespace {

std::size_t bytesOf(const Texture& texture) {
  const Size size = texture.size();
  // Negative sides count as 0, since a negative product could not be converted to an unsigned
  // size.
  return static_cast<std::size_t>(std::max(0.0, size.width) * std::max(0.0, size.height)) * 4;
}

}  // namespace

TexturePtr TextureCache::find(const std::string& key) {
  const auto found = known_.find(key);
  TexturePtr texture = found == known_.end() ? nullptr : found->second.texture.lock();
  if (!texture) return nullptr;
  found->second.asked = ++requests_;
  kept_.insert(texture);
  return texture;
}

bool TextureCache::contains(const std::string& key) const {
  const auto found = known_.find(key);
  return found != known_.end() && !found->second.texture.expired();
}

void TextureCache::insert(const std::string& key, TexturePtr texture) {
  known_[key] = {texture, ++requests_};
  kept_.insert(std::move(texture));
}

void TextureCache::purge() {
  std::vector<std::pair<std::uint64_t, TexturePtr>> latestFirst;
  for (const auto& [key, known] : known_) {
    // Strong references must be taken before `kept_` is cleared, or textures held by nothing else
    // would die here.
    if (TexturePtr texture = known.texture.lock()) latestFirst.emplace_back(known.asked, std::move(texture));
  }
  kept_.clear();
  std::ranges::sort(latestFirst, [](const auto& one, const auto& other) { return one.first > other.first; });
  // Those still in use are kept too, so that they outlive a screen that lets go of them after the purge.
  std::size_t bytes = 0;
  for (auto& [asked, texture] : latestFirst) {
    // Skips rather than stops: with room for 100, sizes 60, 50 and 30 keep the first and third.
    if (bytes + bytesOf(*texture) > mostKeptBytes_) continue;
    bytes += bytesOf(*texture);
    kept_.insert(std::move(texture));
  }
  // Must precede the erasure, as these references would keep skipped textures from counting as
  // expired.
  latestFirst.clear();
  std::erase_if(known_, [](const auto& entry) { return entry.second.texture.expired(); });
}

void TextureCache::remove(const std::string& key) {
  const auto found = known_.find(key);
  if (found == known_.end()) return;
  if (const TexturePtr texture = found->second.texture.lock()) kept_.erase(texture);
  known_.erase(found);
}

void TextureCache::clear() {
  kept_.clear();
  known_.clear();
}

}  // namespace tripod

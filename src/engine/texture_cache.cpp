#include "engine/texture_cache.h"

namespace tripod {

TexturePtr TextureCache::find(const std::string& key) {
  const auto found = known_.find(key);
  TexturePtr texture = found == known_.end() ? nullptr : found->second.lock();
  if (texture) kept_.insert(texture);
  return texture;
}

bool TextureCache::contains(const std::string& key) const {
  const auto found = known_.find(key);
  return found != known_.end() && !found->second.expired();
}

void TextureCache::insert(const std::string& key, TexturePtr texture) {
  known_[key] = texture;
  kept_.insert(std::move(texture));
}

void TextureCache::purge() {
  kept_.clear();
  std::erase_if(known_, [](const auto& entry) { return entry.second.expired(); });
}

void TextureCache::clear() {
  kept_.clear();
  known_.clear();
}

}  // namespace tripod

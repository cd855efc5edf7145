#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend.h"

namespace tripod {

/// Textures by key. After a purge a texture lives, and can be found, as long as something else holds it, or while it
/// is among those asked for last whose pixels fit in the bytes that the cache may keep.
class TextureCache {
 public:
  /// Keeps nothing that nobody holds.
  TextureCache() = default;
  explicit TextureCache(std::size_t mostKeptBytes) : mostKeptBytes_(mostKeptBytes) {}

  /// Null when there is none.
  TexturePtr find(const std::string& key);
  void insert(const std::string& key, TexturePtr texture);
  /// Whether a texture of that key lives, without keeping it.
  bool contains(const std::string& key) const;
  void purge();
  void clear();
  /// Forgets that key: whoever holds its texture keeps it, and the next to ask makes it anew.
  void remove(const std::string& key);

  std::size_t size() const { return known_.size(); }
  /// How many have been asked for since the last purge.
  std::size_t kept() const { return kept_.size(); }

 private:
  struct Known {
    std::weak_ptr<const Texture> texture;
    std::uint64_t asked = 0;  ///< When it was last asked for, counted in requests.
  };

  std::size_t mostKeptBytes_ = 0;
  std::uint64_t requests_ = 0;
  std::unordered_map<std::string, Known> known_;
  std::unordered_set<TexturePtr> kept_;
};

}  // namespace tripod

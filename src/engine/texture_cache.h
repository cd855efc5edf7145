#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend.h"

namespace tripod {

/// Textures by key. After a purge a texture lives, and can be found, only as long as something else holds it.
class TextureCache {
 public:
  /// Null when there is none.
  TexturePtr find(const std::string& key);
  void insert(const std::string& key, TexturePtr texture);
  /// Whether a texture of that key lives, without keeping it.
  bool contains(const std::string& key) const;
  void purge();
  void clear();

  std::size_t size() const { return known_.size(); }
  /// How many have been asked for since the last purge.
  std::size_t kept() const { return kept_.size(); }

 private:
  std::unordered_map<std::string, std::weak_ptr<const Texture>> known_;
  std::unordered_set<TexturePtr> kept_;
};

}  // namespace tripod

#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/backend.h"
#include "engine/decoded_pictures.h"
#include "engine/picture_decoder.h"
#include "engine/texture_cache.h"

namespace tripod {

class AssetLoader;
class Log;

/// A whole texture or a frame of an atlas. Holding one keeps its texture alive.
struct Picture {
  TexturePtr texture;           ///< None for a picture that could not be found.
  Rect source;                  ///< Counted from the texture's top left.
  std::optional<Insets> slice;  ///< The borders that keep their size in a nine-slice frame.

  explicit operator bool() const { return texture != nullptr; }
  Size size() const { return source.size(); }
};

/// Finds pictures by name: one with a "/" is a file, one without is a frame listed in "images/frames.json".
/// A name that leads nowhere is reported once and gives an empty picture. Pixels are decoded when first
/// drawn, so a picture must not be drawn once this object is gone.
class Pictures {
 public:
  /// Room for the pictures of three or four screens.
  static constexpr std::size_t kMostKeptBytes = 24'000'000;

  Pictures(Renderer& renderer, const AssetLoader& assets, Log& log);
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  Picture get(const std::string& name);
  /// The picture without its colours.
  Picture grey(const std::string& name);
  /// White where the picture is clear and clear where it is solid: tinted, it is a cover with a hole of that shape.
  Picture invertedMask(const std::string& name);

  /// Asks without reporting.
  bool exists(const std::string& name);

  /// A copy of the picture's pixels, for code that paints over them.
  Bitmap pixels(const std::string& name);
  /// A picture of pixels made by code; it is not cached.
  Picture fromBitmap(Bitmap bitmap);

  /// Starts decoding these pictures' files on another thread, so that their first showing finds them ready. Replaces
  /// what an earlier call asked for and has not begun; names that lead nowhere are passed over without a report.
  void prefetch(const std::vector<std::string>& names);

  /// Gets the picture ready to be drawn, decoding and uploading it now; nothing for a name that leads nowhere. The
  /// texture lives at least until the next purge.
  void prepare(const std::string& name);

  /// Lets go of the textures that nothing uses, but for those among the latest asked for that fit in `kMostKeptBytes`:
  /// decoding is most of what opening a screen costs, and players go back and forth between a few screens.
  void purge();
  /// Forgets the texture of the file that holds that picture, for a screen that will not be seen again.
  void drop(const std::string& name);
  /// Also forgets the frame list and the textures in use; for when files on disk have been replaced.
  void reload();
  std::size_t textureCount() const { return textures_.size(); }
  /// Whether the texture of the file that holds that picture is at hand, without making it.
  bool holds(const std::string& name);

 private:
  struct Frame {
    std::string file;
    std::optional<Rect> rect;
    std::optional<Insets> slice;
  };
  using Filter = Color (*)(Color);

  const std::unordered_map<std::string, Frame>& frames();
  std::optional<Frame> locate(const std::string& name);
  TexturePtr texture(const std::string& file);
  Picture filtered(const std::string& name, const std::string& variant, Filter filter);
  const Bitmap& decode(const std::string& file);
  /// The file's pixels for its texture, which from then on holds the only copy of them.
  Bitmap decodeForTexture(const std::string& file);
  Bitmap decodeAnew(const std::string& file);

  Renderer& renderer_;
  const AssetLoader& assets_;
  Log& log_;
  TextureCache textures_{kMostKeptBytes};
  /// The files whose texture has taken their pixels.
  std::unordered_set<std::string> painted_;
  std::optional<std::unordered_map<std::string, Frame>> frames_;
  std::unordered_set<std::string> reported_;
  DecodedPictures decoded_;
  PictureDecoder decoder_;  ///< Last, so that its thread ends before the rest goes.
};

}  // namespace tripod

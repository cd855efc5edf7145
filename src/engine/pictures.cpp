/*
 * Turns names into pictures whose textures are cached by file, and fetches pixels as late as it
 * can. A name goes through `locate` to a file and perhaps a rectangle, then `texture` finds or
 * makes the texture. For a PNG only the size is read at that point; a callback supplies the pixels
 * later, from `decoded_`, else from the background decoder, else by decoding on the spot.
 * `painted_` records which files' textures have asked for their pixels, which `prefetch` uses to
 * pass over those that need no more.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <utility>

#include "base/asset_loader.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/bitmap.h"

namespace tripod {
namespace {

constexpr const char* kFrameList = "images/frames.json";

/// Read from the header, so that a picture is decoded only when it is seen. Nothing when the file is no PNG.
std::optional<Size> pngSize(std::string_view file) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // A PNG starts with 8 bytes of signature, then the header chunk's 4 of length and 4 of type, and
  // then the width and height.
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  if (!file.starts_with(kSignature) || file.size() < kHeightAt + 4) return std::nullopt;
  const auto bigEndianAt = [file](std::size_t offset) {
    double value = 0;
    // Bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258. The cast keeps bytes above 127 from turning
    // negative where `char` is signed.
    for (const char byte : file.substr(offset, 4)) value = value * 256 + static_cast<unsigned char>(byte);
    return value;
  };
  return Size{bigEndianAt(kWidthAt), bigEndianAt(kHeightAt)};
}

Bitmap crop(const Bitmap& whole, const Rect& wanted) {
  // A rectangle that sticks out is cut short: 10 pixels wanted from x 95 of a bitmap 100 wide give
  // 5.
  const Rect part = wanted.intersection({0, 0, whole.width, whole.height});
  if (part.empty()) return {};
  Bitmap cropped(static_cast<int>(part.width), static_cast<int>(part.height));
  for (int y = 0; y < cropped.height; ++y) {
    std::copy_n(&whole.at(static_cast<int>(part.x), static_cast<int>(part.y) + y), cropped.width, &cropped.at(0, y));
  }
  return cropped;
}

Color toGrey(Color pixel) {
  // The weights add up to 1000, so white stays 255; pure red gives 299 * 255 / 1000 = 76.
  const auto luminance = static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
  return {luminance, luminance, luminance, pixel.a};
}

Color toInvertedMask(Color pixel) {
  return kWhite.withAlpha(static_cast<std::uint8_t>(255 - pixel.a));
}

}  // namespace

// The function given to the decoder runs on its thread, so it must not touch the caches here,
// which have no lock. The renderer's `decode` and the assets' `read` may run on both threads at
// once.
Pictures::Pictures(Renderer& renderer, const AssetLoader& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log), decoder_([&renderer, &assets](const std::string& file) {
        return renderer.decode(assets.read(file).value_or(""));
      }) {}

Picture Pictures::get(const std::string& name) {
  const auto frame = locate(name);
  const TexturePtr found = frame ? texture(frame->file) : nullptr;
  if (found) return {found, frame->rect.value_or(Rect{{}, found->size()}), frame->slice};
  if (reported_.insert(name).second) log_.report("missing picture: " + name);
  return {};
}

Picture Pictures::grey(const std::string& name) {
  return filtered(name, "grey", toGrey);
}

Picture Pictures::invertedMask(const std::string& name) {
  return filtered(name, "mask", toInvertedMask);
}

void Pictures::drop(const std::string& name) {
  // The grey and mask variants are cached under keys of their own and stay.
  if (const auto frame = locate(name)) textures_.remove(frame->file);
}

bool Pictures::holds(const std::string& name) {
  const auto frame = locate(name);
  return frame && textures_.contains(frame->file);
}

bool Pictures::exists(const std::string& name) {
  const auto frame = locate(name);
  return frame && assets_.locate(frame->file);
}

Bitmap Pictures::pixels(const std::string& name) {
  const Picture picture = get(name);
  // A picture that was found has a frame, so the result of `locate` can be dereferenced.
  return picture ? crop(decode(locate(name)->file), picture.source) : Bitmap();
}

Picture Pictures::fromBitmap(Bitmap bitmap) {
  const Size size{bitmap.width, bitmap.height};
  // The callback moves the pixels out, so it can supply them only once.
  return {renderer_.makeTexture(size, [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }),
          {{}, size}};
}

void Pictures::prefetch(const std::vector<std::string>& names) {
  // Collecting finished pictures first frees the decoder's room and lets the check below see them.
  for (auto& [file, bitmap] : decoder_.takeAll()) {
    if (!bitmap.empty() && !decoded_.find(file)) decoded_.keep(file, std::move(bitmap));
  }
  std::vector<std::string> files;
  for (const std::string& name : names) {
    const auto frame = locate(name);
    if (!frame || !frame->file.ends_with(".png") || decoded_.find(frame->file)) continue;
    // A texture that has not been drawn yet has no pixels.
    if (textures_.contains(frame->file) && painted_.contains(frame->file)) continue;
    // Frames of one atlas share a file, which is asked for once, at the place of the first.
    if (std::ranges::find(files, frame->file) == files.end()) files.push_back(frame->file);
  }
  decoder_.wish(std::move(files));
}

void Pictures::prepare(const std::string& name) {
  // Asking first keeps `get` from reporting a name that leads nowhere.
  if (!exists(name)) return;
  if (const Picture picture = get(name)) renderer_.prepare(picture.texture);
}

void Pictures::purge() {
  textures_.purge();
}

void Pictures::reload() {
  textures_.clear();
  painted_.clear();
  decoded_.clear();
  // This waits for the file in hand, so that pixels read before the reload cannot turn up after
  // it.
  decoder_.clear();
  frames_.reset();
  reported_.clear();
}

const std::unordered_map<std::string, Pictures::Frame>& Pictures::frames() {
  if (frames_) return *frames_;
  // Set before parsing, so that a list that cannot be parsed is reported once and counts as empty
  // until `reload`.
  frames_.emplace();
  std::string error;
  const auto list = Json::parse(assets_.read(kFrameList).value_or("{}"), &error);
  if (!list) {
    log_.report(fmt::format("{}: {}", kFrameList, error));
    return *frames_;
  }
  for (const auto& [name, entry] : list->fields()) {
    Frame& frame = (*frames_)[name];
    frame.file = entry["atlas"].toText();
    // Without exactly four numbers the rectangle stays unset, and `get` then shows the whole
    // texture.
    if (const auto rect = entry["rect"].toNumbers(); rect.size() == 4)
      frame.rect = {rect[0], rect[1], rect[2], rect[3]};
    if (const auto cut = entry["slice"].toNumbers(); cut.size() == 4) frame.slice = {cut[0], cut[1], cut[2], cut[3]};
  }
  return *frames_;
}

std::optional<Pictures::Frame> Pictures::locate(const std::string& name) {
  if (name.find('/') != std::string::npos) return Frame{.file = name};
  const auto found = frames().find(name);
  if (found == frames().end()) return std::nullopt;
  return found->second;
}

TexturePtr Pictures::texture(const std::string& file) {
  if (TexturePtr cached = textures_.find(file)) return cached;
  const auto bytes = assets_.read(file);
  if (!bytes) return nullptr;
  const auto size = pngSize(*bytes);
  // Other formats have to be decoded at once, since their size is not known before.
  TexturePtr made = size ? renderer_.makeTexture(*size, [this, file] { return decodeForTexture(file); })
                         : fromBitmap(renderer_.decode(*bytes)).texture;
  // A texture without size is not cached: `get` takes the picture for missing, and the next call
  // reads the file again.
  if (made->size().empty()) return nullptr;
  textures_.insert(file, made);
  // The new texture has not taken its pixels yet, even if an earlier one for this file had.
  painted_.erase(file);
  return made;
}

Picture Pictures::filtered(const std::string& name, const std::string& variant, Filter filter) {
  const Picture plain = get(name);
  if (!plain) return {};
  // The key holds the picture's name, not its file, since each frame of an atlas gets a filtered
  // texture of its own.
  const std::string key = variant + ":" + name;
  TexturePtr made = textures_.find(key);
  if (!made) {
    made = renderer_.makeTexture(plain.size(), [this, name, filter] {
      Bitmap bitmap = pixels(name);
      for (Color& pixel : bitmap.pixels) pixel = filter(pixel);
      return bitmap;
    });
    textures_.insert(key, made);
  }
  return {made, {{}, plain.size()}, plain.slice};
}

const Bitmap& Pictures::decode(const std::string& file) {
  if (const Bitmap* kept = decoded_.find(file)) return *kept;
  return decoded_.keep(file, decodeAnew(file));
}

Bitmap Pictures::decodeForTexture(const std::string& file) {
  painted_.insert(file);
  std::optional<Bitmap> kept = decoded_.take(file);
  return kept ? std::move(*kept) : decodeAnew(file);
}

Bitmap Pictures::decodeAnew(const std::string& file) {
  std::optional<Bitmap> ready = decoder_.take(file);
  Bitmap bitmap = ready ? std::move(*ready) : renderer_.decode(assets_.read(file).value_or(""));
  if (bitmap.empty()) log_.report("damaged picture: " + file);
  return bitmap;
}

}  // namespace tripod

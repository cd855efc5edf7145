#include "engine/sdl/frame_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/sdl/quad_painter.h"
#include "engine/sdl/sdl_texture.h"

namespace tripod {
namespace {

/// How far ahead the pairing looks for a quad that has come or gone, such as a flight of pigeons.
constexpr std::size_t kLookahead = 32;
/// Areas closer than this are painted as one, which costs less than painting the quads beneath both twice.
constexpr int kMergeGap = 16;
/// Beyond these the whole screen is painted, which then costs about as much.
constexpr std::size_t kMostAreas = 12;
constexpr double kMostShare = 0.6;
constexpr double kTurnTolerance = 1;
constexpr double kUpright = 1e-6;

bool isUpright(const Transform& map) {
  return std::abs(map.b) < kUpright && std::abs(map.c) < kUpright;
}

/// Whether two quads draw the same picture, however it has moved or faded.
bool isSameThing(const Quad& shown, const Quad& next) {
  return shown.texture == next.texture && shown.source == next.source && shown.blend == next.blend;
}

bool cornersMatch(const Quad& shown, const Quad& next, const Transform& shownMap, const Transform& nextMap) {
  constexpr std::array<std::array<double, 2>, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (const auto& [across, up] : kCorners) {
    const auto corner = [&](const Quad& quad, const Transform& map) {
      return map.apply({quad.box.x + quad.box.width * across, quad.box.y + quad.box.height * up});
    };
    if ((corner(shown, shownMap) - corner(next, nextMap)).length() >= kTurnTolerance) return false;
  }
  return true;
}

/// A fade that is under way changes its picture when the opacity has changed by a step that the eye can tell. Whole
/// opacity and none are always met exactly, so that a fade ends where it was meant to.
bool fadesAlike(Color shown, Color next) {
  constexpr int kFadeStep = 3;
  const auto isPartial = [](std::uint8_t alpha) { return alpha != 0 && alpha != 255; };
  if (shown.withAlpha(0) != next.withAlpha(0)) return false;
  return shown.a == next.a || (isPartial(shown.a) && isPartial(next.a) && std::abs(shown.a - next.a) < kFadeStep);
}

bool looksTheSame(const Quad& shown, const Quad& next, const Transform& designToPixels) {
  if (shown == next) return true;
  if (shown.color.a == 0 && next.color.a == 0) return true;
  if (!isSameThing(shown, next) || !fadesAlike(shown.color, next.color) || shown.clip != next.clip) return false;
  const Transform shownMap = designToPixels * shown.transform;
  const Transform nextMap = designToPixels * next.transform;
  if (!isUpright(shownMap) || !isUpright(nextMap)) return cornersMatch(shown, next, shownMap, nextMap);
  // Upright quads are painted to whole pixels, and mirrored by the signs of their scales.
  const auto pixels = [](const Quad& quad, const Transform& map) {
    const SDL_Rect target = snapToPixels(map.bounds(quad.box));
    return std::array{target.x, target.y, target.w, target.h, map.a < 0 ? 1 : 0, map.d > 0 ? 1 : 0};
  };
  return pixels(shown, shownMap) == pixels(next, nextMap);
}

SDL_Rect united(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  SDL_UnionRect(&one, &other, &both);
  return both;
}

bool areNear(const SDL_Rect& one, const SDL_Rect& other) {
  const SDL_Rect grown{one.x - kMergeGap, one.y - kMergeGap, one.w + 2 * kMergeGap, one.h + 2 * kMergeGap};
  return SDL_HasIntersection(&grown, &other) == SDL_TRUE;
}

double areaOf(const SDL_Rect& area) {
  return static_cast<double>(area.w) * area.h;
}

/// Whatever lies near another is painted with it, so that no pixel is painted twice. Beyond `kMostAreas`, the pair
/// that adds the fewest pixels is joined, until the calls for each area no longer outweigh the pixels that it spares.
std::vector<SDL_Rect> mergeAreas(const std::vector<SDL_Rect>& areas, const SDL_Rect& screen) {
  std::vector<SDL_Rect> merged;
  for (SDL_Rect area : areas) {
    for (auto other = merged.begin(); other != merged.end();) {
      if (!areNear(area, *other)) {
        ++other;
        continue;
      }
      area = united(area, *other);
      merged.erase(other);
      other = merged.begin();
    }
    merged.push_back(area);
  }
  while (merged.size() > kMostAreas) {
    std::size_t first = 0;
    std::size_t second = 1;
    double leastAdded = std::numeric_limits<double>::max();
    for (std::size_t one = 0; one < merged.size(); ++one) {
      for (std::size_t other = one + 1; other < merged.size(); ++other) {
        const double added = areaOf(united(merged[one], merged[other])) - areaOf(merged[one]) - areaOf(merged[other]);
        if (added < leastAdded) std::tie(first, second, leastAdded) = std::tuple(one, other, added);
      }
    }
    merged[first] = united(merged[first], merged[second]);
    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(second));
  }
  double covered = 0;
  for (const SDL_Rect& area : merged) covered += areaOf(area);
  if (covered > kMostShare * areaOf(screen)) return {screen};
  return merged;
}

/// A quad that hides whatever lies beneath it: upright, opaque and plainly drawn.
std::optional<SDL_Rect> hides(const Quad& quad, const Transform& designToPixels) {
  constexpr int kEdge = 2;  // which filtering may soften
  const Transform map = designToPixels * quad.transform;
  if (quad.color.a != 255 || quad.blend != Blend::kNormal || !isUpright(map)) return std::nullopt;
  const auto* texture = static_cast<const SdlTexture*>(quad.texture.get());
  if (texture != nullptr && (texture->sharp() || !texture->isSolid(quad.source))) return std::nullopt;
  Rect bounds = map.bounds(quad.box);
  if (quad.clip) bounds = bounds.intersection(designToPixels.bounds(*quad.clip));
  const SDL_Rect hidden = snapToPixels(bounds);
  if (hidden.w <= 2 * kEdge || hidden.h <= 2 * kEdge) return std::nullopt;
  return SDL_Rect{hidden.x + kEdge, hidden.y + kEdge, hidden.w - 2 * kEdge, hidden.h - 2 * kEdge};
}

/// What of `area` lies outside `cover`, in up to four rectangles.
void addUncovered(const SDL_Rect& area, const SDL_Rect& cover, std::vector<SDL_Rect>& parts) {
  SDL_Rect middle{};
  if (!SDL_IntersectRect(&area, &cover, &middle)) return parts.push_back(area);
  const int bottom = area.y + area.h;
  const int right = area.x + area.w;
  if (middle.y > area.y) parts.push_back({area.x, area.y, area.w, middle.y - area.y});
  if (middle.y + middle.h < bottom)
    parts.push_back({area.x, middle.y + middle.h, area.w, bottom - middle.y - middle.h});
  if (middle.x > area.x) parts.push_back({area.x, middle.y, middle.x - area.x, middle.h});
  if (middle.x + middle.w < right)
    parts.push_back({middle.x + middle.w, middle.y, right - middle.x - middle.w, middle.h});
}

/// The pixels that a quad may change, in a few parts when its picture has ink in a few places only.
void addFootprints(const Quad& quad, const Transform& designToPixels, const SDL_Rect& screen,
                   std::vector<SDL_Rect>& changed) {
  const auto add = [&](const Quad& part) {
    SDL_Rect pixels = footprint(part, designToPixels);
    if (SDL_IntersectRect(&pixels, &screen, &pixels)) changed.push_back(pixels);
  };
  // A small quad is taken whole, which also spares cutting its stretch short.
  constexpr int kSmallestSplit = 256 * 256;
  const SDL_Rect whole = footprint(quad, designToPixels);
  const auto* texture = static_cast<const SdlTexture*>(quad.texture.get());
  const SdlTexture::Upload* upload = texture != nullptr ? texture->uploaded() : nullptr;
  if (upload == nullptr || upload->inked.empty() || quad.source.empty() || whole.w * whole.h < kSmallestSplit) {
    return add(quad);
  }

  // The source counts down from the top and the box up from the bottom.
  const double across = quad.box.width / quad.source.width;
  const double up = quad.box.height / quad.source.height;
  for (const Rect& cell : upload->inked) {
    const Rect inked = cell.intersection(quad.source);
    if (inked.empty()) continue;
    Quad part = quad;
    part.box = {quad.box.x + (inked.x - quad.source.x) * across, quad.box.y + (quad.source.top() - inked.top()) * up,
                inked.width * across, inked.height * up};
    add(part);
  }
}

}  // namespace

SDL_Rect footprint(const Quad& quad, const Transform& designToPixels) {
  if (quad.color.a == 0) return {};
  Rect bounds = designToPixels.bounds(quad.transform.bounds(quad.box));
  if (quad.clip) bounds = bounds.intersection(designToPixels.bounds(*quad.clip));
  if (bounds.empty()) return {};
  const int left = static_cast<int>(std::floor(bounds.x)) - 1;
  const int top = static_cast<int>(std::floor(bounds.y)) - 1;
  return {left, top, static_cast<int>(std::ceil(bounds.right())) + 1 - left,
          static_cast<int>(std::ceil(bounds.top())) + 1 - top};
}

FrameChanges compareFrames(const DrawList& shown, DrawList next, const Transform& designToPixels, Size output) {
  const SDL_Rect screen = snapToPixels({{}, output});
  // Each changed rectangle with the place of its quad in the frame that it belongs to.
  struct Change {
    SDL_Rect area;
    bool shown;
    std::size_t place;
  };
  struct Cover {
    SDL_Rect area;
    std::size_t shownPlace;
    std::size_t nextPlace;
  };
  std::vector<Change> changes;
  std::vector<Cover> covers;
  std::vector<SDL_Rect> footprints;
  const auto changeAt = [&](const Quad& quad, bool isShown, std::size_t place) {
    footprints.clear();
    addFootprints(quad, designToPixels, screen, footprints);
    for (const SDL_Rect& area : footprints) changes.push_back({area, isShown, place});
  };
  const auto went = [&](std::size_t place) { changeAt(shown[place], true, place); };
  const auto came = [&](std::size_t place) { changeAt(next[place], false, place); };
  const auto findAhead = [](const auto& list, std::size_t from, const auto& isPartner) {
    const std::size_t end = std::min(list.size(), from + kLookahead);
    for (std::size_t index = from; index < end; ++index) {
      if (isPartner(list[index])) return index;
    }
    return list.size();
  };
  // Skips the shorter run of quads that have gone or come before a partner; false when there is none ahead.
  const auto skipTo = [&](std::size_t& old, std::size_t& fresh, const auto& arePartners) {
    const std::size_t gone =
        findAhead(shown, old + 1, [&](const Quad& quad) { return arePartners(quad, next[fresh]); });
    const std::size_t come =
        findAhead(next, fresh + 1, [&](const Quad& quad) { return arePartners(shown[old], quad); });
    if (gone == shown.size() && come == next.size()) return false;
    if (gone < shown.size() && (come == next.size() || gone - old <= come - fresh)) {
      for (; old < gone; ++old) went(old);
    } else {
      for (; fresh < come; ++fresh) came(fresh);
    }
    return true;
  };
  const auto looksAlike = [&](const Quad& one, const Quad& other) { return looksTheSame(one, other, designToPixels); };

  std::size_t old = 0;
  std::size_t fresh = 0;
  while (old < shown.size() && fresh < next.size()) {
    if (looksAlike(shown[old], next[fresh])) {
      next[fresh] = shown[old];
      if (const auto hidden = hides(next[fresh], designToPixels)) covers.push_back({*hidden, old, fresh});
      ++old;
      ++fresh;
    } else if (skipTo(old, fresh, looksAlike)) {
      continue;
    } else if (isSameThing(shown[old], next[fresh]) || !skipTo(old, fresh, isSameThing)) {
      went(old++);
      came(fresh++);
    }
  }
  for (; old < shown.size(); ++old) went(old);
  for (; fresh < next.size(); ++fresh) came(fresh);

  // A change beneath a quad that stayed and hides it shows nowhere. Both frames have that quad in the same order with
  // all the others that stayed, so it lies above the change in both.
  std::vector<SDL_Rect> changed;
  std::vector<SDL_Rect> parts;
  for (const Change& each : changes) {
    std::vector<SDL_Rect> left{each.area};
    for (const Cover& cover : covers) {
      if ((each.shown ? cover.shownPlace : cover.nextPlace) <= each.place) continue;
      parts.clear();
      for (const SDL_Rect& area : left) addUncovered(area, cover.area, parts);
      left.swap(parts);
      if (left.empty()) break;
    }
    changed.insert(changed.end(), left.begin(), left.end());
  }
  return {.frame = std::move(next), .areas = changed.empty() ? changed : mergeAreas(changed, screen)};
}

}  // namespace tripod

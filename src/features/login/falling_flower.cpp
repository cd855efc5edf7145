/*
 * Builds a blossom from two nodes: a holder that carries size, tilt and flight, and an image
 * inside it that flips through the frames. The endless flipping needs no stop of its own, as the
 * image goes with the holder.
 */
#include "features/login/falling_flower.h"

#include "base/random.h"
#include "engine/actions.h"
#include "engine/widgets/image_view.h"

namespace tripod {
namespace {

constexpr int kFlowerZ = 100;
constexpr double kFrameSeconds = 0.1;
constexpr double kFallSeconds = 8;

// Points are offsets from wherever the holder starts, not screen positions.
std::vector<Vec2> anyPath(Random& random) {
  const std::vector<Vec2> paths[] = {
      {{0, 0}, {400, -370}, {500, -700}, {900, -1300}},
      {{400, 200}, {300, 0}, {400, -370}, {300, -700}, {400, -1300}},
      {{-100, 0}, {100, -100}, {300, -200}, {500, -350}, {900, -400}},
      {{-100, -400}, {100, -500}, {300, -550}, {500, -650}, {900, -800}},
  };
  return random.pick(paths);
}

}  // namespace

void dropFlower(Node& screen, Random& random) {
  Node& holder = screen.add<Node>();
  holder.setZ(kFlowerZ);
  // From half to double size; dividing by 100.0 keeps the fraction.
  holder.setScale(random.between(50, 200) / 100.0);
  holder.setRotation(random.between(-49, 50));
  // The start lies more than 100 units left of the screen's origin, so the blossom drifts in.
  holder.setX(-100 - random.between(1, 100));
  holder.setY(200 + random.between(700, 1000));
  holder.runAction(act::sequence({act::splineBy(kFallSeconds, anyPath(random)), act::removeSelf()}));

  const std::vector<std::string> frames{"flower-1.png", "flower-2.png", "flower-3.png", "flower-4.png"};
  holder.add<ImageView>(frames.front()).runAction(act::repeatForever(act::animate(frames, kFrameSeconds)));
}

}  // namespace tripod

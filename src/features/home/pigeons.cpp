#include "features/home/pigeons.h"

#include "base/random.h"
#include "engine/actions.h"
#include "engine/stage.h"
#include "engine/widgets/image_view.h"

namespace tripod {
namespace {

struct Path {
  Vec2 start;
  Vec2 end;
};

// The pigeons rise over the arena and fly leftwards out of the town, in the open sky between the labels of the
// buildings and the round buttons, so that none crosses the gift column on the right or a name it could hide.
constexpr std::array<Path, 7> kPaths{{{{500, 560}, {-160, 620}},
                                      {{500, 540}, {-160, 640}},
                                      {{500, 580}, {-160, 700}},
                                      {{500, 560}, {-160, 680}},
                                      {{500, 570}, {-160, 660}},
                                      {{500, 545}, {-160, 600}},
                                      {{500, 575}, {-160, 690}}}};
constexpr int kFlightSize = 5;
constexpr int kZ = 100;
constexpr double kScale = 0.2;
constexpr double kGrowth = 2;
constexpr double kFrameSeconds = 0.1;
constexpr double kFadeSeconds = 0.5;
constexpr double kFlightSeconds = 6;
constexpr int kLongestDelayTenths = 10;

void launchPigeon(Node& scene, const Path& path, double delay) {
  Node& holder = scene.addChild(scene.stage().make<Node>(), kZ);
  holder.setName("pigeon");
  holder.setPosition(path.start);
  holder.setScale(kScale, kScale);  // the picture faces left, the way they fly
  const Action flight = act::spawn(
      {act::splineBy(kFlightSeconds, {{0, 0}, path.end - path.start}), act::scaleBy(kFlightSeconds, kGrowth)});
  holder.runAction(act::sequence({act::delay(delay), flight, act::removeSelf()}));

  auto& pigeon = holder.add<ImageView>("pigeon_1.png");
  pigeon.setOpacity(0);
  pigeon.runAction(act::fadeIn(kFadeSeconds));
  pigeon.runAction(act::repeatForever(
      act::animate({"pigeon_1.png", "pigeon_2.png", "pigeon_3.png", "pigeon_4.png", "pigeon_5.png", "pigeon_6.png"},
                   kFrameSeconds)));
}

}  // namespace

void launchPigeons(Node& scene, Random& random) {
  for (int pigeon = 0; pigeon < kFlightSize; ++pigeon) {
    const Path& path = random.pick(kPaths);
    launchPigeon(scene, path, random.between(1, kLongestDelayTenths) / 10.0);
  }
}

}  // namespace tripod

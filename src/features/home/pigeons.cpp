/*
 * Launches a flight of pigeons, each as two nested nodes. launchPigeons picks a path and a delay
 * for each bird, and launchPigeon builds it: an outer holder carries position, mirroring, flight
 * and removal, while the picture inside it carries the fade and the wing beat. No handle is kept,
 * so a bird's life ends with the last action of its holder.
 */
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

// From the left of the town up and out to the right.
constexpr std::array<Path, 7> kPaths{{{{150, 400}, {800, 500}},
                                      {{150, 420}, {800, 650}},
                                      {{150, 410}, {800, 760}},
                                      {{150, 420}, {800, 600}},
                                      {{150, 400}, {800, 780}},
                                      {{150, 403}, {800, 720}},
                                      {{150, 410}, {800, 800}}}};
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
  holder.setScale(-kScale, kScale);  // the picture faces left; mirrored, it faces the way they fly
  // The spline's points are offsets from the holder's position, hence the leading {0, 0}: a path
  // from (150, 400) to (800, 500) flies by (650, 100).
  const Action flight = act::spawn(
      {act::splineBy(kFlightSeconds, {{0, 0}, path.end - path.start}), act::scaleBy(kFlightSeconds, kGrowth)});
  // Removal comes last in the sequence, and it takes the picture with its endless animation along.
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
    // Whole tenths from 1 to 10 give a delay of 0.1 to 1 second, so birds that drew the same path
    // need not overlap.
    launchPigeon(scene, path, random.between(1, kLongestDelayTenths) / 10.0);
  }
}

}  // namespace tripod

#pragma once

#include <optional>

#include "engine/bone.h"
#include "engine/widgets/widget.h"

namespace tripod {

struct Animation;
struct Movement;

enum class MovementEvent { kStart, kComplete, kLoopComplete };

/// A keyframed animation, as docs/animations.md describes. Its position is the origin of its bones. It plays while it
/// is on the stage, hidden or not. Events come from steps, never from `play` itself, and their handlers may play, stop
/// or remove the armature.
class Armature : public Widget {
 public:
  /// "loading" is the file "ani/loading.json". A missing or broken one is reported and stands in as an animation whose
  /// every movement completes at once.
  explicit Armature(Stage& stage, std::string_view animation = {});

  /// Throws when the animation has no such bone.
  Bone& bone(std::string_view name);

  /// Starts the movement from its beginning. Without `loop` the file says whether it repeats.
  void play(std::string_view movement, std::optional<bool> loop = {});
  /// The same by the movement's place in the file.
  void play(int index = 0, std::optional<bool> loop = {});
  /// Holds the present pose; no further event comes.
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }
  double speed() const { return speed_; }
  void setSpeed(double speed) { speed_ = speed; }
  /// The movement last started; empty for none.
  std::string movement() const;

  /// Called with the name of each event that a keyframe carries.
  void onFrameEvent(std::function<void(const std::string& event)> handler) { frameHandler_.set(std::move(handler)); }
  void onMovementEvent(std::function<void(MovementEvent event, const std::string& movement)> handler);
  /// Called each time that a movement reaches its end, whether it loops or not.
  void onComplete(std::function<void()> handler) { completeHandler_.set(std::move(handler)); }
  /// Makes it leave its parent when a movement reaches its end, after the handlers.
  void removeOnComplete() { removeOnComplete_ = true; }

  void readLayout(LayoutProperties& properties) override;

 protected:
  /// The copy has the file's own displays, and starts the movement that is playing afresh.
  std::shared_ptr<Node> cloneSelf() const override;
  void update(double seconds) override;

 private:
  void load(std::string_view animation);
  void makeBones();
  void start(const Movement& movement, std::optional<bool> loop);
  void pose();
  bool isInterrupted(unsigned run) const;
  void complete();

  std::string animationName_;
  std::shared_ptr<const Animation> animation_;
  std::vector<std::shared_ptr<Bone>> bones_;  ///< In the order of the animation's.
  const Movement* movement_ = nullptr;
  Handler<const std::string&> frameHandler_;
  Handler<MovementEvent, const std::string&> movementHandler_;
  Handler<> completeHandler_;
  double time_ = 0;
  double speed_ = 1;
  std::size_t nextCue_ = 0;
  unsigned run_ = 0;  ///< Changes with each play and stop, so that a step notices what its handlers did.
  bool playing_ = false;
  bool announced_ = false;
  bool looping_ = false;
  bool paused_ = false;
  bool removeOnComplete_ = false;
};

}  // namespace tripod

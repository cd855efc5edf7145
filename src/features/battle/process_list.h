#pragma once

#include <deque>
#include <list>

#include "base/scope.h"
#include "combat/stepper.h"
#include "features/battle/display_steps.h"
#include "features/battle/replay_cursor.h"

namespace tripod {

/// A small state machine whose `method` names its next step. One base process runs the heroes' actions; each stratagem
/// cast in a computed fight has a skill process beside it.
struct BattleProcess {
  enum class Type { kBase, kSkill };
  enum class Method {
    kStartingCompute,
    kJuqi,
    kPlayHeroStartAni,
    kCombatHurtCompute,
    kPlayHeroHurtAni,
    kPlayHeroFanjiAni,
    kPlayMiceSkillAni,
    kResume,
    kNextTurn,
    // These three hold the process.
    kDialogue,
    kHelp,
    kShowFightResult,
    /// It leaves the list at the end of the frame.
    kEnded,
  };

  Type type = Type::kBase;
  Method method = Method::kStartingCompute;
  /// Whether the method's display step has started its animations.
  bool waiting = false;
  combat::RoundObject roundObject;
  AnimationWaits ani_playing;
};

/// When the sides may cast their stratagems in a computed fight.
enum class CastRule {
  /// Beside the heroes' actions, as often as a stratagem is ready, the enemy's choice made in every frame.
  kQueued,
  /// One at a time, holding the heroes' turns while it plays; the sides choose after each display of hits, and a cast
  /// asked for while another plays is refused.
  kOneAtATime,
};

/// Advances a fight frame by frame: replays a record, or computes it and lets both sides cast their stratagems.
class ProcessList {
 public:
  using Resume = std::function<void()>;

  struct Hooks {
    /// Both call `resume` when the player has read them; a hole in the guide never does.
    std::function<void(const std::vector<DialogueLine>& lines, Resume resume)> showDialogue;
    std::function<void(const combat::HelpMarker& help, Resume resume)> showHelp;
    /// Called before each computed turn; true when it shows a guide, which holds the turn until `resume`.
    std::function<bool(Resume resume)> guideTurn;
    std::function<void(int round)> onRound;
    /// The record has run out, or a side is wiped out.
    std::function<void()> onEnd;
  };

  /// Replays `clashes` where there are any, and else computes the fight with `stepper`. Reports a new round wherever
  /// a step begins one.
  ProcessList(combat::Battlefield& field, RoundSteps& steps, Formation& formation,
              std::optional<std::vector<combat::Clash>> clashes, combat::Stepper& stepper, CastRule castRule,
              Hooks hooks);

  bool replay_mode() const { return cursor_.has_value(); }
  /// Whether the attacker's stratagems are cast for the player; always so in a replay.
  bool auto_fight() const { return auto_fight_ || replay_mode(); }
  void setAutoFight(bool on) { auto_fight_ = on; }

  /// Lets the heroes begin.
  void start() { clash_due_ = true; }
  /// One frame: a stratagem cast, every process's step, then the enemy's and Auto's choice of a stratagem.
  void step();

  /// Queues a cast, unless the stratagem is not ready, the armies are rotating or one at a time is the rule and another
  /// plays.
  void addSkillInQueue(combat::Camp camp, const combat::StratagemEntry& stratagem);
  /// Goes on with a fight that a guide is holding. False when none is.
  bool resumeFromGuide();
  /// While held, the clash after a rotation waits.
  void holdNextClash(bool held) { held_ = held; }
  /// Freezes the heroes' action on the screen where it stands: what it waits for, and on the screens whose casts hold
  /// the whole action, its figures and numbers too. A stratagem plays on.
  void pauseAll() const;

 private:
  using Method = BattleProcess::Method;
  using Step = void (RoundSteps::*)(const combat::RoundObject&, AnimationWaits&);

  struct Cast {
    combat::Camp camp;
    const combat::StratagemEntry* stratagem;
  };

  void castQueuedStratagem();
  void chooseStratagems();
  void queueFirstReady(combat::Camp camp);
  bool stratagemPlaying() const;
  void step(BattleProcess& process);
  void display(BattleProcess& process, Step step, Method next);
  void startAction(BattleProcess& process);
  void playHits(BattleProcess& process);
  void walkReplay(BattleProcess& process);
  void beginTurn(BattleProcess& process);
  void follow(BattleProcess& process, combat::Stepper::Next next);
  Resume afterGuide();
  /// Between its turn's start and its end: not between two turns.
  static bool showsAnAction(const BattleProcess& process);
  void rotateWhenIdle(BattleProcess& process);
  /// Where the base process goes for its next round object.
  Method nextObject() const { return replay_mode() ? Method::kStartingCompute : Method::kJuqi; }

  combat::Battlefield& field_;
  RoundSteps& steps_;
  Formation& formation_;
  std::optional<ReplayCursor> cursor_;
  combat::Stepper& stepper_;
  CastRule cast_rule_;
  Hooks hooks_;

  std::list<BattleProcess> process_list_;
  std::deque<Cast> skill_queue_;
  bool auto_fight_ = false;
  bool scrolling_ = false;
  /// A clash is ready to get its base process.
  bool clash_due_ = false;
  bool held_ = false;
  Scope scope_;
};

}  // namespace tripod

/*
 * Advances a fight one frame at a time by moving each process in a list from method to method; the
 * display steps draw, and the stepper or the replay cursor tells what comes next. A base process
 * enters when a clash is due, shows turn after turn and ends in a rotation, whose callback makes
 * the next clash due. In a computed fight a stratagem gets its own process, which pauses the
 * others and resumes them when it is over. Nothing blocks: a step whose animations still run is
 * looked at again in the next frame.
 */
#include "features/battle/process_list.h"

#include <algorithm>

#include "combat/fight.h"

namespace tripod {

using combat::Camp;
using Next = combat::Stepper::Next;
using Type = BattleProcess::Type;

ProcessList::ProcessList(combat::Battlefield& field, RoundSteps& steps, Formation& formation,
                         std::optional<std::vector<combat::Clash>> clashes, combat::Stepper& stepper, CastRule castRule,
                         Hooks hooks)
    : field_(field),
      steps_(steps),
      formation_(formation),
      cursor_(std::move(clashes)),
      stepper_(stepper),
      cast_rule_(castRule),
      hooks_(std::move(hooks)) {}

void ProcessList::step() {
  // While the armies move, no process steps and no stratagem is cast.
  if (scrolling_) return;
  // A held clash stays due, so it begins in the first frame after the hold is lifted.
  if (clash_due_ && !held_) {
    clash_due_ = false;
    stepper_.restartColumns();
    process_list_.emplace_front();
  }

  castQueuedStratagem();
  const int round = field_.shownRound();
  // Read once before the loop, so a stratagem that ends in this frame holds the heroes until the
  // next.
  const bool held = cast_rule_ == CastRule::kOneAtATime && stratagemPlaying();
  for (BattleProcess& process : process_list_) {
    if (!held || process.type == Type::kSkill) step(process);
  }
  // Ended processes are removed only after the loop, which is still walking the list while they
  // end.
  std::erase_if(process_list_, [](const BattleProcess& process) { return process.method == Method::kEnded; });
  if (field_.shownRound() != round) hooks_.onRound(field_.shownRound());

  if (cast_rule_ == CastRule::kQueued) chooseStratagems();
}

// The defender is queued first. Under one at a time, if both sides are ready, the defender's cast
// starts in the next frame and the attacker's request is dropped in the one after; if the
// defender's cast fails, the attacker's is tried instead.
void ProcessList::chooseStratagems() {
  if (replay_mode()) return;
  queueFirstReady(Camp::kDefender);
  if (auto_fight_) queueFirstReady(Camp::kAttacker);
}

bool ProcessList::stratagemPlaying() const {
  return std::ranges::any_of(process_list_, [](const BattleProcess& process) { return process.type == Type::kSkill; });
}

// The queue keeps a pointer, so the entry must outlive its wait. Duplicates are not filtered here;
// queueFirstReady does that for the automatic choices.
void ProcessList::addSkillInQueue(Camp camp, const combat::StratagemEntry& stratagem) {
  if (cast_rule_ == CastRule::kOneAtATime && stratagemPlaying()) return;
  if (!scrolling_ && field_.team(camp).isReady(stratagem)) skill_queue_.push_back({camp, &stratagem});
}

void ProcessList::pauseAll() const {
  for (const BattleProcess& process : process_list_) {
    if (!showsAnAction(process)) continue;
    process.ani_playing.pause();
    steps_.freeze(process.roundObject, true);
  }
}

bool ProcessList::resumeFromGuide() {
  const auto held = std::ranges::find(process_list_, Method::kHelp, &BattleProcess::method);
  if (held == process_list_.end()) return false;
  // In a replay this moves on to the next recorded object. In a computed fight it returns to
  // kJuqi, which asks the guide again, so the turn is computed only once the hook answers false.
  held->method = nextObject();
  return true;
}

void ProcessList::castQueuedStratagem() {
  if (skill_queue_.empty()) return;
  // Under one at a time, what was asked while another plays is refused, not kept for later.
  if (cast_rule_ == CastRule::kOneAtATime && stratagemPlaying()) return skill_queue_.clear();
  const Cast next = skill_queue_.front();
  skill_queue_.pop_front();
  auto cast = stepper_.cast(next.camp, *next.stratagem);
  // A stratagem that was ready when queued may no longer be castable. Its request is already off
  // the queue and is not tried again.
  if (!cast) return;

  for (const BattleProcess& process : process_list_) {
    process.ani_playing.pause();
    if (showsAnAction(process)) steps_.freeze(process.roundObject, true);
  }
  // Added after the loop, so the new process is not among those paused.
  process_list_.push_back({.type = Type::kSkill, .method = Method::kPlayMiceSkillAni, .roundObject = std::move(*cast)});
}

void ProcessList::queueFirstReady(Camp camp) {
  const auto* stratagem = field_.team(camp).firstReadyStratagem();
  // While no cast is possible, two sides would fill the queue faster than it empties.
  const bool queued = std::ranges::find(skill_queue_, stratagem, &Cast::stratagem) != skill_queue_.end();
  if (stratagem && !queued) addSkillInQueue(camp, *stratagem);
}

void ProcessList::step(BattleProcess& process) {
  switch (process.method) {
    case Method::kStartingCompute:
      if (replay_mode()) return walkReplay(process);
      // As a fight computed without a screen ends, also one in which nobody can act any more.
      if (stepper_.round() > combat::kRoundLimit) return follow(process, Next::kEnd);
      return follow(process, stepper_.startingCompute());
    case Method::kJuqi: return beginTurn(process);
    case Method::kPlayHeroStartAni: return startAction(process);
    case Method::kCombatHurtCompute:
      steps_.beforeStrike(process.roundObject);
      // A recorded object already carries its hits, so a replay goes straight to showing them.
      follow(process, replay_mode() ? Next::kHits : stepper_.combatHurtCompute(process.roundObject));
      return steps_.showEnergy();
    case Method::kPlayHeroHurtAni: return playHits(process);
    case Method::kPlayHeroFanjiAni: return display(process, &RoundSteps::playHeroFanjiAni, nextObject());
    case Method::kPlayMiceSkillAni: return display(process, &RoundSteps::playMiceSkillAni, Method::kPlayHeroHurtAni);
    case Method::kResume:
      // Resumes whatever the cast paused, then leaves the list at the end of this frame.
      for (const BattleProcess& other : process_list_) {
        other.ani_playing.resume();
        if (showsAnAction(other)) steps_.freeze(other.roundObject, false);
      }
      process.method = Method::kEnded;
      return;
    case Method::kNextTurn: return rotateWhenIdle(process);
    default: return;
  }
}

/// Runs the step in one frame, and moves on in the first later one in which its animations have ended.
void ProcessList::display(BattleProcess& process, Step step, Method next) {
  if (!std::exchange(process.waiting, true)) return (steps_.*step)(process.roundObject, process.ani_playing);
  if (!process.ani_playing.empty()) return;
  process.waiting = false;
  process.method = next;
}

void ProcessList::startAction(BattleProcess& process) {
  // Read before display, which sets the flag in the starting frame and clears it when the step is
  // over.
  const bool begun = process.waiting;
  display(process, &RoundSteps::playHeroStartAni, Method::kCombatHurtCompute);
  if (begun || steps_.waitsForTurnStart(process.roundObject)) return;
  // Its animations stay in the process's list, so the next step that waits waits for them too.
  process.waiting = false;
  // Goes on without the strike's computation, hits or counter display.
  process.method = nextObject();
}

void ProcessList::playHits(BattleProcess& process) {
  if (replay_mode()) field_.applyRecordedEnergy(process.roundObject);
  // A computed stratagem has its own process, which must wake the others. A replayed one runs in
  // the base process and simply moves on.
  const Method afterStratagem = process.type == Type::kSkill ? Method::kResume : nextObject();
  const bool started = process.waiting;
  display(process, &RoundSteps::playHeroHurtAni,
          process.roundObject.isStratagem() ? afterStratagem : Method::kPlayHeroFanjiAni);
  // True only in the frame that starts the hits, so the sides choose once for each display. During
  // a stratagem's own hits the requests are refused.
  if (!started && cast_rule_ == CastRule::kOneAtATime) chooseStratagems();
}

void ProcessList::walkReplay(BattleProcess& process) {
  const combat::RoundObject* object = cursor_->next();
  if (!object) return follow(process, cursor_->nextClash() ? Next::kRotation : Next::kEnd);
  if (object->dialogue) {
    process.method = Method::kDialogue;
    // Holding the process by reference works because list elements keep their address while others
    // come and go, and this one stays until its method is kEnded.
    hooks_.showDialogue(*object->dialogue, scope_.bind([this, &process] { process.method = nextObject(); }));
  } else if (object->help) {
    process.method = Method::kHelp;
    hooks_.showHelp(*object->help, afterGuide());
  } else {
    process.roundObject = *object;
    process.method = object->isStratagem() ? Method::kPlayMiceSkillAni : Method::kPlayHeroStartAni;
  }
}

void ProcessList::beginTurn(BattleProcess& process) {
  // Set before the hook is asked, so that a guide which resumes at once finds a process to
  // release. If there is no guide, follow replaces it.
  process.method = Method::kHelp;
  if (!hooks_.guideTurn(afterGuide())) follow(process, stepper_.juqi(process.roundObject));
}

void ProcessList::follow(BattleProcess& process, Next next) {
  switch (next) {
    case Next::kColumn: process.method = Method::kStartingCompute; break;
    case Next::kTurn: process.method = Method::kJuqi; break;
    case Next::kAction: process.method = Method::kPlayHeroStartAni; break;
    case Next::kHits: process.method = Method::kPlayHeroHurtAni; break;
    case Next::kRotation: process.method = Method::kNextTurn; break;
    case Next::kEnd:
      // No step leads out of this method, so the end is reported once for this process.
      process.method = Method::kShowFightResult;
      hooks_.onEnd();
      break;
  }
}

// Stratagems are left out in both their forms: as a process of their own and as a recorded object
// in the base process.
bool ProcessList::showsAnAction(const BattleProcess& process) {
  switch (process.method) {
    case Method::kPlayHeroStartAni:
    case Method::kCombatHurtCompute:
    case Method::kPlayHeroHurtAni:
    case Method::kPlayHeroFanjiAni: return process.type == Type::kBase && !process.roundObject.isStratagem();
    default: return false;
  }
}

ProcessList::Resume ProcessList::afterGuide() {
  return scope_.bind([this] { resumeFromGuide(); });
}

/// A stratagem's hits are meant for the armies that stood in front when it was cast, so the rotation waits for them,
/// as it waits for the numbers that a stunned hero's turn left running.
void ProcessList::rotateWhenIdle(BattleProcess& process) {
  if (process_list_.size() > 1 || !process.ani_playing.empty()) return;
  process.method = Method::kEnded;
  // Set before the rotation starts, so the choice of stratagems at the end of this same frame is
  // refused.
  scrolling_ = true;
  formation_.rotate(scope_.bind([this] {
    scrolling_ = false;
    clash_due_ = true;
  }));
}

}  // namespace tripod

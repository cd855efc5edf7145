/*
 * Plays back a duel whose course is already fixed in its record. onEnter builds heroes_ and
 * display lines up one entry of the record; from then on animation callbacks drive the run:
 * fightCore starts an action, strike and showHits animate it, and the last hit to end calls
 * nextAction, which returns to fightCore. entry_ and action_ mark the place in the record, while
 * entering_ and pending_ count the animations still awaited. After the last entry comes the
 * closing phase, if the record has one, and then the result panel, from which the player replays
 * or leaves.
 */
#include "features/duel/duel_window.h"

#include <fmt/core.h>
#include <cmath>

#include "common/bars/bottom.h"
#include "common/popups/dialogue_overlay.h"
#include "common/popups/level_up.h"
#include "common/popups/level_up_new.h"
#include "data/tables.h"
#include "engine/armature.h"
#include "engine/bone.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "features/battle/effects.h"
#include "features/battle/outcome_panels.h"
#include "features/battle/record_pictures.h"
#include "features/battle/scenery.h"
#include "features/duel/ui_battle3.h"
#include "model/player.h"
#include "shell/params/battle_params.h"
#include "shell/params/movie_params.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

using combat::Camp;
using combat::DuelAction;

constexpr auto kLayout = "brisko/combat_ui.json";
constexpr double kRowPitch = 101;
constexpr int kMostRows = 9;
constexpr double kRowsTop = 910;
constexpr int kRowZ = 2;
constexpr int kActingZ = 100;
constexpr int kEffectZ = 3;
constexpr int kFullScreenZ = 200;
constexpr int kTugZ = 100;
constexpr int kPanelZ = 200;
constexpr double kSpeed = 0.8;
constexpr double kPortraitScale = 0.65;
constexpr double kSkipAfter = 5;
constexpr double kPanelDelay = 0.7;
constexpr int kShownHeroRows = 8;
constexpr int kMovieSequel = 4;
constexpr Vec2 kMiddle{320, 480};
/// A damage number stands in the middle of its target's portrait and rises no higher than the row above, so that it is
/// whole in the top row too. It keeps, at its fullest, to the strip between the name beside the portrait and the
/// screen's edge.
constexpr double kNumberDrop = 30;
constexpr double kNumberRoom = 104;
/// How far the number's animation swells it at its fullest.
constexpr double kNumberSwell = 1.35;
/// The result shows its replay button beside the close one, the pair centred on the panel.
constexpr double kReplayX = 200;
constexpr double kCloseBesideReplayX = 420;
constexpr Color kHurtTint{255, 0, 0};
constexpr Color kFullColour{255, 255, 255};

/// Plays the movement and calls each callback at its frame event, once. One whose event never comes, as in a missing
/// animation, is called when the movement ends.
void playMovement(Armature& armature, std::string_view movement,
                  std::vector<std::pair<std::string, std::function<void()>>> at, double speed = kSpeed) {
  // Both handlers share this list, so a callback that has run at its event is found empty on
  // completion. An entry is emptied before it is called, so it does not run again even if it sets
  // off the same event. Callbacks left over at the end run in list order.
  auto pending = std::make_shared<decltype(at)>(std::move(at));
  const auto fire = [pending](const std::string& event) {
    for (auto& [name, callback] : *pending) {
      if (name == event && callback) std::exchange(callback, nullptr)();
    }
  };
  armature.onFrameEvent(fire);
  armature.onComplete([pending] {
    for (auto& each : *pending) {
      if (each.second) std::exchange(each.second, nullptr)();
    }
  });
  armature.setSpeed(speed);
  armature.play(movement, false);
}

std::string portrait(int icon) {
  return fmt::format("items/{}-2.png", icon);
}

}  // namespace

// A hero of the record together with the nodes that show it. The row is held here; figure and
// picture are plain pointers to nodes placed inside it and must not be used once it is gone.
struct DuelWindow::Hero {
  combat::DuelHero data;
  bool attacker = true;
  std::shared_ptr<Widget> row;
  Armature* figure = nullptr;
  ImageView* picture = nullptr;
  // The health after the hits shown so far. data.hp keeps the starting value, against which the
  // bar is measured.
  double hp = 0;
  // The rounds of the "delay" movement left before the hero enters.
  int loop = 0;

  Widget& hero() const { return row->find("pnl_hero"); }
};

DuelWindow::DuelWindow(Client& client) : WINDOW(client, kName, kLayout) {}

// Defined here because Hero, which heroes_ holds, is a complete type only from this point on.
DuelWindow::~DuelWindow() = default;

std::vector<double> DuelWindow::health() const {
  std::vector<double> health;
  for (const Hero& hero : heroes_) health.push_back(hero.hp);
  return health;
}

void DuelWindow::create(const WindowParams&) {
  ui().setVisible("btn_skip", false);
  ui().onTap("btn_skip", [this] {
    // Emptying heroes_ first stops the playback: a callback that still reaches fightCore returns
    // there at once.
    clear();
    showFightResult(false);
  });
  ui().setVisible("pnl_skill_effect", false);
  // The feature that a new level opens is reached from here.
  listen<LevelUpClosed>([this] { bgm().play(); });
  listen<Battle3Ended>([this] { showFightResult(true); });
}

// The final phase lives for the run; its timers end with the screen.
void DuelWindow::prepareExit() {
  get<uiBattle3>().clear();
}

// The replay button calls this again with params_, so whatever a run changes has to be reset here
// or in clear.
void DuelWindow::onEnter(const WindowParams& given) {
  params_ = given.get<DuelParams>();
  hideBars();
  ui().setVisible("btn_skip", false);
  // The duel's fights between players are the arena's, the ring's and the robbers'; one from the mail goes by its
  // stage like any other.
  BattleParams scenery{.parent = params_.parent == kMailWindow ? std::string() : params_.parent};
  if (params_.result.retval) scenery.result.retval = combat::BattleRetval{.map_id = duel().map_id};
  bgm().fight(sceneryOf(scenery, tables(), true).music);
  if (!params_.result.retval) return;

  const combat::DuelSides& sides = duel().baseInfo;
  ui().setText("lbl_name_left", sides.att.guidInfo.char_name);
  ui().setText("lbl_name_right", sides.def.guidInfo.char_name);
  ui().setText("lbl_power_left", sides.att.guidInfo.power.value_or(""));
  ui().setText("lbl_power_right", sides.def.guidInfo.power.value_or("???"));
  showRecordIcon(ui().find("pnl_head_left/img_head"),
                 fmt::format("items/{}-1.png", sides.att.guidInfo.icon.value_or(90)));
  showRecordIcon(ui().find("pnl_head_right/img_head"),
                 fmt::format("items/{}-1.png", sides.def.guidInfo.icon.value_or(47)));

  // The first pair goes back to the start of the record, and the second forgets animations awaited
  // by an earlier run.
  entry_ = action_ = 0;
  entering_ = pending_ = 0;
  if (duel().combat.empty()) return log().cclog("the duel has no fight entry");
  prepare();
  display();

  // A duel whose open_map is 1 gets no skip button, one from the arena has it at once, and others
  // get it after five seconds.
  if (duel().open_map == 1) return;
  if (params_.parent == kArenaWindow) return ui().setVisible("btn_skip", true);
  skip_timer_ = after(kSkipAfter, [this] { ui().setVisible("btn_skip", true); });
}

void DuelWindow::prepare() {
  for (const combat::DuelHero& data : duel().heroes()) {
    Hero& hero = heroes_.emplace_back();
    hero.data = data;
    // The new hero is already counted, so the size is its place counted from 1. With 5 in the
    // attackers' square, the first five are attackers and the sixth is a defender, which relies on
    // heroes() listing the attackers first.
    hero.attacker = std::ssize(heroes_) <= std::ssize(duel().baseInfo.att.square);
    hero.hp = hero.data.hp;
    hero.row = stage().layouts().load(hero.attacker ? "brisko/combat_hero_left.json" : "brisko/combat_hero_right.json");
    ui().addChild(hero.row, kRowZ);
    hero.row->setVisible(false);

    Armature& figure = hero.hero().find("pnl_head").add<Armature>("combat_ani");
    figure.setSpeed(kSpeed);
    auto picture = stage().make<ImageView>();
    showRecordIcon(*picture, portrait(hero.data.icon));
    picture->setScale(kPortraitScale);
    hero.picture = picture.get();
    figure.bone("pnl_head").setDisplay(picture);
    hero.figure = &figure;
    // The callback keeps a position and not a reference, so it stays right even if adding the next
    // heroes moves the earlier ones in memory.
    const std::size_t position = heroes_.size() - 1;
    figure.onComplete(bind([this, position] {
      Hero& each = heroes_[position];
      const std::string movement = each.figure->movement();
      // display sets loop to the row's number, so row 1 waits one round and row 3 waits three, and
      // the rows enter one after another from the top. The last "enter" to end starts the fight.
      if (movement == "delay" && --each.loop == 0) each.figure->play("enter", false);
      if (movement == "enter" && --entering_ == 0) entered();
      // showHits has stored the new health by now; the label, the bar and the grey of a fallen
      // hero follow when the flinch is over.
      if (movement == "defence") {
        each.hero().setText("lbl_hp", fmt::format("{}", each.hp));
        // Rounding up keeps a living hero's bar from looking empty: 3 of 1000 is 0.3 percent and
        // shows as 1. The lower limit of 1 on the starting health avoids a division by zero.
        each.hero().find<LoadingBar>("hp_bar").setPercent(
            each.hp <= 0 ? 0 : std::ceil(each.hp / std::max(1.0, each.data.hp) * 100));
        each.picture->setGrey(each.hp <= 0);
        each.figure->setTint(kFullColour);
      }
    }));

    Widget& row = hero.hero();
    row.setText("lbl_name", hero.data.name);
    row.setText("lbl_hp", fmt::format("{}", hero.hp));
    row.setText("lbl_soldier", fmt::format("{}", hero.data.soldiers));
    row.find<LoadingBar>("hp_bar").setPercent(100);
    // A hero without soldiers, or with a soldier type of kNone, gets the infantry badge.
    const Arm kind = hero.data.soldier_id > 0 ? tables().BasicSoldier[hero.data.soldier_id].type : Arm::kInfantry;
    row.setImage("img_solider", soldierBadge(kind == Arm::kNone ? Arm::kInfantry : kind));
  }
}

void DuelWindow::display() {
  const combat::DuelEntry& entry = duel().combat[entry_];
  const int rows = static_cast<int>(std::max(entry.a_troops.size(), entry.d_troops.size()));
  // Centres a short line-up where nine rows would stand. Nine rows span 910 down to 910 - 9 * 101
  // = 1; five rows start at 910 - 4 * 101 / 2 = 708 and end at 203, around the same middle.
  const double top = kRowsTop - (kMostRows - rows) * kRowPitch / 2;
  for (const auto* troops : {&entry.a_troops, &entry.d_troops}) {
    for (int i = 1; i <= std::ssize(*troops); ++i) {
      Hero* hero = this->hero((*troops)[static_cast<std::size_t>(i - 1)]);
      // An index without a hero leaves its place empty; the others keep their rows, since the
      // height comes from i.
      if (!hero) continue;
      hero->row->setPosition({0, top - i * kRowPitch});
      hero->row->setVisible(true);
      hero->loop = i;
      hero->figure->setTint(kFullColour);
      hero->figure->play("delay", true);
      ++entering_;
    }
  }
  // Runs one past the row count, so there is a line above the first row and one below the last.
  for (int j = 0; j <= rows; ++j) {
    auto& split = ui().add<ImageView>("combat_split.png");
    split.setPosition({320, top - j * kRowPitch - 0.5});
    split.setZ(1);
    separators_.push_back(share(split));
  }
  // With nobody to enter, no animation would end and call this, and the duel would stand still.
  if (entering_ == 0) entered();
}

void DuelWindow::entered() {
  auto& lines = params_.result.dialogue.before;
  if (lines.empty()) return fightCore();
  // The exchange empties the list, so later entries of the same duel go straight to the fight.
  get<DialogueOverlay>().show(std::exchange(lines, {}), bind([this] { fightCore(); }));
}

// Starts one action and returns; the end of its animations leads back here through nextAction.
// Once an entry's actions are used up, the next entry is lined up, and after the last one the tug
// of war follows if both surplus values are present, else the result. With heroes_ empty, as after
// clear, it does nothing.
void DuelWindow::fightCore() {
  if (heroes_.empty()) return;
  Widget& effects = ui().find("pnl_skill_effect");
  effects.setVisible(false);
  const auto& actions = duel().combat[entry_].round_arr;
  if (action_ >= actions.size()) {
    if (++entry_ < duel().combat.size()) {
      action_ = 0;
      hideRows();
      return display();
    }
    if (duel().a_surplusValue && duel().d_surplusValue) return startTugOfWar();
    return showFightResult(true);
  }

  const DuelAction& action = actions[action_];
  Hero* actor = hero(action.a_index);
  // An action whose actor is not found is passed over, since no animation would start to carry the
  // run on.
  if (!actor) return nextAction();
  actor->figure->setTint(kFullColour);
  actor->figure->play("attack", false);
  effects.removeAllChildren();
  // For a defender the layer is mirrored about its origin, which therefore moves to the right
  // edge: a point at 100 inside it appears at 640 - 100 = 540.
  effects.setScale(actor->attacker ? 1 : -1, 1);
  effects.setPosition({actor->attacker ? 0.0 : 640.0, 0});
  strike(action, action.magic ? tables().BasicSkills.find(*action.magic) : nullptr);
  se().play("sounds/skill_1001_1.mp3");
}

// Plays the blow on the actor's row. A plain attack or a single-target move shows its hits when
// the blow ends; other moves go on to a full-screen effect, whose "effect" event brings the hits.
// The callbacks hold a reference to the action, so the duel's record has to stay unchanged until
// they have run.
void DuelWindow::strike(const DuelAction& action, const SkillRow* move) {
  Hero& actor = *hero(action.a_index);
  actor.row->setZ(kActingZ);
  const std::string name = move ? "skill_" + move->effect : "attack_1";
  Armature& blow = actor.hero().find("pnl_armature").add<Armature>(name);
  blow.setZ(kEffectZ);
  const bool single = !move || move->sort == SkillTarget::kSingle;
  playMovement(blow, "attack", {{"end", bind([this, &blow, &action, move, single] {
                                   removeLater(blow);
                                   if (single) return showHits(action, move, false);
                                   Widget& effects = ui().find("pnl_skill_effect");
                                   effects.removeAllChildren();
                                   effects.setZ(kFullScreenZ);
                                   effects.setVisible(true);
                                   Armature& wide = effects.add<Armature>("skill_" + move->effect);
                                   wide.setPosition(kMiddle);
                                   playMovement(
                                       wide, "effect",
                                       {{"effect", bind([this, &action, move] { showHits(action, move, true); })},
                                        {"end", bind([this] { ui().setVisible("pnl_skill_effect", false); })}});
                                 })}});
}

// Applies the hits of one action together. `tinted` is set for the full-screen moves: their
// targets turn red, and one sound stands for all the hits instead of one for each.
void DuelWindow::showHits(const DuelAction& action, const SkillRow* move, bool tinted) {
  for (const combat::DuelHit& hit : action.round) {
    Hero* target = hero(hit.d_index);
    if (!target) continue;
    showDamage(*target, hit.hurt);
    Armature& effect = target->hero().find("pnl_armature").add<Armature>(move ? "skill_" + move->effect : "defence_1");
    effect.setZ(kEffectZ);
    target->row->setZ(kActingZ);
    playMovement(effect, "hit", {{"", bind([this, &effect] {
                                    removeLater(effect);
                                    hitEnded();
                                  })}});
    target->figure->play("defence", false);
    if (tinted) target->figure->setTint(kHurtTint);
    // hit.hp is the health that remains, so it replaces the stored value; hurt is used for the
    // number alone.
    target->hp = std::max(0.0, hit.hp);
    // With three targets the count reaches 3, and the third call of hitEnded starts the next
    // action.
    ++pending_;
    if (!tinted) se().play("sounds/hit_1.mp3");
  }
  if (tinted) se().play("sounds/hit_1.mp3");
  // An action that reaches nobody goes on as after its last hit.
  if (pending_ == 0) nextAction();
}

void DuelWindow::showDamage(Hero& target, double hurt) {
  Armature& number = fx::showNumber(target.hero(), fx::Number::kDamage, hurt, 0, {});
  number.setSpeed(kSpeed);
  const Vec2 head = target.hero().find("pnl_head").position();
  const Node& label = number.bone("Layer2").display()->find("lbl_number");
  // A label 120 wide at scale 1 swells to 120 * 1.35 = 162, more than the room of 104, so the
  // number is scaled by 104 / 162, about 0.64.
  const double widest = label.size().width * label.scale().x * kNumberSwell;
  if (widest > kNumberRoom) number.setScale(kNumberRoom / widest);
  // Set after the scale, because the label's offset inside the number shrinks with it; taking the
  // scaled offset off puts the label over the portrait.
  number.setPosition({head.x - label.position().x * number.scale().x, head.y - kNumberDrop});
}

void DuelWindow::hitEnded() {
  // Tests for exactly 0: a hit that ends after clear has reset the count takes it to -1 and does
  // not advance the duel.
  if (--pending_ == 0) nextAction();
}

void DuelWindow::nextAction() {
  ++action_;
  fightCore();
}

// Puts the rows away between two entries but keeps heroes_, so survivors carry their health into
// the next one.
void DuelWindow::hideRows() {
  for (Hero& hero : heroes_) {
    hero.row->setVisible(false);
    hero.row->setZ(kRowZ);
  }
  for (const auto& split : separators_) split->removeFromParent();
  separators_.clear();
}

// Drops the heroes as well as their rows. prepare appends to heroes_ and tells the sides apart by
// its size, so this has to run before a replay. A second call in a row finds nothing left to
// remove, as when skipping clears here and again in revealPanel.
void DuelWindow::clear() {
  pending_ = 0;
  get<uiBattle3>().clear();
  for (Hero& hero : heroes_) hero.row->removeFromParent();
  heroes_.clear();
  for (const auto& split : separators_) split->removeFromParent();
  separators_.clear();
  ui().find("pnl_skill_effect").removeAllChildren();
}

// Passes on the health left after the fights, not the starting values. Control returns through the
// Battle3Ended message, for which create listens.
void DuelWindow::startTugOfWar() {
  auto& phase = get<uiBattle3>();
  ui().addChild(share(phase.create()), kTugZ);
  std::vector<Battle3Hero> heads;
  for (const Hero& hero : heroes_) heads.push_back({.hp = hero.hp, .attacker = hero.attacker, .icon = hero.data.icon});
  phase.show(*duel().a_surplusValue, *duel().d_surplusValue, heads);
}

// Can run twice for one duel: if there are closing lines, it shows them first and is called again
// when they are over. `delayed` leaves the final scene in view for 0.7 seconds before the panel; a
// skip or closing lines do without the pause.
void DuelWindow::showFightResult(bool delayed) {
  se().stop();
  skip_timer_.cancel();
  ui().setVisible("btn_skip", false);
  // Once the closing lines have been told, neither set is told again, not even on a replay.
  if (auto& dialogue = params_.result.dialogue; !dialogue.after.empty()) {
    dialogue.before.clear();
    return get<DialogueOverlay>().show(std::exchange(dialogue.after, {}), bind([this] { showFightResult(false); }));
  }
  if (params_.parent == kMovieWindow) {
    reveal_ = after(0, [this] {
      // Fetched before the window is replaced, since this window may not outlive the replacement.
      Client& game = client();
      windows().replaceWindow(kMovieWindow, MovieParams{kMovieSequel});
      game.get<BGM>().play();
    });
    return;
  }

  const combat::DuelRetval& outcome = duel();
  panel_ = stage().layouts().load("brisko/combat_result.json");
  ui().addChild(panel_, kPanelZ);
  panel_->setVisible(false);
  fillResultPanel(*panel_,
                  {.results = outcome.results.value_or(0),
                   .items_list = outcome.items_list,
                   .m_stars = outcome.m_stars,
                   .add_exp = outcome.add_exp,
                   .d_soldier_list = outcome.d_soldier_list},
                  player());
  // Hides the hero rows from the ninth on and stops at the first number that the layout lacks.
  for (int row = kShownHeroRows + 1; Widget* extra = panel_->tryFind(fmt::format("pnl_{}", row)); ++row) {
    extra->setVisible(false);
  }
  panel_->setVisible("img_win", outcome.won());
  panel_->setVisible("img_lose", !outcome.won());
  panel_->setVisible("btn_replay", true);
  panel_->find("btn_replay").setX(kReplayX);
  panel_->find("btn_close").setX(kCloseBesideReplayX);
  for (const char* oneKey : {"btn_1key_soilder", "btn_1key_enchant", "btn_1key_train"}) {
    panel_->setVisible(oneKey, false);
  }
  int number = 0;
  // The order matters: btn_1 opens the heroes, btn_2 the equipment and btn_3 the horses.
  for (const char* window : {kHeroListWindow, kEquipmentListWindow, kHorseWindow}) {
    panel_->onTap(fmt::format("btn_{}", ++number), [this, window] {
      get<ccBottom>().selected = ccBottom::kHome;
      windows().replaceWindow(window);
    });
  }
  panel_->onTap("btn_replay", [this] {
    panel_->removeFromParent();
    panel_.reset();
    // The panel became visible through revealPanel, which has already cleared the heroes, so
    // prepare starts from an empty list.
    onEnter(params_);
  });
  panel_->onTap("btn_close", [this] { leave(); });
  // The exchange takes the level-up out of the result, so a replay does not announce it again.
  if (auto& level = params_.result.retval->up_level) get<ccLevelUp>().show(*std::exchange(level, std::nullopt));

  if (!delayed) return revealPanel();
  reveal_ = after(kPanelDelay, [this] { revealPanel(); });
}

void DuelWindow::revealPanel() {
  // The heroes are cleared just now, not when the result is built, so that the last scene stays
  // visible during the delay.
  clear();
  panel_->setVisible(true);
  announce("show_fight_result");
}

// Goes back to the window that started the duel, or to the campaign if none is named. BackParams
// marks a return; it is left out for the arena and when the duel's stage equals new_map, so that
// the window opens as on a first visit. The parent's name and the client are taken beforehand,
// since this window may go with the replacement.
void DuelWindow::leave() {
  const std::string parent = params_.parent;
  const bool opened = duel().new_map && duel().map_id && *duel().new_map == *duel().map_id;
  Client& game = client();
  if (parent.empty()) {
    windows().replaceWindow(kCampaignWindow, BackParams{});
  } else if (parent == kArenaWindow || opened) {
    windows().replaceWindow(parent);
  } else {
    windows().replaceWindow(parent, BackParams{});
  }
  game.get<BGM>().play();
}

void DuelWindow::removeLater(Node& node) {
  // Callers run inside the node's own animation callback, so the removal waits for a timer of 0
  // seconds. The captured pointer keeps the node alive until then.
  after(0, [gone = share(node)] { gone->removeFromParent(); });
}

// Finds a hero by its place in the record. A negative index or one past the end gives null, which
// callers that take indices from the record must allow for; the pointer is good until heroes_
// changes.
DuelWindow::Hero* DuelWindow::hero(int index) {
  return index >= 0 && index < std::ssize(heroes_) ? &heroes_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace tripod

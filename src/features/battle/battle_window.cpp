#include "features/battle/battle_window.h"

#include <algorithm>

#include "base/clock.h"
#include "base/random.h"
#include "common/guide/help_nav_overlay.h"
#include "common/popups/dialogue_overlay.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "features/battle/battle_ending.h"
#include "features/battle/battle_guide.h"
#include "features/battle/effects.h"
#include "features/battle/scenery.h"
#include "model/config.h"
#include "model/player.h"
#include "proxy/map_proxy.h"
#include "proxy/troops_proxy.h"
#include "shell/float_texts.h"
#include "shell/sound_switches.h"

namespace tripod {
namespace {

constexpr auto kLayout = "brisko/combat_v1_0_ui.json";
constexpr Vec2 kAutoTextOffset{-40, 40};

combat::Rules rulesOf(const Config& config, Random& random) {
  return {config.combat_crit_hurt, config.combat_block_hurt, combat::drawsFrom(random)};
}

/// A reply that names no hero on either side, such as the taking of a free ring, holds no fight.
bool hasSides(const combat::BattleRetval& record) {
  for (const combat::Side* side : {&record.baseInfo.att, &record.baseInfo.def}) {
    for (const auto& army : side->square) {
      if (!army.empty()) return true;
    }
  }
  return false;
}

/// The field as the screen's rules have it before the first turn.
const combat::Battlefield& prepared(combat::Battlefield& field, combat::RuleSet ruleSet) {
  combat::prepareEarlierFight(ruleSet, field);
  return field;
}

}  // namespace

/// What lasts for one fight.
struct BattleWindow::Battle {
  Battle(BattleWindow& window, const BattleParams& params, const combat::BattleRetval& record, const ScreenRules& rules)
      : random(window.seed_ = static_cast<std::uint64_t>(window.client().clock().now())),
        field(record.baseInfo, window.tables()),
        stage(window.ui(), window.tables(), record.baseInfo, prepared(field, rules.ruleSet), window.controls()),
        formation(window.ui(), field, window.player().config.soldier_ratio),
        steps(field, stage, formation, window.tables(), window.se()),
        earlier(rules.earlier ? std::make_unique<EarlierSteps>(steps, field, *rules.earlier, record.combat.has_value())
                              : nullptr),
        stepper(combat::makeStepper(rules.ruleSet, field, rulesOf(window.player().config, random))),
        processes(field, earlier ? static_cast<RoundSteps&>(*earlier) : steps, formation, record.combat, *stepper,
                  rules.castRule, window.hooks()),
        ending(window.client(), stage, field, params,
               {.stop =
                    [this, halts = rules.haltsAtResult] {
                      loop.cancel();
                      if (halts) processes.pauseAll();
                    },
                .silenceBeforeReview = rules.haltsAtResult,
                .onSkipPending = [this](bool pending) { processes.holdNextClash(pending); },
                .skipClearedStagesOnly = rules.skipClearedStagesOnly}) {}

  Random random;
  /// The pictures of the effects, each uploaded in a frame of its own before the fight begins.
  std::vector<std::string> unready;
  Timer warming;
  combat::Battlefield field;
  BattleStage stage;
  Formation formation;
  DisplaySteps steps;
  std::unique_ptr<EarlierSteps> earlier;
  std::unique_ptr<combat::Stepper> stepper;
  ProcessList processes;
  BattleEnding ending;
  Timer loop;
};

BattleWindow::BattleWindow(Client& client, std::string_view name, ScreenRules rules)
    : WINDOW(client, std::string(name), kLayout), rules_(rules) {}

BattleWindow::~BattleWindow() = default;

const combat::Battlefield* BattleWindow::battlefield() const {
  return battle_ ? &battle_->field : nullptr;
}

void BattleWindow::onEnter(const WindowParams& params) {
  // A second fight's reply can arrive while one is on the screen; it starts on fresh widgets.
  if (std::exchange(battle_, nullptr)) {
    build(kLayout, scene());
    create(params);
  }
  get<HelpNavOverlay>().hide();
  hideBars();

  const auto battle = params.get<BattleParams>();
  const Scenery scenery = sceneryOf(battle, tables(), rules_.musicByStageType);
  bgm().fight(scenery.music);
  if (scenery.background) ui().setImage("img_background", *scenery.background);
  if (!battle.result.retval || !hasSides(*battle.result.retval)) return offerWayBack(battle);

  battle_ = std::make_unique<Battle>(*this, battle, *battle.result.retval, rules_);
  // The opening banner gives the effects time to be decoded and uploaded.
  battle_->unready = fx::prepare(stage(), battle_->steps.animations());
  std::ranges::reverse(battle_->unready);
  battle_->warming = eachFrame([this] { warmAnEffect(); });
  battle_->processes.setAutoFight(auto_choice_);
  // A replay only disables the box: its tick stays as the layout has it, whatever the player chose before.
  if (battle_->processes.replay_mode()) {
    battle_->stage.setAutoEnabled(false);
  } else {
    battle_->stage.setAuto(battle_->processes.auto_fight(), true);
  }
  battle_->loop = eachFrame([this] { battle_->processes.step(); });
  start(battle.result.dialogue.before);
}

void BattleWindow::onExit(bool) {
  bgm().play();
  // By then the widgets are gone, and with them the last users of the battle's pictures.
  stage().scheduler().nextFrame(lifetime(), [this] { stage().purgeTextures(); });
}

void BattleWindow::prepareExit() {
  battle_.reset();
}

void BattleWindow::create(const WindowParams&) {
  listen<MapSaved>([this](const MapSaved& saved) {
    if (battle_) battle_->ending.onSaved(saved.params);
  });
  // A refill that fell short of soldiers is not reported as done: only a full one floats its success.
  listen<SoldiersRefilled>([this](const SoldiersRefilled& refill) {
    if (refill.b_gou && !refill.fellShort()) floatTexts().showFloatlabel("补兵成功！");
  });
}

/// Without a record, or one without heroes, there is no fight that could end, so Skip is the way out.
void BattleWindow::offerWayBack(const BattleParams& battle) {
  ui().setVisible("btn_skip", true);
  ui().onTap("btn_skip", [this, battle] { windows().replaceWindow(returnWindow(battle), wayBack(battle)); });
}

void BattleWindow::start(const std::vector<DialogueLine>& openingLines) {
  const auto begin = bind([this] { fx::showStart(ui(), [this](const Armature&) { battle_->processes.start(); }); });
  if (openingLines.empty()) return begin();
  after(0, [this, openingLines, begin] { get<DialogueOverlay>().show(openingLines, begin); });
}

void BattleWindow::warmAnEffect() {
  std::vector<std::string>& unready = battle_->unready;
  if (unready.empty()) return battle_->warming.cancel();
  stage().pictures().prepare(unready.back());
  unready.pop_back();
}

BattleStage::Handlers BattleWindow::controls() {
  return {.onStratagem = [this](int slot, const Node& button) { tapStratagem(slot, button); },
          .onAuto = [this](bool on, const Node& box) { switchAuto(on, box); },
          .onSkip = [this] { battle_->ending.skip(); },
          .gradedFrames = rules_.gradedFrames};
}

ProcessList::Hooks BattleWindow::hooks() {
  return {.showDialogue = [this](const auto& lines, auto resume) { get<DialogueOverlay>().show(lines, resume); },
          .showHelp = [this](const auto& help, auto resume) { showHelpMarker(get<HelpNavOverlay>(), help, resume); },
          .guideTurn = [this](auto resume) { return showFirstCombatGuide(get<HelpNavOverlay>(), resume); },
          .onRound = [this](int round) { battle_->ending.offerSkip(round); },
          .onEnd = [this] { battle_->ending.finish(); }};
}

void BattleWindow::tapStratagem(int slot, const Node& button) {
  ProcessList& processes = battle_->processes;
  if (slot == 0 && processes.replay_mode() && processes.resumeFromGuide()) return get<HelpNavOverlay>().hide();

  const auto& stratagems = battle_->field.team(combat::Camp::kAttacker).role_skill;
  if (slot >= std::ssize(stratagems)) return;
  if (processes.auto_fight()) return floatTexts().showFloatlabel("自动战斗时不能释放技能", &button);
  processes.addSkillInQueue(combat::Camp::kAttacker, stratagems[slot]);
}

void BattleWindow::switchAuto(bool on, const Node& box) {
  auto_choice_ = on;
  battle_->processes.setAutoFight(on);
  floatTexts().showFloatlabel(on ? "自动战斗开启" : "自动战斗关闭", &box, kAutoTextOffset);
}

}  // namespace tripod

// Every journey again, with one reply spoiled at a time.

#include <gtest/gtest-spi.h>

#include "engine/stage.h"
#include "journeys/journey.h"
#include "journeys/restless_player.h"
#include "journeys/spoiled_reply.h"
#include "shell/params/battle_params.h"

namespace tripod {
namespace {

constexpr int kUsualTrialsPerJourney = 10;
/// Every journey repeats the login's loads, so between them they spoil those often enough.
constexpr double kShareOfLoginCommands = 0.25;
/// A spoiled journey is given up when, outside a battle, it has sent nothing new for this long.
constexpr int kStallFrames = 30 * Stage::kStepsPerSecond;
constexpr int kMovesAfterwards = 60;
constexpr double kChanceToSpoilAfterwards = 0.4;

/// While it lives, a failed expectation is no failure: it ends the journey, as a failed touch does.
class EndAtFirstSurprise final : public testing::ScopedFakeTestPartResultReporter {
 public:
  EndAtFirstSurprise() : ScopedFakeTestPartResultReporter(nullptr) {}
  void ReportTestPartResult(const testing::TestPartResult& result) override { throw DriverError(result.summary()); }
};

using CommandCounts = std::map<std::string, int>;

/// How often each command is sent when all goes well, and those of them whose replies carry a fight.
CommandCounts commandsOf(Lord lord, void (*play)(Game&), std::vector<std::string>* fights = nullptr) {
  CommandCounts counts;
  Game game(lord);
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    const bool fight = text.find("\"baseInfo\"") != std::string::npos;
    if (fights && fight && std::ranges::find(*fights, request.command) == fights->end()) {
      fights->push_back(request.command);
    }
    ++counts[request.command];
    return text;
  });
  play(game);
  return counts;
}

std::string pickCommand(const CommandCounts& ofJourney, const CommandCounts& ofLogin, Random& random) {
  std::vector<std::string> own;
  std::vector<std::string> shared;
  for (const auto& [command, count] : ofJourney) (ofLogin.contains(command) ? shared : own).push_back(command);
  return random.pick(own.empty() || random.chance(kShareOfLoginCommands) ? shared : own);
}

/// Plays the journey as far as it goes with that reply spoiled. A reply that is held back ends it at once.
void playSpoiled(Trial& trial, const Journey& journey, const std::string& command, int repliesBefore, Fault fault) {
  Game& game = trial.game();
  const bool heldBack = fault == Fault::kNoAnswer || fault == Fault::kLate;
  int quietFrames = 0;
  game.network().setFilter([&](const Network::Request& request, const std::string& text) {
    quietFrames = 0;
    if (request.command != command || repliesBefore-- != 0) return text;
    if (heldBack) game.network().hold(command);
    trial.tally().commands.insert(command);
    return spoilReply(command, text, fault, trial.random());
  });
  trial.watchFrames([&] {
    if (repliesBefore >= 0 || (!heldBack && game.window() == kBattleWindow)) return;
    if (heldBack || ++quietFrames > kStallFrames) throw DriverError("the journey is given up");
  });

  try {
    const EndAtFirstSurprise endAtFirstSurprise;
    journey.play(game);
  } catch (const DriverError&) {
    // A spoiled journey need not reach its goal.
  }
  trial.watchFrames({});
  game.network().setFilter({});
}

/// Brings what the client has swallowed to screens that the journey does not visit, and spoils their replies too.
void lookAround(Trial& trial, RestlessPlayer& player) {
  Network& network = trial.game().network();
  network.setFilter([&](const Network::Request& request, const std::string& text) {
    if (!trial.random().chance(kChanceToSpoilAfterwards)) return text;
    trial.tally().commands.insert(request.command);
    return spoilReply(request.command, text, pickFault(trial.random()), trial.random());
  });
  for (int move = 0; move < kMovesAfterwards && !player.isOnLoginRoad(); ++move) player.makeAMove();
  network.setFilter({});
}

/// The journeys share the test's seeds.
int journeyIndex(const Journey& journey) {
  const auto& all = journeys();
  const auto found =
      std::ranges::find_if(all, [&](const Journey& one) { return std::string_view(one.name) == journey.name; });
  return static_cast<int>(found - all.begin());
}

class BadServer : public testing::TestWithParam<Journey> {};

TEST_P(BadServer, NeverCrashesOrTrapsThePlayer) {
  const Journey& journey = GetParam();
  std::vector<std::string> fights;
  const CommandCounts ofJourney = commandsOf(journey.lord, journey.play, &fights);
  const CommandCounts ofLogin = commandsOf(Lord::kVeteran, [](Game& game) { game.login(); });

  const Trials trials{.usualCount = kUsualTrialsPerJourney * static_cast<int>(journeys().size()),
                      .shard = journeyIndex(journey),
                      .shards = static_cast<int>(journeys().size())};
  const Tally tally = runTrials(trials, [&](std::uint64_t seed, Tally& tally) {
    Trial trial(journey.lord, seed, tally);
    RestlessPlayer player(trial);
    const Fault fault = pickFault(trial.random());
    // A bad fight is a fault of the replies that carry one.
    const std::string command = fault == Fault::kBadFight && !fights.empty()
                                    ? trial.random().pick(fights)
                                    : pickCommand(ofJourney, ofLogin, trial.random());
    playSpoiled(trial, journey, command, trial.random().between(0, ofJourney.at(command) - 1), fault);

    if (fault == Fault::kLate || fault == Fault::kNoAnswer) player.walkAway();
    trial.game().network().release();
    trial.game().wait(1);
    lookAround(trial, player);
    player.expectAWayHome();
  });

  int own = 0;
  std::vector<std::string> missed;
  for (const auto& [command, count] : ofJourney) {
    if (ofLogin.contains(command)) continue;
    ++own;
    if (!tally.commands.contains(command)) missed.push_back(command);
  }
  tell(fmt::format("{} of the journey's {} own commands not spoiled: {}", missed.size(), own, join(missed, " ")));
}

INSTANTIATE_TEST_SUITE_P(Journey, BadServer, testing::ValuesIn(journeys()), testing::PrintToStringParamName());

}  // namespace
}  // namespace tripod

/*
 * Defines one typed test suite whose tests each hand over to a step of the fixture
 * EarlierBattleTest, so that the same checks run on any window type given as the parameter. The
 * window supplies its name, its battlefield and its rule set, and the fixture reads them from the
 * type. Nothing runs until a test program instantiates the suite.
 */
#pragma once

#include "features/battle/earlier_fixture.h"

// What both earlier battle screens must do alike. A screen's test program includes this once and instantiates the
// suite with its window: INSTANTIATE_TYPED_TEST_SUITE_P(Callback, EarlierBattle, CallbackBattleWindow).

namespace tripod {

template <class Window>
class EarlierBattle : public EarlierBattleTest<Window> {};

TYPED_TEST_SUITE_P(EarlierBattle);

// The fixture's base class depends on the type parameter, so its members are found only through
// this->; a bare call would not compile here or in the tests below.
TYPED_TEST_P(EarlierBattle, FightsAStandInStageToTheReportOfTheSameFightWithoutAScreen) {
  this->fightAStandInStage();
}

TYPED_TEST_P(EarlierBattle, ReplaysARecordInItsOwnFormToItsHealthAndWinner) {
  this->replayAnOlderRecord();
}

TYPED_TEST_P(EarlierBattle, ReplaysAStandInsFightStoredByItsRules) {
  this->replayAStandInRecord();
}

TYPED_TEST_P(EarlierBattle, PlacesTheNumbersOfATurnsStart) {
  this->placeTheTurnsNumbers();
}

TYPED_TEST_P(EarlierBattle, CastsByHandAndByAuto) {
  this->castByHandAndByAuto();
}

TYPED_TEST_P(EarlierBattle, SkipsOnceAndStopsThere) {
  this->skip();
}

TYPED_TEST_P(EarlierBattle, AStratagemWithoutTargetsHoldsNothing) {
  this->castAStratagemWithoutTargets();
}

TYPED_TEST_P(EarlierBattle, EndsAtTheRoundLimitAndOffersNoSkipOfAnUnknownStage) {
  this->endAtTheRoundLimit();
}

TYPED_TEST_P(EarlierBattle, NothingStandsOverTheHeadingOfTheResultWonOrLost) {
  this->lookAtTheResult();
}

// The comparison is settled by the window type: it is true for the queue screen's rules, where one
// "attack_1" is expected of the stunned hero, and false for others, where none is.
TYPED_TEST_P(EarlierBattle, AHeroLeftWithoutHealthFallsAndOnlyTheQueueScreenRaisesAStunnedOnesWeapon) {
  this->fallAndStandStunned(TypeParam::kRuleSet == combat::RuleSet::kQueueScreen);
}

TYPED_TEST_P(EarlierBattle, AStratagemThatTheTablesLackPlaysTheEffectsItsRecordNames) {
  this->playARecordsOwnEffects();
}

TYPED_TEST_P(EarlierBattle, GoesOnAfterARefusedSkipAndLeavesAfterARefusedReport) {
  this->goOnAfterARefusedSkipAndLeaveAfterARefusedReport();
}

// A new TYPED_TEST_P must be added to this list as well; googletest complains of a test that is
// defined but not registered.
REGISTER_TYPED_TEST_SUITE_P(EarlierBattle, GoesOnAfterARefusedSkipAndLeavesAfterARefusedReport,
                            AStratagemThatTheTablesLackPlaysTheEffectsItsRecordNames,
                            AHeroLeftWithoutHealthFallsAndOnlyTheQueueScreenRaisesAStunnedOnesWeapon,
                            NothingStandsOverTheHeadingOfTheResultWonOrLost,
                            FightsAStandInStageToTheReportOfTheSameFightWithoutAScreen,
                            ReplaysARecordInItsOwnFormToItsHealthAndWinner, ReplaysAStandInsFightStoredByItsRules,
                            PlacesTheNumbersOfATurnsStart, CastsByHandAndByAuto, SkipsOnceAndStopsThere,
                            AStratagemWithoutTargetsHoldsNothing, EndsAtTheRoundLimitAndOffersNoSkipOfAnUnknownStage);

}  // namespace tripod
